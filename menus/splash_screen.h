// The splash: the studio's picture fades toward `FadedColor` for `SplashTimeOut` seconds, drifts
// back toward `NormalColor` for 1.5 s, then the scene after the splash in build order is loaded.
// `mat` is the picture whose colour is animated; it keeps its texture, only the tint moves.
// Times are scaled game time, so a paused clock holds the splash.
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component_of.h"
#include "platform/ui/canvas.h"

#include <cstdint>

namespace menus {

class SplashScreen : public engine::ComponentOf<SplashScreen> {
 public:
  static void describe(engine::Binding<SplashScreen>& b);

  void onAwake() override;
  void onUpdate() override;

  // Loads the scene at the next build position at once.
  void LoadNextLevel();

  engine::Ref<ui::Panel> mat;
  engine::Color FadedColor{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
  int32_t SplashTimeOut = 6;  // seconds of fading
  float timing = 0.0f;        // seconds in the current phase
  bool isFade = false;        // fading toward FadedColor; false: returning to NormalColor

 private:
  // How long the picture returns toward NormalColor before the next scene; the comparison is
  // strict, so at exactly this many seconds the splash is still up.
  static constexpr float kReturnSeconds = 1.5f;
};

}  // namespace menus
