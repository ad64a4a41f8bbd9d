/*
 * Checks how YAML model text becomes an anim::Model, and what ModelError says when it can't. The
 * good path loads critter.yaml from the fixture folder and compares its rig and clips, taking the
 * expected rotations from eulerDegrees, whose own convention has a separate test. The bad path
 * feeds a table of short texts to parseModel and compares the start of the error, down to line and
 * column. Tests that need real files write them under the temp folder and go through loadModel;
 * the SharedTracks fixture puts a clips/ folder beside its model file.
 */
#include "platform/animation/model_loader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace anim {
namespace {

// The tolerance is absolute, not relative, which fits the values compared here, all of them small.
// Components are checked one by one so a failure shows which axis is off.
void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The explicit glm::vec3 conversions drop w and select the overload above; passing the vec4s on as
// they are would make this function call itself.
void expectNear(const glm::vec4& actual, const glm::vec4& expected) {
  expectNear(glm::vec3(actual), glm::vec3(expected));
  EXPECT_NEAR(actual.w, expected.w, 1e-5f);
}

// A quaternion and its negation are the same rotation, so the sign of the dot product is ignored.
// Both inputs must have unit length. The dot is the cosine of half the angle between them, so a
// tolerance of 1e-5 lets through about half a degree.
void expectSameRotation(const glm::quat& actual, const glm::quat& expected) {
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// The single-axis cases fix the direction of each turn but can't tell one order from another. The
// combined ones can: for {90, 90, 0}, yawing first would take +Z to +X, which the pitch leaves
// alone, giving {1, 0, 0} instead of {0, -1, 0}.
TEST(EulerDegrees, YawsThenPitchesThenRollsRightHanded) {
  expectNear(eulerDegrees({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
  expectNear(eulerDegrees({90, 0, 0}) * glm::vec3(0, 1, 0), {0, 0, 1});
  expectNear(eulerDegrees({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
  // Pitch in the yawed frame: +Z pitches down to -Y, which the yaw then leaves alone.
  expectNear(eulerDegrees({90, 90, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
  // Roll innermost: +X rolls up to +Y, which the pitch turns to +Z, which the yaw turns to +X.
  expectNear(eulerDegrees({90, 90, 90}) * glm::vec3(1, 0, 0), {1, 0, 0});
}

TEST(LoadModel, ReadsPartsHierarchyShapesAndColours) {
  const Model model = loadModel(ANIMATION_FIXTURE_DIR "/critter.yaml");
  const Rig& rig = model.rig;
  // ASSERT rather than EXPECT: the test ends here on a wrong count, before part(4) is asked for
  // below.
  ASSERT_EQ(rig.size(), 5);
  EXPECT_EQ(rig.find("body"), 0);
  EXPECT_EQ(rig.find("muzzle"), 4);
  // An unknown name gives -1, the same value that marks a part without a parent.
  EXPECT_EQ(rig.find("paw"), -1);

  const Part& body = rig.part(0);
  EXPECT_EQ(body.parent, -1);
  EXPECT_EQ(body.shape.kind, ShapeKind::Box);
  expectNear(body.shape.size, {1.2f, 0.6f, 0.5f});
  // These are the bytes 8b, 5a and 2b in hex, each divided by 255, with alpha filled in as 1.
  expectNear(body.shape.color, {139 / 255.0f, 90 / 255.0f, 43 / 255.0f, 1});
  expectNear(body.rest.position, {0, 1, 0});
  expectSameRotation(body.rest.rotation, glm::identity<glm::quat>());
  expectNear(body.rest.scale, {1, 1, 1});

  const Part& head = rig.part(rig.find("head"));
  EXPECT_EQ(head.parent, 0);
  EXPECT_EQ(head.shape.kind, ShapeKind::Ellipsoid);
  expectNear(head.shape.color, {0.9f, 0.8f, 0.7f, 1});
  expectSameRotation(head.rest.rotation, eulerDegrees({0, 90, 0}));

  const Part& leg = rig.part(rig.find("legL"));
  EXPECT_EQ(leg.shape.kind, ShapeKind::Cylinder);
  expectNear(leg.shape.offset, {0, -0.25f, 0});
  expectNear(leg.shape.color, {1, 1, 1, 1});

  const Part& tail = rig.part(rig.find("tail"));
  EXPECT_EQ(tail.shape.kind, ShapeKind::Cone);
  // The fourth component is alpha, scaled like the others: 128 / 255 is about 0.502.
  expectNear(tail.shape.color, {1, 1, 1, 128 / 255.0f});
  expectNear(tail.rest.scale, {2, 2, 2});

  const Part& muzzle = rig.part(4);
  // Parents are stored as indices into the rig. A parent has to be listed before its child, so the
  // index found here is below the muzzle's own 4.
  EXPECT_EQ(muzzle.parent, rig.find("head"));
  EXPECT_EQ(muzzle.shape.kind, ShapeKind::None);
  expectNear(muzzle.rest.scale, {1, 0.5f, 2});
}

TEST(LoadModel, ReadsClipsWithTheirTracksAndKeys) {
  const Model model = loadModel(ANIMATION_FIXTURE_DIR "/critter.yaml");
  ASSERT_EQ(model.clips.size(), 3u);
  EXPECT_EQ(model.findClip("walk"), 0);
  // As with parts, -1 stands for a clip that isn't there.
  EXPECT_EQ(model.findClip("run"), -1);

  const Clip& walk = model.clips[0];
  EXPECT_EQ(walk.wrap, WrapMode::Loop);
  EXPECT_FLOAT_EQ(walk.length, 1.0f);
  EXPECT_FLOAT_EQ(walk.speed, 1.0f);
  ASSERT_EQ(walk.tracks.size(), 2u);
  const Track& leg = walk.tracks[0];
  EXPECT_EQ(leg.part, model.rig.find("legL"));
  // A track holds three separate key lists, and a channel it doesn't animate stays empty.
  EXPECT_TRUE(leg.position.empty());
  EXPECT_TRUE(leg.scale.empty());
  ASSERT_EQ(leg.rotation.size(), 3u);
  EXPECT_FLOAT_EQ(leg.rotation[1].time, 0.5f);
  // Rotation keys are held as quaternions, so the expected angles go through eulerDegrees before
  // the comparison.
  expectSameRotation(leg.rotation[1].value, eulerDegrees({-20, 0, 0}));
  expectNear(walk.tracks[1].position[1].value, {0, 1.1f, 0});

  const Clip& death = model.clips[model.findClip("death")];
  EXPECT_EQ(death.wrap, WrapMode::Once);
  EXPECT_FLOAT_EQ(death.speed, 1.5f);
  ASSERT_EQ(death.tracks.size(), 2u);
  expectSameRotation(death.tracks[0].rotation.back().value, eulerDegrees({0, 0, 90}));
  expectNear(death.tracks[1].scale.front().value, {2, 2, 2});
  expectNear(death.tracks[1].scale.back().value, {1, 1, 0.5f});

  const Clip& idle = model.clips[model.findClip("idle")];
  EXPECT_EQ(idle.wrap, WrapMode::Clamp);
  // A clip needs a length but no tracks; without them it still loads as a clip that moves nothing.
  EXPECT_TRUE(idle.tracks.empty());
}

struct BadModel {
  const char* what;
  // A plain pointer carries no length, so the text ends at its first \0. The PNG row therefore
  // supplies 8 bytes, and the 0x89 at offset 0 is enough to set off its error.
  const char* text;
  const char* message;  // expected at the start of the error
};

// Lines and columns count from 1. A bad value is reported where the value starts, an unknown key
// at the key, and a missing key at the mapping that lacks it. In "  - {name: a, scale: [1, 0, 1]}"
// the brace is column 5, the key scale column 15 and its list column 22, hence 2:22 for the zero
// scale. Editing a row's text, even its spacing, moves these numbers.
const BadModel kBadModels[] = {
    {"syntax error", "parts: [{name: a}\nclips: {}\n", "bad.yaml:2:"},
    {"empty file", "", "bad.yaml:1:1: the file is empty: expected a model"},
    {"blank file", "\n  \n", "bad.yaml:1:1: the file is empty: expected a model"},
    {"picture given as a model", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
     "bad.yaml:1:1: not a text file: binary data (byte 0x89 at offset 0), expected a model"},
    {"zero scale", "parts:\n  - {name: a, scale: [1, 0, 1]}\n",
     "bad.yaml:2:22: a scale of 0 flattens the part"},
    {"zero scale as one number", "parts:\n  - {name: a, scale: 0}\n",
     "bad.yaml:2:22: a scale of 0 flattens the part"},
    {"zero size", "parts:\n  - {name: a, shape: box, size: [1, 0, 1]}\n",
     "bad.yaml:2:33: a part's size must be > 0"},
    {"negative size", "parts:\n  - {name: a, shape: cone, size: [1, 1, -1]}\n",
     "bad.yaml:2:34: a part's size must be > 0"},
    {"negative length", "parts: [{name: a}]\nclips:\n  walk: {length: -2}\n",
     "bad.yaml:3:18: a clip's length must be > 0"},
    {"duplicate top-level key", "parts: [{name: a}]\nparts: [{name: b}]\n",
     "bad.yaml:2:1: duplicate key \"parts\""},
    {"unknown top-level key", "parts: [{name: a}]\nclip: {}\n",
     "bad.yaml:2:1: unknown key 'clip' in the model"},
    {"missing parts", "clips: {}\n", "bad.yaml:1:1: missing key 'parts'"},
    {"parts not a list", "parts: {name: a}\n", "bad.yaml:1:8: expected a list of parts"},
    {"unknown part key", "parts:\n  - {name: a, colour: red}\n",
     "bad.yaml:2:15: unknown key 'colour' in a part"},
    {"duplicate part key", "parts:\n  - name: a\n    name: b\n",
     "bad.yaml:3:5: duplicate key \"name\" in a mapping"},
    {"missing name", "parts:\n  - {shape: none}\n", "bad.yaml:2:5: missing key 'name'"},
    {"position too short", "parts:\n  - {name: a, position: [1, 2]}\n",
     "bad.yaml:2:25: expected [x, y, z] for position"},
    {"position not a number", "parts:\n  - {name: a, position: [1, up, 2]}\n",
     "bad.yaml:2:29: expected a number for position"},
    {"scale not a number", "parts:\n  - {name: a, scale: big}\n",
     "bad.yaml:2:22: expected a number for scale"},
    {"name not a scalar", "parts:\n  - {name: [a]}\n",
     "bad.yaml:2:12: expected a name for the part's name"},
    {"unknown shape", "parts:\n  - {name: a, shape: sphere, size: [1, 1, 1]}\n",
     "bad.yaml:2:22: unknown shape 'sphere'"},
    {"shape without size", "parts:\n  - {name: a, shape: box}\n",
     "bad.yaml:2:5: missing key 'size' in part 'a'"},
    {"unknown parent", "parts:\n  - {name: a}\n  - {name: b, parent: c}\n",
     "bad.yaml:3:23: unknown parent 'c' of part 'b'"},
    {"parent listed after child", "parts:\n  - {name: b, parent: a}\n  - {name: a}\n",
     "bad.yaml:2:23: unknown parent 'a' of part 'b'"},
    {"duplicate part name", "parts:\n  - {name: a}\n  - {name: a}\n",
     "bad.yaml:3:12: duplicate part name 'a'"},
    {"colour with a bad digit", "parts:\n  - {name: a, color: \"#12345g\"}\n",
     "bad.yaml:2:22: bad colour '#12345g'"},
    {"colour too short", "parts:\n  - {name: a, color: \"#fff\"}\n",
     "bad.yaml:2:22: bad colour '#fff'"},
    {"colour without #", "parts:\n  - {name: a, color: red}\n", "bad.yaml:2:22: bad colour 'red'"},
    {"colour component above 1", "parts:\n  - {name: a, color: [1, 2, 0]}\n",
     "bad.yaml:2:26: bad colour component 2"},
    {"colour of two numbers", "parts:\n  - {name: a, color: [1, 0]}\n",
     "bad.yaml:2:22: bad colour"},
    {"unquoted colour", "parts:\n  - name: a\n    color: #8b5a2b\n",
     "bad.yaml:3:5: no value for 'color' (quote a \"#rrggbb\" colour"},
    {"clip without length", "parts: [{name: a}]\nclips:\n  walk: {wrap: loop}\n",
     "bad.yaml:3:9: missing key 'length' in clip 'walk'"},
    {"zero length", "parts: [{name: a}]\nclips:\n  walk: {length: 0}\n",
     "bad.yaml:3:18: a clip's length must be > 0"},
    {"negative speed", "parts: [{name: a}]\nclips:\n  walk: {length: 1, speed: -1}\n",
     "bad.yaml:3:28: a clip's speed must be >= 0"},
    {"unknown wrap", "parts: [{name: a}]\nclips:\n  walk: {length: 1, wrap: pingpong}\n",
     "bad.yaml:3:27: unknown wrap 'pingpong'"},
    {"unknown clip key", "parts: [{name: a}]\nclips:\n  walk: {length: 1, loop: true}\n",
     "bad.yaml:3:21: unknown key 'loop' in clip 'walk'"},
    {"duplicate clip", "parts: [{name: a}]\nclips:\n  walk: {length: 1}\n  walk: {length: 2}\n",
     "bad.yaml:4:3: duplicate key \"walk\" in a mapping"},
    {"track of an unknown part",
     "parts: [{name: a}]\nclips:\n  walk:\n    length: 1\n    tracks:\n"
     "      b: {position: [[0, [0, 0, 0]]]}\n",
     "bad.yaml:6:7: clip 'walk' animates unknown part 'b'"},
    {"unknown channel",
     "parts: [{name: a}]\nclips:\n  walk:\n    length: 1\n    tracks:\n"
     "      a: {turn: [[0, [0, 0, 0]]]}\n",
     "bad.yaml:6:11: unknown key 'turn' in a track of clip 'walk'"},
    {"keyframe times not increasing",
     "parts: [{name: a}]\nclips:\n  walk:\n    length: 1\n    tracks:\n"
     "      a: {rotation: [[0, [0, 0, 0]], [0.5, [9, 0, 0]], [0.5, [0, 0, 0]]]}\n",
     "bad.yaml:6:57: keyframe time 0.5 does not come after the previous one (0.5)"},
    {"keyframe after the end",
     "parts: [{name: a}]\nclips:\n  walk:\n    length: 1\n    tracks:\n"
     "      a: {position: [[0, [0, 0, 0]], [1.5, [0, 1, 0]]]}\n",
     "bad.yaml:6:39: keyframe time 1.5 is outside clip 'walk' [0, 1]"},
    {"keyframe before the start",
     "parts: [{name: a}]\nclips:\n  walk:\n    length: 1\n    tracks:\n"
     "      a: {scale: [[-0.1, 1]]}\n",
     "bad.yaml:6:20: keyframe time -0.1 is outside clip 'walk' [0, 1]"},
    {"keyframe without a value",
     "parts: [{name: a}]\nclips:\n  walk:\n    length: 1\n    tracks:\n"
     "      a: {scale: [[0]]}\n",
     "bad.yaml:6:19: expected a keyframe [time, value]"},
    {"empty channel",
     "parts: [{name: a}]\nclips:\n  walk:\n    length: 1\n    tracks:\n      a: {scale: []}\n",
     "bad.yaml:6:18: expected a list of keyframes"},
};

TEST(LoadModel, ReportsEachMistakeWithFileLineAndColumn) {
  for (const BadModel& bad : kBadModels) {
    // Adds the row's name to failures reported inside this iteration, since the rows share the
    // same lines of code.
    SCOPED_TRACE(bad.what);
    try {
      parseModel(bad.text, "bad.yaml");
      // ADD_FAILURE doesn't leave the function, so the remaining rows still run after one that
      // parses without an error.
      ADD_FAILURE() << "no error";
    } catch (const ModelError& e) {
      // rfind with position 0 can match at the very start and nowhere else, which makes this a
      // starts-with test. A row may thus leave out the tail of a long message; a mismatch gives
      // npos, not 0.
      EXPECT_EQ(std::string(e.what()).rfind(bad.message, 0), 0u) << e.what();
    }
  }
}

TEST(LoadModel, NamesTheFileInErrors) {
  const std::filesystem::path missing = std::filesystem::path(testing::TempDir()) / "no_such.yaml";
  // The inner catch compares the text and the outer macro checks the type. A file that can't be
  // opened has no place to point at, so its error carries the path without line or column.
  EXPECT_THROW(
      {
        try {
          loadModel(missing);
        } catch (const ModelError& e) {
          EXPECT_EQ(std::string(e.what()), missing.string() + ": cannot open model file");
          // Rethrows so that EXPECT_THROW still sees the exception; swallowing it here would count
          // as nothing thrown.
          throw;
        }
      },
      ModelError);

  const std::filesystem::path broken = std::filesystem::path(testing::TempDir()) / "broken.yaml";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before loadModel reads it. Unlike scale, size doesn't accept a single number, and it is
  // checked even for a part that names no shape.
  std::ofstream(broken) << "parts:\n  - {name: a, size: 3}\n";
  try {
    loadModel(broken);
    ADD_FAILURE() << "no error";
  } catch (const ModelError& e) {
    EXPECT_EQ(std::string(e.what()), broken.string() + ":2:21: expected [x, y, z] for size");
  }
  std::filesystem::remove(broken);
}

// Shared tracks: a model file and its clips/ folder written for each case in a folder of its own.
class SharedTracks : public testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so tests of this fixture that run at the same time in
    // separate processes don't overwrite each other's files.
    dir = std::filesystem::path(testing::TempDir()) /
          ("shared_tracks_" +
           std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left; a folder that doesn't exist is no
    // error for remove_all.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "clips");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Replaces a file of the same name. The name may start with clips/, as SetUp has made that
  // folder, but other subfolders would have to be created first.
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
  }
  // Overwrites model.yaml on each call, so one test can try several models against the same clips/
  // files. The "no error" result makes a comparison fail with readable text when loading succeeds.
  std::string errorOf(const std::string& model) {
    write("model.yaml", model);
    try {
      loadModel(dir / "model.yaml");
    } catch (const ModelError& e) {
      return e.what();
    }
    return "no error";
  }

  static constexpr const char* kLegs = "parts: [{name: body}, {name: leg, parent: body}]\n";
  std::filesystem::path dir;
};

TEST_F(SharedTracks, AddTheFilesTracksForThePartsTheClipLeavesOut) {
  write("clips/fold.yaml",
        "leg: {rotation: [[0, [0, 0, 0]], [1, [90, 0, 0]]]}\n"
        "body: {position: [[0, [0, 5, 0]]]}\n");
  write("model.yaml", std::string(kLegs) +
                          "clips:\n  die:\n    length: 1\n    sharedTracks: fold\n"
                          "    tracks: {body: {position: [[0, [0, 1, 0]]]}}\n");
  const Model model = loadModel(dir / "model.yaml");
  const Clip& die = model.clips.at(0);
  // Two tracks, not three: body appears in both places but is taken once.
  ASSERT_EQ(die.tracks.size(), 2u);
  // Looks tracks up by part, so the order in which own and shared tracks are joined is left open.
  for (const Track& t : die.tracks) {
    if (t.part == model.rig.find("body")) {
      // The clip's own track wins over the shared one.
      ASSERT_EQ(t.position.size(), 1u);
      // Both body tracks have one key, so the value has to tell them apart: height 1 is the clip's
      // own, 5 would be the shared file's.
      expectNear(t.position[0].value, {0, 1, 0});
    } else {
      EXPECT_EQ(t.part, model.rig.find("leg"));
      ASSERT_EQ(t.rotation.size(), 2u);
      expectSameRotation(t.rotation[1].value, eulerDegrees({90, 0, 0}));
    }
  }
}

TEST_F(SharedTracks, ReportTheirMistakesWhereTheyAre) {
  const std::string clip = std::string(kLegs) + "clips:\n  die:\n    length: 1\n    sharedTracks: ";
  const std::string shared = (dir / "clips" / "fold.yaml").string();
  write("clips/fold.yaml", "paw: {rotation: [[0, [0, 0, 0]]]}\n");
  EXPECT_EQ(errorOf(clip + "fold\n"), shared + ":1:1: clip 'die' animates unknown part 'paw'");
  // The same file could suit a longer clip: time 2 is wrong because die lasts 1. The error still
  // points into the shared file, at the 2 in column 19.
  write("clips/late.yaml", "leg: {rotation: [[2, [0, 0, 0]]]}\n");
  EXPECT_EQ(errorOf(clip + "late\n")
                .rfind((dir / "clips" / "late.yaml").string() + ":1:19: keyframe time 2", 0),
            0u);
  // With no shared file to point into, the error falls back to the place in the model that names
  // it.
  EXPECT_EQ(errorOf(clip + "missing\n"),
            (dir / "model.yaml").string() + ":5:19: cannot open the shared tracks '" +
                (dir / "clips" / "missing.yaml").string() + "' of clip 'die'");
  // A name, not a path: nothing outside the model's clips/ folder is read.
  EXPECT_EQ(errorOf(clip + "../model\n").find("sharedTracks names a file of clips/"),
            (dir / "model.yaml").string().size() + 7);
  try {
    // parseModel gets text and a label for errors, with no folder in which to look for clips/.
    parseModel(clip + "fold\n", "text.yaml");
    ADD_FAILURE() << "no error";
  } catch (const ModelError& e) {
    EXPECT_EQ(std::string(e.what()), "text.yaml:5:19: sharedTracks needs a model read from a file");
  }
}

}  // namespace
}  // namespace anim
