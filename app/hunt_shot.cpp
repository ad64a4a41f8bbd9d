// hunt-shot: hunt-sim with one more command, "shot FILE.png", that draws the current frame
// offscreen with the game's renderer (as the desktop shows it, at the --screen size) and writes
// it. For pictures of states a person cannot easily reach by hand: an ad over a won level.
#include "app/ad_commands.h"
#include "app/game_components.h"
#include "app/hunt_sim_main.h"
#include "app/shooter_commands.h"
#include "platform/render/image_io.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/render_error.h"
#include "platform/render/renderer.h"

#include <memory>

namespace {

struct Painter {
  std::unique_ptr<render::OffscreenContext> context;
  std::unique_ptr<render::Renderer> renderer;
};

}  // namespace

int main(int argc, char** argv) {
  auto painter = std::make_shared<Painter>();
  return app::huntSimMain(
      argc, argv, app::registerGameComponents,
      [painter](app::ScenarioRunner& runner, engine::World& world) {
        app::addShooterCommands(runner, world);
        app::addAdCommands(runner, world);
        runner.addCommand("shot", [&runner, &world, painter](const std::vector<std::string>& w,
                                                             const std::string&) {
          if (w.size() != 1) runner.fail(2, "usage: shot FILE.png");
          const int width = world.app().screenWidth(), height = world.app().screenHeight();
          try {
            if (!painter->context) {
              painter->context = std::make_unique<render::OffscreenContext>(width, height);
              painter->renderer = std::make_unique<render::Renderer>(world.assets());
            }
            painter->renderer->drawFrame(world, width, height);
          } catch (const render::RenderError& e) {
            runner.fail(2, e.what());
          }
          if (!render::writePng(w[0], width, height, render::readPixels(width, height))) {
            runner.fail(2, "cannot write " + w[0]);
          }
        });
      });
}
