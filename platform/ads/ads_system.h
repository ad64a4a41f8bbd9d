// Joins the simulated ads to the world's frame: between frames it hands over the network's
// outcomes and events, and at the end of each GUI pass it draws the placeholders over the game:
// the banner strip at its position and size, and the full-screen interstitial or video with its
// countdown and close control. AdInputGate holds the game's input while a full-screen ad is up
// and gives the close control its presses.
#pragma once

#include "platform/ads/ad_types.h"
#include "platform/engine/world.h"
#include "platform/gui/rect.h"
#include "platform/input/input_state.h"

namespace mobileads {

class SimulatedAds;

class AdsSystem : public engine::System {
 public:
  AdsSystem(engine::World& world, SimulatedAds& ads) : m_world(world), m_ads(ads) {}
  void betweenFrames() override;
  void lateGui() override;

 private:
  engine::World& m_world;
  SimulatedAds& m_ads;
};

// Where the close control of a full-screen ad sits on a screen of `screen` pixels.
gui::Rect closeControlRect(glm::vec2 screen);
// Where a banner of `size` (density-independent pixels) at `position` sits.
gui::Rect bannerRect(glm::vec2 screen, const AdSize& size, AdPosition position);

// Wraps the input backend of a world. While a full-screen ad covers the screen the game gets
// no input at all; a tap or click released on the close control, or the back key once it is
// shown, closes the ad.
class AdInputGate : public input::InputBackend {
 public:
  AdInputGate(engine::World& world, input::InputBackend& inner) : m_world(world), m_inner(inner) {}
  void sample(input::InputState& state) override;

 private:
  engine::World& m_world;
  input::InputBackend& m_inner;
};

}  // namespace mobileads
