// hunt-sim with the engine's fixture components, for scenario tests on the fixture assets.
#include "app/hunt_sim_main.h"
#include "tests/engine/fixture_components.h"

int main(int argc, char** argv) {
  return app::huntSimMain(argc, argv, fixtures::registerFixtureComponents);
}
