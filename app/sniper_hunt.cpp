// sniper-hunt: the game on the desktop.
//
//   sniper-hunt [--scene NAME] [--flag KEY] [--store PATH] [--fullscreen] [--size WxH]
//               [--seed N] [--screenshot FILE.png] [--frames N] [--platform desktop|android]
//               [--ad-fill RATE] [--ad-delay SECONDS] [--ad-failures PATTERN]
//
// --platform android runs the ad manager's Android paths against the simulated ads network, so
// every banner, interstitial and rewarded video shows on the desktop; the ads options tune that
// network (app/ad_options.h). On the desktop platform the manager only writes its log lines.
//
// Without --scene or --flag the game starts as a player starts it, at the first scene of the
// build (the splash). The two are shortcuts past the menus: --flag starts a level as its level
// button does (assets/data/level_buttons.yaml): only that level flag ("Staglevel3") is set and
// the mission's kill target, countdown and mission line are the level's; without --scene the
// level's own scene is loaded. --scene alone plays the scene's first level, and a scene of no
// level (a menu) is opened without a mission.
//
// While a scene load the game started the activity indicator for is under way, a spinner is
// drawn over the screen, until the new scene's first frame is up.
// --screenshot runs --frames frames (default 1) at a fixed 1/60 s offscreen, writes the last one
// and exits; --frames alone runs that many frames in the window and exits.
//
// As a phone app does, the game pauses a running level, its sound and its drawing while the
// window is out of focus, minimised or in the background, flushing the save (app_lifecycle.h).
//
// Desktop shortcuts onto the game's touch controls: the left button is a finger (drag on the left
// half of the screen to turn, press the on-screen buttons), a left click on the landscape (fired
// as the button comes up, so a look drag does not shoot) or Space fires, dragging with the right
// button held turns, the wheel or Z zooms the scope during play (wheel back leaves it), Escape is
// the back key, P pauses and resumes, F11 or Alt+Enter toggles fullscreen and F12 writes
// screenshot-N.png into the working folder.
//
// Exit status: 0 played, 1 the game failed, 2 a bad option, save or scene, 3 no OpenGL context,
// 4 played but the save could not be flushed on quit (reported on one line).
//
// Sections: options, missions, desktop controls, the frame loop, main.
#define SDL_MAIN_HANDLED

#include "app/ad_options.h"
#include "app/app_lifecycle.h"
#include "app/final_flush.h"
#include "app/flag_option.h"
#include "app/game_components.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "level/player/fps_input_controller.h"
#include "menus/level_buttons.h"
#include "platform/ads/ads_system.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/sdl_audio_backend.h"
#include "platform/desktop/sdl_input.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/url_opener.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"
#include "platform/render/activity_spinner.h"
#include "platform/render/render_error.h"
#include "platform/render/renderer.h"
#include "platform/shooter/first_person_controller.h"
#include "platform/shooter/gun_holder.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/store_path.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/ui_button.h"
#include "progress/progress_keys.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr std::string_view kProgram = "sniper-hunt";
constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

// ---------------------------------------------------------------- options

struct Options {
  std::string scene;  // "" = the level's own scene
  std::string flag;
  std::optional<std::filesystem::path> store;
  bool fullscreen = false;
  int width = 1280;
  int height = 720;
  uint64_t seed = 1;
  std::optional<std::filesystem::path> screenshot;
  int frames = 0;  // 0 = play until the window closes
  engine::Platform platform = engine::Platform::Desktop;
  app::AdOptions ads;
};

int usage(const std::string& problem) {
  std::cerr << kProgram << ": " << problem << "\n"
            << "usage: sniper-hunt [--scene NAME] [--flag KEY] [--store PATH] [--fullscreen] "
               "[--size WxH] [--seed N] [--screenshot FILE.png] [--frames N]\n"
               "       [--platform desktop|android] "
            << app::kAdOptionsUsage << "\n";
  return 2;
}

template <class T>
bool parseWhole(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// The problem with the command line, or "" when `options` holds it.
std::string parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    std::string problem;
    if (arg.starts_with("--ad-") && app::parseAdOption(arg, value(), options.ads, problem)) {
      if (!problem.empty()) return problem;
    } else if (arg == "--platform") {
      const std::string p = value();
      if (p != "desktop" && p != "android") return "--platform is desktop or android";
      options.platform = p == "android" ? engine::Platform::Android : engine::Platform::Desktop;
    } else if (arg == "--scene") {
      options.scene = value();
      if (options.scene.empty()) return "--scene needs a scene name";
    } else if (arg == "--flag") {
      options.flag = value();
      if (options.flag.empty()) return "--flag needs a level flag such as Staglevel3";
    } else if (arg == "--store") {
      const std::string path = value();
      if (path.empty()) return "--store needs a path";
      options.store = path;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--size") {
      const std::string s = value();
      const size_t x = s.find('x');
      if (x == std::string::npos || !parseWhole(s.substr(0, x), options.width) ||
          !parseWhole(s.substr(x + 1), options.height) || options.width <= 0 ||
          options.height <= 0 || options.width > 16384 || options.height > 16384) {
        return "--size needs WIDTHxHEIGHT in pixels, such as 1280x720";
      }
    } else if (arg == "--seed") {
      if (!parseWhole(value(), options.seed)) return "--seed needs a whole number";
    } else if (arg == "--screenshot") {
      const std::string path = value();
      if (path.empty()) return "--screenshot needs a PNG file name";
      options.screenshot = path;
    } else if (arg == "--frames") {
      if (!parseWhole(value(), options.frames) || options.frames <= 0) {
        return "--frames needs a number of frames above 0";
      }
    } else {
      return "unknown option " + arg;
    }
  }
  if (options.screenshot && options.frames == 0) options.frames = 1;
  return {};
}

// ---------------------------------------------------------------- missions

// The level button the command line asks for: --flag's or the first of --scene's; null for a
// scene that no button loads. The problem goes to `problem`.
const menus::LevelButton* chosenLevel(std::span<const menus::LevelButton> buttons,
                                      const Options& options, std::string& problem) {
  if (!options.flag.empty()) return app::levelOfFlag(buttons, options.flag, problem);
  const auto first = std::find_if(buttons.begin(), buttons.end(), [&](const menus::LevelButton& b) {
    return b.scene == options.scene;
  });
  return first == buttons.end() ? nullptr : &*first;
}

// Hands the mission over as level selection and its button would: every other level flag
// cleared, then the button's flags, mission parameters and indicator. Returns the scene to load.
std::string startMission(engine::World& world, const menus::LevelButton* level,
                         const Options& options) {
  if (!level) return options.scene;
  menus::clearLevelFlags(world.store());
  menus::handOverMission(world, *level);
  std::cout << kProgram << ": " << level->flag << ": " << level->missionLine << " ("
            << level->killTarget << " in " << level->timeLimit << " s)" << std::endl;
  if (options.scene.empty()) return level->scene;
  if (options.scene != level->scene) {
    std::cout << kProgram << ": " << level->flag << " is a level of " << level->scene << ", not of "
              << options.scene << std::endl;
  }
  return options.scene;
}

// What the menus leave in the save on a first run, before any level: music and sound effects on
// (the main menu) and gun 1 carried (animal selection); a stored choice is kept. Only for a scene
// opened past the menus, where a new player would otherwise hear nothing and have a rifle that
// never chambers a second round.
void seedFirstRunChoices(store::Store& store) {
  for (std::string_view key :
       {progress::keys::Music, progress::keys::FX, progress::keys::PlayerGuns}) {
    if (store.getInt(key) == 0) store.setInt(key, 1);
  }
}

// ---------------------------------------------------------------- desktop controls

// Whether a screen point is over a shown button, pointer-catching panel or screen picture. A
// panel that lets presses through to the buttons under it (the kill label's plate) lets a shot
// through too.
bool overUi(const engine::World& world, engine::Vec2 point) {
  for (engine::GameObject* object : world.objectsInSceneOrder()) {
    if (!object->activeInHierarchy()) continue;
    if (const auto* b = object->getComponent<ui::Button>(); b && b->enabled()) {
      if (gui::hitTest(ui::screenRectOf(*object, b->rect), point)) return true;
    }
    if (const auto* p = object->getComponent<ui::Panel>(); p && p->enabled() && p->blocksPointer) {
      if (gui::hitTest(ui::screenRectOf(*object, p->rect), point)) return true;
    }
    if (const auto* s = object->getComponent<ui::ScreenPicture>(); s && s->enabled()) {
      if (s->hitTest(point)) return true;
    }
  }
  return false;
}

// The mouse and keyboard shortcuts, applied after each frame to the controls of the player's
// rig, the same ones the touch controls reach.
class DesktopControls {
 public:
  void afterFrame(engine::World& world, const desktop::DesktopGestures& gestures);

 private:
  // A press that travels further than this is a drag, not a click.
  static constexpr float kClickSlop = 8.0f;  // pixels

  bool m_pressOnView = false;
  engine::Vec2 m_pressAt{0.0f};
};

void DesktopControls::afterFrame(engine::World& world, const desktop::DesktopGestures& gestures) {
  const input::InputState& in = world.input();
  auto* fps = world.findObjectOfType<level::FPSInputController>();
  auto* holder = world.findObjectOfType<shooter::GunHolder>();
  auto* look = world.findObjectOfType<shooter::FirstPersonController>();

  // The touch look freezes while play is not running, and so do this one and the wheel's zoom,
  // as Z does (FPSInputController).
  const bool playing = !level::playState(world).gameover;
  if (look && playing && gestures.look != engine::Vec2(0.0f)) look->setLookInput(gestures.look);
  if (holder && playing && gestures.wheel > 0) holder->zoom();
  if (holder && playing && gestures.wheel < 0) holder->diszoom();

  // A click fires only when its press was on the landscape during play, so the click on the
  // intro's Start button does not also shoot.
  if (in.mouseButtonDown(0)) {
    m_pressAt = in.pointerPosition();
    m_pressOnView = !level::playState(world).gameover && !overUi(world, m_pressAt);
  }
  const bool clicked = in.mouseButtonUp(0) && m_pressOnView &&
                       glm::distance(in.pointerPosition(), m_pressAt) <= kClickSlop;
  if (in.mouseButtonUp(0)) m_pressOnView = false;
  if (fps && (clicked || in.key("Space") || in.keyDown("Space"))) fps->ShootBtn();
}

// ---------------------------------------------------------------- the frame loop

bool writeScreenshot(const std::filesystem::path& file, glm::ivec2 size) {
  const std::vector<uint8_t> pixels = render::readPixels(size.x, size.y);
  if (!render::writePng(file, size.x, size.y, pixels)) {
    std::cerr << kProgram << ": cannot write the screenshot " << file.string() << "\n";
    return false;
  }
  std::cout << kProgram << ": wrote " << file.string() << std::endl;
  return true;
}

// "screenshot-N.png" with the first N not taken in the working folder.
std::filesystem::path nextScreenshotName() {
  for (int n = 1;; ++n) {
    std::filesystem::path name = "screenshot-" + std::to_string(n) + ".png";
    std::error_code ec;
    if (!std::filesystem::exists(name, ec)) return name;
  }
}

struct Desktop {
  desktop::SdlWindow& window;
  desktop::SdlInput& input;
  render::Renderer& renderer;
};

// Runs frames until the window closes, the game quits or `options.frames` have run. Returns the
// exit status.
int runFrames(engine::World& world, Desktop desktop, const Options& options) {
  desktop::FramePacer pacer;
  DesktopControls controls;
  render::SpinnerWatch spinner(world);
  app::AppLifecycle lifecycle(world);
  for (int frame = 1;; ++frame) {
    bool closed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) closed = true;
      lifecycle.handleEvent(event);
      if (!desktop.window.handleEvent(event)) desktop.input.handleEvent(event);
    }
    if (closed) return 0;
    if (lifecycle.away()) {
      // Off the screen nothing runs: wait for the events that bring the app back.
      SDL_WaitEventTimeout(nullptr, 100);
      --frame;
      continue;
    }

    const glm::ivec2 size = desktop.window.drawableSize();
    desktop.input.setViewport(desktop.window.windowSize(), size);
    world.app().setScreenSize(engine::Vec2(size));
    const float dt = pacer.beginFrame(kFixedFrameSeconds);
    world.setFixedDeltaTime(options.screenshot ? kFixedFrameSeconds : dt);

    world.step();
    controls.afterFrame(world, desktop.input.gestures());
    render::FrameOverlay overlay;
    if (const auto shown = spinner.beforeDraw()) {
      overlay.spinner = shown->style;
      overlay.spinnerSeconds = shown->seconds;
    }
    desktop.renderer.drawFrame(world, size.x, size.y, overlay);

    const bool last = options.frames > 0 && frame >= options.frames;
    if (last && options.screenshot) return writeScreenshot(*options.screenshot, size) ? 0 : 2;
    if (world.input().keyDown("F12")) writeScreenshot(nextScreenshotName(), size);
    desktop.window.swap();
    if (last || world.app().quitRequested()) return 0;
    pacer.endFrame(options.screenshot ? 0 : world.app().targetFrameRate());
  }
}

// The device's sound, or silence that keeps time when there is no device.
std::unique_ptr<audio::AudioBackend> openSound(engine::World& world) {
  std::string error;
  if (auto sdl = desktop::SdlAudioBackend::open(world.assets(), world.log(), error)) return sdl;
  std::cout << kProgram << ": no sound (" << error << ")" << std::endl;
  return std::make_unique<audio::NullAudioBackend>(world.assets(), world.log());
}

int play(const Options& options, store::Store& store) {
  app::registerGameComponents();
  engine::WorldSettings settings;
  settings.seed = options.seed;
  settings.platform = options.platform;
  settings.screenSize = {static_cast<float>(options.width), static_cast<float>(options.height)};
  engine::World world(settings, store);
  world.log().setSink([](const std::string& line) { std::cout << line << std::endl; });

  std::string scene;
  try {
    world.loadBuildList();
    app::configureAds(world, options.ads);
    if (options.scene.empty() && options.flag.empty()) {
      if (world.buildList().empty()) return usage("the build list names no scene");
      scene = world.buildList().front();
    } else {
      seedFirstRunChoices(world.store());
      const std::vector<menus::LevelButton> buttons = menus::readLevelButtons(world.assets());
      std::string problem;
      const menus::LevelButton* level = chosenLevel(buttons, options, problem);
      if (!problem.empty()) return usage(problem);
      scene = startMission(world, level, options);
    }
  } catch (const engine::FileError& e) {
    std::cerr << kProgram << ": " << e.what() << std::endl;
    return 2;
  }
  if (world.buildIndexOf(scene) < 0) return usage("no scene " + scene + " in the build list");

  const bool offscreen = options.screenshot.has_value() || !desktop::hasDisplay();
  if (!desktop::hasDisplay()) {
    std::cout << kProgram << ": no display (DISPLAY and WAYLAND_DISPLAY are unset): rendering "
              << "offscreen" << std::endl;
  }
  desktop::SdlWindow window({"Sniper Hunt", options.width, options.height,
                             options.fullscreen && !options.screenshot, offscreen});
  if (!window.ok()) {
    std::cerr << kProgram << ": " << window.error() << std::endl;
    return 3;
  }
  world.app().setScreenSize(engine::Vec2(window.drawableSize()));
  desktop::installSystemUrlOpener(world);
  world.addSystem(std::make_unique<audio::AudioSystem>(world, openSound(world)));

  try {
    render::Renderer renderer(world.assets());
    world.loadNow(scene);
    desktop::SdlInput input;
    // A full-screen ad holds the game's input, as on the phone.
    mobileads::AdInputGate gate(world, input);
    world.setInputBackend(&gate);
    return runFrames(world, {window, input, renderer}, options);
  } catch (const engine::FileError& e) {
    std::cerr << kProgram << ": " << e.what() << std::endl;
    return 2;
  } catch (const render::RenderError& e) {
    std::cerr << kProgram << ": " << e.what() << std::endl;
    return 3;
  }
}

}  // namespace

// ---------------------------------------------------------------- main

int main(int argc, char** argv) {
  Options options;
  if (const std::string problem = parseOptions(argc, argv, options); !problem.empty()) {
    return usage(problem);
  }
  std::unique_ptr<store::SqliteStore> store;
  try {
    std::string notice;
    store = store::SqliteStore::open(options.store ? *options.store : store::defaultStorePath(),
                                     &notice);
    if (!notice.empty()) std::cout << kProgram << ": " << notice << std::endl;
  } catch (const store::StoreError& e) {
    std::cerr << kProgram << ": " << e.what() << std::endl;
    return 2;
  }

  SDL_SetMainReady();
  // The mouse is a finger already (SdlInput); touches must not move a second, made-up mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    std::cerr << kProgram << ": cannot start SDL: " << SDL_GetError() << std::endl;
    return 3;
  }
  int status = 1;
  try {
    status = play(options, *store);
  } catch (const std::exception& e) {
    std::cerr << kProgram << ": " << e.what() << std::endl;
  }
  status = app::flushAtExit(*store, status, kProgram, std::cerr);
  SDL_Quit();
  return status;
}
