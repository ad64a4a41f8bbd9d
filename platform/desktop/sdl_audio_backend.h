// The desktop's sound: SDL2_mixer plays each voice on a mixer channel, the clips loaded once per
// asset path and kept for the game's life. With SDL_AUDIODRIVER=dummy it runs without a sound
// device, keeping real time, so tests can play sounds headless.
#pragma once

#include "platform/audio/audio_backend.h"
#include "platform/engine/assets.h"
#include "platform/engine/debug_log.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace desktop {

class SdlAudioBackend final : public audio::AudioBackend {
 public:
  // Opens the sound device (44.1 kHz stereo); null, with the reason in `error`, when there is
  // none. A clip file that is missing or broken plays as a voice that is already over; its
  // reason goes to `log` once.
  static std::unique_ptr<SdlAudioBackend> open(const engine::Assets& assets, engine::DebugLog& log,
                                               std::string& error);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  audio::Voice play(const std::string& clip, float volume, bool loop) override;
  void stop(audio::Voice voice) override;
  bool isPlaying(audio::Voice voice) const override;
  void setVolume(audio::Voice voice, float volume) override;
  // Forgets the voices that have ended.
  void update(float seconds) override;
  void pauseDevice(bool paused) override;
  bool devicePaused() const override { return m_paused; }

  // Clips read from disk so far, broken ones included (each is read once).
  size_t loadedClips() const { return m_chunks.size(); }
  // The mixer's channels; more are added when every one is busy.
  int channels() const { return static_cast<int>(m_channelVoice.size()); }

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  SdlAudioBackend(const engine::Assets& assets, engine::DebugLog& log);
  Mix_Chunk* chunk(const std::string& clip);
  // The channel that plays `voice` now, or -1.
  int channelOf(audio::Voice voice) const;

  const engine::Assets& m_assets;
  engine::DebugLog& m_log;
  std::unordered_map<std::string, Chunk> m_chunks;  // null for a clip that cannot be played
  std::map<audio::Voice, int> m_voiceChannel;       // voices that may still play
  std::vector<audio::Voice> m_channelVoice;         // per channel, the voice it was last given
  audio::Voice m_lastVoice = audio::kNoVoice;
  bool m_paused = false;
};

}  // namespace desktop
