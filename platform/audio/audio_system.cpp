/*
 * Looks for an existing system first, so a backend the game installed earlier is kept and the
 * silent one is only a fallback.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/null_audio_backend.h"

namespace audio {

AudioSystem& AudioSystem::of(engine::World& world) {
  if (auto* s = world.system<AudioSystem>()) return *s;
  return world.addSystem(std::make_unique<AudioSystem>(
      world, std::make_unique<NullAudioBackend>(world.assets(), world.log())));
}

}  // namespace audio
