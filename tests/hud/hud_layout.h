// The level's head-up display as laid out on one screen size: a level scene loaded on a world of
// that size with the mission running, and the screen rectangles of what the player sees: the
// controls, the scope's glass, the panels and the plates the mission controller draws.
#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/world.h"
#include "platform/gui/rect.h"
#include "platform/store/memory_store.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace hud_tests {

struct ScreenSize {
  int width;
  int height;
};
void PrintTo(const ScreenSize& size, std::ostream* os);
// The sizes the display must fit: 4:3, 16:9 at two sizes, and a wide 20:9 phone.
const std::vector<ScreenSize>& screenSizes();

struct Placed {
  std::string name;
  gui::Rect rect;  // screen pixels
};

// A circle on the screen, pixels.
struct Circle {
  float x, y, radius;
};

bool overlaps(const gui::Rect& a, const gui::Rect& b);
bool overlaps(const gui::Rect& r, const Circle& c);
// Whether `inner` lies within `outer`, edges included.
bool inside(const gui::Rect& inner, const gui::Rect& outer);
std::string describe(const gui::Rect& r);

// Where the scenes come from and what the purse holds before the level (0: none yet).
struct HudOptions {
  std::filesystem::path assetRoot = engine::Assets::defaultRoot();
  int32_t cash = 0;
  std::string flag;  // the level flag set to 1 before the load; none: the scene as saved
};

class HudWorld {
 public:
  // `scene` loaded at `size` with a mission of two kills in a minute, started and running.
  HudWorld(const std::string& scene, ScreenSize size, const HudOptions& options = {});
  ~HudWorld();

  gui::Rect screen() const;
  // The fire, zoom and pause controls.
  std::vector<Placed> controls() const;
  // The round window of the scope ring, inscribed in its square.
  Circle scopeGlass() const;
  // The intro, pause, success and failure panels.
  std::vector<Placed> panels() const;
  // The buttons and texts of the panel at `path`.
  std::vector<Placed> panelParts(const std::string& path) const;
  // The timer-and-health and kills plates of the last GUI pass.
  std::vector<Placed> plates() const;
  // The hunted animal's icons the last GUI pass drew (textures/ui/kill_*.png), by file.
  std::vector<Placed> killIcons() const;

  engine::GameObject& object(const std::string& path) const;
  // Presses the retained-UI button at `path`; throws when it cannot be pressed.
  void press(const std::string& path);

  store::MemoryStore store;
  input::ScriptedInput input;
  std::unique_ptr<engine::World> world;
};

}  // namespace hud_tests
