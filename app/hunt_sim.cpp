// hunt-sim: runs a scenario against the game's real scenes, headless (see hunt_sim_main.h).
#include "app/ad_commands.h"
#include "app/game_components.h"
#include "app/hunt_sim_main.h"
#include "app/shooter_commands.h"

int main(int argc, char** argv) {
  return app::huntSimMain(argc, argv, app::registerGameComponents,
                          [](app::ScenarioRunner& runner, engine::World& world) {
                            app::addShooterCommands(runner, world);
                            app::addAdCommands(runner, world);
                          });
}
