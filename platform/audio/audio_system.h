// The world's sound: owns the backend and advances its voices at frame step 6 by the unscaled
// frame time, so sounds play on while the game is paused.
#pragma once

#include "platform/audio/audio_backend.h"
#include "platform/engine/world.h"

#include <memory>

namespace audio {

class AudioSystem : public engine::System {
 public:
  AudioSystem(engine::World& world, std::unique_ptr<AudioBackend> backend)
      : m_world(world), m_backend(std::move(backend)) {}

  // The world's system. The first use without one adds it with a NullAudioBackend; the game adds
  // its own, with the device's backend, before it loads a scene.
  static AudioSystem& of(engine::World& world);

  AudioBackend& backend() { return *m_backend; }

  void step(float) override { m_backend->update(m_world.unscaledDeltaTime()); }

 private:
  engine::World& m_world;
  std::unique_ptr<AudioBackend> m_backend;
};

}  // namespace audio
