/*
 * Animates the splash in two phases told apart by isFade, with timing as the clock of whichever
 * phase is running. onAwake sets the starting colour and phase, onUpdate moves the tint and ends
 * each phase, and the end of the second requests the next scene. Without a picture the phases
 * still run, so the game still moves on.
 */
#include "menus/splash_screen.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

namespace menus {

namespace {

// `from` moved toward `to` by `t` of the way; t above 1 overshoots, as a long frame would.
engine::Color lerp(const engine::Color& from, const engine::Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace

void SplashScreen::describe(engine::Binding<SplashScreen>& b) {
  using C = SplashScreen;
  b.name("SplashScreen")
      .field("mat", &C::mat)
      .field("FadedColor", &C::FadedColor)
      .field("NormalColor", &C::NormalColor)
      .field("SplashTimeOut", &C::SplashTimeOut)
      .field("timing", &C::timing)
      .field("isFade", &C::isFade)
      .op("LoadNextLevel", &C::LoadNextLevel);
}

void SplashScreen::onAwake() {
  if (!mat) {
    world()->log().write(gameObject().path() + ": SplashScreen has no picture (mat) to fade");
  } else {
    mat->color = NormalColor;
  }
  isFade = true;
}

void SplashScreen::onUpdate() {
  const float dt = world()->deltaTime();
  if (isFade) {
    timing += dt;
    if (timing >= static_cast<float>(SplashTimeOut)) {
      isFade = false;
      timing = 0.0f;
    }
    // Starts from the present colour, so each frame covers a share of what is left and the fade
    // slows near its target: a 0.02 s frame moves 4% of the remaining way.
    if (mat) mat->color = lerp(mat->color, FadedColor, 2.0f * dt);
    return;
  }
  if (mat) mat->color = lerp(mat->color, NormalColor, 3.0f * dt);
  timing += dt;
  if (timing > kReturnSeconds) LoadNextLevel();
}

void SplashScreen::LoadNextLevel() {
  world()->requestLoad(world()->buildIndex() + 1);
}

}  // namespace menus
