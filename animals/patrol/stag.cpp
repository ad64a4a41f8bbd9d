/*
 * Runs four kinds of stag with one class, each scene name choosing a row of kStags that sets its
 * bound fields, clips, waits, labels and alert rules. Each frame copies the markers' state into
 * headshoot and bodyshoot, listens for a shot and tests for a kill, and only a living stag goes on
 * to flee or patrol. hearShot starts the wait that raises bulletfire at once and runmode later,
 * and these two flags decide between patrol and flight.
 */
#include "animals/patrol/stag.h"

#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "platform/engine/component_type.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace animals {

namespace {

// Not being finite, this value makes hearShot skip the distance test, so such a stag needs no
// player to be alerted.
constexpr float kAnywhere = std::numeric_limits<float>::infinity();

// The stag's arrival clips alternate between its two idles.
constexpr std::array<std::string_view, 5> kIdles{"idle1", "idle2", "idle1", "idle2", "idle1"};

constexpr std::string_view kRun = "run";
constexpr std::string_view kAlert = "idle2";  // also the clip at the last run point
constexpr std::string_view kDeath = "death";

// The fields every stag has after its patrol's.
void bindMarkers(engine::Binding<Stag>& b) {
  b.field("deathsound", &Stag::deathsound)
      .field("bodyhit", &Stag::bodyhit)
      .field("headhit", &Stag::headhit)
      .field("headshoot", &Stag::headshoot)
      .field("bodyshoot", &Stag::bodyshoot)
      .field("labelobject", &Stag::labelobject);
}

// Leaves out the run fields, because a stag bound this way is never alerted and so never flees.
void bindWalking(engine::Binding<Stag>& b) {
  b.field("moveSpeed", &Stag::moveSpeed).field("rotationSpeed", &Stag::rotationSpeed);
  bindPatrolPoints(b);
  bindMarkers(b);
}

void bindRunning(engine::Binding<Stag>& b) {
  b.field("moveSpeed", &Stag::moveSpeed)
      .field("runSpeed", &Stag::runSpeed)
      .field("rotationSpeed", &Stag::rotationSpeed);
  bindPatrolPoints(b);
  b.field("runnumber", &Stag::runnumber)
      .field("bulletfire", &Stag::bulletfire)
      .field("runmode", &Stag::runmode)
      .field("runpoint1", &Stag::runpoint1)
      .field("runpoint2", &Stag::runpoint2)
      .field("runpoint3", &Stag::runpoint3);
  bindMarkers(b);
}

void bindSnow(engine::Binding<Stag>& b) {
  bindRunning(b);
  b.field("playerdistance", &Stag::playerdistance).field("walkmode", &Stag::walkmode);
}

// The closed loop's fourth goal takes the start point's place in the shared patrol.
void bindLoop(engine::Binding<Stag>& b) {
  // starttar is not bound here, since onStart clears it for the closed loop.
  b.field("moveSpeed", &Stag::moveSpeed)
      .field("rotationSpeed", &Stag::rotationSpeed)
      .field("target1", &Stag::starttarget)
      .field("target2", &Stag::target2)
      .field("target3", &Stag::target3)
      .field("target4", &Stag::target4)
      .field("myTransform", &Stag::myTransform)
      .field("distance", &Stag::distance)
      .field("number", &Stag::number)
      .field("transformname", &Stag::transformname)
      .field("death", &Stag::death)
      .field("animstate", &Stag::animstate);
  bindMarkers(b);
}

constexpr std::array<StagKind, 4> kStags{{
    // Any shot; a further alert wait every frame until the flight.
    {"Stag_Controller",
     bindRunning,
     {"walk", kIdles, {3.0f, 2.8f, 3.0f, 2.8f, 2.0f}},
     "Head Shoot\n$50",
     "Body Shoot\n$25",
     3.0f,
     kAnywhere,
     false,
     false,
     false},
    // Longer waits; one alert, heard within 25 m only.
    {"Stag_Controller_Snow",
     bindSnow,
     {"walk", kIdles, {4.0f, 3.8f, 4.0f, 3.8f, 3.0f}},
     "Head Shoot \n$50",
     "Body Shoot \n$25",
     4.0f,
     25.0f,
     true,
     true,
     false},
    // Never alerted.
    {"StagController_Walking",
     bindWalking,
     {"walk", kIdles, {3.0f, 2.8f, 3.0f, 2.8f, 2.0f}},
     "Head Shoot\n$50",
     "Body Shoot\n$25",
     0.0f,
     kAnywhere,
     false,
     false,
     false},
    // Never alerted; the closed loop has no start point, so its first wait is never used.
    {"StagHeadShoot_Controller",
     bindLoop,
     {"walk", kIdles, {0.0f, 3.8f, 4.0f, 3.8f, 3.0f}},
     "Head Shoot \n$50",
     "Body Shoot \n$25",
     0.0f,
     kAnywhere,
     false,
     false,
     true},
}};

}  // namespace

std::span<const StagKind> stagKinds() {
  return kStags;
}

// The table of every field a stag has; each scene name binds its own part of it.
void Stag::describe(engine::Binding<Stag>& b) {
  b.name("Stag");
  bindSnow(b);
}

void Stag::onStart() {
  if (m_kind->closedLoop) {
    // The loop's stag is its own model, and this must be set before rememberName reads the model's
    // name.
    myTransform = gameObject().ref();
    // Phase 1 leads to target2, so the loop runs target2, target3, target4, then the goal bound as
    // target1, and round again.
    number = 1.0f;
    starttar = false;
    // Acts on the whole world's clock, not just on this stag.
    world()->setTimeScale(1.0f);
  }
  runnumber = 1.0f;
  bulletfire = false;
  runmode = false;
  death = false;
  animstate = true;
  headshoot = headhit && headhit->struck;
  rememberName();
}

void Stag::onUpdate() {
  snapToGround();
  // Both flags are refreshed before the game-over return, so they follow the markers even when
  // play has ended.
  headshoot = headhit && headhit->struck;
  bodyshoot = bodyhit && bodyhit->struck;
  if (level::playState(*world()).gameover) return;
  // A wait of 0 seconds marks a kind that never reacts to shots.
  if (m_kind->alertSeconds > 0.0f) hearShot();
  if (death) return;
  // Returning on a kill keeps flight and patrol from playing their clips over the death clip.
  if (killRule()) return;
  if (runmode) flee();
  // One group of kinds patrols until the flight begins, the other stops as soon as the alert is
  // raised.
  if (!(m_kind->patrolsWhileAlerted ? runmode : bulletfire)) patrol(m_kind->patrol);
}

void Stag::hearShot() {
  bool heard = true;
  if (std::isfinite(m_kind->alertRange)) {
    const std::optional<float> toPlayer = playerDistanceFromSelf();
    if (toPlayer) playerdistance = *toPlayer;
    // At a range of 25 a player 24.9 away is heard and one exactly 25 away is not. Without a
    // player nothing is heard.
    heard = toPlayer && *toPlayer < m_kind->alertRange;
  }
  if (heard && level::playState(*world()).firestatus && !death && !runmode &&
      !(m_kind->alertOnce && bulletfire)) {
    // Without alertOnce this starts another wait each frame until the first one ends and sets
    // runmode. A wait that ends after the stag's death still sets runmode, but the death test in
    // onUpdate comes before the flight.
    startRoutine(waitLook(m_kind->alertSeconds, bulletfire, runmode));
    play(kAlert);
  }
}

bool Stag::killRule() {
  if (headshoot) {
    // headhit needs no null test here, as headshoot is true only when onUpdate found the marker in
    // the same frame. A struck head settles the outcome, so the body is not tried even when the
    // names differ.
    if (transformname != headhit->struckName) return false;
    world()->log().write("head shoot");
    if (!animstate) return false;
    kill(m_kind->headLabel, level::playState(*world()).headshoots);
    return true;
  }
  if (bodyshoot) {
    if (transformname != bodyhit->struckName) return false;
    world()->log().write("body shoot");
    if (!animstate) return false;
    kill(m_kind->bodyLabel, level::playState(*world()).bodyshoots);
    return true;
  }
  return false;
}

void Stag::kill(std::string_view label, int32_t& counter) {
  showLabel(label);
  DeathStep step;
  step.sound = &deathsound;
  step.clip = std::string(kDeath);
  step.model = myTransform.get();
  // The collider is left alone and the general kill count is skipped, because the kill is counted
  // below as a head or body shot.
  step.disableCollider = false;
  step.countKill = false;
  runDeathStep(*this, step, animstate, death);
  // counter refers directly to the play state's field chosen by killRule, so this raises the
  // level's own total.
  ++counter;
}

void Stag::showLabel(std::string_view label) {
  // A stag with no label template dies without a label.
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

void Stag::flee() {
  const std::array<const engine::Ref<engine::GameObject>*, 2> points{&runpoint1, &runpoint2};
  // With two points the stages run 1, 2, 3, and the result is true from 3 on, so the leg to
  // runpoint3 can start in the frame that passes runpoint2.
  if (!followPoints(points, runnumber, Approach::Beyond, kRun, runSpeed)) return;
  // AtOrBeyond and the test below leave no gap: at 3 or more the stag runs, and closer than 3 it
  // idles.
  const std::optional<float> d = approach(runpoint3, kReach, Approach::AtOrBeyond, kRun, runSpeed);
  if (d && *d < kReach) play(kAlert);
}

void registerStags(engine::ComponentRegistry& registry) {
  for (const StagKind& kind : kStags) {
    // kind.bind limits what a scene name may set, while the setter points the stag at its row,
    // which lives as long as the program.
    registry.add<Stag>(std::string(kind.sceneName), kind.bind,
                       [&kind](Stag& stag) { stag.m_kind = &kind; });
  }
}

}  // namespace animals
