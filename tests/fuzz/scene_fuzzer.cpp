// Any text read as a scene file of the game's asset folder, its templates the real ones: the
// loader gives back a scene or a FileError naming the place, and never crashes, hangs or runs
// out of memory.
#include "app/game_components.h"
#include "platform/engine/component_of.h"
#include "platform/engine/load_error.h"
#include "platform/engine/scene_loader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (app::registerGameComponents(), true);
  static const engine::Assets assets(engine::Assets::defaultRoot());
  (void)registered;
  engine::TemplateCache templates(assets);
  engine::SceneLoader loader(assets, engine::ComponentRegistry::global(), templates);
  try {
    loader.parseScene(std::string(reinterpret_cast<const char*>(data), size), "fuzz.yaml", "Fuzz");
  } catch (const engine::FileError&) {
  }
  return 0;
}
