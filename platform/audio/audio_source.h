// A sound emitter on a scene object: its own clip, played and stopped by code or by name, and
// one-shots layered over it. Disabling the component or deactivating its object stops all its
// sounds; a disabled source does not start any.
#pragma once

#include "platform/audio/audio_backend.h"
#include "platform/engine/component_of.h"

#include <utility>
#include <vector>

namespace audio {

class AudioSource : public engine::ComponentOf<AudioSource> {
 public:
  static void describe(engine::Binding<AudioSource>& b);

  // Starts the source's clip from its beginning, ending what it played before.
  void play();
  // Ends the source's clip and its one-shots.
  void stop();
  // Plays another clip once over whatever the source plays, at `volumeScale` × `volume`.
  void playOneShot(const engine::SoundAsset& oneShot, float volumeScale = 1.0f);
  // Whether the source's own clip plays; one-shots do not count.
  bool isPlaying() const;
  // Changes the clip; a different one ends the old clip's sound.
  void setClip(const engine::SoundAsset& newClip);
  // The backend's voice of the source's clip; kNoVoice before the first play.
  Voice voice() const { return m_voice; }

  void Play() { play(); }
  void Stop() { stop(); }

  void onAwake() override;
  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;

  engine::SoundAsset clip;
  float volume = 1.0f;  // 0..1
  bool loop = false;
  bool playOnAwake = false;  // plays when the component is enabled the first time
  bool mute = false;         // plays at volume 0, keeping time

 private:
  float effectiveVolume() const { return mute ? 0.0f : volume; }
  // The world's backend; null when the world has none (it is shutting down).
  AudioBackend* backend() const;

  Voice m_voice = kNoVoice;
  std::vector<std::pair<Voice, float>> m_oneShots;  // voice and its volume scale
  float m_appliedVolume = 1.0f;                     // effectiveVolume() the voices were given
  bool m_wasEnabled = false;
};

// Registers AudioSource with the scene loader.
void registerAudioComponents();

}  // namespace audio
