// Any text run as a hunt-sim script against the game's real scenes: every line runs or stops the
// run with a status and a "line N:" message, and nothing crashes. Lines that only ask for a long
// run of frames are left out, as they would test the frame loop's patience, not the reader.
#include "app/ad_commands.h"
#include "app/game_components.h"
#include "app/scenario_runner.h"
#include "app/scenario_text.h"
#include "app/shooter_commands.h"
#include "platform/input/input_state.h"
#include "platform/store/memory_store.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

namespace {

constexpr long long kMostFrames = 10;

bool asksForALongRun(const std::string& line, float frameTime) {
  const std::vector<std::string> words = app::splitWords(line.substr(0, line.find('#')));
  if (words.size() != 2) return false;
  bool ok = false;
  if (words[0] == "frames") return app::parseCount(words[1], ok) > kMostFrames && ok;
  if (words[0] == "seconds") return app::parseNumber(words[1], ok) > kMostFrames * frameTime && ok;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (app::registerGameComponents(), true);
  (void)registered;
  store::MemoryStore save;
  engine::WorldSettings settings;
  engine::World world(settings, save);
  input::ScriptedInput input;
  world.setInputBackend(&input);
  world.loadBuildList();
  std::ostream discard(nullptr);
  app::ScenarioRunner runner(world, input, discard, discard);
  app::addShooterCommands(runner, world);
  app::addAdCommands(runner, world);
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (asksForALongRun(line, settings.fixedDeltaTime)) continue;
    if (!runner.runLine(line, number)) break;
  }
  return 0;
}
