/*
 * Runs one scenario script against a world and turns the result into the exit status. The options
 * are read first, then the script is opened, then the store, so an unknown option or a wrong
 * script path ends the run before a save file is touched. After that the components are
 * registered, the world is built with its ads and perhaps a level, and the runner reads the
 * script. The last step flushes the store.
 */
#include "app/hunt_sim_main.h"

#include "app/ad_options.h"
#include "app/final_flush.h"
#include "app/flag_option.h"
#include "app/scenario_runner.h"
#include "platform/ads/ads_system.h"
#include "platform/engine/load_error.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/store.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

namespace app {

namespace {

// Frames shorter than this would make a "seconds" command run for ages; longer ones skip physics.
constexpr float kMinFrameTime = 0.0001f;
constexpr float kMaxFrameTime = 1.0f;

int usage(const std::string& problem) {
  std::cerr << "hunt-sim: " << problem << "\n"
            << "usage: hunt-sim [--store PATH] [--platform desktop|android] [--dt SECONDS] "
               "[--seed N] [--screen WxH] [--assets DIR] [--flag KEY]\n                "
            << kAdOptionsUsage << " SCRIPT\n"
            << "  --dt from " << kMinFrameTime << " to " << kMaxFrameTime
            << " s; SCRIPT a file or - for standard input\n"
            << "exit status: 0 passed, 1 an expectation failed, 2 a bad option or script, "
            << kStoreFailureStatus << " passed but the save could not be flushed at the end\n";
  return 2;
}

// True only when the text is a number from its first character to its last: "12" passes, while
// "12a", " 12" and "" do not, nor does a number too large for T.
template <class T>
bool parseWhole(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// --flag: the level's mission handed over as its button does, its scene loaded before the script's
// first line. Returns the problem, or "".
std::string startLevel(engine::World& world, const std::string& flag) {
  const std::vector<menus::LevelButton> buttons = menus::readLevelButtons(world.assets());
  std::string problem;
  // The pointer leads into buttons, so the list has to live until the scene is loaded. An unknown
  // flag returns here, before the store is changed.
  const menus::LevelButton* level = levelOfFlag(buttons, flag, problem);
  if (!level) return problem;
  // A file given with --store may still hold the flags of an earlier run, so they go before this
  // mission is handed over.
  menus::clearLevelFlags(world.store());
  menus::handOverMission(world, *level);
  world.loadNow(level->scene);
  return {};
}

}  // namespace

int huntSimMain(int argc, char** argv, const std::function<void()>& registerComponents,
                const std::function<void(ScenarioRunner&, engine::World&)>& addCommands) {
  engine::WorldSettings settings;
  std::string storePath;
  std::string script;
  std::string flag;
  AdOptions adOptions;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument and steps past it, so it is not read as an option itself. At the end
    // of the line it gives "", which every option below refuses.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) return {};
      return argv[++i];
    };
    std::string problem;
    // The prefix test has to come first: value() runs before parseAdOption sees the name, and
    // without the test it would take the next argument away from every other option.
    if (arg.starts_with("--ad-") && parseAdOption(arg, value(), adOptions, problem)) {
      if (!problem.empty()) return usage(problem);
    } else if (arg == "--store") {
      storePath = value();
      if (storePath.empty()) return usage("--store needs a path");
    } else if (arg == "--platform") {
      const std::string p = value();
      if (p == "desktop") {
        settings.platform = engine::Platform::Desktop;
      } else if (p == "android") {
        settings.platform = engine::Platform::Android;
      } else {
        return usage("--platform is desktop or android");
      }
    } else if (arg == "--dt") {
      float dt = 0;
      // Written as !(dt >= kMinFrameTime) so that "nan", for which both comparisons are false, is
      // refused too.
      if (!parseWhole(value(), dt) || !(dt >= kMinFrameTime) || dt > kMaxFrameTime) {
        return usage("--dt needs seconds per frame from 0.0001 to 1");
      }
      settings.fixedDeltaTime = dt;
    } else if (arg == "--seed") {
      uint64_t seed = 0;
      if (!parseWhole(value(), seed)) return usage("--seed needs a whole number");
      settings.seed = seed;
    } else if (arg == "--screen") {
      const std::string s = value();
      const size_t x = s.find('x');
      int w = 0, h = 0;
      // "1280x720" splits at index 4 into 1280 and 720; "1280x720x2" leaves "720x2", which is no
      // whole number and is refused.
      if (x == std::string::npos || !parseWhole(s.substr(0, x), w) ||
          !parseWhole(s.substr(x + 1), h) || w <= 0 || h <= 0) {
        return usage("--screen needs WIDTHxHEIGHT");
      }
      settings.screenSize = {static_cast<float>(w), static_cast<float>(h)};
    } else if (arg == "--assets") {
      const std::string dir = value();
      if (dir.empty()) return usage("--assets needs a folder");
      settings.assetRoot = dir;
    } else if (arg == "--flag") {
      flag = value();
      if (flag.empty()) return usage("--flag needs a level flag such as Staglevel3");
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      // A lone "-" is not caught here and becomes the script, meaning standard input.
      return usage("unknown option " + arg);
    } else if (script.empty()) {
      script = arg;
    } else {
      return usage("one script only");
    }
  }
  if (script.empty()) return usage("no script");

  std::ifstream file;
  std::istream* in = &std::cin;
  if (script != "-") {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(script, ec)) {
      return usage(script +
                   (std::filesystem::exists(script, ec) ? " is not a file" : " does not exist"));
    }
    file.open(script);
    if (!file) return usage("cannot read " + script);
    in = &file;
  }

  // Declared before the world, which is given a reference to it, so that it is destroyed after the
  // world.
  std::unique_ptr<store::Store> store;
  try {
    if (storePath.empty()) {
      store = std::make_unique<store::MemoryStore>();
    } else {
      std::string notice;
      store = store::SqliteStore::open(storePath, &notice);
      if (!notice.empty()) std::cerr << "hunt-sim: " << notice << std::endl;
    }
  } catch (const store::StoreError& e) {
    std::cerr << "hunt-sim: " << e.what() << std::endl;
    return 2;
  }

  registerComponents();
  engine::World world(settings, *store);
  input::ScriptedInput input;
  // A full-screen ad holds the game's input, as on the phone.
  mobileads::AdInputGate gate(world, input);
  world.setInputBackend(&gate);
  try {
    world.loadBuildList();
    configureAds(world, adOptions);
    if (!flag.empty()) {
      if (const std::string problem = startLevel(world, flag); !problem.empty()) {
        return usage(problem);
      }
    }
  } catch (const engine::FileError& e) {
    std::cerr << "hunt-sim: " << e.what() << std::endl;
    return 2;
  }
  ScenarioRunner runner(world, input, std::cout, std::cerr);
  if (addCommands) addCommands(runner, world);
  // The script runs first, as an argument of the call, and only then is the store flushed. A run
  // that returned 0 but whose flush fails ends with 4; one that returned 1 keeps 1.
  return flushAtExit(*store, runner.run(*in), "hunt-sim", std::cerr);
}

}  // namespace app
