// bgmusic and waterSound: the music follows the stored "Music" every frame, the water follows
// the stored "FX" once, when its scene is created. On fixture scenes, then in the six level
// scenes.
#include "app/game_components.h"
#include "menus/bgmusic.h"
#include "menus/water_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/engine/world.h"
#include "platform/store/memory_store.h"
#include "progress/progress_keys.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace menu_tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kLoop = "sounds/music_loop.wav";
const std::string kIntro = "sounds/music_intro.wav";
const std::string kWater = "sounds/water.wav";

// A headless world of 1/60 s frames on the fixture assets (or the game's) with an in-memory
// store.
struct SoundWorld {
  explicit SoundWorld(std::filesystem::path assets = MENU_FIXTURE_ASSETS) {
    app::registerGameComponents();
    world = std::make_unique<engine::World>(engine::WorldSettings{.assetRoot = assets}, store);
    if (world->assets().exists("scenes/build.yaml")) world->loadBuildList();
  }
  // Stores the value; none leaves the key absent, as a fresh store has it.
  void set(std::string_view key, std::optional<int32_t> value) {
    if (value) store.setInt(key, *value);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
  audio::AudioSource& source(const std::string& path) const {
    engine::GameObject* o = world->find(path);
    if (!o || !o->getComponent<audio::AudioSource>()) throw std::runtime_error("no source " + path);
    return *o->getComponent<audio::AudioSource>();
  }
  const audio::NullAudioBackend& backend() const {
    return dynamic_cast<audio::NullAudioBackend&>(audio::AudioSystem::of(*world).backend());
  }
  const std::vector<std::string>& played() const { return backend().playedClips(); }
  long timesPlayed(const std::string& clip) const {
    return std::count(played().begin(), played().end(), clip);
  }

  store::MemoryStore store;
  std::unique_ptr<engine::World> world;
};

// ---------------------------------------------------------------- bgmusic

class MusicLeftAlone : public testing::TestWithParam<std::optional<int32_t>> {};
INSTANTIATE_TEST_SUITE_P(UnsetZeroAndThree, MusicLeftAlone,
                         testing::Values(std::nullopt, std::optional<int32_t>(0),
                                         std::optional<int32_t>(3)));

// With no music setting (or one that is neither 1 nor 2) the source does what its scene says:
// the level's stays silent, one that plays on awake plays its bed, and no intro is added.
TEST_P(MusicLeftAlone, TheSourceFollowsItsSceneSettings) {
  for (const bool onAwake : {false, true}) {
    SCOPED_TRACE(onAwake ? "MusicOnAwake" : "Music");
    SoundWorld w;
    w.set(progress::keys::Music, GetParam());
    w.world->loadNow(onAwake ? "MusicOnAwake" : "Music");
    w.frames(120);
    EXPECT_EQ(w.source("/Music").isPlaying(), onAwake);
    if (onAwake) {
      EXPECT_THAT(w.played(), ElementsAre(kLoop));
    } else {
      EXPECT_THAT(w.played(), IsEmpty());
    }
  }
}

// The intro phrase is played once over the start of the looping bed; the bed goes on after it.
TEST(bgmusic, MusicOnePlaysTheIntroOnceOverTheStartOfTheBed) {
  SoundWorld w;
  w.set(progress::keys::Music, 1);
  w.world->loadNow("Music");
  w.frames(1);
  EXPECT_THAT(w.played(), ElementsAre(kIntro, kLoop));
  EXPECT_TRUE(w.source("/Music").isPlaying());
  EXPECT_EQ(w.backend().voicesPlaying(), 2u);
  w.frames(60 * 30);
  EXPECT_THAT(w.played(), ElementsAre(kIntro, kLoop)) << "nothing is started again";
  EXPECT_TRUE(w.source("/Music").isPlaying()) << "the bed loops past its 24 s";
  EXPECT_EQ(w.backend().voicesPlaying(), 1u) << "the intro is over";
}

TEST(bgmusic, MusicOneAddsNothingToABedAlreadyPlaying) {
  SoundWorld w;
  w.set(progress::keys::Music, 1);
  w.world->loadNow("MusicOnAwake");
  w.frames(60);
  EXPECT_THAT(w.played(), ElementsAre(kLoop));
}

TEST(bgmusic, MusicTwoStopsOnTheNextFrameAndOneRestartsOnTheFrameAfter) {
  SoundWorld w;
  w.set(progress::keys::Music, 1);
  w.world->loadNow("Music");
  w.frames(60);
  w.set(progress::keys::Music, 2);
  w.frames(1);
  EXPECT_FALSE(w.source("/Music").isPlaying());
  EXPECT_EQ(w.backend().voicesPlaying(), 0u) << "the intro stops with the bed";
  w.frames(120);
  EXPECT_EQ(w.played().size(), 2u) << "stopped, it stays stopped";
  w.set(progress::keys::Music, 1);
  w.frames(1);
  EXPECT_TRUE(w.source("/Music").isPlaying());
  EXPECT_THAT(w.played(), ElementsAre(kIntro, kLoop, kIntro, kLoop));
}

// ---------------------------------------------------------------- waterSound

TEST(waterSound, SoundEffectsOnLetTheWaterPlay) {
  SoundWorld w;
  w.set(progress::keys::FX, 1);
  w.world->loadNow("Water");
  w.frames(60);
  for (const char* path : {"/Water", "/Stream"}) {
    EXPECT_TRUE(w.source(path).enabled()) << path;
    EXPECT_TRUE(w.source(path).isPlaying()) << path;
  }
}

class WaterOff : public testing::TestWithParam<std::optional<int32_t>> {};
INSTANTIATE_TEST_SUITE_P(UnsetZeroAndTwo, WaterOff,
                         testing::Values(std::nullopt, std::optional<int32_t>(0),
                                         std::optional<int32_t>(2)));

// Sound effects off when the scene is made: the water is off for the scene's life, even once they
// are switched on; the next scene made asks again.
TEST_P(WaterOff, TheWaterIsOffForTheLifeOfTheScene) {
  SoundWorld w;
  w.set(progress::keys::FX, GetParam());
  w.world->loadNow("Water");
  w.frames(60);
  for (const char* path : {"/Water", "/Stream"}) {
    EXPECT_FALSE(w.source(path).enabled()) << path;
    EXPECT_FALSE(w.source(path).isPlaying()) << path;
  }
  EXPECT_EQ(w.timesPlayed(kWater), 1) << "only the stream, woken before its switch, ever started";
  w.set(progress::keys::FX, 1);
  w.frames(120);
  EXPECT_FALSE(w.source("/Water").isPlaying());
  w.world->loadNow("Water");
  w.frames(1);
  EXPECT_TRUE(w.source("/Water").isPlaying());
}

TEST(waterSound, SoundEffectsSwitchedOffLaterLeaveTheWaterPlaying) {
  SoundWorld w;
  w.set(progress::keys::FX, 1);
  w.world->loadNow("Water");
  w.frames(1);
  w.set(progress::keys::FX, 0);
  w.frames(120);
  EXPECT_TRUE(w.source("/Water").isPlaying());
}

TEST(SoundSettings, ComponentsWithoutTheirSourceSayWhereAndDoNothing) {
  SoundWorld w;
  w.set(progress::keys::Music, 1);
  w.set(progress::keys::FX, 1);
  w.world->loadNow("Unwired");
  w.frames(10);
  EXPECT_THAT(w.world->log().lines(),
              testing::IsSupersetOf({testing::HasSubstr("/Music: bgmusic has no AudioSource"),
                                     testing::HasSubstr("/Water: waterSound has no source")}));
  EXPECT_THAT(w.played(), IsEmpty());
}

// ---------------------------------------------------------------- the level scenes

// Every level has its music object, and Level3's pond its water; with music and sound effects
// on, both are heard from the first frame.
TEST(LevelSounds, EveryLevelHasItsMusicAndTheDuckPondItsWater) {
  for (int level = 1; level <= 6; ++level) {
    const std::string scene = "Level" + std::to_string(level);
    SCOPED_TRACE(scene);
    SoundWorld w(engine::Assets::defaultRoot());
    w.set(progress::keys::Music, 1);
    w.set(progress::keys::FX, 1);
    w.world->loadNow(scene);
    w.frames(1);
    const audio::AudioSource& music = w.source("/Music");
    EXPECT_EQ(music.clip.path, kLoop);
    EXPECT_TRUE(music.loop);
    EXPECT_FALSE(music.playOnAwake);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(w.timesPlayed(kIntro), 1);
    const bool pond = level == 3;
    EXPECT_EQ(w.world->find("/Water") != nullptr, pond);
    EXPECT_EQ(w.timesPlayed(kWater), pond ? 1 : 0);
    if (pond) {
      EXPECT_TRUE(w.source("/Water").loop);
      EXPECT_TRUE(w.source("/Water").isPlaying());
    }
  }
}

// The menu scenes play the same music, from their first frame, while "Music" is 1.
TEST(MenuSounds, EveryMenuSceneHasTheMusic) {
  for (const char* scene : {"Splash", "Newmenu_OLD", "AnimalSelection", "LevelSelection"}) {
    SCOPED_TRACE(scene);
    SoundWorld w(engine::Assets::defaultRoot());
    w.set(progress::keys::Music, 1);
    w.world->loadBuildList();
    w.world->loadNow(scene);
    w.frames(1);
    const audio::AudioSource& music = w.source("/Music");
    EXPECT_EQ(music.clip.path, kLoop);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(w.timesPlayed(kIntro), 1);
  }
}

TEST(LevelSounds, WithoutSettingsTheDuckPondHasNeitherMusicNorWater) {
  SoundWorld w(engine::Assets::defaultRoot());
  w.world->loadNow("Level3");
  w.frames(60);
  EXPECT_EQ(w.timesPlayed(kLoop), 0);
  EXPECT_EQ(w.timesPlayed(kIntro), 0);
  EXPECT_EQ(w.timesPlayed(kWater), 0);
}

}  // namespace
}  // namespace menu_tests
