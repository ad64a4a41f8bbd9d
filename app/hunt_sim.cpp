// hunt-sim: runs a scenario against the game's real scenes, headless (see hunt_sim_main.h).
#include "app/game_components.h"
#include "app/hunt_sim_main.h"
#include "app/shooter_commands.h"

int main(int argc, char** argv) {
  return app::huntSimMain(argc, argv, app::registerGameComponents, app::addShooterCommands);
}
