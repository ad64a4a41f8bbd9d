// The behaviour shared by the six set-up components: once per scene load it reads the level
// flags, then for each row that applies (see SetupRules) it moves the player to the row's camera
// point (position, then rotation), turns the fog on for a fog row, and activates the row's
// objects while deactivating every other switched object. A scene started with none of its flags
// at 1 keeps every object, and the player, as the scene placed them.
//
// It acts when it wakes, as the scene goes live. Scenes list its object first, so the animals it
// switches off never run at all and the player's rig wakes already standing at its camera point.
//
// A component class C derives from SceneSetupComponent<C> and provides
//   static std::span<const SetupField<C>> fields();   its object fields, in table order
//   static const SetupRules& rules();                  its rows
// and binds the fields with bindFields() in its describe().
#pragma once

#include "level/setup/setup_rules.h"
#include "platform/engine/component_type.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace level {

// The objects a set-up component's fields name in the running scene.
struct SetupTargets {
  std::vector<std::string_view> switchedNames;
  std::vector<engine::GameObject*> switched;  // in the order of the names; null: field not set
  std::vector<std::pair<std::string_view, engine::GameObject*>> cameraPoints;
  engine::GameObject* player = nullptr;
};

// Reads the flags from the world's store and applies the rows that apply.
void applySetup(engine::World& world, const SetupRules& rules, const SetupTargets& targets);

template <class C>
class SceneSetupComponent : public engine::ComponentOf<C> {
 public:
  void onAwake() override { applySetup(*this->world(), C::rules(), targets()); }

 protected:
  static void bindFields(engine::Binding<C>& b) {
    for (const SetupField<C>& f : C::fields()) b.field(std::string(f.name), f.member);
  }

 private:
  SetupTargets targets() const {
    SetupTargets t;
    const C& self = static_cast<const C&>(*this);
    for (const SetupField<C>& f : C::fields()) {
      engine::GameObject* object = (self.*f.member).get();
      switch (f.role) {
        case FieldRole::Switched:
          t.switchedNames.push_back(f.name);
          t.switched.push_back(object);
          break;
        case FieldRole::CameraPoint:
          t.cameraPoints.emplace_back(f.name, object);
          break;
        case FieldRole::Player:
          t.player = object;
          break;
      }
    }
    return t;
  }
};

}  // namespace level
