// hunt-sim with the mission components and their stand-ins, for scenarios on the fixture level.
#include "app/hunt_sim_main.h"
#include "tests/level/level_fixtures.h"

int main(int argc, char** argv) {
  return app::huntSimMain(argc, argv, leveltest::registerLevelFixtureComponents);
}
