/*
 * Builds a small world from a fixture scene and lets tests step it, strike objects and read back
 * what happened. Construction registers the component classes, prepares the store and play state,
 * and then loads the scene; nothing moves until frames() steps the world. The lookups by path go
 * through object(), which throws on a missing object, so the helpers built on it need no null
 * check of their own. Sounds and log lines are read from what the world has gathered since it was
 * made.
 */
#include "tests/prey/prey_world.h"

#include "animals/animal_components.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "level/player_health.h"
#include "platform/animation/components/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/engine/random.h"
#include "platform/physics/components/physics_components.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/shooter_components.h"
#include "platform/shooter/strike.h"
#include "progress/progress_keys.h"

#include <algorithm>

namespace prey_tests {

namespace {

// Runs for each PreyWorld, so a test that builds two worlds in turn registers everything twice.
void registerComponents() {
  physics::registerPhysicsComponents();
  anim::registerAnimationComponents();
  audio::registerAudioComponents();
  shooter::registerShooterComponents();
  animals::registerAnimalComponents();
}

}  // namespace

// Tries seeds 1, 2, 3 and so on, each with a new generator, so draws skipped by the short-circuit
// don't affect the next try. The upper bound 4 is exclusive. Arguments must lie in 1..3: with any
// other value the loop has no end.
uint64_t seedDrawing(int a, int b, int c) {
  for (uint64_t seed = 1;; ++seed) {
    engine::Random r(seed);
    if (r.range(1, 4) == a && r.range(1, 4) == b && r.range(1, 4) == c) return seed;
  }
}

PreyWorld::PreyWorld(const std::string& scene, uint64_t seed) {
  registerComponents();
  // Stored before the world is made and the scene loaded, so the setting is there for anything
  // that reads it while starting.
  store.setInt(progress::keys::FX, 1);
  world = std::make_unique<engine::World>(
      engine::WorldSettings{.seed = seed, .assetRoot = PREY_FIXTURE_ASSETS}, store);
  // Cleared before loadNow, so the scene's components come up in a running game.
  level::playState(*world).gameover = false;
  world->loadNow(scene);
}

// Releases the world while the store it was built with still exists.
PreyWorld::~PreyWorld() {
  world.reset();
}

void PreyWorld::frames(int n) {
  for (int i = 0; i < n; ++i) world->step();
}

engine::GameObject& PreyWorld::object(const std::string& path) const {
  engine::GameObject* o = world->find(path);
  if (!o) throw std::runtime_error("no object at " + path);
  return *o;
}

engine::Vec3 PreyWorld::position(const std::string& path) const {
  return object(path).transform().position();
}

// Delivers the hit directly at the object's own position; no bullet has to fly or aim.
void PreyWorld::strike(const std::string& path) {
  shooter::strike(object(path), shooter::Strike{.point = position(path)});
}

std::string PreyWorld::clip(const std::string& path) const {
  return std::string(component<anim::Animation>(path).currentClip());
}

float PreyWorld::clipWeight(const std::string& path, const std::string& clipName) const {
  const anim::Animator* animator = component<anim::Animation>(path).animator();
  return animator ? animator->weight(clipName) : 0.0f;
}

// Names in keep are bare root names such as "WildDuck", without the slash that paths carry. A root
// with neither components nor children counts as scenery, which spares the empty waypoint objects
// the birds fly to.
void PreyWorld::keepOnly(const std::vector<std::string>& keep) {
  for (const auto& root : world->roots()) {
    const bool kept = std::find(keep.begin(), keep.end(), root->name()) != keep.end();
    const bool scenery =
        root->name() == "Ground" || (root->components().empty() && root->children().empty());
    if (!kept && !scenery) root->setActive(false);
  }
}

std::string PreyWorld::field(const std::string& path, const std::string& type,
                             const std::string& name) const {
  const engine::ComponentType* t = engine::ComponentRegistry::global().find(type);
  if (!t) throw std::runtime_error("no component class " + type);
  const engine::Component* c = object(path).getComponent(*t);
  if (!c) throw std::runtime_error(path + " has no " + type);
  const engine::FieldInfo* f = t->field(name);
  if (!f) throw std::runtime_error(type + " has no field " + name);
  return f->format(*c);
}

// The cast is to a reference, so a world with another audio backend throws std::bad_cast here.
std::vector<std::string> PreyWorld::sounds() const {
  const auto& backend =
      dynamic_cast<audio::NullAudioBackend&>(audio::AudioSystem::of(*world).backend());
  return backend.playedClips();
}

std::vector<std::string> PreyWorld::logLines(const std::string& fragment) const {
  std::vector<std::string> out;
  for (const std::string& line : world->log().lines()) {
    if (line.find(fragment) != std::string::npos) out.push_back(line);
  }
  return out;
}

}  // namespace prey_tests
