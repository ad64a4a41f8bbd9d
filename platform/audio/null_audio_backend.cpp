/*
 * Simulates playback by counting time: starting a clip records its path and looks up its length,
 * and each update adds the frame time to the voices in the map. Being in that map is what playing
 * means, so ending a voice is erasing it.
 */
#include "platform/audio/null_audio_backend.h"

#include "platform/audio/wav_header.h"

#include <algorithm>
#include <cmath>

namespace audio {

Voice NullAudioBackend::play(const std::string& clip, float volume, bool loop) {
  const Voice voice = ++m_lastVoice;
  m_played.push_back(clip);
  const double length = clipLength(clip);
  // A clip of length 0 gets a number but no entry, so it is over at once and fmod never divides by
  // zero.
  if (length > 0.0) m_voices[voice] = {length, 0.0, std::clamp(volume, 0.0f, 1.0f), loop};
  return voice;
}

void NullAudioBackend::setVolume(Voice voice, float volume) {
  if (auto it = m_voices.find(voice); it != m_voices.end()) {
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  }
}

float NullAudioBackend::volume(Voice voice) const {
  auto it = m_voices.find(voice);
  return it == m_voices.end() ? 0.0f : it->second.volume;
}

void NullAudioBackend::update(float seconds) {
  if (m_paused) return;
  const double dt = static_cast<double>(std::max(seconds, 0.0f));
  for (auto it = m_voices.begin(); it != m_voices.end();) {
    VoiceState& v = it->second;
    v.elapsed += dt;
    if (v.elapsed >= v.length && !v.loop) {
      it = m_voices.erase(it);
      continue;
    }
    // A loop keeps its overshoot: a 1.5 s clip reaching 1.6 s goes on from 0.1 s.
    if (v.elapsed >= v.length) v.elapsed = std::fmod(v.elapsed, v.length);
    ++it;
  }
}

double NullAudioBackend::clipLength(const std::string& clip) {
  if (auto it = m_lengths.find(clip); it != m_lengths.end()) return it->second;
  double length = 0.0;
  if (auto file = m_assets.resolve(clip)) {
    try {
      length = readWavInfo(*file).duration();
    } catch (const WavError& e) {
      m_log.write(e.what());
    }
  } else {
    m_log.write(m_assets.problem(clip));
  }
  // Failures are stored as 0 too, so their reason is not logged again.
  m_lengths.emplace(clip, length);
  return length;
}

}  // namespace audio
