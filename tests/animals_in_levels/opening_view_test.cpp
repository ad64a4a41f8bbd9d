// Every level of the level buttons shows its animals to a player who has just started it: each
// stands in the opening view or a short turn from it, and near enough to read through the scope's
// middle step (gun 1: 30 degrees) at 1280x720. How tall an animal looks is its standing height,
// feet to back, or for a bird its wingspan, drawn at its scale.
#include "platform/physics/components/physics_components.h"
#include "tests/animals_in_levels/level_animals.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace animals_in_levels_tests {
namespace {

constexpr float kMiddleZoomDegrees = 30.0f;
constexpr float kScreenHeight = 720.0f;
constexpr float kMinPixels = 16.0f;
// Degrees either side of the opening heading: a short turn, the middle step's field of view.
constexpr float kShortTurn = 25.0f;

float lookingHeight(engine::GameObject& animal, bool bird) {
  const auto& box = *animal.getComponent<physics::BoxCollider>();
  const engine::Vec3 scale = animal.transform().lossyScale();
  if (bird) return std::max({box.size.x * scale.x, box.size.y * scale.y, box.size.z * scale.z});
  return (box.center.y + box.size.y / 2) * scale.y;
}

float headingDegrees(engine::Vec3 d) {
  return glm::degrees(std::atan2(d.x, d.z));
}

class OpeningView : public testing::TestWithParam<RowCase> {};

TEST_P(OpeningView, ShowsEveryAnimalNearTheCrosshairAndLargeEnoughToRead) {
  const RowCase& row = GetParam();
  LevelWorld w;
  w.load(row.scene, {row.flag});
  w.startMission();
  const engine::Vec3 eye = eyeOf(w);
  const float opening = headingDegrees(w.object("/Player/camera").transform().forward());
  const float pixelsPerMetreAtOne =
      kScreenHeight / 2 / std::tan(glm::radians(kMiddleZoomDegrees) / 2);
  for (const std::string& name : animalsOf(w, row)) {
    engine::GameObject& animal = w.object("/" + name);
    const engine::Vec3 body = bodyCentre(animal);
    const float turn = std::remainder(headingDegrees(body - eye) - opening, 360.0f);
    EXPECT_LE(std::abs(turn), kShortTurn) << name << " is " << turn << " degrees off";
    const float pixels =
        lookingHeight(animal, isBird(name)) * pixelsPerMetreAtOne / glm::distance(eye, body);
    EXPECT_GE(pixels, kMinPixels) << name << " at " << glm::distance(eye, body) << " m";
  }
}

std::vector<RowCase> levelButtonRows() {
  std::vector<RowCase> rows;
  for (const RowCase& row : level_setup_tests::everyRow()) {
    if (!level_setup_tests::isCampaignRow(row)) rows.push_back(row);
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, OpeningView, testing::ValuesIn(levelButtonRows()),
                         [](const testing::TestParamInfo<RowCase>& info) {
                           return std::string(info.param.scene) + "_" + info.param.flag;
                         });

}  // namespace
}  // namespace animals_in_levels_tests
