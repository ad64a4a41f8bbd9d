/*
 * Plays a scene object's sounds through the world's audio backend, which is looked up afresh on
 * each use and may be null. The source keeps voice handles: one for its own clip and a list for
 * its one-shots. Starting sounds records or applies the effective volume, the frame update pushes
 * later changes to those voices, and disabling the source ends them all.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/wav_header.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace audio {

void AudioSource::describe(engine::Binding<AudioSource>& b) {
  b.name("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .op("Play", &AudioSource::Play)
      .op("Stop", &AudioSource::Stop);
}

AudioBackend* AudioSource::backend() const {
  engine::World* w = world();
  AudioSystem* system = w ? w->system<AudioSystem>() : nullptr;
  return system ? &system->backend() : nullptr;
}

void AudioSource::play() {
  AudioBackend* b = backend();
  if (!b || !isActiveAndEnabled() || clip.empty()) return;
  // The old voice ends first, since overwriting m_voice would leave it playing with no handle to
  // stop it.
  b->stop(m_voice);
  m_appliedVolume = effectiveVolume();
  m_voice = b->play(clip.path, m_appliedVolume, loop);
}

void AudioSource::stop() {
  AudioBackend* b = backend();
  if (b) {
    b->stop(m_voice);
    for (const auto& [voice, scale] : m_oneShots) b->stop(voice);
  }
  m_voice = kNoVoice;
  m_oneShots.clear();
}

void AudioSource::playOneShot(const engine::SoundAsset& oneShot, float volumeScale) {
  AudioBackend* b = backend();
  if (!b || !isActiveAndEnabled() || oneShot.empty()) return;
  // Entries whose voice has ended are dropped before each addition, so the list does not grow with
  // every shot ever fired.
  std::erase_if(m_oneShots, [b](const auto& entry) { return !b->isPlaying(entry.first); });
  // With volume 0.5 and volumeScale 0.5 the voice starts at 0.25; the scale is stored so that
  // onUpdate can redo the product.
  m_oneShots.emplace_back(b->play(oneShot.path, effectiveVolume() * volumeScale, false),
                          volumeScale);
}

bool AudioSource::isPlaying() const {
  const AudioBackend* b = backend();
  return b && m_voice != kNoVoice && b->isPlaying(m_voice);
}

void AudioSource::setClip(const engine::SoundAsset& newClip) {
  if (newClip.path == clip.path) return;
  if (AudioBackend* b = backend()) b->stop(m_voice);
  m_voice = kNoVoice;
  clip = newClip;
}

// The system joins the frame here rather than at the first sound, which may come while the
// world is stepping its systems.
void AudioSource::onAwake() {
  AudioSystem::of(*world());
}

void AudioSource::onEnable() {
  // Later enables return here, so playOnAwake does not restart the clip when an object is switched
  // off and on.
  if (m_wasEnabled) return;
  m_wasEnabled = true;
  if (playOnAwake) play();
}

void AudioSource::onUpdate() {
  // Volume and mute are plain fields: changes reach the playing voices here.
  const float v = effectiveVolume();
  if (v == m_appliedVolume) return;
  m_appliedVolume = v;
  AudioBackend* b = backend();
  if (!b) return;
  b->setVolume(m_voice, v);
  for (const auto& [voice, scale] : m_oneShots) b->setVolume(voice, v * scale);
}

void AudioSource::onDisable() {
  stop();
}

void registerAudioComponents() {
  // An empty string means the header was read without a WavError; otherwise the error's text is
  // the result.
  engine::AssetContentCheck<engine::SoundAsset>::check = [](const std::filesystem::path& file) {
    try {
      readWavInfo(file);
      return std::string();
    } catch (const WavError& e) {
      return std::string(e.what());
    }
  };
  engine::ComponentRegistry::global().add<AudioSource>();
}

}  // namespace audio
