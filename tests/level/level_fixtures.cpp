/*
 * Builds a world on the fixture assets and drives it for the mission tests. The constructor
 * registers the component types, creates the world over the fixture's own store, then connects the
 * fake ads and the scripted input, which the fixture also owns. A test sets the mission, loads a
 * scene, presses Start and steps frames, then reads back objects, played clips and the last GUI
 * pass. Failed lookups throw, while a failed press or wait is reported as a gtest failure.
 */
#include "tests/level/level_fixtures.h"

#include "level/coins.h"
#include "level/dragon_counter.h"
#include "level/gui_score.h"
#include "level/level_components.h"
#include "level/player_health.h"
#include "level/setup/setup_components.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/engine/component_type.h"
#include "platform/gui/context.h"
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

namespace leveltest {

void GunHolderStandIn::describe(engine::Binding<GunHolderStandIn>& b) {
  b.name("GunHolderStandIn")
      .field("diszoomed", &GunHolderStandIn::diszoomed)
      .op("diszoom", &GunHolderStandIn::diszoom);
}

void GuiMatrixProbe::describe(engine::Binding<GuiMatrixProbe>& b) {
  b.name("GuiMatrixProbe");
}

void GuiMatrixProbe::onGUI() {
  seen = world()->gui().matrix();
}

// Runs in every LevelWorld constructor against the one global registry, so a test with two worlds
// registers the same types twice.
void registerLevelFixtureComponents() {
  ui::registerUiComponents();
  audio::registerAudioComponents();
  level::registerMissionComponents();
  level::registerSetupComponents();
  auto& r = engine::ComponentRegistry::global();
  r.add<GunHolderStandIn>();
  r.add<GuiMatrixProbe>();
}

void RefusingStore::setInt(std::string_view key, int32_t value) {
  // Throws before the write, so a refused key keeps the value it had.
  if (refused.contains(key)) throw store::StoreError("progress.db: disk full");
  m_values.setInt(key, value);
}

void RefusingStore::setString(std::string_view key, std::string_view value) {
  if (refused.contains(key)) throw store::StoreError("progress.db: disk full");
  m_values.setString(key, value);
}

LevelWorld::LevelWorld() {
  registerLevelFixtureComponents();
  engine::WorldSettings settings;
  settings.assetRoot = LEVEL_FIXTURE_ASSETS;
  settings.screenSize = {2048.0f, 1456.0f};
  world = std::make_unique<engine::World>(settings, store);
  level::setAdService(*world, &ads);
  world->loadBuildList();
  world->setInputBackend(&input);
}

LevelWorld::~LevelWorld() {
  // The world goes first because it was given the store, the ads and the input, which are members
  // here and must outlive it.
  world.reset();
}

void LevelWorld::load(const std::string& scene) {
  world->loadNow(scene);
}

void LevelWorld::frames(int n) {
  for (int i = 0; i < n; ++i) world->step();
}

void LevelWorld::press(const std::string& path) {
  auto* button = object(path).getComponent<ui::Button>();
  // A fatal assertion leaves only this method; the caller carries on with its next line.
  ASSERT_NE(button, nullptr) << path << " is not a button";
  std::string error;
  EXPECT_TRUE(button->press(error)) << error;
}

void LevelWorld::startMission() {
  press("/Canvas/Hud/Start");
  // Start takes effect some frames after the press, so this steps until the flag drops, for at
  // most 120 frames, or two seconds.
  for (int i = 0; i < 120 && controller().start; ++i) world->step();
  ASSERT_FALSE(controller().start) << "the mission did not start";
  frames(1);
}

void LevelWorld::runUntilTimeLeft(int secondsLeft) {
  // Waits for the exact value: a countdown already below secondsLeft never matches, uses up the
  // 3600 frames and fails the assertion.
  for (int i = 0; i < 3600 && controller().timeCount != secondsLeft; ++i) world->step();
  ASSERT_EQ(controller().timeCount, secondsLeft);
}

level::GUI_Controller& LevelWorld::controller() const {
  auto* c = object("/Player").getComponent<level::GUI_Controller>();
  if (!c) throw std::logic_error("/Player has no GUI_Controller");
  return *c;
}

engine::GameObject& LevelWorld::object(const std::string& path) const {
  engine::GameObject* o = world->find(path);
  if (!o) throw std::logic_error("no object " + path);
  return *o;
}

std::vector<std::string> LevelWorld::playedClips() const {
  // The cast is unchecked and relies on the world running the null audio backend.
  auto& backend = static_cast<audio::NullAudioBackend&>(audio::AudioSystem::of(*world).backend());
  return backend.playedClips();
}

std::vector<std::string> LevelWorld::guiLines() const {
  std::vector<std::string> lines;
  for (const gui::DrawCall& call : world->gui().lastPass()) lines.push_back(gui::describe(call));
  return lines;
}

std::vector<std::string> LevelWorld::labelTexts() const {
  std::vector<std::string> texts;
  for (const gui::DrawCall& call : world->gui().lastPass()) {
    if (call.kind == gui::DrawCall::Kind::Label) texts.push_back(call.text);
  }
  return texts;
}

}  // namespace leveltest
