/*
 * Runs the stags' frames from one table of kinds. A frame first snaps to the ground and copies the
 * hit markers' flags, then stops at game over or death, applies the kill rule and only then moves
 * the stag. Fleeing stags check for an alert before the kill rule; its wait routine drives
 * `bulletfire` and `runmode`, which choose between patrol and flight.
 */
#include "animals/predators/stag_animal.h"

#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

#include <array>
#include <cmath>
#include <limits>

namespace animals {

namespace {

// Not finite, so `fleeingFrame` skips the distance test altogether.
constexpr float kAnywhere = std::numeric_limits<float>::infinity();

// The stag's arrival clips alternate between its two idles.
constexpr std::array<std::string_view, 5> kIdles{"idle1", "idle2", "idle1", "idle2", "idle1"};

// Patrols, labels and alerts of the four stags, in the order of Stag.
constexpr std::array<StagKind, 4> kStags{{
    // Stag_Controller: any shot; a further alert wait every frame until the flight.
    {{"walk", kIdles, {3.0f, 2.8f, 3.0f, 2.8f, 2.0f}},
     "Head Shoot\n$50",
     "Body Shoot\n$25",
     3.0f,
     kAnywhere,
     false,
     false},
    // Stag_Controller_Snow: longer waits; one alert, heard within 25 m only.
    {{"walk", kIdles, {4.0f, 3.8f, 4.0f, 3.8f, 3.0f}},
     "Head Shoot \n$50",
     "Body Shoot \n$25",
     4.0f,
     25.0f,
     true,
     true},
    // StagController_Walking: never alerted.
    {{"walk", kIdles, {3.0f, 2.8f, 3.0f, 2.8f, 2.0f}},
     "Head Shoot\n$50",
     "Body Shoot\n$25",
     0.0f,
     kAnywhere,
     false,
     false},
    // StagHeadShoot_Controller: never alerted; the closed loop has no start point, so its first
    // entry is never used.
    {{"walk", kIdles, {0.0f, 3.8f, 4.0f, 3.8f, 3.0f}},
     "Head Shoot \n$50",
     "Body Shoot \n$25",
     0.0f,
     kAnywhere,
     false,
     false},
}};

constexpr std::string_view kRun = "run";
constexpr std::string_view kAlert = "idle2";  // also the clip at the last run point
constexpr std::string_view kDeath = "death";

}  // namespace

// Unchecked index: row order must match the enum, so Stag::Walking (2) reads the third row.
const StagKind& stagKind(Stag stag) {
  return kStags[static_cast<size_t>(stag)];
}

void StagAnimal::startStag() {
  death = false;
  animstate = true;
  headshoot = headhit && headhit->struck;
  rememberName();
}

void StagAnimal::beginFrame() {
  snapToGround();
  headshoot = headhit && headhit->struck;
  bodyshoot = bodyhit && bodyhit->struck;
}

// A struck head marker with another name returns false without trying the body. The log line is
// written before the `animstate` test, so a hit can be logged without a kill.
bool StagAnimal::killRule(const StagKind& kind) {
  if (headshoot) {
    if (transformname != headhit->struckName) return false;
    world()->log().write("head shoot");
    if (!animstate) return false;
    kill(kind.headLabel, level::playState(*world()).headshoots);
    return true;
  }
  if (bodyshoot) {
    if (transformname != bodyhit->struckName) return false;
    world()->log().write("body shoot");
    if (!animstate) return false;
    kill(kind.bodyLabel, level::playState(*world()).bodyshoots);
    return true;
  }
  return false;
}

void StagAnimal::patrollingFrame(const StagKind& kind) {
  beginFrame();
  if (level::playState(*world()).gameover || death) return;
  if (killRule(kind)) return;
  patrol(kind.patrol);
}

// `counter` refers to the play state's own head or body tally, so the increment lands there
// directly.
void StagAnimal::kill(std::string_view label, int32_t& counter) {
  showLabel(label);
  DeathStep step;
  step.sound = &deathsound;
  step.clip = std::string(kDeath);
  step.model = myTransform.get();
  step.disableCollider = false;
  step.countKill = false;
  runDeathStep(*this, step, animstate, death);
  ++counter;
}

// Without a template the kill simply goes unlabelled.
void StagAnimal::showLabel(std::string_view label) {
  if (labelobject.empty()) return;
  try {
    engine::GameObject& shown = world()->instantiate(labelobject.path);
    if (auto* text = shown.getComponentInChildren<ui::Text>(true))
      text->SetText(std::string(label));
  } catch (const engine::FileError& e) {
    // A broken template costs the label, never the kill.
    world()->log().write(gameObject().path() + ": kill label: " + e.what());
  }
}

void FleeingStag::startFleeing() {
  runnumber = 1.0f;
  bulletfire = false;
  runmode = false;
  startStag();
}

void FleeingStag::fleeingFrame(const StagKind& kind) {
  beginFrame();
  if (level::playState(*world()).gameover) return;
  bool heard = true;
  if (std::isfinite(kind.alertRange)) {
    const std::optional<float> toPlayer = playerDistanceFromSelf();
    // With no distance to the player, the last value stays and the shot counts as unheard.
    if (toPlayer) playerdistance = *toPlayer;
    heard = toPlayer && *toPlayer < kind.alertRange;
  }
  // Without `alertOnce`, this starts another wait every frame until `runmode` is set; with it,
  // `bulletfire` blocks a second one.
  if (heard && level::playState(*world()).firestatus && !death && !runmode &&
      !(kind.alertOnce && bulletfire)) {
    startRoutine(waitLook(kind.alertSeconds, bulletfire, runmode));
    play(kAlert);
  }
  if (death) return;
  if (killRule(kind)) return;
  if (runmode) flee();
  // The snow stag tests `runmode`, so it walks through its 4 s wait; the other stops once
  // `bulletfire` is set.
  if (!(kind.patrolsWhileAlerted ? runmode : bulletfire)) patrol(kind.patrol);
}

// `followPoints` handles the first two stages; the last leg runs only once it returns true.
void FleeingStag::flee() {
  const std::array<const engine::Ref<engine::GameObject>*, 2> points{&runpoint1, &runpoint2};
  if (!followPoints(points, runnumber, Approach::Beyond, kRun, runSpeed)) return;
  const std::optional<float> d = approach(runpoint3, kReach, Approach::AtOrBeyond, kRun, runSpeed);
  // At exactly `kReach` the stag still runs; only a smaller distance makes it stand.
  if (d && *d < kReach) play(kAlert);
}

}  // namespace animals
