// A level or menu scene on the game's real assets, driven as a phone drives it: SDL finger and
// app events pushed into SDL's queue, read back each frame and handed to the desktop's input and
// the app's lifecycle, at a fixed 1/60 s frame on a phone-sized screen. The save is in memory and
// counts its flushes.
#pragma once

#include "app/app_lifecycle.h"
#include "platform/desktop/sdl_input.h"
#include "platform/engine/world.h"
#include "platform/gui/rect.h"
#include "tests/store/memory_backed_store.h"

#include <SDL2/SDL.h>
#include <memory>
#include <string>

namespace phone_tests {

class CountingStore final : public store_test::MemoryBackedStore {
 public:
  void flush() override { ++flushes; }
  int flushes = 0;
};

class PhoneWorld {
 public:
  // Loads `scene` as a level button would (a minute for two kills) on a width x height screen.
  PhoneWorld(const std::string& scene, int width, int height, int timeLimit = 60);
  ~PhoneWorld();
  PhoneWorld(const PhoneWorld&) = delete;
  PhoneWorld& operator=(const PhoneWorld&) = delete;

  void push(const SDL_Event& event);
  void pushWindowEvent(Uint8 windowEvent);
  void pushAppEvent(Uint32 type);
  // A finger event at screen pixels.
  void finger(Uint32 type, SDL_FingerID id, glm::vec2 at, glm::vec2 moved = glm::vec2(0.0f));
  // Reads SDL's queue into the input and the lifecycle, then runs a frame unless the app is away.
  void frames(int n);
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // One finger down on `at`, and up a frame later.
  void tap(glm::vec2 at, SDL_FingerID id = 1);
  // Where a shown button or screen picture is, and its centre.
  gui::Rect screenRectOf(const std::string& path) const;
  glm::vec2 centreOf(const std::string& path) const;
  engine::GameObject& object(const std::string& path) const;

  CountingStore store;
  desktop::SdlInput input;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<app::AppLifecycle> lifecycle;
  glm::vec2 screen;
};

}  // namespace phone_tests
