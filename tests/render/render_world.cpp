#include "tests/render/render_world.h"

#include "app/game_components.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/ui/ui_button.h"
#include "tests/render/gl_api.h"

#include <set>
#include <stdexcept>

// Mesa's software rasteriser keeps allocations it never frees; LeakSanitizer (in the
// sanitizer build) reads this list of what is not ours to fix: Mesa, and what SDL and the
// dynamic loader keep for the drivers they open.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libgallium\n"
         "leak:libSDL2\nleak:_dl_map_object_deps\nleak:add_to_global_resize\n";
}

// The leak check's walk over the dynamic thread-local blocks of Mesa's worker threads crashes
// the checker at exit once they have drawn enough (a signal inside LeakSanitizer itself), so it
// leaves thread-local storage out of its roots; our code keeps nothing there.
extern "C" const char* __lsan_default_options() {
  return "use_tls=0";
}

namespace render_tests {

render::OffscreenContext* sharedContext(std::string& error) {
  return sharedOffscreenContext(kWidth, kHeight, error);
}

RenderWorld::RenderWorld(Drawing drawing) {
  app::registerGameComponents();
  engine::WorldSettings settings;
  settings.screenSize = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
  world = std::make_unique<engine::World>(settings, store);
  world->loadBuildList();
  world->setInputBackend(&input);
  if (drawing == Drawing::On) m_renderer = std::make_unique<render::Renderer>(world->assets());
}

RenderWorld::~RenderWorld() = default;

void RenderWorld::load(const std::string& scene, const std::vector<std::string>& flags) {
  for (const std::string& flag : flags) store.setInt(flag, 1);
  // What a level's button sets before the scene loads: a minute to get two kills.
  level::playState(*world).time_Limit = 60;
  level::playState(*world).totalanimals = 2;
  world->loadNow(scene);
  frames(1);
}

void RenderWorld::frames(int n) {
  for (int i = 0; i < n; ++i) world->step();
}

void RenderWorld::start(float afterSeconds) {
  auto* button = object("/Canvas/Intro/Start").getComponent<ui::Button>();
  std::string error;
  if (!button || !button->press(error)) throw std::runtime_error("Start: " + error);
  seconds(afterSeconds);
}

engine::GameObject& RenderWorld::object(const std::string& path) const {
  engine::GameObject* o = world->find(path);
  if (!o) throw std::runtime_error("no object at " + path + " in " + world->sceneName());
  return *o;
}

std::vector<uint8_t> RenderWorld::render() {
  if (!m_renderer) throw std::logic_error("a world made without drawing cannot render");
  m_stats = m_renderer->drawFrame(*world, kWidth, kHeight);
  return render::readPixels(kWidth, kHeight);
}

Pixel pixelAt(const std::vector<uint8_t>& rgba, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

int distinctColours(const std::vector<uint8_t>& rgba) {
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    colours.insert(uint32_t{rgba[i]} << 16 | uint32_t{rgba[i + 1]} << 8 | rgba[i + 2]);
  }
  return static_cast<int>(colours.size());
}

}  // namespace render_tests
