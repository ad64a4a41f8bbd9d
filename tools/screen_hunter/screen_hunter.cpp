// screen-hunter: plays one level as a person would, through the screen only, and says whether it
// was won.
//
//   screen-hunter --flag Staglevel3 [--seed N] [--screen WxH] [--gun N] [--reaction SECONDS]
//                 [--aim-error SCREENHEIGHTS] [--trace] [--shot DIR] [--assets DIR]
//
// The level starts as its level button starts it (assets/data/level_buttons.yaml: the kill
// target and the countdown), with gun N carried (default 1, the starting rifle). The hunter
// (hunter.h) plays from the intro to the outcome panel at a fixed 1/60 s frame time; the run is
// the same for the same seed. It prints one line:
//   Staglevel3 seed 1: won 2/2 in 9.4 s, 3 shots
// --reaction (default 0.3 s) and --aim-error (the standard deviation of the aim, default 0.0025
// screen heights) make a slower or shakier player, to see how much slack a level leaves.
// --trace prints what it sees and does; --shot DIR draws the last frame and writes it there;
// --assets plays another copy of the game's assets (a level as it was before a change). What
// the hunter sees is worked out from the camera the renderer draws through, so only --shot needs
// an OpenGL context.
// Exit status: 0 won, 1 lost, 2 a bad option or level, 3 no OpenGL context for --shot.
#include "app/game_components.h"
#include "level/play_state.h"
#include "menus/level_buttons.h"
#include "platform/engine/load_error.h"
#include "platform/render/image_io.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/render_error.h"
#include "platform/render/renderer.h"
#include "platform/store/memory_store.h"
#include "progress/progress_keys.h"
#include "tools/screen_hunter/hunter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string>

namespace {

struct Options {
  std::string flag;
  uint64_t seed = 1;
  int width = 1280, height = 720;
  int gun = 1;
  float reaction = 0.3f;
  float aimError = 0.0025f;
  bool trace = false;
  std::string shotDir;
  std::string assets;  // "" = the game's own
};

int usage(const std::string& problem) {
  std::cerr << "screen-hunter: " << problem << "\n"
            << "usage: screen-hunter --flag LEVELFLAG [--seed N] [--screen WxH] [--gun N] "
               "[--reaction SECONDS] [--aim-error SCREENHEIGHTS] [--trace] [--shot DIR] "
               "[--assets DIR]\n";
  return 2;
}

template <class T>
bool parseWhole(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool parseNumber(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

std::string parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (arg == "--flag") {
      o.flag = value();
    } else if (arg == "--seed") {
      if (!parseWhole(value(), o.seed)) return "--seed needs a whole number";
    } else if (arg == "--gun") {
      if (!parseWhole(value(), o.gun) || o.gun < 1 || o.gun > 7) return "--gun is 1 to 7";
    } else if (arg == "--reaction") {
      if (!parseNumber(value(), o.reaction) || o.reaction < 0.0f || o.reaction > 5.0f) {
        return "--reaction is 0 to 5 seconds";
      }
    } else if (arg == "--aim-error") {
      if (!parseNumber(value(), o.aimError) || o.aimError < 0.0f || o.aimError > 0.2f) {
        return "--aim-error is 0 to 0.2 screen heights";
      }
    } else if (arg == "--screen") {
      const std::string s = value();
      const size_t x = s.find('x');
      if (x == std::string::npos || !parseWhole(s.substr(0, x), o.width) ||
          !parseWhole(s.substr(x + 1), o.height) || o.width < 64 || o.height < 64) {
        return "--screen needs WIDTHxHEIGHT, each at least 64";
      }
    } else if (arg == "--assets") {
      o.assets = value();
      if (o.assets.empty()) return "--assets needs a folder";
    } else if (arg == "--trace") {
      o.trace = true;
    } else if (arg == "--shot") {
      o.shotDir = value();
      if (o.shotDir.empty()) return "--shot needs a folder";
    } else {
      return "unknown option " + arg;
    }
  }
  if (o.flag.empty()) return "--flag names the level to play";
  return {};
}

int hunt(const Options& o) {
  app::registerGameComponents();
  store::MemoryStore store;
  engine::WorldSettings settings;
  settings.seed = o.seed;
  settings.fixedDeltaTime = 1.0f / 60.0f;
  settings.screenSize = {static_cast<float>(o.width), static_cast<float>(o.height)};
  if (!o.assets.empty()) settings.assetRoot = o.assets;
  engine::World world(settings, store);
  input::ScriptedInput input;
  world.setInputBackend(&input);

  const menus::LevelButton* level = nullptr;
  std::vector<menus::LevelButton> buttons;
  try {
    world.loadBuildList();
    buttons = menus::readLevelButtons(world.assets());
    level = menus::findLevelButton(buttons, o.flag);
    if (!level) {
      std::string names;
      for (const menus::LevelButton& b : buttons) names += " " + b.flag;
      return usage("no level flag " + o.flag + "; the level flags are" + names);
    }
    store.setInt(progress::keys::PlayerGuns, o.gun);
    menus::clearLevelFlags(store);
    menus::handOverMission(world, *level);
  } catch (const engine::FileError& e) {
    std::cerr << "screen-hunter: " << e.what() << std::endl;
    return 2;
  }

  std::optional<render::OffscreenContext> context;
  if (!o.shotDir.empty()) {
    context.emplace(o.width, o.height);
    if (!context->ok()) {
      std::cerr << "screen-hunter: " << context->error() << std::endl;
      return 3;
    }
  }
  try {
    world.loadNow(level->scene);
    hunter::HunterSettings hs;
    hs.seed = o.seed;
    hs.reactionSeconds = o.reaction;
    hs.aimError = o.aimError;
    hunter::Hunter h(world, input, hs, o.trace ? &std::cout : nullptr);
    // The countdown, the intro and the outcome's two seconds, and some slack.
    h.play(static_cast<long long>(level->timeLimit + 10) * 60);
    if (context) {
      render::Renderer renderer(world.assets());
      renderer.drawFrame(world, o.width, o.height);
      render::writePng(o.shotDir + "/" + o.flag + "-" + std::to_string(o.seed) + ".png", o.width,
                       o.height, render::readPixels(o.width, o.height));
    }
    const level::PlayState& play = level::playState(world);
    const int kills = play.killedanimals + play.headshoots + play.bodyshoots;
    const bool won = play.missionsuccess;
    std::cout << o.flag << " seed " << o.seed << ": " << (won ? "won " : "lost ") << kills << "/"
              << level->killTarget << " in " << std::fixed << std::setprecision(1)
              << static_cast<double>(h.frames()) / 60.0 << " s, " << h.shots() << " shots"
              << std::endl;
    return won ? 0 : 1;
  } catch (const engine::FileError& e) {
    std::cerr << "screen-hunter: " << e.what() << std::endl;
    return 2;
  } catch (const render::RenderError& e) {
    std::cerr << "screen-hunter: " << e.what() << std::endl;
    return 3;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const std::string problem = parse(argc, argv, options); !problem.empty()) {
    return usage(problem);
  }
  return hunt(options);
}
