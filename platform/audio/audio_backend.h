// What the game needs from a sound device: start a clip on a voice, stop it, ask whether it
// still plays, change its volume. One backend per platform (SDL2_mixer on the desktop, the null
// backend headless); AudioSystem owns the world's backend.
#pragma once

#include <cstdint>
#include <string>

namespace audio {

// A started sound, as its backend knows it. Voices are never reused; 0 is no voice.
using Voice = uint32_t;
inline constexpr Voice kNoVoice = 0;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the sound file at an asset path ("sounds/click.wav") from its beginning, at `volume`
  // (0..1). The voice ends by itself at the clip's end unless it loops. A clip that cannot be
  // played gets a voice that is already over.
  virtual Voice play(const std::string& clip, float volume, bool loop) = 0;
  // Stopping a voice that is over or unknown does nothing.
  virtual void stop(Voice voice) = 0;
  virtual bool isPlaying(Voice voice) const = 0;
  virtual void setVolume(Voice voice, float volume) = 0;
  // Called once a frame with the unscaled frame time: sounds go on while the game is paused.
  virtual void update(float seconds) = 0;
  // Holds every voice where it is (the app left the screen) or lets them go on.
  virtual void pauseDevice(bool paused) = 0;
  virtual bool devicePaused() const = 0;
};

}  // namespace audio
