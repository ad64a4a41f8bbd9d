// The game's own scenes stay far under the limits on what one file may expand to, so the limits
// can only stop a broken or hostile file.
#include "app/game_components.h"
#include "platform/engine/assets.h"
#include "platform/engine/component_type.h"
#include "platform/engine/scene_loader.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(GameSceneSize, EverySceneIsBelowATenthOfTheLimits) {
  app::registerGameComponents();
  const engine::Assets assets(engine::Assets::defaultRoot());
  engine::TemplateCache templates(assets);
  engine::SceneLoader loader(assets, engine::ComponentRegistry::global(), templates);
  int scenes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(assets.root() / "scenes")) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".yaml" || !engine::isValidSceneName(name)) continue;
    if (name == "build") continue;
    const auto scene = loader.loadScene(name);
    EXPECT_LT(scene->objectCount, engine::kMaxFileObjects / 10) << name;
    EXPECT_LT(scene->nodeCount, engine::kMaxFileNodes / 10) << name;
    EXPECT_GT(scene->objectCount, 0u) << name;
    ++scenes;
  }
  EXPECT_GE(scenes, 10);
}

}  // namespace
