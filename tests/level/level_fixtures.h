// What the mission's tests share: stand-ins for the parts of a level that do not exist yet (the
// gun holder, the ad manager), a store that can refuse writes, the mission statics put back to
// their process-start values, and a world on the fixture level scene "Level2".
#pragma once

#include "level/ad_hooks.h"
#include "level/gui_controller.h"
#include "platform/engine/component_of.h"
#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "platform/store/memory_store.h"
#include "platform/ui/ui_button.h"
#include "tests/store/memory_backed_store.h"

#include <glm/mat4x4.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace leveltest {

// Takes the gun holder's place on the player object: counts the "diszoom" messages.
class GunHolderStandIn : public engine::ComponentOf<GunHolderStandIn> {
 public:
  static void describe(engine::Binding<GunHolderStandIn>& b);
  void diszoom() { ++diszoomed; }
  int32_t diszoomed = 0;
};

// Draws after the player in every GUI pass and remembers the GUI matrix it finds there.
class GuiMatrixProbe : public engine::ComponentOf<GuiMatrixProbe> {
 public:
  static void describe(engine::Binding<GuiMatrixProbe>& b);
  void onGUI() override;
  glm::mat4 seen{0.0f};
};

// The UI, audio and mission components, and the two stand-ins above.
void registerLevelFixtureComponents();

// The ad manager and the video service, recording what the level asks of them.
class FakeAds : public level::AdService {
 public:
  bool interstitialLoaded() override { return loaded; }
  void showInterstitial() override { ++interstitials; }
  void showDefaultVideo() override { ++videos; }
  void showRewardVideo(engine::GameObject&) override { ++rewardVideos; }
  bool loaded = false;
  int interstitials = 0;
  int videos = 0;
  int rewardVideos = 0;
};

// A store in memory whose writes under the `refused` keys fail as a full disk would.
class RefusingStore final : public store_test::MemoryBackedStore {
 public:
  void setInt(std::string_view key, int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  std::set<std::string, std::less<>> refused;
};

// A world on the fixture assets with the fake ads installed, frames of 1/60 s and a screen of
// twice the level's design size (2048 × 1456), so GUI rectangles map by exactly 2.
struct LevelWorld {
  LevelWorld();
  ~LevelWorld();

  void load(const std::string& scene = "Level2");
  void frames(int n);
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // Presses the retained-UI button at `path`; fails the test when it cannot be pressed.
  void press(const std::string& path);
  // Presses Start and runs the frames until the mission runs.
  void startMission();
  // Runs frames until the countdown shows `secondsLeft` (at most a minute of game time).
  void runUntilTimeLeft(int secondsLeft);

  level::GUI_Controller& controller() const;
  engine::GameObject& object(const std::string& path) const;
  bool shown(const std::string& path) const { return object(path).activeInHierarchy(); }
  // What the null audio backend was asked to play, in order.
  std::vector<std::string> playedClips() const;
  // The last GUI pass, one gui::describe line per call.
  std::vector<std::string> guiLines() const;
  // The text of every label of the last GUI pass, in order.
  std::vector<std::string> labelTexts() const;

  RefusingStore store;
  input::ScriptedInput input;
  FakeAds ads;
  std::unique_ptr<engine::World> world;
};

}  // namespace leveltest
