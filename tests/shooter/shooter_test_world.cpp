/*
 * Builds the world that the shooter tests run in and swaps the global tuning for one they control.
 * Lookups by path throw instead of returning null, so a wrong path ends the test with that path in
 * the message.
 */
#include "tests/shooter/shooter_test_world.h"

#include "platform/animation/components/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/components/physics_components.h"
#include "platform/render/camera.h"
#include "platform/shooter/bullet.h"
#include "platform/shooter/shooter_components.h"
#include "platform/ui/canvas.h"

#include <stdexcept>

namespace shooter_fixtures {

void registerComponents() {
  physics::registerPhysicsComponents();
  anim::registerAnimationComponents();
  audio::registerAudioComponents();
  render::registerRenderComponents();
  ui::registerUiComponents();
  shooter::registerShooterComponents();
}

ShooterWorld::ShooterWorld(const std::string& assetRoot, const std::string& scene,
                           engine::WorldSettings settings) {
  // Needed before the scene load, and run again for each world, so registering twice has to be
  // harmless.
  registerComponents();
  // Replaces any asset root already in the settings passed in.
  settings.assetRoot = assetRoot;
  world = std::make_unique<engine::World>(settings, store);
  // Set before the load, so components that start with the scene already have the scripted input.
  world->setInputBackend(&input);
  if (!scene.empty()) world->loadNow(scene);
}

ShooterWorld::~ShooterWorld() = default;

void ShooterWorld::frames(int n) {
  for (int i = 0; i < n; ++i) world->step();
}

engine::GameObject& ShooterWorld::object(const std::string& path) const {
  engine::GameObject* o = world->find(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

std::vector<engine::GameObject*> ShooterWorld::bullets() const {
  return world->findAllWithTag(shooter::Bullet::kTag);
}

audio::NullAudioBackend& ShooterWorld::audio() const {
  // Casting to a reference throws std::bad_cast if the world has another backend.
  return dynamic_cast<audio::NullAudioBackend&>(audio::AudioSystem::of(*world).backend());
}

bool ShooterWorld::logHas(const std::string& fragment) const {
  for (const std::string& line : world->log().lines()) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

TuningScope::TuningScope() {
  auto tuning = std::make_unique<ScriptedTuning>();
  // Kept before ownership moves away, and usable only while this tuning stays installed. Scopes
  // must not be nested, since the end of the inner one installs the neutral tuning and not the
  // outer one's.
  m_tuning = tuning.get();
  shooter::installTuning(std::move(tuning));
}

TuningScope::~TuningScope() {
  shooter::installTuning(nullptr);
}

}  // namespace shooter_fixtures
