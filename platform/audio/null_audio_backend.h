// The headless backend: plays nothing but keeps time, so a voice lasts as long as its clip would
// (read from the WAV header), and remembers every clip it started so tests can check what a
// player would have heard.
#pragma once

#include "platform/audio/audio_backend.h"
#include "platform/engine/assets.h"
#include "platform/engine/debug_log.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace audio {

class NullAudioBackend final : public AudioBackend {
 public:
  // A clip file that is missing or broken lasts 0 s; its reason goes to `log` once.
  NullAudioBackend(const engine::Assets& assets, engine::DebugLog& log)
      : m_assets(assets), m_log(log) {}

  Voice play(const std::string& clip, float volume, bool loop) override;
  void stop(Voice voice) override { m_voices.erase(voice); }
  bool isPlaying(Voice voice) const override { return m_voices.contains(voice); }
  void setVolume(Voice voice, float volume) override;
  // Voices keep their place while the device is paused.
  void update(float seconds) override;
  void pauseDevice(bool paused) override { m_paused = paused; }
  bool devicePaused() const override { return m_paused; }

  // Asset paths of the clips started, in order, muted ones too.
  const std::vector<std::string>& playedClips() const { return m_played; }
  size_t voicesPlaying() const { return m_voices.size(); }
  // Volume of a playing voice, 0 for one that is over.
  float volume(Voice voice) const;
  // Seconds a clip lasts, read from its file once.
  double clipLength(const std::string& clip);

 private:
  struct VoiceState {
    double length = 0.0;
    double elapsed = 0.0;
    float volume = 1.0f;
    bool loop = false;
  };

  const engine::Assets& m_assets;
  engine::DebugLog& m_log;
  std::map<Voice, VoiceState> m_voices;  // playing voices only
  std::unordered_map<std::string, double> m_lengths;
  std::vector<std::string> m_played;
  Voice m_lastVoice = kNoVoice;
  bool m_paused = false;
};

}  // namespace audio
