/*
 * Brings a level up to the running mission at a chosen screen size and reports where the parts of
 * its HUD stand, in screen pixels. The HudWorld constructor does the playing: it fills the store
 * and the play state, loads the scene, presses Start and steps past the intro. After that,
 * controls, panels and the scope are measured from their components, while plates and kill icons
 * are read from the draw calls of the last GUI pass. A missing object or component throws with its
 * name, so a renamed part cannot pass as an empty result. The free functions compare the measured
 * shapes.
 */
#include "tests/hud/hud_layout.h"

#include "app/game_components.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/gui/context.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/ui_button.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace hud_tests {

// GoogleTest finds this by its name in the type's own namespace and prints sizes as 800x600.
void PrintTo(const ScreenSize& size, std::ostream* os) {
  *os << size.width << "x" << size.height;
}

const std::vector<ScreenSize>& screenSizes() {
  // Shapes from 4:3 through 16:9 to 20:9. The list is built once, so the returned reference stays
  // valid.
  static const std::vector<ScreenSize> sizes{{800, 600}, {1280, 720}, {1920, 1080}, {2400, 1080}};
  return sizes;
}

// Strict comparisons: rectangles that only share an edge do not overlap, such as one ending at x =
// 10 and one starting there.
bool overlaps(const gui::Rect& a, const gui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Clamping the centre to the rectangle gives its point nearest to the circle. A centre inside is
// its own nearest point, at distance 0; a circle that just touches does not overlap. Width and
// height must not be negative, as std::clamp needs its bounds in order.
bool overlaps(const gui::Rect& r, const Circle& c) {
  const float nearestX = std::clamp(c.x, r.x, r.x + r.width);
  const float nearestY = std::clamp(c.y, r.y, r.y + r.height);
  return std::hypot(c.x - nearestX, c.y - nearestY) < c.radius;
}

// Edges may coincide, so a rectangle is inside itself.
bool inside(const gui::Rect& inner, const gui::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

std::string describe(const gui::Rect& r) {
  std::ostringstream s;
  s << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
  return s.str();
}

HudWorld::HudWorld(const std::string& scene, ScreenSize size, const HudOptions& options) {
  app::registerGameComponents();
  engine::WorldSettings settings;
  settings.screenSize = {static_cast<float>(size.width), static_cast<float>(size.height)};
  settings.assetRoot = options.assetRoot;
  // Cash of 0 leaves the key absent instead of storing a zero.
  if (options.cash != 0) store.setInt("Earnings", options.cash);
  if (!options.flag.empty()) store.setInt(options.flag, 1);
  world = std::make_unique<engine::World>(settings, store);
  world->loadBuildList();
  world->setInputBackend(&input);
  // Set before the scene loads, so that its objects find these values when they start.
  level::playState(*world).time_Limit = 60;
  level::playState(*world).totalanimals = 2;
  world->loadNow(scene);
  // The scene gets one frame before its Start button is pressed.
  world->step();
  press("/Canvas/Intro/Start");
  // Half a second until the mission runs, then a GUI pass that draws the plates.
  for (int i = 0; i < 40; ++i) world->step();
}

HudWorld::~HudWorld() = default;

gui::Rect HudWorld::screen() const {
  const engine::Vec2 s = world->app().screenSize();
  return {0.0f, 0.0f, s.x, s.y};
}

// Throws instead of returning null, so callers can use the result unchecked.
engine::GameObject& HudWorld::object(const std::string& path) const {
  engine::GameObject* o = world->find(path);
  if (!o) throw std::runtime_error("no object at " + path + " in " + world->sceneName());
  return *o;
}

void HudWorld::press(const std::string& path) {
  auto* button = object(path).getComponent<ui::Button>();
  if (!button) throw std::runtime_error(path + " has no Button");
  std::string error;
  // press() reports a failure through its return value and the text; turned into an exception
  // here, it stops the test at the cause.
  if (!button->press(error)) throw std::runtime_error(path + ": " + error);
}

namespace {

gui::Rect buttonRect(const engine::GameObject& o) {
  const auto* b = o.getComponent<ui::Button>();
  if (!b) throw std::runtime_error(o.path() + " has no Button");
  return ui::screenRectOf(o, b->rect);
}

}  // namespace

std::vector<Placed> HudWorld::controls() const {
  // Zoom is a ScreenPicture, which gives its own screen rectangle, unlike the two Buttons beside
  // it.
  const auto* zoom = object("/Canvas/Hud/Zoom").getComponent<ui::ScreenPicture>();
  if (!zoom) throw std::runtime_error("the zoom control has no ScreenPicture");
  return {{"fire", buttonRect(object("/Canvas/Hud/Fire"))},
          {"zoom", zoom->screenRect()},
          {"pause", buttonRect(object("/Canvas/Hud/Pause"))}};
}

Circle HudWorld::scopeGlass() const {
  const auto* ring = world->findObjectOfType<ui::ScopeRing>();
  if (!ring) throw std::runtime_error(world->sceneName() + " has no ScopeRing");
  const gui::Rect r = ring->screenRect();
  // The largest circle that fits the ring's rectangle, about its centre: 200 by 100 gives a radius
  // of 50.
  return {r.x + r.width / 2.0f, r.y + r.height / 2.0f, std::min(r.width, r.height) / 2.0f};
}

std::vector<Placed> HudWorld::panels() const {
  std::vector<Placed> out;
  for (const char* path :
       {"/Canvas/Intro", "/Canvas/PauseMenu", "/Canvas/MissionCom", "/Canvas/MissionFail"}) {
    const engine::GameObject& o = object(path);
    const auto* panel = o.getComponent<ui::Panel>();
    if (!panel) throw std::runtime_error(std::string(path) + " has no Panel");
    // Taken from the component's rectangle, not from anything drawn.
    out.push_back({path, ui::screenRectOf(o, panel->rect)});
  }
  return out;
}

std::vector<Placed> HudWorld::panelParts(const std::string& path) const {
  std::vector<Placed> out;
  const engine::Transform& panel = object(path).transform();
  // Looks at direct children only. A child with both a Button and a Text gives two entries under
  // the same path; one with neither gives none.
  for (size_t i = 0; i < panel.childCount(); ++i) {
    const engine::GameObject& part = panel.child(i)->gameObject();
    if (const auto* b = part.getComponent<ui::Button>()) {
      out.push_back({part.path(), ui::screenRectOf(part, b->rect)});
    }
    if (const auto* t = part.getComponent<ui::Text>()) {
      out.push_back({part.path(), ui::screenRectOf(part, t->rect)});
    }
  }
  return out;
}

// Plates are recognised by the texture paths set on the player's controller. A plate that the last
// pass did not draw is absent from the list.
std::vector<Placed> HudWorld::plates() const {
  const auto* controller = object("/Player").getComponent<level::GUI_Controller>();
  if (!controller) throw std::runtime_error("the player has no GUI_Controller");
  std::vector<Placed> out;
  for (const gui::DrawCall& call : world->gui().lastPass()) {
    if (call.kind != gui::DrawCall::Kind::Texture) continue;
    if (call.texture == controller->counterbg.path) out.push_back({"timer plate", call.screenRect});
    if (call.texture == controller->healthbg.path) out.push_back({"kills plate", call.screenRect});
  }
  return out;
}

// One entry for each icon drawn in the last pass, so the size of the list is the number of icons
// on the screen.
std::vector<Placed> HudWorld::killIcons() const {
  std::vector<Placed> out;
  for (const gui::DrawCall& call : world->gui().lastPass()) {
    if (call.kind == gui::DrawCall::Kind::Texture &&
        call.texture.starts_with("textures/ui/kill_")) {
      out.push_back({call.texture, call.screenRect});
    }
  }
  return out;
}

}  // namespace hud_tests
