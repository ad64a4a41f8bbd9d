/*
 * Feeds the scene loader broken texts and checks where each error points, then checks what a good
 * scene turns into. The broken cases sit in one table that a parameterized test walks through,
 * parsing each without putting it into the world. The other tests go through the world itself:
 * they load fixture scenes by name, compare fields and references, and make sure that a failed
 * load changes nothing.
 */
#include "platform/engine/scene_loader.h"

#include "platform/engine/load_error.h"
#include "tests/engine/test_world.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

using fixtures::Probe;
using fixtures::TestWorld;

struct BrokenScene {
  const char* what;
  const char* text;
  const char* error;  // expected start of the message after "bad.yaml:"
};

// Lines and columns count from 1. In the first case `      - type: Nope` has six spaces, the dash
// and a space, then `type: `, so the value starts at column 15. Entries that end after the
// position leave the wording open. The unclosed list is reported at 3:1, where the text ends, and
// a cycle at the anchor that is reached again.
const BrokenScene kBroken[] = {
    {"unknown component", "objects:\n  - name: A\n    components:\n      - type: Nope\n",
     "4:15: unknown component \"Nope\""},
    {"unknown field",
     "objects:\n  - name: A\n    components:\n      - type: Probe\n        cuont: 3\n",
     "5:9: Probe has no field \"cuont\""},
    {"int given a word",
     "objects:\n  - name: A\n    components:\n      - {type: Probe, count: many}\n",
     "4:30: expected an int, found \"many\""},
    {"int given a fraction",
     "objects:\n  - name: A\n    components:\n      - {type: Probe, count: 1.5}\n",
     "4:30: expected an int, found \"1.5\""},
    {"bool given a number",
     "objects:\n  - name: A\n    components:\n      - {type: Probe, flag: 1}\n",
     "4:29: expected true or false"},
    {"vector too short", "objects:\n  - name: A\n    position: [1, 2]\n",
     "3:15: expected a list of 3 numbers"},
    {"reference to nothing",
     "objects:\n  - name: A\n    components:\n      - {type: Probe, target: /Nowhere}\n",
     "4:31: no object at \"/Nowhere\""},
    {"component reference to an object without it",
     "objects:\n  - name: A\n    components:\n      - {type: Probe, partner: /B}\n  - name: B\n",
     "4:32: object \"/B\" has no Probe"},
    {"missing asset",
     "objects:\n  - name: A\n    components:\n      - {type: Probe, sound: sounds/none.wav}\n",
     "4:30: asset \"sounds/none.wav\" not found"},
    {"asset path climbing out",
     "objects:\n  - name: A\n    components:\n      - {type: Probe, sound: ../../etc/passwd}\n",
     "4:30: malformed asset path"},
    {"unknown object key", "objects:\n  - name: A\n    colour: red\n",
     "3:5: unknown key \"colour\""},
    {"object without a name", "objects:\n  - tag: X\n", "2:5: an object needs a name"},
    {"bad colour", "objects:\n  - name: A\n    components:\n      - {type: Probe, tint: \"#12\"}\n",
     "4:29: bad colour"},
    {"list given a scalar",
     "objects:\n  - name: A\n    components:\n      - {type: Probe, numbers: 3}\n",
     "4:32: expected a list of int"},
    {"style with an unknown field",
     "objects:\n  - name: A\n    components:\n      - type: Probe\n        style: {fontSise: 3}\n",
     "5:17: "},
    {"yaml syntax", "objects:\n  - name: [A\n", "3:1: "},
    {"missing template", "objects:\n  - prefab: prefabs/none.yaml\n",
     "2:13: asset \"prefabs/none.yaml\" not found"},
    {"object listing itself as a child", "objects: [&a {name: x, children: [*a]}]\n",
     "1:11: an object contains itself"},
    {"alias cycle through a child",
     "objects:\n  - &a\n    name: x\n    children:\n      - name: y\n        children: [*a]\n",
     "2:5: an object contains itself"},
    {"template instance listing itself as a child",
     "objects: [&a {prefab: prefabs/probe.yaml, children: [*a]}]\n",
     "1:11: an object contains itself"},
    {"value containing itself",
     "objects:\n  - name: A\n    components:\n      - {type: Probe, numbers: &n [1, *n]}\n",
     "4:32: a value contains itself"},
};

// Adds nothing to the gtest base; it gives the parameterized test its name and case type.
class SceneValidation : public ::testing::TestWithParam<BrokenScene> {};

TEST_P(SceneValidation, NamesFileLineAndColumn) {
  // A new world for each case, so nothing left by one failure can affect the next.
  TestWorld t;
  engine::SceneLoader loader(t.world->assets(), engine::ComponentRegistry::global(),
                             t.world->templates());
  try {
    loader.parseScene(GetParam().text, "bad.yaml", "Bad");
    // Reached only when nothing was thrown. An exception of another type passes the handler below,
    // and gtest reports it as a failure.
    FAIL() << "accepted a broken scene: " << GetParam().what;
  } catch (const engine::FileError& e) {
    // A prefix test: file, position and the start of the message must match, while the text after
    // that is free.
    EXPECT_EQ(std::string(e.what()).rfind(std::string("bad.yaml:") + GetParam().error, 0), 0u)
        << GetParam().what << ": " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Broken, SceneValidation, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenScene>& info) {
                           // gtest accepts only letters, digits and underscores in a test name, so
                           // "bad colour" becomes "bad_colour". The names must also stay distinct,
                           // so two cases can't differ in punctuation alone.
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c) {
                             // isalnum is undefined for negative values, which a plain char can
                             // hold, hence the cast.
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

TEST(SceneLoad, FieldsLeftOutKeepTheirDefaultsAndReferencesResolve) {
  TestWorld t;
  t.world->loadNow("Basic");
  const Probe* a = t.world->find("A")->getComponent<Probe>();
  const Probe* a1 = t.world->find("A/A1")->getComponent<Probe>();
  // A1 shows the member initializers of Probe: 7, "probe" and (1, 2, 3).
  EXPECT_EQ(a1->count, 7);
  EXPECT_EQ(a1->label, "probe");
  EXPECT_EQ(a1->offset, engine::Vec3(1, 2, 3));
  EXPECT_EQ(a->label, "first");
  // References are compared by identity with what the world finds at that path, so a copy of the
  // object wouldn't pass.
  EXPECT_EQ(a->target.get(), t.world->find("B/B1"));
  EXPECT_EQ(a->partner.get(), t.world->find("B")->getComponent<Probe>());
  EXPECT_EQ(a->numbers, (std::vector<int32_t>{1, 2, 3}));
  ASSERT_EQ(a->points.size(), 2u);
  EXPECT_EQ(a->points[1].get(), t.world->find("B/B1"));
  EXPECT_EQ(a->sound.path, "sounds/beep.wav");
  // Colour channels are bytes scaled to 0..1, so an alpha byte of 128 becomes about 0.502.
  EXPECT_FLOAT_EQ(a->tint.a, 128.0f / 255.0f);
  EXPECT_EQ(a->style.name, "style");
  EXPECT_EQ(a->style.fontSize, 20);
  // Transforms: B is turned 90 degrees, so its child 5 ahead sits 5 along +X.
  const engine::Vec3 b1 = t.world->find("B/B1")->transform().position();
  // The quarter turn goes through float arithmetic and isn't exact, so the position gets a
  // tolerance.
  EXPECT_NEAR(b1.x, 15.0f, 1e-4f);
  EXPECT_NEAR(b1.z, 0.0f, 1e-4f);
  // The template instance keeps its own references and takes the scene's overrides.
  engine::GameObject* tpl = t.world->find("FromTemplate");
  EXPECT_EQ(tpl->tag(), "Spawned");
  EXPECT_EQ(tpl->transform().position(), engine::Vec3(1, 2, 3));
  // The target is the child inside this instance, not one shared with other instances of the
  // template.
  EXPECT_EQ(tpl->getComponent<Probe>()->target.get(), t.world->find("FromTemplate/Child"));
  EXPECT_TRUE(t.world->app().fog().enabled);
  EXPECT_FLOAT_EQ(t.world->app().fog().density, 0.02f);
}

TEST(SceneLoad, ABrokenSceneLeavesTheRunningSceneAsItWas) {
  TestWorld t;
  t.world->loadNow("Basic");
  t.frames(1);
  // Drops the wake and start entries, so that anything logged afterwards comes from the failed
  // loads.
  fixtures::events().clear();
  // A direct load throws to its caller, for a scene that isn't there as well as for a name that
  // climbs out of the directory.
  EXPECT_THROW(t.world->loadNow("Missing"), engine::FileError);
  EXPECT_THROW(t.world->loadNow("../Basic"), engine::FileError);
  // A requested load has no caller left to throw to when it runs. The frame finishes normally and
  // the message is kept in lastLoadError().
  t.world->requestLoad("Missing");
  t.frames(1);
  EXPECT_EQ(t.world->sceneName(), "Basic");
  EXPECT_NE(t.world->find("A"), nullptr);
  // An empty log means that no running object was disabled or destroyed before the load failed.
  EXPECT_TRUE(fixtures::events().empty());
  EXPECT_NE(t.world->lastLoadError().find("Missing"), std::string::npos);
}

TEST(SceneLoad, BuildListNamesOnlyScenesThatExist) {
  TestWorld t;
  EXPECT_EQ(t.world->buildList(), (std::vector<std::string>{"Basic", "Waiting", "Second"}));
  // Indexes count from 0 in list order, and an unknown name gives -1.
  EXPECT_EQ(t.world->buildIndexOf("Waiting"), 1);
  EXPECT_EQ(t.world->buildIndexOf("Nope"), -1);
}

}  // namespace
