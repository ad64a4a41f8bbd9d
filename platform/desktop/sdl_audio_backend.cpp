/*
 * Turns voices into SDL2_mixer channels. Playing a clip fetches its cached chunk, takes an idle
 * channel and records the pairing in two tables, voice to channel and channel to latest voice.
 * Channels are reused while voice numbers are not, so the other calls go through channelOf, which
 * accepts a pairing only if both tables agree. The mixer's state is global to the process, and the
 * destructor closes it.
 */
#include "platform/desktop/sdl_audio_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency
constexpr int kFirstChannels = 16;

int mixerVolume(float volume) {
  // Maps 0..1 to the mixer's integer range, where MIX_MAX_VOLUME is 128: 0.5 gives 64, and 1.7 is
  // clamped to 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(const engine::Assets& assets,
                                                       engine::DebugLog& log, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("cannot start SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    error = std::string("cannot open the sound device: ") + Mix_GetError();
    // Undoes the successful SDL_InitSubSystem above, as no object exists yet whose destructor
    // would.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  error.clear();
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(assets, log));
}

SdlAudioBackend::SdlAudioBackend(const engine::Assets& assets, engine::DebugLog& log)
    : m_assets(assets), m_log(log) {
  // The table takes its size from the count the mixer reports, so its indices match the mixer's
  // channel numbers.
  m_channelVoice.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), audio::kNoVoice);
}

SdlAudioBackend::~SdlAudioBackend() {
  // Channels stop before their chunks are freed, so none is still reading the samples.
  Mix_HaltChannel(-1);
  m_chunks.clear();  // the chunks go before the device they were converted for
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& clip) {
  if (auto it = m_chunks.find(clip); it != m_chunks.end()) return it->second.get();
  Chunk loaded;
  if (const std::string problem = m_assets.problem(clip); !problem.empty()) {
    m_log.write(problem);
  } else {
    const std::string file = m_assets.resolve(clip)->string();
    loaded.reset(Mix_LoadWAV(file.c_str()));
    if (!loaded) m_log.write(file + ": cannot be played: " + Mix_GetError());
  }
  // A failed load is cached as null, so a broken clip is neither read nor logged again.
  return m_chunks.emplace(clip, std::move(loaded)).first->second.get();
}

audio::Voice SdlAudioBackend::play(const std::string& clip, float volume, bool loop) {
  const audio::Voice voice = ++m_lastVoice;
  Mix_Chunk* sound = chunk(clip);
  if (!sound) return voice;
  auto idle = [](int channel) { return Mix_Playing(channel) == 0; };
  int channel = 0;
  const int count = static_cast<int>(m_channelVoice.size());
  while (channel < count && !idle(channel)) ++channel;
  if (channel == count) {
    // Doubling from 16 to 32 makes channel 16 the first new one, which is the value `channel`
    // already holds, so no second search is needed.
    m_channelVoice.resize(static_cast<size_t>(Mix_AllocateChannels(count * 2)), audio::kNoVoice);
    if (static_cast<int>(m_channelVoice.size()) <= count) {
      m_log.write(clip + ": no free sound channel");
      return voice;
    }
  }
  // The volume is set before the start so no sample plays at the channel's old one.
  Mix_Volume(channel, mixerVolume(volume));
  // The mixer counts repeats after the first pass: -1 repeats without end, 0 plays once.
  if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) {
    m_log.write(clip + ": cannot be played: " + Mix_GetError());
    return voice;
  }
  m_channelVoice[static_cast<size_t>(channel)] = voice;
  m_voiceChannel[voice] = channel;
  return voice;
}

int SdlAudioBackend::channelOf(audio::Voice voice) const {
  auto it = m_voiceChannel.find(voice);
  if (it == m_voiceChannel.end()) return -1;
  const int channel = it->second;
  // If voice 5 ended on channel 2 and voice 9 now has that channel, asking for 5 gives -1, so
  // stopping 5 leaves 9 playing.
  return m_channelVoice[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void SdlAudioBackend::stop(audio::Voice voice) {
  if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  m_voiceChannel.erase(voice);
}

bool SdlAudioBackend::isPlaying(audio::Voice voice) const {
  const int channel = channelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::setVolume(audio::Voice voice, float volume) {
  if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void SdlAudioBackend::update(float) {
  // Mix_Playing also counts paused channels, so voices held by pauseDevice are kept.
  std::erase_if(m_voiceChannel, [this](const auto& v) { return !isPlaying(v.first); });
}

void SdlAudioBackend::pauseDevice(bool paused) {
  m_paused = paused;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace desktop
