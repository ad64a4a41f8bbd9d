// The renderer's test worlds: an offscreen OpenGL context shared by a test program's cases, and
// a world on the game's real assets with every game component registered, an in-memory store
// and a 640 x 360 screen, where the level scenes load exactly as in the game.
#pragma once

#include "platform/engine/world.h"
#include "platform/render/renderer.h"
#include "platform/store/memory_store.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace render_tests {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 360;

// The program's context, made on first use; null (with `error`) when none can be made.
render::OffscreenContext* sharedContext(std::string& error);

class RenderWorld {
 public:
  // Off: no renderer (and no OpenGL needed), for tests of what the renderer works out on the CPU.
  enum class Drawing { On, Off };
  explicit RenderWorld(Drawing drawing = Drawing::On);
  ~RenderWorld();

  // Loads the scene as a level button would after setting `flags` to 1, and runs one frame.
  void load(const std::string& scene, const std::vector<std::string>& flags = {});
  void frames(int n);
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // Presses the intro's Start button and lets `afterSeconds` pass.
  void start(float afterSeconds);
  engine::GameObject& object(const std::string& path) const;

  // Draws the world at kWidth x kHeight and reads the frame back.
  std::vector<uint8_t> render();
  render::FrameStats lastStats() const { return m_stats; }

  store::MemoryStore store;
  input::ScriptedInput input;
  std::unique_ptr<engine::World> world;

 private:
  std::unique_ptr<render::Renderer> m_renderer;
  render::FrameStats m_stats;
};

// An RGBA image's pixel.
struct Pixel {
  int r, g, b;
};
Pixel pixelAt(const std::vector<uint8_t>& rgba, int x, int y);
int distinctColours(const std::vector<uint8_t>& rgba);

}  // namespace render_tests
