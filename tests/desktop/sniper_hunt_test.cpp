// The game executable run as a player would start it: its screenshot run offscreen and its
// answers to bad command lines. Each run uses a save in a scratch folder, never the user's.
#include "platform/store/sqlite_store.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <stb/stb_image.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// sniper-hunt's exit status when it cannot make an OpenGL context.
constexpr int kNoOpenGl = 3;

struct RunResult {
  int status = -1;
  std::string output;
};

class SniperHuntTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's drivers are unloaded at exit with their allocations still held, which the leak
    // checker reports as leaks of an unknown module. The game's own code is leak-checked by the
    // other tests; in these runs the address checks stay on.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
#endif
    dir = fs::temp_directory_path() /
          ("sniper_hunt_test_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    save = dir / "progress.db";
  }
  void TearDown() override {
    fs::remove_all(dir);
  }

  // Runs sniper-hunt with `args` (no quoting needed) and collects what it printed.
  static RunResult run(const std::string& args) {
    RunResult r;
    const std::string command = std::string(SNIPER_HUNT_EXE) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buffer;
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      r.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
  }

  fs::path dir;
  fs::path save;
};

struct Picture {
  int width = 0;
  int height = 0;
  size_t distinctColours = 0;
};

Picture readPicture(const fs::path& file) {
  Picture p;
  int channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
  if (!pixels) return p;
  std::set<uint32_t> colours;
  const size_t count = static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
  for (size_t i = 0; i < count; ++i) {
    const unsigned char* px = pixels + i * 4;
    colours.insert(uint32_t{px[0]} << 16 | uint32_t{px[1]} << 8 | px[2]);
  }
  stbi_image_free(pixels);
  p.distinctColours = colours.size();
  return p;
}

TEST_F(SniperHuntTest, ScreenshotOfALevelIsAPictureAndTheLevelFlagIsSaved) {
  {
    auto store = store::SqliteStore::open(save);
    store->setInt("RabbitLevel1", 1);  // left over from an earlier hunt
    store->setInt("Music", 2);         // the player switched the music off
  }
  const fs::path shot = dir / "out.png";
  const RunResult r = run("--scene Level5 --flag Staglevel3 --screenshot " + shot.string() +
                          " --frames 30 --store " + save.string());
  if (r.status == kNoOpenGl) GTEST_SKIP() << "no OpenGL context on this machine: " << r.output;
  ASSERT_EQ(r.status, 0) << r.output;

  const Picture p = readPicture(shot);
  EXPECT_EQ(p.width, 1280);
  EXPECT_EQ(p.height, 720);
  EXPECT_GT(p.distinctColours, 64u) << "the frame looks blank";

  auto store = store::SqliteStore::open(save);
  EXPECT_EQ(store->getInt("Staglevel3"), 1);
  EXPECT_EQ(store->getInt("RabbitLevel1"), 0);
  // A first run switches the sound effects on and carries gun 1, as the menus do; a stored
  // choice stays.
  EXPECT_EQ(store->getInt("FX"), 1);
  EXPECT_EQ(store->getInt("PlayerGuns"), 1);
  EXPECT_EQ(store->getInt("Music"), 2);
}

// Started as a player starts it, the game opens the first scene of the build, the splash, and
// leaves the save to the menus: no level flag, no first-run stand-in.
TEST_F(SniperHuntTest, WithoutSceneOrFlagItStartsAtTheSplashAndStoresNothing) {
  const fs::path shot = dir / "splash.png";
  const RunResult r = run("--screenshot " + shot.string() + " --store " + save.string());
  if (r.status == kNoOpenGl) GTEST_SKIP() << "no OpenGL context on this machine: " << r.output;
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("Staglevel"), std::string::npos) << r.output;

  const Picture p = readPicture(shot);
  EXPECT_GT(p.distinctColours, 64u) << "the frame looks blank";
  auto store = store::SqliteStore::open(save);
  for (const char* key : {"Music", "FX", "PlayerGuns", "Staglevel3"}) {
    EXPECT_FALSE(store->hasKey(key)) << key;
  }
}

TEST_F(SniperHuntTest, AFlagHandsOverTheMissionOfItsLevelButton) {
  const fs::path shot = dir / "eagles.png";
  const RunResult r =
      run("--flag Eaglelevel7 --screenshot " + shot.string() + " --store " + save.string());
  if (r.status == kNoOpenGl) GTEST_SKIP() << "no OpenGL context on this machine: " << r.output;
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("Eaglelevel7: Hunt Eight Eagle by sniper gun. (8 in 60 s)"),
            std::string::npos)
      << r.output;
  auto store = store::SqliteStore::open(save);
  EXPECT_EQ(store->getInt("Eaglelevel7"), 1);
}

TEST_F(SniperHuntTest, ScreenshotTakesTheWindowSizeAsked) {
  const fs::path shot = dir / "small.png";
  const RunResult r =
      run("--size 320x180 --screenshot " + shot.string() + " --store " + save.string());
  if (r.status == kNoOpenGl) GTEST_SKIP() << "no OpenGL context on this machine: " << r.output;
  ASSERT_EQ(r.status, 0) << r.output;
  const Picture p = readPicture(shot);
  EXPECT_EQ(p.width, 320);
  EXPECT_EQ(p.height, 180);
}

TEST_F(SniperHuntTest, BadCommandLinesExitWithStatusTwoNamingTheProblem) {
  struct Case {
    std::string args;
    std::string named;
  };
  const std::string store = "--store " + save.string() + " ";
  for (const Case& c : {
           Case{store + "--bogus", "unknown option --bogus"},
           Case{store + "--size 12", "--size needs WIDTHxHEIGHT"},
           Case{store + "--size 0x100", "--size needs WIDTHxHEIGHT"},
           Case{store + "--frames 0", "--frames needs"},
           Case{store + "--seed x", "--seed needs"},
           Case{store + "--scene", "--scene needs"},
           Case{store + "--flag Staglevel9", "no level scene plays the flag Staglevel9"},
           Case{store + "--flag Staglevel9", "the level flags are Staglevel1 Staglevel2"},
           Case{store + "--scene NoSuchScene", "no scene NoSuchScene"},
           Case{"--store " + dir.string(), dir.string()},
       }) {
    SCOPED_TRACE(c.args);
    const RunResult r = run(c.args);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.named), std::string::npos) << r.output;
  }
}

}  // namespace
