// The drawings of campaign_art.h. Sections: helpers, markers, cards and popups, buttons.
#include "tools/make_textures/campaign_art.h"

#include "tools/make_textures/digits.h"
#include "tools/make_textures/palette.h"
#include "tools/make_textures/ui_art.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/geometric.hpp>
#include <vector>

namespace ui_art {

namespace {

const Rgba kOlive = hex(0x1a2317, 0.94f);
const Rgba kGreen = hex(0x3f7a34);
const Rgba kRed = hex(0xc8342a);

// ---------------------------------------------------------------- helpers

// Lighter under the pointer, darker when held.
float stateShade(ButtonState state) {
  // The result is a brightness factor that callers multiply into their own gradients. Normal
  // leaves the switch and yields 1, which keeps those gradients unchanged.
  switch (state) {
    case ButtonState::Hover:
      return 1.25f;
    case ButtonState::Active:
      return 0.75f;
    case ButtonState::Normal:
      break;
  }
  return 1.0f;
}

// A plate with a top-down sheen, a cream rim and a dark outline, filling the raster.
void buttonPlate(Raster& r, Rgba colour, ButtonState state, float corner) {
  // Half the size serves both as the centre and as the half extents of a box over the whole
  // raster, so `c - 3.0f` means a margin of 3 units on each side.
  const glm::vec2 size = r.designSize();
  const glm::vec2 c = size * 0.5f;
  // Only the body and its two outlines move when held. The shadow stays where it is, so less of it
  // shows below the plate, and the callers draw their icons about the unshifted centre.
  const float sunk = state == ButtonState::Active ? 1.5f : 0.0f;
  const Shape body = box(c + glm::vec2(0.0f, sunk), c - 3.0f, corner);
  r.paint(box(c + glm::vec2(0.0f, 2.0f), c - 1.0f, corner + 2.0f), withAlpha(kInk, 0.45f));
  const float s = stateShade(state);
  // The sheen falls from 1.15 at the raster's top to 0.80 at its bottom, times the state factor: a
  // hovered plate runs from about 1.44 to 1.0, a held one from about 0.86 to 0.6.
  r.paint(body, [&](glm::vec2 p) { return shade(colour, s * (1.15f - 0.35f * p.y / size.y)); });
  // The rim lies 4 units inside the body, so its corner radius shrinks by 4 too; the floor keeps a
  // corner below 4 from going negative.
  r.paint(outline(box(c + glm::vec2(0.0f, sunk), c - 7.0f, std::max(corner - 4.0f, 0.0f)), 0.8f),
          withAlpha(kCream, 0.45f));
  r.paint(outline(body, 1.0f), withAlpha(kInk, 0.9f));
}

void coin(Raster& r, glm::vec2 c, float radius) {
  // Every measure is a fraction of the radius, so the same coin works from 10 to 26 units. The
  // brighter disc is shifted up and left over the darker one, which leaves a shaded crescent at
  // the lower right.
  r.paint(circle(c, radius), shade(kGold, 0.8f));
  r.paint(circle(c - glm::vec2(radius * 0.08f), radius * 0.78f), kGold);
  r.paint(outline(circle(c, radius * 0.55f), radius * 0.07f), shade(kGold, 0.7f));
  r.paint(outline(circle(c, radius), radius * 0.06f), withAlpha(kInk, 0.8f));
}

// A plate of the description's right column, where a value is written.
void valuePlate(Raster& r, glm::vec2 topLeft, glm::vec2 size) {
  // Callers give the top left corner and full size; a box wants its centre and half extents.
  const Shape body = box(topLeft + size * 0.5f, size * 0.5f, 8.0f);
  r.paint(body, hex(0x0b0f0a, 0.75f));
  r.paint(outline(body, 0.8f), withAlpha(kGold, 0.7f));
}

}  // namespace

// ---------------------------------------------------------------- markers

void drawLevelMarker(Raster& r, int level, ButtonState state) {
  const glm::vec2 size = r.designSize();
  const float s = stateShade(state);
  const float sunk = state == ButtonState::Active ? 2.0f : 0.0f;
  // A held marker lowers the head by 2 units, while the pin's tip is measured from the raster's
  // bottom and stays put, so the marker keeps pointing at the same spot.
  const glm::vec2 head{size.x * 0.5f, size.y * 0.38f + sunk};
  const float radius = size.x * 0.45f;
  // The triangle's upper corners lie 0.62 and 0.72 of the radius from the head's centre, about
  // 0.95 of it in a straight line. They are thus inside the circle, and the union has no gap or
  // step where the point begins.
  const Shape pin =
      unite(circle(head, radius), polygon({{head.x - radius * 0.62f, head.y + radius * 0.72f},
                                           {head.x + radius * 0.62f, head.y + radius * 0.72f},
                                           {head.x, size.y - 3.0f}}));
  r.paint(circle({size.x * 0.5f, size.y - 4.0f}, 7.0f), withAlpha(kInk, 0.45f));
  r.paint(pin, shade(hex(0x2c3a26), s));
  r.paint(outline(pin, 1.6f), withAlpha(kInk, 0.9f));
  // The gradient is measured over the full head radius, but this disc covers only 0.8 of it, so at
  // rest it runs from 1.155 at its top to 0.795 at its bottom.
  r.paint(circle(head, radius * 0.8f), [&](glm::vec2 p) {
    return shade(kGold, s * (1.2f - 0.45f * (p.y - head.y + radius) / (2.0f * radius)));
  });
  r.paint(outline(circle(head, radius * 0.8f), 1.2f), withAlpha(kInk, 0.7f));
  r.paint(outline(circle(head, radius * 0.66f), 0.8f), withAlpha(kCream, 0.6f));
  // Two digits need more room inside the ring, so from level 10 on each one is narrower and lower.
  const glm::vec2 digitSize = level >= 10 ? glm::vec2(9.0f, 20.0f) : glm::vec2(12.0f, 24.0f);
  drawNumber(r, level, head, digitSize, 2.6f, kInk);
}

// ---------------------------------------------------------------- cards and popups

void drawDescriptionCard(Raster& r) {
  // The panel goes first, since everything after it is painted on top.
  drawPanel(r, 150.0f);
  const glm::vec2 size = r.designSize();
  // The mission lines' plate, under the level's headline.
  valuePlate(r, {60.0f, 300.0f}, {700.0f, 190.0f});
  // The right column: kills, reward and time, each with its icon at the left.
  const float x = size.x - 175.0f;
  // Each icon below is centred 17 units under its plate's top, half the plate's height: 206 gives
  // 223, 239 gives 256 and 274 gives 291. Move a row and its icon together.
  for (float y : {206.0f, 239.0f, 274.0f}) valuePlate(r, {x, y}, {168.0f, 34.0f});
  const glm::vec2 kills{x + 18.0f, 223.0f};
  r.paint(outline(circle(kills, 10.0f), 1.6f), kCream);
  r.paint(segment(kills - glm::vec2(14, 0), kills + glm::vec2(14, 0), 1.0f), kCream);
  r.paint(segment(kills - glm::vec2(0, 14), kills + glm::vec2(0, 14), 1.0f), kCream);
  coin(r, {x + 18.0f, 256.0f}, 10.0f);
  // The long hand points up and the short one right, so the clock reads three o'clock.
  const glm::vec2 clock{x + 18.0f, 291.0f};
  r.paint(outline(circle(clock, 10.0f), 1.6f), kCream);
  r.paint(segment(clock, clock + glm::vec2(0, -7), 1.2f), kCream);
  r.paint(segment(clock, clock + glm::vec2(5, 0), 1.2f), kCream);
}

void drawCashPopup(Raster& r) {
  drawPanel(r, 70.0f);
  const glm::vec2 size = r.designSize();
  // An empty purse at the right, its mouth open, one last coin beside it.
  const glm::vec2 c{size.x - 210.0f, size.y * 0.55f};
  // The neck reaches 40 units down into the round bag. Joining the two before outlining makes the
  // rim follow the whole purse, with no line across it where they meet.
  const Shape purse =
      unite(circle(c + glm::vec2(0, 30), 90.0f), box(c - glm::vec2(0, 50), {55.0f, 30.0f}, 14.0f));
  r.paint(purse, hex(0x6b4a2b));
  r.paint(outline(purse, 2.0f), withAlpha(kInk, 0.9f));
  // Subtracting one offset and adding the other puts both ends 22 units above `c`, so the clasp is
  // level.
  r.paint(segment(c - glm::vec2(60, 22), c + glm::vec2(60, -22), 5.0f), kGold);
  r.paint(box(c - glm::vec2(0, 84), {40.0f, 10.0f}, 5.0f), shade(hex(0x6b4a2b), 0.7f));
  coin(r, c + glm::vec2(130, 100), 26.0f);
}

void drawUnlockPopup(Raster& r) {
  drawPanel(r, 60.0f);
  const glm::vec2 size = r.designSize();
  // An open padlock at the bottom, clear of the popup's last line.
  const glm::vec2 c{size.x * 0.5f, size.y - 40.0f};
  // The shackle is shifted 12 units to the right so that the lock looks open. It comes before the
  // body, which then hides its lowest part.
  r.paint(outline(box(c + glm::vec2(12, -24), {12.0f, 15.0f}, 12.0f), 3.0f), kCream);
  const Shape body = box(c, {22.0f, 15.0f}, 4.0f);
  r.paint(body, kGold);
  r.paint(outline(body, 1.2f), withAlpha(kInk, 0.8f));
  r.paint(circle(c - glm::vec2(0, 2), 4.0f), kInk);
  r.paint(segment(c, c + glm::vec2(0, 8), 1.6f), kInk);
}

void drawUnlockBanner(Raster& r) {
  const glm::vec2 size = r.designSize();
  const float mid = size.y * 0.5f;
  // A ribbon with folded, notched ends.
  for (float side : {-1.0f, 1.0f}) {
    // Multiplying by `side` mirrors the notch: at 300 units wide, the outer edges at 2 and 298 get
    // their notch points at 14 and 286, both towards the middle.
    const float x0 = side < 0 ? 2.0f : size.x - 2.0f;
    const float x1 = side < 0 ? 44.0f : size.x - 44.0f;
    r.paint(polygon({{x0, 8.0f},
                     {x1, 8.0f},
                     {x1, size.y - 2.0f},
                     {x0, size.y - 2.0f},
                     {x0 - side * 12.0f, mid + 3.0f}}),
            shade(kGold, 0.6f));
  }
  // The band covers the inner 14 units of each tail, from 30 to 44 on the left, and ends 4 units
  // above their lower edge, so the tails seem to hang behind it. It must therefore be painted
  // after them.
  const Shape band = box({size.x * 0.5f, mid - 2.0f}, {size.x * 0.5f - 30.0f, mid - 4.0f}, 3.0f);
  r.paint(band, [&](glm::vec2 p) { return shade(kGold, 1.15f - 0.4f * p.y / size.y); });
  r.paint(outline(band, 0.9f), withAlpha(kInk, 0.8f));
  for (float x : {size.x * 0.5f - 60.0f, size.x * 0.5f, size.x * 0.5f + 60.0f}) {
    r.paint(regularPolygon({x, mid - 2.0f}, 7.0f, 5), kCream);
  }
}

void drawCampaignCashPlate(Raster& r) {
  buttonPlate(r, hex(0x161d14, 0.85f), ButtonState::Normal, 12.0f);
  coin(r, {20.0f, r.designSize().y * 0.5f}, 11.0f);
}

// ---------------------------------------------------------------- buttons

void drawBackButton(Raster& r, ButtonState state) {
  buttonPlate(r, kOlive, state, 16.0f);
  const glm::vec2 c = r.designSize() * 0.5f;
  const float s = stateShade(state);
  // The cap lets the arrow darken when held but not brighten under the pointer: 1.25 becomes 1,
  // while 0.75 passes through.
  r.paint(polygon({{c.x - 26.0f, c.y}, {c.x - 4.0f, c.y - 20.0f}, {c.x - 4.0f, c.y + 20.0f}}),
          shade(kCream, std::min(s, 1.0f)));
  // The shaft begins 6 units inside the arrowhead, where the head is already taller than the
  // shaft, so no gap shows between them.
  r.paint(box({c.x + 8.0f, c.y}, {18.0f, 7.0f}, 2.0f), shade(kCream, std::min(s, 1.0f)));
}

void drawCloseButton(Raster& r, ButtonState state) {
  const glm::vec2 c = r.designSize() * 0.5f;
  const float s = stateShade(state);
  // The smaller half size keeps the disc inside a raster that isn't square: 74 × 78 gives 37 - 4 =
  // 33, and the shadow still fits below.
  const float radius = std::min(c.x, c.y) - 4.0f;
  r.paint(circle(c + glm::vec2(0, 2), radius + 1.0f), withAlpha(kInk, 0.45f));
  // The state changes only this shading, from 1.2 at the top to 0.8 at the bottom before the
  // factor. Unlike the plates, the disc doesn't sink when held.
  r.paint(circle(c, radius), [&](glm::vec2 p) {
    return shade(kRed, s * (1.2f - 0.4f * (p.y - c.y + radius) / (2.0f * radius)));
  });
  r.paint(outline(circle(c, radius - 5.0f), 0.8f), withAlpha(kCream, 0.5f));
  r.paint(outline(circle(c, radius), 1.2f), withAlpha(kInk, 0.9f));
  const float arm = radius * 0.42f;
  r.paint(segment(c - glm::vec2(arm), c + glm::vec2(arm), 4.0f), kCream);
  r.paint(segment(c + glm::vec2(-arm, arm), c + glm::vec2(arm, -arm), 4.0f), kCream);
}

void drawPlayButton(Raster& r, ButtonState state) {
  buttonPlate(r, kGreen, state, 18.0f);
  const glm::vec2 c = r.designSize() * 0.5f;
  // A sight ring around a play triangle.
  r.paint(outline(circle(c, 24.0f), 2.0f), withAlpha(kCream, 0.8f));
  for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
    r.paint(segment(c + d * 20.0f, c + d * 30.0f, 1.6f), withAlpha(kCream, 0.8f));
  }
  // The triangle reaches 9 units left but 15 right, which puts its centre of area within a unit of
  // the ring's centre.
  r.paint(polygon({{c.x - 9.0f, c.y - 14.0f}, {c.x + 15.0f, c.y}, {c.x - 9.0f, c.y + 14.0f}}),
          kCream);
  for (float side : {-1.0f, 1.0f}) {
    r.paint(regularPolygon({c.x + side * 75.0f, c.y}, 6.0f, 4), kGold);
  }
}

void drawBuyButton(Raster& r, ButtonState state) {
  // The plate is a darkened gold, so that the coin, whose face is the full gold, stands out from
  // it.
  buttonPlate(r, shade(kGold, 0.55f), state, 18.0f);
  coin(r, {42.0f, r.designSize().y * 0.5f}, 20.0f);
}

}  // namespace ui_art
