// hunt-sim on the player's fixture scenes, with the shooter commands.
#include "app/hunt_sim_main.h"
#include "app/shooter_commands.h"
#include "level/player/player_components.h"
#include "tests/shooter/shooter_test_world.h"

int main(int argc, char** argv) {
  return app::huntSimMain(
      argc, argv,
      [] {
        shooter_fixtures::registerComponents();
        level::registerPlayerComponents();
      },
      app::addShooterCommands);
}
