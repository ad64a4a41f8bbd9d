/*
 * Turns the words of a scenario's ads command into calls on the world's SimulatedAds, and renders
 * the state of that network and its manager as lines of text for print and expect. The setting
 * words go through parseAdOption, so a script obeys the same ranges as the command line. Refusals
 * go to runner.fail with status 2, and the code after such a call counts on it not returning.
 */
#include "app/ad_commands.h"

#include "ads/new_admob.h"
#include "app/ad_options.h"
#include "platform/ads/simulated_ads.h"
#include "platform/engine/load_error.h"

#include <array>
#include <cstdio>
#include <utility>

namespace app {

namespace {

using mobileads::AdEvent;
using mobileads::AdKind;

constexpr std::array<AdKind, 3> kKinds{AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo};
constexpr std::array<AdEvent, 5> kEvents{AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opening,
                                         AdEvent::Closed, AdEvent::Rewarded};

// Finds the element whose name, as name() spells it, equals the word; null when none does. The
// result points into the array, so the array must outlive it: kKinds and kEvents last for the
// whole run.
template <class T, size_t N, class Name>
const T* named(const std::array<T, N>& all, const std::string& word, Name name) {
  for (const T& t : all) {
    if (name(t) == word) return &t;
  }
  return nullptr;
}

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

std::string yesNo(bool b) {
  return b ? "yes" : "no";
}

std::vector<std::string> describeAds(engine::World& world) {
  std::vector<std::string> lines = mobileads::SimulatedAds::of(world).describe();
  const ads::NewAdmob* m = ads::NewAdmob::Singleton(world);
  if (!m) {
    lines.push_back("manager: none");
    return lines;
  }
  lines.push_back("manager: banner cached " + yesNo(m->bannerCached()) + ", interstitial cached " +
                  yesNo(m->interstitialCached()) + ", auto " + yesNo(m->interstitialAuto()) +
                  ", exit " + yesNo(m->interstitialExitAd()));
  // A negative time is taken as no retry pending: -1 reads "none", 2.5 reads "in 2.50 s".
  auto retry = [](double in) { return in < 0.0 ? std::string("none") : "in " + seconds(in); };
  lines.push_back("retry: interstitial " + retry(m->interstitialRetryIn()) + ", video " +
                  retry(m->videoRetryIn()));
  const engine::GameObject* listener = m->AdmobInfo.CallBackListener.get();
  lines.push_back("listener: " + (listener ? listener->path() : std::string("none")));
  return lines;
}

}  // namespace

// The lambdas hold the world and the runner by reference, so both must stay alive for as long as
// scripts can call them.
void addAdCommands(ScenarioRunner& runner, engine::World& world) {
  runner.addValue("ads", [&world] { return describeAds(world); });
  runner.addCommand(
      "ads", [&runner, &world](const std::vector<std::string>& words, const std::string&) {
        const std::string what = words.empty() ? "" : words[0];
        mobileads::SimulatedAds& ads = mobileads::SimulatedAds::of(world);
        if ((what == "fill" || what == "delay" || what == "failures") && words.size() == 2) {
          AdOptions o;
          std::string problem;
          // "none" becomes an empty value and is handled here, since parseAdOption refuses an
          // empty pattern.
          const std::string value = what == "failures" && words[1] == "none" ? "" : words[1];
          if (what == "failures" && value.empty()) {
            ads.settings().failures.clear();
            return;
          }
          // "ads delay 2" is parsed as --ad-delay with the value 2. The name is always one of the
          // three ads options here, so the returned bool is not needed; o is fresh, so only the
          // one setting given changes.
          parseAdOption("--ad-" + what, value, o, problem);
          if (!problem.empty()) runner.fail(2, "ads " + what + ": " + problem);
          if (o.fill) ads.settings().fillRate = *o.fill;
          if (o.delay) ads.settings().loadDelay = *o.delay;
          if (o.failures) ads.settings().failures = *o.failures;
        } else if (what == "event" && words.size() == 3) {
          const AdKind* kind = named(kKinds, words[1], mobileads::kindName);
          const AdEvent* event = named(kEvents, words[2], mobileads::eventName);
          if (!kind || !event) {
            runner.fail(2,
                        "usage: ads event banner|interstitial|video "
                        "loaded|failed|opening|closed|rewarded");
          }
          if (!ads.deliver(*kind, *event)) runner.fail(2, "ads event: no " + words[1] + " ad yet");
        } else if (what == "close" && words.size() == 1) {
          if (!ads.close()) runner.fail(2, "ads close: no close control is shown");
        } else if (what == "manager" && words.size() == 1) {
          try {
            world.instantiate("prefabs/ads.yaml");
          } catch (const engine::FileError& e) {
            runner.fail(2, e.what());
          }
        } else {
          runner.fail(2,
                      "usage: ads fill RATE | ads delay SECONDS | ads failures PATTERN|none | "
                      "ads event SLOT EVENT | ads close | ads manager");
        }
      });
}

}  // namespace app
