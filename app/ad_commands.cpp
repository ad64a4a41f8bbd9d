#include "app/ad_commands.h"

#include "level/ad_hooks.h"
#include "platform/engine/game_object.h"

#include <memory>

namespace app {

namespace {

class TestAdManager final : public level::AdService {
 public:
  explicit TestAdManager(engine::DebugLog& log) : m_log(log) {}

  bool interstitialLoaded() override { return loaded; }
  void showInterstitial() override { m_log.write("ads: ShowInterstitial"); }
  void showDefaultVideo() override { m_log.write("ads: default video"); }
  void showRewardVideo(engine::GameObject& listener) override {
    this->listener = listener.path();
    m_log.write("ads: ShowRewardVideo " + this->listener);
  }

  bool loaded = false;
  std::string listener;  // path of the object the reward goes to; "" before any video

 private:
  engine::DebugLog& m_log;
};

}  // namespace

void addAdCommands(ScenarioRunner& runner, engine::World& world) {
  // The handler's copy of this pointer keeps the manager alive as long as the runner holds the
  // command; the world is handed only a bare pointer.
  auto ads = std::make_shared<TestAdManager>(world.log());
  runner.addCommand(
      "ads", [&runner, &world, ads](const std::vector<std::string>& words, const std::string&) {
        const std::string what = words.empty() ? "" : words[0];
        if (what == "interstitial" && words.size() == 2 &&
            (words[1] == "loaded" || words[1] == "none")) {
          // Repeating the command changes only this flag. The remembered listener survives it, and
          // also survives "ads off".
          ads->loaded = words[1] == "loaded";
          level::setAdService(world, ads.get());
        } else if (what == "reward" && words.size() == 1) {
          // fail stops the run, so the message below is sent only when a listener path is known.
          if (ads->listener.empty()) runner.fail(2, "ads reward: no rewarded video was asked for");
          world.sendMessage(runner.objectAt(ads->listener), "ReceiveReward", std::string("reward"));
        } else if (what == "off" && words.size() == 1) {
          level::setAdService(world, nullptr);
        } else {
          runner.fail(2, "usage: ads interstitial loaded|none | ads reward | ads off");
        }
      });
}

}  // namespace app
