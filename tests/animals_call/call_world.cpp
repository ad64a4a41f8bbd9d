/*
 * Steps a headless game world and keeps a log of the sounds it starts. The constructor prepares
 * components, store and world, `run` copies newly started clips from the null backend into `heard`
 * after each frame, and `timesOf` and `calls` only read that log. A sound started outside `run` is
 * not logged.
 */
#include "tests/animals_call/call_world.h"

#include "app/game_components.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/audio/audio_system.h"
#include "platform/shooter/body_hit_marker.h"
#include "progress/progress_keys.h"

#include <algorithm>
#include <stdexcept>

namespace call_tests {

CallWorld::CallWorld(const CallWorldSettings& settings) {
  app::registerGameComponents();
  // Set before the world is built on this store, so nothing in it can see the key missing first.
  if (settings.fx) store.setInt(progress::keys::FX, *settings.fx);
  world = std::make_unique<engine::World>(
      engine::WorldSettings{.seed = settings.seed, .assetRoot = settings.assets}, store);
  level::playState(*world).gameover = false;
  // The game's levels look themselves up in the build list; the fixture folder has none.
  if (world->assets().exists("scenes/build.yaml")) world->loadBuildList();
}

CallWorld::~CallWorld() {
  world.reset();
}

audio::NullAudioBackend& CallWorld::backend() const {
  return dynamic_cast<audio::NullAudioBackend&>(audio::AudioSystem::of(*world).backend());
}

void CallWorld::run(double seconds) {
  // Adding 0.5 rounds to the nearest frame: a quotient of 5399.9999 for 90 s would otherwise
  // truncate to 5399.
  const auto frames = static_cast<long long>(seconds / world->fixedDeltaTime() + 0.5);
  for (long long f = 0; f < frames; ++f) {
    const size_t before = backend().playedClips().size();
    world->step();
    const std::vector<std::string>& played = backend().playedClips();
    // The null backend numbers its voices from 1 in the order it starts them.
    for (size_t i = before; i < played.size(); ++i) {
      // Clip index 0 is voice 1, hence `i + 1`.
      heard.push_back(
          {world->time(), played[i], backend().volume(static_cast<audio::Voice>(i + 1))});
    }
  }
}

engine::GameObject& CallWorld::object(const std::string& path) const {
  engine::GameObject* o = world->find(path);
  if (!o) throw std::runtime_error("no object at " + path);
  return *o;
}

std::vector<double> CallWorld::timesOf(const std::string& clip) const {
  std::vector<double> times;
  for (const Heard& h : heard) {
    if (h.clip == clip) times.push_back(h.time);
  }
  return times;
}

int CallWorld::calls() const {
  return static_cast<int>(std::count_if(
      heard.begin(), heard.end(), [](const Heard& h) { return h.clip.ends_with("_call.wav"); }));
}

}  // namespace call_tests
