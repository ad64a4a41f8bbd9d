// A small file must not grow without bound: aliases and templates that multiply objects or
// nodes, nesting too deep, and templates including themselves end in a load error.
#include "platform/engine/load_error.h"
#include "platform/engine/scene_loader.h"
#include "tests/engine/test_world.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using fixtures::TestWorld;

// `levels` anchors, each defined as the first of `fan` copies inside the next one.
std::string fanned(int levels, int fan, const std::function<std::string(int)>& wrap,
                   const std::string& leaf) {
  std::string text = leaf;
  // With three copies of the leaf 0 and no wrapping, level 1 gives `[&l0 0, *l0, *l0]` and level 2
  // `[&l1 [&l0 0, *l0, *l0], *l1, *l1]`. Each level adds a few characters but multiplies the
  // leaves by `fan`: nine levels of nine stand for 387,420,489.
  for (int k = 1; k <= levels; ++k) {
    std::string items = "&l" + std::to_string(k - 1) + " " + text;
    for (int i = 1; i < fan; ++i) items += ", *l" + std::to_string(k - 1);
    // A non-empty wrap opens a map that needs its closing brace; an empty one leaves a bare list.
    text = wrap(k) + "[" + items + "]" + (wrap(k).empty() ? "" : "}");
  }
  return text;
}

// Returns the loader's message, or "accepted" when the text parses. That word fails the callers'
// checks on the message, so a text let through shows up in the test's output.
std::string loadError(const std::string& text) {
  TestWorld t;
  engine::SceneLoader loader(t.world->assets(), engine::ComponentRegistry::global(),
                             t.world->templates());
  try {
    loader.parseScene(text, "big.yaml", "Big");
  } catch (const engine::FileError& e) {
    return e.what();
  }
  return "accepted";
}

struct Expanding {
  const char* what;
  std::string text;
  std::string error;  // expected in the message
};

std::vector<Expanding> expandingScenes() {
  const auto object = [](int) { return std::string("{name: o, children: "); };
  const auto list = [](int) { return std::string(); };
  std::string nested = "{name: deep}";
  // Starts from one object and wraps it as many times as the limit allows levels, which makes it
  // one level too deep.
  for (size_t i = 0; i < engine::kMaxObjectDepth; ++i)
    nested = "{name: d, children: [" + nested + "]}";
  std::string deepValue = "1";
  for (size_t i = 0; i < engine::kMaxValueDepth + 1; ++i) deepValue = "[" + deepValue + "]";
  const std::string more = " expands to more than ";
  // An aliased object is reported where its anchor stands. In the second case `objects: [` fills
  // 10 columns and `{name: o, children: [` another 21, so 1:32 is the `&l1`. That text stands for
  // 1 + 10 + 100 * 1111 = 111,111 objects.
  return {
      {"nine anchors of nine children", "objects: [" + fanned(9, 9, object, "{name: leaf}") + "]\n",
       "big.yaml:1:207: the file" + more + std::to_string(engine::kMaxFileObjects) + " objects"},
      {"aliased template instances",
       "objects: [" + fanned(2, 10, object, "{prefab: prefabs/thousand.yaml}") + "]\n",
       "big.yaml:1:32: the file" + more + std::to_string(engine::kMaxFileObjects) + " objects"},
      {"a value of a million nodes",
       "objects: [{name: A, components: [{type: Probe, numbers: " + fanned(6, 10, list, "0") +
           "}]}]\n",
       "the file" + more + std::to_string(engine::kMaxFileNodes) + " nodes"},
      {"objects nested too deep", "objects: [" + nested + "]\n",
       "nested more than " + std::to_string(engine::kMaxObjectDepth) + " deep"},
      {"a value nested too deep",
       "objects: [{name: A, components: [{type: Probe, numbers: " + deepValue + "}]}]\n",
       "nested more than " + std::to_string(engine::kMaxValueDepth) + " deep"},
  };
}

TEST(SceneExpansion, EndsInAnErrorNamingTheFileAndTheLimit) {
  for (const Expanding& scene : expandingScenes()) {
    const std::string error = loadError(scene.text);
    EXPECT_EQ(error.rfind("big.yaml:1:", 0), 0u) << scene.what << ": " << error;
    EXPECT_NE(error.find(scene.error), std::string::npos) << scene.what << ": " << error;
  }
}

TEST(SceneExpansion, ATemplateIncludingItselfIsAnErrorInThatTemplate) {
  // The error belongs to the template, not to big.yaml, and its path may have a directory in
  // front, so the check searches the whole message.
  const std::string error = loadError("objects:\n  - prefab: prefabs/includes_itself.yaml\n");
  EXPECT_NE(error.find("includes_itself.yaml:4:15: template \"prefabs/includes_itself.yaml\" "
                       "includes itself"),
            std::string::npos)
      << error;
}

TEST(SceneExpansion, CountsObjectsAndNodesThroughTemplatesAndAliases) {
  TestWorld t;
  engine::SceneLoader loader(t.world->assets(), engine::ComponentRegistry::global(),
                             t.world->templates());
  const auto scene = loader.parseScene(
      "objects:\n  - &a {name: A, components: [{type: Probe, numbers: [1, 2]}]}\n  - *a\n"
      "  - prefab: prefabs/thousand.yaml\n",
      "small.yaml", "Small");
  // The alias counts as a second A, and the template brings 1111 objects however short its text in
  // the scene is.
  EXPECT_EQ(scene->objectCount, 2u + 1111u);
  // Each object and its name; each component, its list and the list's two numbers; the
  // instance and its template path.
  EXPECT_EQ(scene->nodeCount, 2u * (2u + 4u) + 2u + 1111u * 2u);
}

}  // namespace
