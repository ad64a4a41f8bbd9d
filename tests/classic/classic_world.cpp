/*
 * Runs the game's scenes for a test and reads back what they did. The constructor registers the
 * components and prepares a world with scripted input and the build list; a scene must then be
 * loaded before its objects or drawing can be read. Taps and frames move the world on, and the GUI
 * readers see just the last pass.
 */
#include "tests/classic/classic_world.h"

#include "app/game_components.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/gui/context.h"

#include <algorithm>
#include <stdexcept>

namespace classic_tests {

ClassicWorld::ClassicWorld(engine::Vec2 screen) {
  app::registerGameComponents();
  engine::WorldSettings settings;
  settings.screenSize = screen;
  world = std::make_unique<engine::World>(settings, store);
  world->setInputBackend(&input);
  world->loadBuildList();
}

void ClassicWorld::load(const std::string& scene) {
  world->loadNow(scene);
  world->step();
}

void ClassicWorld::frames(int n) {
  for (int i = 0; i < n; ++i) world->step();
}

// Scales each axis by itself: on a 1280 x 720 screen the design point (512, 384) becomes (640,
// 360).
engine::Vec2 ClassicWorld::screenPoint(engine::Vec2 design) const {
  const engine::Vec2 screen = world->app().screenSize();
  return {design.x * screen.x / 1024.0f, design.y * screen.y / 768.0f};
}

void ClassicWorld::click(engine::Vec2 screen) {
  input.tap(screen);
  frames(2);
}

std::vector<std::string> ClassicWorld::playedClips() const {
  // The cast is unchecked, so the world must be running on the null backend.
  auto& backend = static_cast<audio::NullAudioBackend&>(audio::AudioSystem::of(*world).backend());
  return backend.playedClips();
}

std::vector<std::string> ClassicWorld::guiLines() const {
  std::vector<std::string> lines;
  for (const gui::DrawCall& call : world->gui().lastPass()) lines.push_back(gui::describe(call));
  return lines;
}

bool ClassicWorld::drew(const std::string& text) const {
  const auto lines = guiLines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

engine::GameObject& ClassicWorld::object(const std::string& path) const {
  engine::GameObject* o = world->find(path);
  if (!o) throw std::logic_error("no object " + path);
  return *o;
}

}  // namespace classic_tests
