/*
 * Builds a headless engine world from a named fixture scene and lets a test step it, then read or
 * change its objects by path. The constructor registers the component types, marks the level as in
 * progress and loads the scene; after that, game time moves only through frames(). Lookups go
 * through object(), so an unknown path throws in whichever helper was called. ClipTrace steps the
 * same world itself and condenses the clips it samples into runs.
 */
#include "tests/predators/predator_world.h"

#include "animals/animal_components.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/gui_score.h"
#include "level/kill_label.h"
#include "level/player/fps_input_controller.h"
#include "level/player_health.h"
#include "platform/animation/components/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/components/physics_components.h"
#include "platform/render/camera.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/shooter_components.h"
#include "platform/shooter/strike.h"
#include "platform/ui/canvas.h"

#include <algorithm>

namespace predators_test {

PredatorWorld::PredatorWorld(const std::string& scene) {
  physics::registerPhysicsComponents();
  anim::registerAnimationComponents();
  audio::registerAudioComponents();
  render::registerRenderComponents();
  ui::registerUiComponents();
  shooter::registerShooterComponents();
  animals::registerAnimalComponents();
  // The kill label's own, which the stags' label template carries.
  engine::ComponentRegistry::global().add<level::KillLabel>();
  engine::WorldSettings settings;
  settings.assetRoot = PREDATOR_FIXTURE_ASSETS;
  settings.fixedDeltaTime = 1.0f / 60.0f;
  settings.seed = 1;
  world = std::make_unique<engine::World>(settings, store);
  // Cleared before loadNow, so that whatever runs during the load already sees a level in
  // progress.
  level::playState(*world).gameover = false;
  world->loadNow(scene);
}

// Members go in reverse order of declaration, so the world is destroyed before the store it was
// built with.
PredatorWorld::~PredatorWorld() = default;

void PredatorWorld::frames(int n) {
  for (int i = 0; i < n; ++i) world->step();
}

engine::GameObject& PredatorWorld::object(const std::string& path) const {
  engine::GameObject* o = world->find(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

std::string PredatorWorld::clip(const std::string& path) const {
  return std::string(component<anim::Animation>(path).currentClip());
}

engine::Vec3 PredatorWorld::position(const std::string& path) const {
  return object(path).transform().position();
}

void PredatorWorld::place(const std::string& path, engine::Vec3 position) const {
  object(path).transform().setPosition(position);
}

void PredatorWorld::strike(const std::string& path) const {
  shooter::strike(object(path), shooter::Strike{});
}

bool PredatorWorld::logHas(const std::string& line) const {
  const auto& lines = world->log().lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

audio::NullAudioBackend& PredatorWorld::audio() const {
  // A cast to a reference throws std::bad_cast if the backend is of another type, so there is no
  // null to check for.
  return dynamic_cast<audio::NullAudioBackend&>(audio::AudioSystem::of(*world).backend());
}

// m_runs takes its size from m_paths, not from the parameter, which has been moved from by then.
// This relies on m_paths being declared first.
ClipTrace::ClipTrace(PredatorWorld& world, std::vector<std::string> paths)
    : m_world(world), m_paths(std::move(paths)), m_runs(m_paths.size()) {}

// Samples after each step and adds to what earlier calls recorded: walk, walk, run, walk becomes
// {walk,2}, {run,1}, {walk,1}. Frames stepped directly on the world leave no record.
void ClipTrace::frames(int n) {
  for (int f = 0; f < n; ++f) {
    m_world.frames(1);
    for (size_t i = 0; i < m_paths.size(); ++i) {
      const std::string clip = m_world.clip(m_paths[i]);
      std::vector<ClipRun>& runs = m_runs[i];
      if (runs.empty() || runs.back().clip != clip) {
        runs.push_back({clip, 1});
      } else {
        ++runs.back().frames;
      }
    }
  }
}

const std::vector<ClipRun>& ClipTrace::runs(const std::string& path) const {
  const auto it = std::find(m_paths.begin(), m_paths.end(), path);
  if (it == m_paths.end()) throw std::runtime_error("no trace of " + path);
  return m_runs[static_cast<size_t>(it - m_paths.begin())];
}

}  // namespace predators_test
