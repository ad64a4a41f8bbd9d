// The Animation component in a running world: the Herd fixture scene, frames of 1/60 s.
#include "platform/animation/components/animation.h"
#include "platform/animation/components/model_part.h"
#include "platform/animation/trs.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

using anim::Animation;
using ::testing::ElementsAre;

// Degrees between two rotations.
float angleBetween(const glm::quat& a, const glm::quat& b) {
  // Rounding can push the dot product of two equal rotations just above 1, where acos returns NaN,
  // hence the cap. The absolute value treats q and -q as the same rotation.
  const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  // The dot product is the cosine of half the angle. For a quarter turn d is about 0.7071, acos
  // gives 45 degrees, and doubling makes 90. Results lie between 0 and 180.
  return glm::degrees(2.0f * std::acos(d));
}

// Gives each test a fresh world with the Herd scene loaded but no frame stepped yet, so components
// haven't started when the test body begins. The helpers address objects by scene path and parts
// by their name in the rig.
class HerdScene : public ::testing::Test {
 protected:
  HerdScene() {
    // Comes before the load so that the component types are registered when the scene's objects
    // are built. It runs again for each test in the process, so it has to tolerate repeated calls.
    anim::registerAnimationComponents();
    world.loadNow("Herd");
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }
  // Throws instead of returning null, so a mistyped path ends the test with the path in the
  // message.
  engine::GameObject& object(const std::string& path) {
    engine::GameObject* o = world.find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // The object must carry an Animation, as the result is dereferenced straight away.
  Animation& animationOf(const std::string& path) {
    return *object(path).getComponent<Animation>();
  }
  // For parts that are bound. Tests that expect an unbound part call partObject themselves and
  // compare with nullptr.
  engine::Transform& part(const std::string& path, const std::string& name) {
    return animationOf(path).partObject(name)->transform();
  }
  // Asks through the ClipSource interface, as other components would, and takes the first one
  // found. An empty string means a source with nothing playing; the text at the end marks an
  // object with no source at all.
  std::string clipOf(const std::string& path) {
    for (const auto& c : object(path).components()) {
      if (auto* source = dynamic_cast<const engine::ClipSource*>(c.get())) {
        return source->playingClip();
      }
    }
    return "(no clip source)";
  }
  // Counts whole lines that match exactly, object path included, so a changed log text shows up as
  // a count of 0.
  long logCount(const std::string& line) {
    return std::count(world.log().lines().begin(), world.log().lines().end(), line);
  }

  // The world is constructed with the store, so the store must be declared first; it is then also
  // destroyed last.
  store::MemoryStore store;
  engine::World world{engine::WorldSettings{.assetRoot = ANIMATION_COMPONENTS_ASSETS}, store};
};

TEST_F(HerdScene, PlaysItsStartClipWhenItStarts) {
  EXPECT_EQ(clipOf("/Deer"), "");  // not started before the first frame
  frames(1);
  EXPECT_EQ(clipOf("/Deer"), "walk");
  EXPECT_EQ(clipOf("/Doe"), "idle");
  EXPECT_EQ(clipOf("/Still"), "");
  EXPECT_TRUE(animationOf("/Deer").isPlaying("walk"));
  EXPECT_FALSE(animationOf("/Deer").isPlaying("run"));
  // Without a name, isPlaying asks about clips in general. /Still has started by now, yet plays
  // nothing.
  EXPECT_FALSE(animationOf("/Still").isPlaying());
}

TEST_F(HerdScene, SpawnsMissingPartsInTheRigHierarchyAndBindsThoseThatExist) {
  struct Case {
    const char* part;
    const char* path;
  };
  // "head" exists under Hitboxes, so its child "ear" is spawned there.
  const Case cases[] = {{"body", "/Deer/body"},
                        {"neck", "/Deer/body/neck"},
                        {"head", "/Deer/Hitboxes/head"},
                        {"ear", "/Deer/Hitboxes/head/ear"},
                        {"legFL", "/Deer/body/legFL"}};
  Animation& deer = animationOf("/Deer");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    engine::GameObject* o = deer.partObject(c.part);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->path(), c.path);
    // Checks that the world's own lookup leads to the very same object, not just to one with the
    // same path.
    EXPECT_EQ(world.find(c.path), o);
    EXPECT_NE(o->getComponent<anim::ModelPart>(), nullptr);
  }
  // The neck and leg sit under body and the head under Hitboxes, so spawning adds just body at
  // this level.
  EXPECT_EQ(object("/Deer").children().size(), 2u);  // Hitboxes and body

  const auto* neck = deer.partObject("neck")->getComponent<anim::ModelPart>();
  EXPECT_EQ(neck->shape, anim::ShapeKind::Cylinder);
  EXPECT_EQ(neck->size, engine::Vec3(0.15f, 0.4f, 0.15f));
  EXPECT_EQ(neck->offset, engine::Vec3(0.0f, 0.2f, 0.0f));
  EXPECT_EQ(deer.partObject("head")->getComponent<anim::ModelPart>()->shape,
            anim::ShapeKind::Ellipsoid);
  const engine::Color brown = deer.partObject("body")->getComponent<anim::ModelPart>()->color;
  EXPECT_NEAR(brown.r, 0x8b / 255.0f, 1e-6f);
  EXPECT_NEAR(brown.b, 0x2b / 255.0f, 1e-6f);
  EXPECT_EQ(deer.partObject("neck")->transform().localPosition(), engine::Vec3(0.5f, 0.2f, 0.0f));

  // Without spawnParts only the parts already there are bound, and nothing is added to them.
  Animation& doe = animationOf("/Doe");
  // /Doe has no body object, and its legFL hangs directly under /Doe although the rig puts it
  // under body. Existing parts are thus matched by name, not by their place in the rig.
  EXPECT_EQ(doe.partObject("body"), nullptr);
  EXPECT_EQ(doe.partObject("legFL"), world.find("/Doe/legFL"));
  EXPECT_EQ(object("/Doe").children().size(), 1u);
  EXPECT_EQ(doe.partObject("legFL")->getComponent<anim::ModelPart>(), nullptr);
  // A name with no object bound to it gives null, not an error.
  EXPECT_EQ(deer.partObject("tail"), nullptr);
}

TEST_F(HerdScene, ModelPartTableNamesItsFieldsAndShapes) {
  const engine::ComponentType& type = anim::ModelPart::staticType();
  std::vector<std::string> names;
  for (const auto& f : type.fields()) names.push_back(f.name);
  // ElementsAre compares order as well as names, so reordering the fields fails here too.
  EXPECT_THAT(names, ElementsAre("shape", "size", "offset", "color"));
  const auto* leg = animationOf("/Deer").partObject("legFL")->getComponent<anim::ModelPart>();
  EXPECT_EQ(type.field("shape")->format(*leg), "cylinder");
  // Each kind must survive the trip to its name and back. The list is written by hand, so a new
  // kind has to be added to it.
  for (auto kind : {anim::ShapeKind::None, anim::ShapeKind::Box, anim::ShapeKind::Ellipsoid,
                    anim::ShapeKind::Cylinder, anim::ShapeKind::Cone}) {
    EXPECT_EQ(anim::shapeKindFromName(anim::shapeKindName(kind)), kind);
  }
  // An unknown name gives nullopt, which keeps it apart from the valid kind None.
  EXPECT_EQ(anim::shapeKindFromName("sphere"), std::nullopt);
}

TEST_F(HerdScene, BoundPartsFollowTheClipKeysFrameByFrame) {
  struct Case {
    int frames;        // from the scene's first frame; the clip's time is frames / 60 s
    float legDegrees;  // legFL's rotation about X
    float bodyY;       // body's height
  };
  // Between keys the values move in a straight line. From frame 30 to 45 the leg goes from -20 to
  // 0 degrees, 20 in 15 frames; 9 frames more add 12, the value at 54. The body falls 0.05 in
  // those 15 frames and 0.03 in the next 9, giving 1.02. Frame 75 is one whole 1 s loop after 15
  // and repeats its pose.
  const Case cases[] = {{15, 0.0f, 1.05f},
                        {30, -20.0f, 1.1f},
                        {45, 0.0f, 1.05f},
                        {54, 12.0f, 1.02f},
                        {75, 0.0f, 1.05f}};
  int done = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    // The table gives frames since the start, so just the difference is stepped. Rows must be in
    // ascending order: a negative count would step nothing and check the pose at the wrong time.
    frames(c.frames - done);
    done = c.frames;
    EXPECT_LT(angleBetween(part("/Deer", "legFL").localRotation(),
                           anim::eulerDegrees({c.legDegrees, 0.0f, 0.0f})),
              0.05f);
    EXPECT_NEAR(part("/Deer", "body").localPosition().y, c.bodyY, 1e-4f);
  }
  // Parts the clip leaves alone keep their rest pose; a found part takes it over its own.
  EXPECT_EQ(part("/Deer", "neck").localPosition(), engine::Vec3(0.5f, 0.2f, 0.0f));
  EXPECT_EQ(part("/Deer", "head").localPosition(), engine::Vec3(0.0f, 0.4f, 0.0f));
}

TEST_F(HerdScene, TimeScaleZeroFreezesThePose) {
  frames(10);
  const glm::quat before = part("/Deer", "legFL").localRotation();
  world.setTimeScale(0.0f);
  frames(20);
  // Exact equality is intended: with no time passing, the pose must not drift even by rounding.
  EXPECT_EQ(part("/Deer", "legFL").localRotation(), before);
  EXPECT_NEAR(animationOf("/Deer").animator()->time("walk"), 10.0f / 60.0f, 1e-5f);
  world.setTimeScale(1.0f);
  frames(1);
  // The floor of 0.5 degrees keeps float noise from passing as movement.
  EXPECT_GT(angleBetween(part("/Deer", "legFL").localRotation(), before), 0.5f);
}

TEST_F(HerdScene, CrossFadeByNameBlendsOverPointThreeSeconds) {
  frames(6);
  ASSERT_EQ(world.sendMessage(object("/Deer"), "CrossFade", std::string("run")), 1);
  Animation& deer = animationOf("/Deer");
  // The fade lasts 0.3 s, which is 18 frames. At 8/18 run weighs about 0.44, so walk still counts
  // as the playing clip although both are running.
  frames(8);  // 8/18 of the fade
  EXPECT_EQ(clipOf("/Deer"), "walk");
  EXPECT_TRUE(deer.isPlaying("walk"));
  EXPECT_TRUE(deer.isPlaying("run"));
  frames(1);  // half way
  EXPECT_NEAR(deer.animator()->weight("run"), 0.5f, 1e-4f);
  EXPECT_NEAR(deer.animator()->weight("walk"), 0.5f, 1e-4f);
  // Frame 10 of 18 gives run about 0.56, and the reported clip changes with the heavier weight. At
  // the exact half above it isn't checked, as rounding could tip it either way.
  frames(1);
  EXPECT_EQ(clipOf("/Deer"), "run");
  // Makes 20 frames since the fade began, past its 18, so walk is gone. Run is then at 1/3 s,
  // between its keys of -40 degrees at 0.25 s and 40 at 0.5 s: -40 + 80 * 0.0833 / 0.25 is about
  // -13.3.
  frames(10);
  EXPECT_FALSE(deer.isPlaying("walk"));
  EXPECT_EQ(deer.currentClip(), "run");
  // run started with the fade 20 frames ago: a third of a second into its half-second loop.
  EXPECT_LT(angleBetween(
                part("/Deer", "legFL").localRotation(),
                anim::eulerDegrees({-40.0f + 80.0f * (1.0f / 3.0f - 0.25f) / 0.25f, 0.0f, 0.0f})),
            0.05f);
}

TEST_F(HerdScene, OperationsByNameAndUnknownClipsLoggedOnce) {
  frames(12);
  engine::GameObject& deer = object("/Deer");
  EXPECT_EQ(world.sendMessage(deer, "Play", std::string("idle")), 1);
  // Checked without stepping a frame: Play takes effect at once, with no fade.
  EXPECT_EQ(clipOf("/Deer"), "idle");

  Animation& a = animationOf("/Deer");
  // "fly" is asked for three times, by play, crossFade and message, yet logged once. "swim" gets a
  // line of its own, so the log remembers names, not just that something was unknown. A refused
  // request leaves idle playing.
  EXPECT_FALSE(a.play("fly"));
  EXPECT_FALSE(a.crossFade("fly", 0.5f));
  world.sendMessage(deer, "Play", std::string("fly"));
  EXPECT_FALSE(a.play("swim"));
  EXPECT_EQ(logCount("/Deer: no clip \"fly\""), 1);
  EXPECT_EQ(logCount("/Deer: no clip \"swim\""), 1);
  EXPECT_EQ(clipOf("/Deer"), "idle");

  // Stop returns every part to its rest pose.
  world.sendMessage(deer, "Stop");
  frames(1);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_EQ(clipOf("/Deer"), "");
  // glm::quat takes w first, so this is the identity rotation.
  EXPECT_LT(angleBetween(part("/Deer", "legFL").localRotation(), glm::quat(1, 0, 0, 0)), 1e-3f);
  EXPECT_EQ(part("/Deer", "body").localPosition(), engine::Vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(HerdScene, StillAnimationLeavesItsPartsToGameCode) {
  frames(1);
  engine::Transform& body = part("/Still", "body");
  // A height that differs from the rest pose, so an unwanted write by the idle component would
  // show.
  body.setLocalPosition({0.0f, 0.4f, 0.0f});
  frames(5);
  EXPECT_EQ(body.localPosition(), engine::Vec3(0.0f, 0.4f, 0.0f));
  animationOf("/Still").play("death");
  // 60 frames make up the clip's 1 s; one more carries it past the end whatever the rounding.
  // isPlaying then turns false, but the parts aren't sent back to rest as they are after Stop.
  frames(61);  // death is a once-clip of 1 s: over, holding its last pose
  EXPECT_FALSE(animationOf("/Still").isPlaying());
  EXPECT_LT(angleBetween(body.localRotation(), anim::eulerDegrees({0.0f, 0.0f, 90.0f})), 0.05f);
}

TEST_F(HerdScene, InactiveAnimationsAndDestroyedPartsAreSkipped) {
  frames(5);
  const glm::quat before = part("/Deer", "legFL").localRotation();
  object("/Deer").setActive(false);
  frames(10);
  EXPECT_EQ(part("/Deer", "legFL").localRotation(), before);
  object("/Deer").setActive(true);
  // In this scene the head hangs under Hitboxes, not under the neck, so it outlives the neck and
  // must stay bound while the neck's entry turns null.
  world.destroy(*animationOf("/Deer").partObject("neck"));
  frames(10);
  EXPECT_EQ(animationOf("/Deer").partObject("neck"), nullptr);
  EXPECT_EQ(animationOf("/Deer").partObject("head"), world.find("/Deer/Hitboxes/head"));
  // Walk goes on after both the pause and the loss of a part; neither counts as a stop.
  EXPECT_EQ(clipOf("/Deer"), "walk");
}

TEST_F(HerdScene, AnimationsOfOneModelShareIt) {
  // Compares addresses: the objects must use one and the same model, not equal copies. /Doe shares
  // it even though it binds fewer parts.
  EXPECT_EQ(&animationOf("/Deer").animator()->model(), &animationOf("/Doe").animator()->model());
  EXPECT_EQ(&animationOf("/Deer").animator()->model(), &animationOf("/Still").animator()->model());
}

TEST_F(HerdScene, ASceneNamingABrokenModelIsALoadErrorAtItsPlace) {
  try {
    world.loadNow("BrokenHerd");
    FAIL() << "loaded a scene whose model is broken";
  } catch (const engine::FileError& e) {
    // The scene's position comes first, then the model's own error nested inside it. The model's
    // column and exact wording are left open, so the pattern holds just the line and a piece of
    // the word.
    const std::regex place(
        R"(.*BrokenHerd\.yaml:6:16: unusable asset "models/broken\.yaml": .*models/broken\.yaml:3:[0-9]+: .*shap.*)");
    EXPECT_TRUE(std::regex_match(std::string(e.what()), place)) << e.what();
  }
  // The failed load must leave the scene that was already there in place.
  EXPECT_NE(world.find("/Deer"), nullptr);
}

TEST_F(HerdScene, BrokenModelGivenInCodeLogsItsPlaceAndLeavesTheComponentInert) {
  Animation* a = world.createObject("Broken").addComponent<Animation>();
  a->clip = "walk";
  // Unlike a scene load, setModel doesn't throw on a broken file but logs the error and returns.
  a->setModel({{"models/broken.yaml"}});
  // Empty rather than "(no clip source)": the component is still on the object, with nothing to
  // play.
  EXPECT_EQ(clipOf("/Broken"), "");
  const auto& lines = world.log().lines();
  const std::regex place(R"(.*models/broken\.yaml:3:[0-9]+: .*shap.*)");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& l) { return std::regex_match(l, place); }),
            1)
      << ::testing::PrintToString(lines);
  Animation& broken = animationOf("/Broken");
  EXPECT_EQ(broken.animator(), nullptr);
  EXPECT_TRUE(object("/Broken").children().empty());
  // Starting the component tries the clip set above and logs that it is unknown. The play call
  // that follows asks for the same name and adds no second line.
  frames(3);
  EXPECT_FALSE(broken.play("walk"));
  EXPECT_EQ(logCount("/Broken: no clip \"walk\""), 1);  // once, when it started
  EXPECT_EQ(clipOf("/Broken"), "");
}

TEST_F(HerdScene, AnimationBuiltInCodeBindsWhenGivenAModel) {
  engine::GameObject& fox = world.createObject("Fox");
  Animation* a = fox.addComponent<Animation>();
  EXPECT_EQ(a->animator(), nullptr);
  a->setModel({{"models/deer.yaml"}});
  ASSERT_NE(a->animator(), nullptr);
  // The parts are there as soon as setModel returns, before a frame is stepped. With no existing
  // objects to bind, ear gets the full chain of the rig, unlike under /Deer, where head was found
  // elsewhere.
  EXPECT_EQ(a->partObject("ear")->path(), "/Fox/body/neck/head/ear");
  EXPECT_TRUE(a->play("run"));
  // 15 / 60 is 0.25 s, right on run's key of -40 degrees, so no blending between keys is involved.
  frames(15);  // run's time 0.25 s
  EXPECT_LT(angleBetween(a->partObject("legFL")->transform().localRotation(),
                         anim::eulerDegrees({-40.0f, 0.0f, 0.0f})),
            0.05f);

  // A file the scene loader never checked: missing, logged with its name, inert.
  engine::GameObject& ghost = world.createObject("Ghost");
  Animation* g = ghost.addComponent<Animation>();
  g->setModel({{"models/ghost.yaml"}});
  EXPECT_EQ(g->animator(), nullptr);
  const auto& lines = world.log().lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("models/ghost.yaml") != std::string::npos;
  })) << ::testing::PrintToString(lines);
  // Stepping the world with a component that has no model must pass without an exception.
  frames(2);
}

}  // namespace
