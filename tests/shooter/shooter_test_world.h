// A headless world for the shooter kit's tests and the player's: an assembled asset folder,
// an in-memory store, scripted input and the null audio backend, with the engine's component
// classes registered. Also a Tuning whose answers a test sets.
#pragma once

#include "platform/audio/null_audio_backend.h"
#include "platform/engine/world.h"
#include "platform/shooter/tuning.h"
#include "platform/store/memory_store.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shooter_fixtures {

class ShooterWorld {
 public:
  // `assetRoot` is an assembled fixture folder; `scene` is loaded at once when given.
  explicit ShooterWorld(const std::string& assetRoot, const std::string& scene = "",
                        engine::WorldSettings settings = {});
  ~ShooterWorld();
  ShooterWorld(const ShooterWorld&) = delete;
  ShooterWorld& operator=(const ShooterWorld&) = delete;

  void frames(int n);
  // The object at `path`; a test that names a missing one fails at once.
  engine::GameObject& object(const std::string& path) const;
  template <class T>
  T& component(const std::string& path) const;
  // The live bullets, in scene order.
  std::vector<engine::GameObject*> bullets() const;
  audio::NullAudioBackend& audio() const;
  bool logHas(const std::string& fragment) const;

  store::MemoryStore store;
  input::ScriptedInput input;
  std::unique_ptr<engine::World> world;
};

template <class T>
T& ShooterWorld::component(const std::string& path) const {
  T* c = object(path).getComponent<T>();
  if (!c) throw std::runtime_error(path + " has no " + T::staticType().name());
  return *c;
}

// A Tuning that answers what the test set, and the neutral answer for whatever it left unset.
class ScriptedTuning : public shooter::Tuning {
 public:
  std::optional<int> carried;
  std::optional<int> shots;
  std::optional<shooter::BulletSettings> bullet;
  bool sounds = true;

  std::optional<int> carriedGun(engine::World&) override { return carried; }
  int shotsPerBolt(engine::World& w, const shooter::Gun& gun) override {
    return shots ? *shots : Tuning::shotsPerBolt(w, gun);
  }
  void tuneBullet(engine::World&, shooter::BulletSettings& s) override {
    if (bullet) s = *bullet;
  }
  bool gunSoundsOn(engine::World&) override { return sounds; }
};

// Installs a ScriptedTuning for the life of the object and the neutral one after.
class TuningScope {
 public:
  TuningScope();
  ~TuningScope();
  TuningScope(const TuningScope&) = delete;
  TuningScope& operator=(const TuningScope&) = delete;
  ScriptedTuning& operator*() const { return *m_tuning; }
  ScriptedTuning* operator->() const { return m_tuning; }

 private:
  ScriptedTuning* m_tuning;
};

// Registers the engine's component classes and the shooter kit's.
void registerComponents();

}  // namespace shooter_fixtures
