// Scenes naming the game's real assets wrongly, or values that cannot be right: each is a load
// error placed at file:line:col, so the scene never starts without its model, terrain or sound.
// And every real scene, template, model and data file loads.
#include "app/game_components.h"
#include "menus/gun_shop.h"
#include "menus/level_buttons.h"
#include "menus/menu_links.h"
#include "platform/animation/model_loader.h"
#include "platform/engine/assets.h"
#include "platform/engine/component_type.h"
#include "platform/engine/load_error.h"
#include "platform/engine/scene_loader.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The label also becomes the test's name, so two rows must not share one, even after punctuation
// and spaces are replaced.
struct BadScene {
  const char* what;
  const char* text;
  const char* error;  // expected start of the message after "bad.yaml:"
};

// Each row breaks one thing and is otherwise a plausible scene, so the expected place can be
// worked out by counting characters in the text. Editing a text, even its indentation, moves the
// expected column. For a repeated key the place is the second occurrence: the second "size" of the
// Terrain row starts at column 42.
const BadScene kBad[] = {
    {"png given as a model",
     "objects:\n  - name: A\n    components:\n      - {type: Animation, model: "
     "textures/ui/gun3.png}\n",
     "4:34: unusable asset \"textures/ui/gun3.png\": /"},
    {"picture given as a scene", "\x89PNG\r\n\x1a\n",
     "1:1: not a text file: binary data (byte 0x89"},
    {"clip the model lacks",
     "objects:\n  - name: A\n    components:\n      - {type: Animation, model: models/stag.yaml, "
     "clip: soar}\n",
     "4:9: Animation: clip \"soar\" is not in models/stag.yaml"},
    {"wav given as a heightmap",
     "objects:\n  - name: A\n    components:\n      - {type: Terrain, heightmap: "
     "sounds/click.wav}\n",
     "4:36: unusable asset \"sounds/click.wav\": heightmap"},
    {"png given as a sound",
     "objects:\n  - name: A\n    components:\n      - {type: AudioSource, clip: "
     "textures/ui/gun3.png}\n",
     "4:35: unusable asset \"textures/ui/gun3.png\": "},
    {"terrain of no size",
     "objects:\n  - name: A\n    components:\n      - {type: Terrain, size: [100, 20, 0]}\n",
     "4:31: size must be > 0 in x, y and z"},
    {"negative box",
     "objects:\n  - name: A\n    components:\n      - {type: BoxCollider, size: [1, -1, 1]}\n",
     "4:35: size must be > 0"},
    {"sphere of no radius",
     "objects:\n  - name: A\n    components:\n      - {type: SphereCollider, radius: 0}\n",
     "4:40: radius must be > 0"},
    {"interface of no reference size",
     "objects:\n  - name: A\n    components:\n      - {type: Canvas, referenceSize: [0, 768]}\n",
     "4:39: referenceSize must be > 0"},
    {"zero scale", "objects:\n  - name: A\n    scale: [1, 0, 1]\n", "3:12: a scale of 0"},
    {"negative fog", "settings:\n  fog: {density: -0.1}\nobjects: []\n",
     "2:18: fog density must be >= 0"},
    {"sun below the horizon", "settings:\n  sky: {sun: [90, -5]}\nobjects: []\n",
     "2:14: the sun's elevation must be 1 to 90 degrees"},
    {"moon past the zenith", "settings:\n  sky: {moon: [90, 95]}\nobjects: []\n",
     "2:15: the moon's elevation must be 1 to 90 degrees"},
    {"more than overcast", "settings:\n  sky: {clouds: 1.5}\nobjects: []\n",
     "2:17: clouds must be 0 to 1"},
    {"unknown sky key", "settings:\n  sky: {rain: 1}\nobjects: []\n",
     "2:9: unknown key \"rain\" in sky"},
    {"not a number", "objects:\n  - name: A\n    position: [1, .nan, 0]\n",
     "3:19: expected a number"},
    {"duplicate key of an object", "objects:\n  - name: A\n    name: B\n",
     "3:5: duplicate key \"name\""},
    {"duplicate field of a component",
     "objects:\n  - name: A\n    components:\n      - {type: Terrain, size: [1, 1, 1], size: [2, "
     "2, 2]}\n",
     "4:42: duplicate key \"size\""},
    {"empty file", "", "1:1: the file is empty: expected a scene"},
    {"comment only", "# nothing yet\n", "1:1: a scene file must be a map"},
};

class GameAssetErrors : public ::testing::TestWithParam<BadScene> {
 protected:
  // Runs once before the first row, since the texts name component types such as Terrain that the
  // loader looks up in the global registry.
  static void SetUpTestSuite() { app::registerGameComponents(); }
};

// The text is parsed from memory under the name "bad.yaml", which appears only in the message.
// Assets still resolve against the game's real root, so rows that misuse a picture or sound meet
// the real file.
TEST_P(GameAssetErrors, AreLoadErrorsAtTheirPlace) {
  const engine::Assets assets(engine::Assets::defaultRoot());
  engine::TemplateCache templates(assets);
  engine::SceneLoader loader(assets, engine::ComponentRegistry::global(), templates);
  try {
    loader.parseScene(GetParam().text, "bad.yaml", "Bad");
    // FAIL records the failure and returns from the test, so it doesn't reach the handler below.
    // An exception of another type isn't caught here and fails the test too.
    FAIL() << "accepted: " << GetParam().what;
  } catch (const engine::FileError& e) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The rest of the message is free to vary.
    EXPECT_EQ(std::string(e.what()).rfind(std::string("bad.yaml:") + GetParam().error, 0), 0u)
        << GetParam().what << ": " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Bad, GameAssetErrors, ::testing::ValuesIn(kBad),
                         [](const ::testing::TestParamInfo<BadScene>& info) {
                           // Test names may hold only letters, digits and underscores, so "png
                           // given as a model" becomes "png_given_as_a_model".
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c) {
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

TEST(GameAssets, TheDeepFileSaysItIsNestedTooDeep) {
  const engine::Assets assets(engine::Assets::defaultRoot());
  engine::TemplateCache templates(assets);
  engine::SceneLoader loader(assets, engine::ComponentRegistry::global(), templates);
  // The brackets balance, so depth is the only thing wrong with the text. The loader has to refuse
  // it with a FileError instead of recursing until the stack runs out.
  const std::string deep = "objects: " + std::string(2000, '[') + std::string(2000, ']') + "\n";
  try {
    loader.parseScene(deep, "bad.yaml", "Bad");
    FAIL() << "accepted a file nested 2000 deep";
  } catch (const engine::FileError& e) {
    // Only the line is pinned down; the column where the limit is hit is left open.
    EXPECT_EQ(std::string(e.what()).rfind("bad.yaml:1:", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find("nested too deep"), std::string::npos) << e.what();
  }
}

TEST(GameAssets, EverySceneTemplateModelAndDataFileLoads) {
  app::registerGameComponents();
  const engine::Assets assets(engine::Assets::defaultRoot());
  engine::TemplateCache templates(assets);
  engine::SceneLoader loader(assets, engine::ComponentRegistry::global(), templates);
  // Templates reaching into their scene ("scene:/Player") are made in a level's.
  const auto level = loader.loadScene("Level1");
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets.root())) {
    if (entry.path().extension() != ".yaml") continue;
    // The folder tests below compare prefixes, which match only once the path is relative to the
    // asset root.
    const std::string path = std::filesystem::relative(entry.path(), assets.root()).string();
    SCOPED_TRACE(path);
    if (path.starts_with("scenes/") && path != "scenes/build.yaml") {
      // A scene is asked for by its stem, so scenes/Level1.yaml is loaded as "Level1".
      EXPECT_NO_THROW(loader.loadScene(entry.path().stem().string()));
    } else if (path.starts_with("prefabs/")) {
      // Every template is made against the same level's roots, so that level has to stay alive for
      // the whole walk.
      EXPECT_NO_THROW(loader.instantiate(path, &level->roots));
    } else if (path.starts_with("models/") && !path.starts_with("models/clips/")) {
      // Shared tracks (models/clips/) are read with the models that name them.
      EXPECT_NO_THROW(anim::loadModel(entry.path()));
    } else {
      // Skips the count as well, so files in other folders and shared clips don't help reach the
      // minimum below.
      continue;
    }
    // A file whose load threw is counted too: the expectations above are not fatal, so one run
    // reports every broken file, each with its path from the trace.
    ++files;
  }
  EXPECT_NO_THROW(menus::readLevelButtons(assets));
  EXPECT_NO_THROW(menus::readGunTable(assets));
  EXPECT_NO_THROW(menus::readMenuLinks(assets));
  // Keeps the test from passing when the walk finds few or no files, in which case no load would
  // have been tried.
  EXPECT_GE(files, 30);
}

}  // namespace
