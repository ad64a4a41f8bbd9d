#include "tools/make_textures/gun_art.h"

#include "tools/make_textures/palette.h"

#include <array>
#include <stdexcept>
#include <string>

namespace ui_art {

namespace {

const Rgba kSteel = hex(0x39414a);
const Rgba kSteelLight = hex(0x6c7782);
const Rgba kWood = hex(0x7a4f2a);
const Rgba kPolymer = hex(0x2b2f2a);

// One rifle's proportions, in design pixels of the 240 × 90 picture (x from the butt).
struct Rifle {
  float muzzle;       // where the barrel ends
  float scopeLength;  // the scope's tube
  float scopeRadius;  // its objective bell
  float magazine;     // depth of the magazine below the receiver; 0 for none
  bool woodStock;     // a wooden stock, or a polymer one with a thumbhole
  bool bipod;
};

constexpr std::array<Rifle, 7> kRifles{{
    {196, 62, 7, 0, true, false},    // M24
    {206, 54, 7, 16, true, false},   // Dragunov
    {214, 70, 9, 10, false, false},  // Magnum
    {208, 64, 8, 20, false, false},  // Scar35 mod
    {218, 76, 9, 12, false, true},   // ScoutSSG
    {226, 80, 10, 16, false, true},  // Badger
    {232, 88, 11, 22, false, true},  // AR 25
}};

void drawRifle(Raster& r, const Rifle& g) {
  const float axis = 44.0f;  // the bore's height
  const Rgba stock = g.woodStock ? kWood : kPolymer;
  // Shadow under the whole gun, so it reads on any backdrop.
  r.paint(box({120, 78}, {100, 3}, 3), withAlpha(kInk, 0.35f));
  // Stock: butt, comb and grip in one outline.
  Shape butt = polygon({{8, 38},
                        {70, 40},
                        {92, 46},
                        {92, 54},
                        {78, 56},
                        {72, 70},
                        {62, 70},
                        {60, 56},
                        {20, 60},
                        {8, 66}});
  if (!g.woodStock) butt = subtract(butt, box({44, 50}, {14, 4}, 4));
  r.paint(butt, stock);
  r.paint(segment({10, 40}, {68, 42}, 1.2f), shade(stock, 1.5f));
  r.paint(box({10, 52}, {3, 14}, 2), kInk);
  // Receiver and fore-end.
  r.paint(box({112, axis}, {26, 6}, 2), kSteel);
  r.paint(box({152, axis + 3}, {18, 5}, 2), stock);
  // Barrel with its muzzle brake.
  r.paint(segment({136, axis - 1}, {g.muzzle - 6, axis - 1}, 2.2f), kSteel);
  r.paint(box({g.muzzle - 4, axis - 1}, {5, 3.5f}, 1), kSteelLight);
  // Bolt handle and trigger guard.
  r.paint(segment({118, axis + 4}, {124, axis + 12}, 1.6f), kSteelLight);
  r.paint(circle({124, axis + 13}, 2.4f), kSteelLight);
  r.paint(outline(box({98, axis + 12}, {6, 4}, 3), 1.0f), kSteel);
  if (g.magazine > 0) {
    r.paint(polygon({{104, axis + 5},
                     {118, axis + 5},
                     {120, axis + 5 + g.magazine},
                     {106, axis + 5 + g.magazine}}),
            kSteel);
  }
  // Scope: rings, tube, the eyepiece and objective bells, a glint on the lens.
  const float scopeY = axis - 15;
  const float front = 112 + g.scopeLength * 0.5f;
  const float back = 112 - g.scopeLength * 0.5f;
  r.paint(box({100, axis - 8}, {2.5f, 5}), kSteel);
  r.paint(box({124, axis - 8}, {2.5f, 5}), kSteel);
  r.paint(segment({back, scopeY}, {front, scopeY}, 4.0f), kPolymer);
  r.paint(segment({back, scopeY - 2.2f}, {front, scopeY - 2.2f}, 0.9f), kSteelLight);
  r.paint(polygon({{front, scopeY - 4},
                   {front + 10, scopeY - g.scopeRadius},
                   {front + 12, scopeY - g.scopeRadius},
                   {front + 12, scopeY + g.scopeRadius},
                   {front + 10, scopeY + g.scopeRadius},
                   {front, scopeY + 4}}),
          kPolymer);
  r.paint(box({front + 12, scopeY}, {1.2f, g.scopeRadius - 1.5f}), kLens);
  r.paint(
      polygon(
          {{back, scopeY - 4}, {back - 8, scopeY - 6}, {back - 8, scopeY + 6}, {back, scopeY + 4}}),
      kPolymer);
  r.paint(circle({front + 12, scopeY - g.scopeRadius * 0.4f}, 1.0f), kCream);
  if (g.bipod) {
    r.paint(segment({166, axis + 6}, {160, axis + 30}, 1.3f), kSteelLight);
    r.paint(segment({166, axis + 6}, {174, axis + 30}, 1.3f), kSteelLight);
  }
}

}  // namespace

void drawGun(Raster& r, int gun) {
  if (gun < 1 || gun > static_cast<int>(kRifles.size())) {
    throw std::out_of_range("no rifle " + std::to_string(gun));
  }
  drawRifle(r, kRifles[static_cast<size_t>(gun - 1)]);
}

void drawGunLock(Raster& r) {
  const glm::vec2 size = r.designSize();
  const glm::vec2 c = size * 0.5f;
  r.paint(box(c, c - 1.0f, 8), withAlpha(kInk, 0.62f));
  r.paint(outline(box(c, c - 1.5f, 8), 0.75f), withAlpha(kCream, 0.3f));
  // Padlock: the shackle's arch, then the body with its keyhole.
  r.paint(outline(box(c + glm::vec2(0, -10), {10, 12}, 10), 2.6f), kCream);
  r.paint(box(c + glm::vec2(0, 8), {17, 13}, 3), kGold);
  r.paint(box(c + glm::vec2(0, 8), {17, 13}, 3),
          [&](glm::vec2 p) { return withAlpha(kInk, p.y < c.y + 4 ? 0.0f : 0.18f); });
  r.paint(circle(c + glm::vec2(0, 5), 3.2f), kInk);
  r.paint(segment(c + glm::vec2(0, 5), c + glm::vec2(0, 13), 1.5f), kInk);
}

}  // namespace ui_art
