// Templates that reach the scene they join through "scene:" paths: resolved against the scene's
// roots when the scene is read, against the live scene when made at run time, and reported at
// their place in the template file when they name nothing, the running scene left as it was.
#include "platform/engine/load_error.h"
#include "platform/engine/scene_loader.h"
#include "tests/engine/test_world.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

using fixtures::Probe;
using fixtures::TestWorld;

// The scene objects the fixture templates reach.
constexpr const char* kReachedObjects =
    "  - name: A\n"
    "  - name: B\n"
    "    components:\n"
    "      - type: Probe\n"
    "    children:\n"
    "      - name: B1\n";

// Parses into a document that stays outside the world. The document owns its objects, so pointers
// taken from it are good only while it lives.
std::unique_ptr<engine::SceneDocument> parse(TestWorld& t, const std::string& text) {
  engine::SceneLoader loader(t.world->assets(), engine::ComponentRegistry::global(),
                             t.world->templates());
  return loader.parseScene(text, "scene.yaml", "Scene");
}

// Looks at the roots alone, not their children, and returns the first match, or null when there is
// none.
engine::GameObject* rootNamed(const engine::SceneDocument& doc, const std::string& name) {
  for (const auto& root : doc.roots) {
    if (root->name() == name) return root.get();
  }
  return nullptr;
}

// Errors name a template by its resolved file path, not by the short path written in the scene.
// The prefab has to exist, as the result of resolve() is used unchecked.
std::string templateFile(TestWorld& t, const std::string& prefab) {
  return t.world->assets().resolve(prefab)->string();
}

// Reacher's probes point at the scene's /A, /B and /B/B1 and at its own child Near.
void expectReachesTheScene(engine::GameObject& reacher) {
  engine::Transform* near = reacher.transform().find("Near");
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_NE(near, nullptr);
  const Probe* p = reacher.getComponent<Probe>();
  ASSERT_NE(p, nullptr);
  // Checked before it is followed, so an unresolved reference ends the helper with a failure
  // instead of being dereferenced.
  ASSERT_TRUE(p->target);
  EXPECT_EQ(p->target->path(), "/B/B1");
  ASSERT_TRUE(p->partner);
  EXPECT_EQ(p->partner->gameObject().path(), "/B");
  ASSERT_EQ(p->points.size(), 2u);
  // Its own child is compared by identity, the scene's objects by path. That way the helper needs
  // no handle on the scene and serves parsed documents and the live world alike.
  EXPECT_EQ(p->points[0].get(), &near->gameObject());
  ASSERT_TRUE(p->points[1]);
  EXPECT_EQ(p->points[1]->path(), "/A");
  // The child's probe has a reference of its own, which shows that the scene can be reached from
  // below the template's root too.
  const Probe* nearProbe = near->gameObject().getComponent<Probe>();
  ASSERT_TRUE(nearProbe->target);
  EXPECT_EQ(nearProbe->target->path(), "/A");
}

TEST(SceneReference, ATemplateInASceneReachesTheScenesObjects) {
  TestWorld t;
  // One template is placed directly and once more through another, so the document holds two
  // Reacher copies that must resolve alike.
  auto doc = parse(t, std::string("objects:\n") + kReachedObjects +
                          "  - prefab: prefabs/reaches_scene.yaml\n"
                          "  - prefab: prefabs/reaches_through.yaml\n");
  ASSERT_NE(rootNamed(*doc, "Reacher"), nullptr);
  expectReachesTheScene(*rootNamed(*doc, "Reacher"));
  // Nested in another template, "scene:" still means the scene, not the outer template.
  engine::Transform* inner = rootNamed(*doc, "Outer")->transform().find("Inner");
  ASSERT_NE(inner, nullptr);
  expectReachesTheScene(inner->gameObject());
}

TEST(SceneReference, InASceneFileItMeansThePlainPath) {
  TestWorld t;
  auto doc = parse(t, std::string("objects:\n") + kReachedObjects +
                          "  - name: C\n"
                          "    components:\n"
                          "      - {type: Probe, target: scene:/B/B1, partner: /B}\n");
  const Probe* c = rootNamed(*doc, "C")->getComponent<Probe>();
  // Plain paths in a scene file already start at the scene's roots, so the prefix changes nothing
  // here.
  ASSERT_TRUE(c->target);
  EXPECT_EQ(c->target->path(), "/B/B1");
}

struct BrokenReach {
  const char* what;
  const char* scene;   // the objects of the scene, after "objects:\n"
  const char* prefab;  // the template file the error names
  const char* error;   // expected start of the message after "FILE:"
};

const BrokenReach kBrokenReaches[] = {
    {"names nothing", "  - prefab: prefabs/reaches_nowhere.yaml\n", "prefabs/reaches_nowhere.yaml",
     "7:15: no object at \"scene:/Nowhere\""},
    {"scene lacks the object", "  - name: A\n  - prefab: prefabs/reaches_scene.yaml\n",
     "prefabs/reaches_scene.yaml", "7:15: no object at \"scene:/B/B1\""},
    {"object lacks the component",
     "  - name: A\n  - name: B\n    children:\n      - name: B1\n"
     "  - prefab: prefabs/reaches_scene.yaml\n",
     "prefabs/reaches_scene.yaml", "8:16: object \"/B\" has no Probe"},
    {"nested template", "  - prefab: prefabs/reaches_through.yaml\n", "prefabs/reaches_scene.yaml",
     "7:15: no object at \"scene:/B/B1\""},
};

// Empty on purpose: it ties the case type to the test and its suite.
class SceneReferenceErrors : public ::testing::TestWithParam<BrokenReach> {};

TEST_P(SceneReferenceErrors, NameTheTemplateFileLineAndColumn) {
  TestWorld t;
  try {
    parse(t, std::string("objects:\n") + GetParam().scene);
    FAIL() << "accepted a scene whose template reaches nothing: " << GetParam().what;
  } catch (const engine::FileError& e) {
    // The full path is part of the expected prefix, so an error blamed on the scene or on the
    // outer template fails.
    const std::string expected = templateFile(t, GetParam().prefab) + ":" + GetParam().error;
    EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u)
        << GetParam().what << ": " << e.what() << "\nexpected: " << expected;
  }
}

INSTANTIATE_TEST_SUITE_P(Broken, SceneReferenceErrors, ::testing::ValuesIn(kBrokenReaches),
                         [](const ::testing::TestParamInfo<BrokenReach>& info) {
                           // Turns a case's description into a valid gtest name: "nested template"
                           // becomes "nested_template".
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

TEST(SceneReference, ATemplateMadeAtRunTimeReachesTheLiveScene) {
  TestWorld t;
  t.world->loadNow("Basic");
  engine::GameObject& reacher = t.world->instantiate("prefabs/reaches_scene.yaml");
  // No frame has run since instantiate(), so the references must be settled by the time it
  // returns.
  expectReachesTheScene(reacher);
  // The instance joins the live scene as a root, where a search by name finds it.
  EXPECT_EQ(t.world->find("Reacher"), &reacher);
}

TEST(SceneReference, ARunTimeTemplateReachingNothingLeavesTheSceneAsItWas) {
  TestWorld t;
  t.world->loadNow("Basic");
  // Lets the start hooks of Basic run, so that the log cleared below has no setup entries still to
  // come.
  t.frames(1);
  // An instance left half added would raise this count.
  const size_t roots = t.world->roots().size();
  fixtures::events().clear();
  try {
    t.world->instantiate("prefabs/reaches_nowhere.yaml");
    FAIL() << "made a template whose reference names nothing";
  } catch (const engine::FileError& e) {
    const std::string expected =
        templateFile(t, "prefabs/reaches_nowhere.yaml") + ":7:15: no object at \"scene:/Nowhere\"";
    EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
  }
  EXPECT_EQ(t.world->roots().size(), roots);
  EXPECT_EQ(t.world->find("Lost"), nullptr);
  // The references have to be resolved before the first awake hook, or a hook could act for an
  // object that never joins the scene.
  EXPECT_TRUE(fixtures::events().empty()) << "no hook of the failed instance ran";
  EXPECT_EQ(t.world->sceneName(), "Basic");
}

TEST(SceneReference, ALoadThatReachesNothingKeepsTheRunningScene) {
  TestWorld t;
  t.world->loadNow("Basic");
  // The whole new scene, templates included, has to resolve before the old one is taken down; the
  // checks below find Basic still in place.
  EXPECT_THROW(t.world->loadNow("Reaching"), engine::FileError);
  EXPECT_EQ(t.world->sceneName(), "Basic");
  EXPECT_NE(t.world->find("A"), nullptr);
  EXPECT_EQ(t.world->find("Lost"), nullptr);
}

}  // namespace
