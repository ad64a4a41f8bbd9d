// Which real level scene holds each animal controller of the game, and that some level of that
// scene switches the animal on, so every controller runs in play and not only in test fixtures.
#include "tests/level_setup/level_world.h"

#include <gtest/gtest.h>

namespace animals_in_levels_tests {
namespace {

using level_setup_tests::RowCase;

// One test case: a component type name, which must match the saved scene's spelling exactly, and
// the scene to look for it in.
struct Holder {
  const char* controller;
  const char* scene;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Holder's namespace; a
// failing case then prints as "LionController in Level8".
void PrintTo(const Holder& h, std::ostream* os) {
  *os << h.controller << " in " << h.scene;
}

// A controller may recur with another scene, but each pair must be unique because the two strings
// together form the test's name.
const Holder kHolders[] = {
    {"LionController", "Level8"},
    {"LionController", "Level1"},
    {"LionController", "Level9"},
    {"Wolf_Controller", "Level1"},
    {"Bear_Controller_Snow", "Level9"},
    {"Bear_Controller_Snow", "Level6"},
    {"Wolf_Controller_New", "Level6"},
    {"BoarController_Walk", "Level1"},
    {"Rabbit_ControllerNew", "Level2"},
    {"BearEnemy", "Level1"},
    {"BearEnemy1", "Level1"},
    {"Rabbit_Controller", "Level8"},
    {"Rabbit_Idle", "Level8"},
    {"Wolf_Idle", "Level1"},
    {"BoarController_Idle", "Level1"},
    {"Duck_ControllerNew", "Level3"},
    {"Eagle_controllerNew", "Level2"},
    {"Stag_Controller", "Level5"},
    {"Stag_Controller_Snow", "Level6"},
    {"StagController_Walking", "Level8"},
    {"StagHeadShoot_Controller", "Level8"},
    {"Duck_Controller", "Level3"},
    {"Eagle_Controller", "Level6"},
};

// The root objects of the saved scene that carry a component of the type.
std::vector<std::string> holdersIn(const engine::SceneDocument& doc, const std::string& type) {
  std::vector<std::string> out;
  for (const auto& root : doc.roots) {
    for (const auto& component : root->components()) {
      // Names are compared whole, so "Rabbit_Controller" does not pick up "Rabbit_ControllerNew".
      // A root with two matching components is listed twice, which is harmless because callers
      // only test for emptiness and membership.
      if (component->type().name() == type) out.push_back(root->name());
    }
  }
  return out;
}

class ControllerInScene : public testing::TestWithParam<Holder> {};

TEST_P(ControllerInScene, AnAnimalOfTheSceneCarriesItAndALevelSwitchesItOn) {
  const Holder& h = GetParam();
  const auto doc = level_setup_tests::savedScene(h.scene);
  const std::vector<std::string> animals = holdersIn(*doc, h.controller);
  // Stops here when the scene has no holder, since the search below could then only fail with a
  // less exact message.
  ASSERT_FALSE(animals.empty()) << "no animal of " << h.scene << " carries " << h.controller;
  bool played = false;
  for (const RowCase& row : level_setup_tests::everyRow()) {
    // The std::string makes this compare text; two bare char pointers would compare addresses.
    if (std::string(row.scene) != h.scene) continue;
    // One holder switched on by one row is enough; the scene's other holders may stay off.
    for (const std::string& name : level_setup_tests::expandNames(row.active))
      played = played || level_setup_tests::contains(animals, name);
  }
  EXPECT_TRUE(played) << "no level of " << h.scene << " switches on an animal with "
                      << h.controller;
}

INSTANTIATE_TEST_SUITE_P(EveryAnimalController, ControllerInScene, testing::ValuesIn(kHolders),
                         [](const testing::TestParamInfo<Holder>& info) {
                           return std::string(info.param.controller) + "_" + info.param.scene;
                         });

}  // namespace
}  // namespace animals_in_levels_tests
