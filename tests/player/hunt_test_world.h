// The player's tests run the game's rig in the fixture scene "Hunt" (see
// fixtures/assets/scenes/Hunt.yaml): the rig's components and the gun loadout registered, the
// mission running (no outcome, not over), and the save store written before the first frame.
#pragma once

#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "level/player/player_components.h"
#include "platform/engine/component_of.h"
#include "platform/shooter/gun_holder.h"
#include "progress/progress_keys.h"
#include "tests/shooter/shooter_test_world.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace player_fixtures {

// Counts the messages the picture buttons send to the player object.
class MessageProbe : public engine::ComponentOf<MessageProbe> {
 public:
  static void describe(engine::Binding<MessageProbe>& b);
  void Shoot() { ++shoots; }
  void Zoom() { ++zooms; }
  int shoots = 0;
  int zooms = 0;
};

inline void setPlayState(engine::World& world, bool gameover, bool failed, bool success) {
  level::PlayState& play = level::playState(world);
  play.gameover = gameover;
  play.missionfailed = failed;
  play.missionsuccess = success;
}

class HuntWorld : public shooter_fixtures::ShooterWorld {
 public:
  // Writes `keys` to the store and loads "Hunt"; the rig starts in the first frame.
  explicit HuntWorld(std::initializer_list<std::pair<std::string_view, int>> keys = {})
      : ShooterWorld(PLAYER_FIXTURE_ASSETS) {
    level::registerPlayerComponents();
    setPlayState(*world, false, false, false);
    for (const auto& [key, value] : keys) store.setInt(key, value);
    world->loadNow("Hunt");
  }
  ~HuntWorld() { shooter::installTuning(nullptr); }

  engine::GameObject& player() const { return object("/Player"); }
  shooter::GunHolder& holder() const { return component<shooter::GunHolder>("/Player"); }
  level::FPSInputController& controller() const {
    return component<level::FPSInputController>("/Player");
  }
};

}  // namespace player_fixtures
