/*
 * Builds a game world at a chosen screen size and drives it through SDL's event queue instead of
 * calling the game directly. The push and finger helpers only queue events; the game sees them
 * when frames() empties the queue into the lifecycle and the input, then steps the world. tap()
 * runs that whole path twice, once for the press and once for the release. Path lookups throw on a
 * wrong name or kind of object, so a test stops there and not on a null pointer.
 */
#include "tests/phones/phone_world.h"

#include "app/game_components.h"
#include "level/play_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/ui_button.h"

#include <stdexcept>

namespace phone_tests {

PhoneWorld::PhoneWorld(const std::string& scene, int width, int height, int timeLimit)
    : screen(width, height) {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("SDL events: ") + SDL_GetError());
  }
  // The queue belongs to the whole process, so events left by an earlier world are dropped before
  // this one reads any.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  app::registerGameComponents();
  engine::WorldSettings settings;
  settings.screenSize = screen;
  world = std::make_unique<engine::World>(settings, store);
  world->loadBuildList();
  world->setInputBackend(&input);
  input.setViewport({width, height}, {width, height});
  lifecycle = std::make_unique<app::AppLifecycle>(*world);
  // Set before loadNow, so the scene's own start-up can already read both values.
  level::playState(*world).time_Limit = timeLimit;
  level::playState(*world).totalanimals = 2;
  world->loadNow(scene);
  frames(1);
}

PhoneWorld::~PhoneWorld() {
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void PhoneWorld::push(const SDL_Event& event) {
  SDL_Event copy = event;
  if (SDL_PushEvent(&copy) < 0) throw std::runtime_error(std::string("push: ") + SDL_GetError());
}

void PhoneWorld::pushWindowEvent(Uint8 windowEvent) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = windowEvent;
  push(e);
}

void PhoneWorld::pushAppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  push(e);
}

// SDL carries finger positions and moves as fractions of the window: x = 1200 on a 2400 px wide
// screen goes out as 0.5.
void PhoneWorld::finger(Uint32 type, SDL_FingerID id, glm::vec2 at, glm::vec2 moved) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = at.x / screen.x;
  e.tfinger.y = at.y / screen.y;
  e.tfinger.dx = moved.x / screen.x;
  e.tfinger.dy = moved.y / screen.y;
  e.tfinger.pressure = 1.0f;
  push(e);
}

void PhoneWorld::frames(int n) {
  for (int i = 0; i < n; ++i) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      lifecycle->handleEvent(event);
      input.handleEvent(event);
    }
    // Events are read even while the app is away; otherwise the one that brings it back would
    // never be handled.
    if (!lifecycle->away()) world->step();
  }
}

// The frame between press and release lets the world step once with the finger held.
void PhoneWorld::tap(glm::vec2 at, SDL_FingerID id) {
  finger(SDL_FINGERDOWN, id, at);
  frames(1);
  finger(SDL_FINGERUP, id, at);
  frames(1);
}

gui::Rect PhoneWorld::screenRectOf(const std::string& path) const {
  const engine::GameObject& o = object(path);
  if (const auto* b = o.getComponent<ui::Button>()) return ui::screenRectOf(o, b->rect);
  if (const auto* p = o.getComponent<ui::ScreenPicture>()) return p->screenRect();
  throw std::runtime_error(path + " is neither a button nor a screen picture");
}

glm::vec2 PhoneWorld::centreOf(const std::string& path) const {
  const gui::Rect r = screenRectOf(path);
  return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

engine::GameObject& PhoneWorld::object(const std::string& path) const {
  engine::GameObject* o = world->find(path);
  if (!o) throw std::runtime_error("no object at " + path + " in " + world->sceneName());
  return *o;
}

}  // namespace phone_tests
