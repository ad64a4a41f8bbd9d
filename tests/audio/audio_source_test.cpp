// AudioSource and the null backend in a running world, frames of 1/60 s, on sounds the test
// writes: half.wav 0.5 s, tick.wav 0.1 s, thud.wav 0.2 s and a truncated broken.wav.
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"
#include "tests/audio/wav_bytes.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using audio::AudioSource;
using ::testing::ElementsAre;

// Drives sources in a world stepped by hand and checks them against the null backend, which
// reports the clips started, the voices still sounding and their volumes. Each test gets its own
// folder of sounds, store and world, so the list of played clips begins empty. Sounds advance only
// when the world steps, while play, stop and disabling take effect at once, which is why many
// checks follow a call with no frame between. The list of played clips grows by one for each
// start, not for each loop, so it tells a restart from a sound that merely goes on.
const engine::SoundAsset kHalf{{"sounds/half.wav"}};
const engine::SoundAsset kTick{{"sounds/tick.wav"}};
const engine::SoundAsset kThud{{"sounds/thud.wav"}};
const engine::SoundAsset kBroken{{"sounds/broken.wav"}};

// Lengths are frames over sample rate: 4000 / 8000 = 0.5 s, 2205 / 22050 = 0.1 s, 1600 / 8000 =
// 0.2 s. The second channel of thud.wav doubles its bytes but not its time. The scene file lets
// sources be made by loading instead of by code.
std::filesystem::path makeAssets() {
  const std::filesystem::path root = audiotest::freshTestFolder();
  audiotest::writeFile(root / kHalf.path, audiotest::wavBytes({.frames = 4000}));
  audiotest::writeFile(root / kTick.path,
                       audiotest::wavBytes({.sampleRate = 22050, .frames = 2205}));
  audiotest::writeFile(root / kThud.path, audiotest::wavBytes({.channels = 2, .frames = 1600}));
  // Keeps the 44 header bytes and 56 bytes of sound, while the data chunk still declares 8000.
  audiotest::writeFile(root / kBroken.path, audiotest::wavBytes({.frames = 4000}).substr(0, 100));
  audiotest::writeFile(root / "scenes/Range.yaml", R"(objects:
  - name: Stand
    components:
      - type: AudioSource
        clip: sounds/half.wav
        volume: 0.5
        loop: true
        playOnAwake: true
  - name: Quiet
    components:
      - type: AudioSource
        clip: sounds/tick.wav
        mute: true
)");
  return root;
}

class AudioWorld : public ::testing::Test {
 protected:
  // Runs after the members below are built but before any test body, so the component type is
  // registered before a source is added or the scene is loaded.
  AudioWorld() { audio::registerAudioComponents(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }
  // With no clip given the source holds an empty asset. The reference stays usable until the test
  // destroys the object.
  AudioSource& source(const std::string& name, const engine::SoundAsset& clip = {}) {
    engine::GameObject& o = world.createObject(name);
    AudioSource* s = o.addComponent<AudioSource>();
    s->clip = clip;
    return *s;
  }
  audio::NullAudioBackend& backend() {
    // Casting a reference makes a backend of another type throw std::bad_cast rather than yield a
    // null pointer.
    return dynamic_cast<audio::NullAudioBackend&>(audio::AudioSystem::of(world).backend());
  }
  // Counts lines, not occurrences: a line holding the text twice counts once.
  long logLinesWith(const std::string& text) {
    const auto& lines = world.log().lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  // The order of these three matters: the world is built from the folder and the store, so both
  // must come before it, and it is destroyed before them.
  std::filesystem::path root = makeAssets();
  store::MemoryStore store;
  engine::World world{engine::WorldSettings{.assetRoot = root}, store};
};

TEST_F(AudioWorld, ClipLengthsComeFromTheirHeaders) {
  EXPECT_DOUBLE_EQ(backend().clipLength(kHalf.path), 0.5);
  EXPECT_DOUBLE_EQ(backend().clipLength(kTick.path), 0.1);
  EXPECT_DOUBLE_EQ(backend().clipLength(kThud.path), 0.2);
  EXPECT_DOUBLE_EQ(backend().clipLength(kBroken.path), 0.0);
  EXPECT_DOUBLE_EQ(backend().clipLength("sounds/none.wav"), 0.0);
}

TEST_F(AudioWorld, ClipPlaysForItsLengthInFramesEvenWhilePaused) {
  struct Case {
    engine::SoundAsset clip;
    int frames;  // the clip's length in frames of 1/60 s, rounded up
    float timeScale;
  };
  const Case cases[] = {
      {kHalf, 30, 1.0f}, {kTick, 6, 1.0f}, {kThud, 12, 1.0f}, {kHalf, 30, 0.0f}, {kThud, 12, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip.path + " at time scale " + std::to_string(c.timeScale));
    world.setTimeScale(c.timeScale);
    AudioSource& s = source("Speaker", c.clip);
    s.play();
    frames(c.frames - 1);
    EXPECT_TRUE(s.isPlaying());
    frames(1);
    EXPECT_FALSE(s.isPlaying());
    // The next case makes another object of the same name, so this one goes first.
    world.destroyImmediate(s.gameObject());
  }
}

TEST_F(AudioWorld, PlayRestartsAndLoopKeepsPlaying) {
  AudioSource& s = source("Speaker", kTick);
  s.play();
  frames(4);
  s.play();  // starts over: lasts another 6 frames
  // This is 9 frames after the first play. Without the restart the 6-frame clip would have ended
  // by now.
  frames(5);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FALSE(s.isPlaying());

  s.loop = true;
  s.play();
  frames(100);
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  // Three calls to play give three entries; the 100 looped frames, more than 16 rounds of the
  // clip, add none.
  EXPECT_THAT(backend().playedClips(), ElementsAre(kTick.path, kTick.path, kTick.path));
}

TEST_F(AudioWorld, OneShotsAreRecordedInOrderAndAreNotTheSourcesClip) {
  AudioSource& s = source("Rifle", kHalf);
  s.volume = 0.8f;
  s.playOneShot(kTick);
  // isPlaying speaks only for the source's own clip, so a sounding one-shot leaves it false
  // although the backend counts a voice.
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(backend().voicesPlaying(), 1u);
  s.play();
  s.playOneShot(kThud, 0.5f);
  s.playOneShot(kTick);
  EXPECT_THAT(backend().playedClips(), ElementsAre(kTick.path, kHalf.path, kThud.path, kTick.path));
  // The 0.5 passed with the second one-shot scales that sound alone; the clip's voice stays at the
  // source's volume.
  EXPECT_FLOAT_EQ(backend().volume(s.voice()), 0.8f);
  // Twelve frames are just the length of thud.wav and twice that of tick.wav, while half.wav needs
  // 30.
  frames(12);  // the one-shots are over, the clip plays on
  EXPECT_EQ(backend().voicesPlaying(), 1u);
  EXPECT_TRUE(s.isPlaying());
  s.playOneShot({});  // no clip: nothing
  EXPECT_EQ(backend().playedClips().size(), 4u);
}

// The three ways of switching a source off must behave alike, including the one that acts only on
// the parent. Going off silences the looped clip and the one-shot at once, and coming back on does
// not resume the loop.
TEST_F(AudioWorld, DisablingOrDeactivatingStopsEverySoundOfTheSource) {
  struct Case {
    const char* how;
    std::function<void(AudioSource&, engine::GameObject& parent)> off;
    std::function<void(AudioSource&, engine::GameObject& parent)> on;
  };
  const Case cases[] = {
      {"component disabled", [](AudioSource& s, auto&) { s.setEnabled(false); },
       [](AudioSource& s, auto&) { s.setEnabled(true); }},
      {"object deactivated", [](AudioSource& s, auto&) { s.gameObject().setActive(false); },
       [](AudioSource& s, auto&) { s.gameObject().setActive(true); }},
      {"parent deactivated", [](AudioSource&, auto& parent) { parent.setActive(false); },
       [](AudioSource&, auto& parent) { parent.setActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    engine::GameObject& parent = world.createObject("Camp");
    AudioSource& s = source("Fire", kHalf);
    s.gameObject().transform().setParent(&parent.transform());
    s.loop = true;
    s.play();
    s.playOneShot(kThud);
    // Two frames are well inside the one-shot's 12, so both voices must still be there before the
    // source goes off.
    frames(2);
    ASSERT_EQ(backend().voicesPlaying(), 2u);
    c.off(s, parent);
    EXPECT_EQ(backend().voicesPlaying(), 0u);
    EXPECT_FALSE(s.isPlaying());
    // The list also holds the clips of earlier cases, so the check compares its size before and
    // after instead of expecting a fixed number.
    const size_t played = backend().playedClips().size();
    s.play();  // a disabled source starts nothing
    s.playOneShot(kTick);
    EXPECT_EQ(backend().playedClips().size(), played);
    c.on(s, parent);
    EXPECT_FALSE(s.isPlaying());
    world.destroyImmediate(parent);
  }
}

TEST_F(AudioWorld, SceneSourcesPlayOnAwakeOnceAndAnswerOperationsByName) {
  world.loadNow("Range");
  engine::GameObject& stand = *world.find("/Stand");
  AudioSource& s = *stand.getComponent<AudioSource>();
  EXPECT_TRUE(s.isPlaying());
  // The source named Quiet is in the scene too, but it does not ask for playOnAwake and so adds no
  // entry.
  EXPECT_THAT(backend().playedClips(), ElementsAre(kHalf.path));
  EXPECT_FLOAT_EQ(backend().volume(s.voice()), 0.5f);
  // 90 frames are 1.5 s, three times the clip's length.
  frames(90);  // loops past its 0.5 s
  EXPECT_TRUE(s.isPlaying());

  EXPECT_EQ(world.sendMessage(stand, "Stop"), 1);
  EXPECT_FALSE(s.isPlaying());
  stand.setActive(false);
  stand.setActive(true);  // enabled again: playOnAwake does not play twice
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(world.sendMessage(stand, "Play"), 1);
  EXPECT_TRUE(s.isPlaying());
  // One entry comes from waking and one from the Play message; switching the object off and on
  // added nothing.
  EXPECT_THAT(backend().playedClips(), ElementsAre(kHalf.path, kHalf.path));
}

TEST_F(AudioWorld, MuteAndVolumeReachThePlayingVoices) {
  world.loadNow("Range");
  AudioSource& quiet = *world.find("/Quiet")->getComponent<AudioSource>();
  quiet.loop = true;
  quiet.play();
  quiet.playOneShot(kHalf, 0.5f);
  // Relies on the backend numbering voices in the order they start: the one-shot begins right
  // after the clip, so its number is one higher.
  const audio::Voice oneShot = quiet.voice() + 1;
  EXPECT_TRUE(quiet.isPlaying());  // muted sounds keep time
  EXPECT_FLOAT_EQ(backend().volume(quiet.voice()), 0.0f);
  EXPECT_FLOAT_EQ(backend().volume(oneShot), 0.0f);
  quiet.mute = false;
  quiet.volume = 0.6f;
  // The fields are plain assignments, so a step is needed to carry them to voices already playing.
  frames(1);
  EXPECT_FLOAT_EQ(backend().volume(quiet.voice()), 0.6f);
  // A one-shot keeps its own scale and follows the source's volume: 0.6 * 0.5 = 0.3.
  EXPECT_FLOAT_EQ(backend().volume(oneShot), 0.3f);
}

// Setting the clip already in place leaves it playing. A different clip stops the old one but does
// not start by itself, so the list shows tick.wav only after the second play.
TEST_F(AudioWorld, SetClipEndsTheOldClip) {
  AudioSource& s = source("Radio", kHalf);
  s.play();
  s.setClip(kHalf);
  EXPECT_TRUE(s.isPlaying());
  s.setClip(kTick);
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_THAT(backend().playedClips(), ElementsAre(kHalf.path, kTick.path));
}

TEST_F(AudioWorld, TruncatedFileIsLoggedOnceAndPlaysForNoTime) {
  AudioSource& s = source("Crow", kBroken);
  s.play();
  EXPECT_FALSE(s.isPlaying());
  s.play();
  // A one-shot reads the same file, so all three starts must share the single log line checked
  // below.
  s.playOneShot(kBroken);
  frames(3);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(backend().voicesPlaying(), 0u);
  // A start is recorded even when the clip has length 0 and no voice remains.
  EXPECT_THAT(backend().playedClips(), ElementsAre(kBroken.path, kBroken.path, kBroken.path));
  EXPECT_EQ(logLinesWith((root / kBroken.path).string() + ": truncated"), 1)
      << ::testing::PrintToString(world.log().lines());
}

TEST_F(AudioWorld, RealBackendCanBeInstalledBeforeTheFirstSource) {
  auto own = std::make_unique<audio::NullAudioBackend>(world.assets(), world.log());
  // Taken before the move, since own is null afterwards; the object itself lives on inside the
  // audio system.
  audio::NullAudioBackend* raw = own.get();
  // Installed before any source exists, so the source must find this system instead of a default
  // one.
  world.addSystem(std::make_unique<audio::AudioSystem>(world, std::move(own)));
  source("Bell", kTick).play();
  // Comparing addresses shows that it is the very same backend, not another of the same type.
  EXPECT_EQ(&backend(), raw);
  EXPECT_THAT(raw->playedClips(), ElementsAre(kTick.path));
}

}  // namespace
