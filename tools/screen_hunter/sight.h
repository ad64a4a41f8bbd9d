// What the screen-only hunter sees: the animals the rendered camera shows. An animal counts as
// seen when the middle of its body (or, over a rise, the top of its back) projects inside the
// view, through the scope's glass when the scope is up, a ray from the camera reaches it before
// anything else, it is not lost in the fog, and it is at least a few pixels tall on the screen.
// Nothing is seen while the close-up of a kill fills the screen. The hunter is told what it would
// make out as a person: where the animal is, how big it looks and whether it lies dead; it is
// never told of an animal out of its sight.
#pragma once

#include "platform/engine/world.h"

#include <vector>

namespace hunter {

struct Seen {
  const engine::GameObject* animal = nullptr;
  engine::Vec3 point{0.0f};  // where the ray reached it, world metres
  float x = 0.0f, y = 0.0f;  // that point on the screen, pixels, y down
  float height = 0.0f;       // the body's height on the screen, pixels
  float distance = 0.0f;     // metres from the camera
  bool dead = false;
};

struct SightRules {
  float minHeight = 4.0f;      // pixels: smaller animals are not made out
  float minFogClarity = 0.3f;  // of the animal's own colour left through the fog
};

// What the view shows at a screen of `width` x `height` pixels, nearest the crosshair first.
// `player` is the shooter's rig, whose own colliders never hide anything.
std::vector<Seen> whatIsSeen(engine::World& world, const engine::GameObject& player, int width,
                             int height, const SightRules& rules = {});

// Whether the player's own view is on the screen (not a kill's close-up).
bool ownViewShown(const engine::World& world, const engine::GameObject& player);

// Where a world point shows on the screen through the player's view camera, in pixels (y down);
// false when it lies behind the camera.
bool projectToScreen(engine::World& world, const engine::GameObject& player, int width, int height,
                     engine::Vec3 point, float& x, float& y);

}  // namespace hunter
