/*
 * Draws the simulated ads over the game and keeps input from the game while one fills the screen.
 * SimulatedAds holds the state both sides share: AdInputGate reads it to decide whether input
 * passes, lateGui to decide what to draw. closeControlRect serves the drawing and the hit test
 * alike, so the control reacts where it is seen.
 */
#include "platform/ads/ads_system.h"

#include "platform/ads/simulated_ads.h"
#include "platform/gui/context.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mobileads {

namespace {

// The placeholders' own art: the game's dusk picture on a dark plate.
constexpr const char* kPlate = "textures/ui/panel.png";
constexpr const char* kPicture = "textures/ui/splash.png";

// Density-independent pixels per screen pixel on a phone-sized screen of this height.
constexpr float kReferenceHeight = 360.0f;

gui::Style textStyle(int size, gui::Anchor anchor, gui::Color color = {}) {
  gui::Style s;
  s.name = "ad";
  s.fontSize = size;
  s.alignment = anchor;
  s.normal.textColor = color;
  return s;
}

// Rounded up, so 4.2 seconds left reads "5" and "0" appears only when no time is left; negative
// time counts as 0.
std::string wholeSecondsLeft(double seconds) {
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds))));
}

void drawFullScreen(const SimulatedAds& ads, gui::Context& gui, glm::vec2 screen) {
  const float w = screen.x, h = screen.y;
  const int big = static_cast<int>(h / 14.0f);
  const int small = static_cast<int>(h / 28.0f);
  gui.setColor({0.05f, 0.06f, 0.07f, 1.0f});
  gui.drawTexture({0, 0, w, h}, {kPlate});
  // The tint stays set for later draws, so it goes back to the default before the picture, which
  // would otherwise take the plate's dark colour.
  gui.setColor({});
  gui.drawTexture({w * 0.1f, h * 0.16f, w * 0.8f, h * 0.62f}, {kPicture},
                  gui::ScaleMode::ScaleToFit);

  const NetworkSettings& s = ads.settings();
  const double shown = ads.fullScreenSeconds();
  std::string title, line;
  switch (ads.fullScreen()) {
    case FullScreen::Interstitial:
      title = "Advertisement";
      line = "Sniper Hunt: the hunt goes on";
      break;
    case FullScreen::RewardedVideo:
      title = "Rewarded video";
      line = shown < s.videoSeconds ? "Reward in " + wholeSecondsLeft(s.videoSeconds - shown) + " s"
                                    : "Reward earned";
      break;
    case FullScreen::DefaultVideo:
      title = ads.videoAdsTestMode() ? "Video ad (test mode)" : "Video ad";
      line = shown < s.videoSeconds
                 ? "Video ends in " + wholeSecondsLeft(s.videoSeconds - shown) + " s"
                 : "Thanks for watching";
      break;
    // The plate and picture are already painted at this point, so the caller has to keep None out,
    // as lateGui does.
    case FullScreen::None:
      return;
  }
  const gui::Color cream{0.95f, 0.9f, 0.78f, 1.0f};
  gui.label({0, h * 0.03f, w, h * 0.1f}, title, textStyle(big, gui::Anchor::MiddleCenter, cream));
  gui.label({0, h * 0.8f, w, h * 0.1f}, line, textStyle(small, gui::Anchor::MiddleCenter, cream));
  if (ads.closable()) {
    const gui::Rect c = closeControlRect(screen);
    gui.setColor({0.85f, 0.85f, 0.85f, 1.0f});
    gui.drawTexture(c, {kPlate});
    gui.setColor({});
    gui.label(c, "X", textStyle(static_cast<int>(c.height * 0.6f), gui::Anchor::MiddleCenter));
  }
}

void drawBanner(const BannerView& banner, gui::Context& gui, glm::vec2 screen) {
  const gui::Rect r = bannerRect(screen, banner.size(), banner.position());
  gui.setColor({0.12f, 0.2f, 0.12f, 0.95f});
  gui.drawTexture(r, {kPlate});
  gui.setColor({});
  gui.label(r, "Sniper Hunt  |  Ad",
            textStyle(static_cast<int>(r.height * 0.45f), gui::Anchor::MiddleCenter,
                      {0.95f, 0.9f, 0.78f, 1.0f}));
}

// Only the release counts: a press begun elsewhere and let go inside r is a hit, and a touch
// counts in its Ended phase alone.
bool releasedInside(const input::InputState& in, const gui::Rect& r) {
  if (in.mouseButtonUp(0) && gui::hitTest(r, in.pointerPosition())) return true;
  for (const input::Touch& t : in.touches()) {
    if (t.phase == input::TouchPhase::Ended && gui::hitTest(r, t.position)) return true;
  }
  return false;
}

}  // namespace

// On a 1280 by 720 screen the side is 64.8 pixels, and the gaps to the top and right edges are
// both 0.4 of it, about 26.
gui::Rect closeControlRect(glm::vec2 screen) {
  const float side = screen.y * 0.09f;
  return {screen.x - side * 1.4f, side * 0.4f, side, side};
}

// At 1280 by 720 the scale is 2, so a 320 by 50 banner becomes 640 by 100 and Bottom puts it at x
// 320, y 620. Sizes are capped at the screen's, and x starts centred, so Top, Bottom and Center
// leave it alone.
gui::Rect bannerRect(glm::vec2 screen, const AdSize& size, AdPosition position) {
  const float scale = screen.y / kReferenceHeight;
  const float w = size.fullWidth ? screen.x : std::min(screen.x, size.width * scale);
  const float h = std::min(screen.y, size.height * scale);
  float x = (screen.x - w) / 2.0f, y = 0.0f;
  switch (position) {
    case AdPosition::Top:
      break;
    case AdPosition::Bottom:
      y = screen.y - h;
      break;
    case AdPosition::TopLeft:
      x = 0;
      break;
    case AdPosition::TopRight:
      x = screen.x - w;
      break;
    case AdPosition::BottomLeft:
      x = 0;
      y = screen.y - h;
      break;
    case AdPosition::BottomRight:
      x = screen.x - w;
      y = screen.y - h;
      break;
    case AdPosition::Center:
      y = (screen.y - h) / 2.0f;
      break;
  }
  return {x, y, w, h};
}

void AdsSystem::betweenFrames() {
  m_ads.betweenFrames();
}

void AdsSystem::lateGui() {
  gui::Context& gui = m_world.gui();
  const glm::mat4 saved = gui.matrix();
  const gui::Color tint = gui.color();
  // With the identity matrix the rectangles are plain screen pixels, as in the hit test.
  gui.setMatrix(glm::mat4(1.0f));
  const glm::vec2 screen = m_world.app().screenSize();
  // The banner goes first so that a full-screen ad covers it.
  if (auto banner = m_ads.bannerOnScreen()) drawBanner(*banner, gui, screen);
  if (m_ads.fullScreen() != FullScreen::None) drawFullScreen(m_ads, gui, screen);
  gui.setMatrix(saved);
  gui.setColor(tint);
}

void AdInputGate::sample(input::InputState& state) {
  m_inner.sample(state);
  SimulatedAds& ads = SimulatedAds::of(m_world);
  if (ads.fullScreen() == FullScreen::None) return;
  if (releasedInside(state, closeControlRect(m_world.app().screenSize())) ||
      state.keyUp("Escape")) {
    ads.close();
  }
  // This also runs in the frame that closes the ad, so the closing tap or key doesn't reach the
  // game.
  state = input::InputState{};
}

}  // namespace mobileads
