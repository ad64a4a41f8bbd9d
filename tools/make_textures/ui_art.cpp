// The drawings of ui_art.h. Sections: the palette, faceted shapes, icons, the pictures.
#include "tools/make_textures/ui_art.h"

#include "tools/make_textures/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <numbers>
#include <vector>

namespace ui_art {

namespace {

// ---------------------------------------------------------------- the palette

const Rgba kPlate = hex(0x161d14, 0.7f);
const Rgba kRed = hex(0xc8342a);
const Rgba kHeart = hex(0xd9443a);
const Rgba kMetal = hex(0x4b535a);
// Facets face this way, y down: a light from the upper left.
const glm::vec2 kLight = glm::normalize(glm::vec2(-0.6f, -0.8f));

// ---------------------------------------------------------------- faceted shapes

// How much a facet facing `direction` catches the light: 1 - contrast .. 1 + contrast.
float lit(glm::vec2 direction, float contrast) {
  // With contrast 0.35 a facet facing the light gets 1.35 and one facing away 0.65. The direction
  // must not be zero, as it is normalized.
  return 1.0f + contrast * glm::dot(glm::normalize(direction), kLight);
}

glm::vec2 onCircle(glm::vec2 centre, float radius, double angle) {
  // Angle 0 is straight up and grows clockwise, because y points down. regularPolygon places its
  // corners the same way, so facets built from these points line up with it.
  return centre + radius * glm::vec2(std::sin(angle), -std::cos(angle));
}

// A ring (a disc when `inner` is 0) of `sides` flat facets, each lit by the way it faces.
void facetedRing(Raster& r, glm::vec2 centre, float inner, float outer, int sides, Rgba colour,
                 float contrast) {
  const Shape whole = regularPolygon(centre, outer, sides);
  // The plain colour goes down first because neighbouring facets each cover only part of the
  // pixels on their shared edge; without it the backdrop would show through as thin seams.
  r.paint(inner > 0.0f ? subtract(whole, regularPolygon(centre, inner, sides)) : whole, colour);
  const double step = 2.0 * std::numbers::pi / sides;
  for (int i = 0; i < sides; ++i) {
    const double a0 = step * i;
    const double a1 = step * (i + 1);
    std::vector<glm::vec2> facet{onCircle(centre, outer, a0), onCircle(centre, outer, a1)};
    if (inner > 0.0f) {
      // The inner corners follow in reverse, a1 before a0, so the outline runs round the facet and
      // does not cross itself.
      facet.push_back(onCircle(centre, inner, a1));
      facet.push_back(onCircle(centre, inner, a0));
    } else {
      facet.push_back(centre);
    }
    // The facet faces along its middle angle: with 20 sides the step is 18 degrees, so the first
    // one faces 9 degrees right of up.
    const glm::vec2 facing = onCircle(glm::vec2(0.0f), 1.0f, 0.5 * (a0 + a1));
    r.paint(polygon(std::move(facet)), shade(colour, lit(facing, contrast)));
  }
}

// A translucent rounded plate: a lit facet over its upper left, a thin cream rim.
void plate(Raster& r, float corner) {
  const glm::vec2 size = r.designSize();
  // The 2-pixel inset leaves room for the rim, which reaches 0.75 outside the body, and for its
  // smoothed edge.
  const Shape body = box(size * 0.5f, size * 0.5f - 2.0f, corner);
  r.paint(body, kPlate);
  const Shape upperLeft = polygon({{0.0f, 0.0f}, {size.x * 0.7f, 0.0f}, {0.0f, size.y * 1.1f}});
  // withAlpha replaces the plate's own 0.7, so the lit facet is a faint 0.12 layer; the
  // intersection keeps it inside the rounded corners.
  r.paint(intersect(body, upperLeft), withAlpha(shade(kPlate, 1.6f), 0.12f));
  r.paint(outline(body, 0.75f), withAlpha(kCream, 0.35f));
}

// ---------------------------------------------------------------- icons

void clockIcon(Raster& r, glm::vec2 c, float radius) {
  r.paint(circle(c, radius), withAlpha(kInk, 0.35f));
  r.paint(outline(circle(c, radius), 1.6f), kCream);
  r.paint(segment(c, c + glm::vec2(0.0f, -0.62f * radius), 1.4f), kCream);
  r.paint(segment(c, c + glm::vec2(0.5f * radius, 0.18f * radius), 1.4f), kCream);
  r.paint(circle(c, 1.8f), kGold);
}

void heartIcon(Raster& r, glm::vec2 c, float size) {
  const float lobe = 0.52f * size;
  const Shape left = circle(c + glm::vec2(-0.48f, -0.3f) * size, lobe);
  const Shape right = circle(c + glm::vec2(0.48f, -0.3f) * size, lobe);
  // The triangle's upper corners sit on the lobes' outer edges, so the sides join without a step:
  // at y -0.12 a lobe reaches 0.48 + sqrt(0.52² - 0.18²), about 0.97.
  const Shape point =
      polygon({c + glm::vec2(-0.97f, -0.12f) * size, c + glm::vec2(0.97f, -0.12f) * size,
               c + glm::vec2(0.0f, 0.95f) * size});
  const Shape heart = unite(unite(left, right), point);
  r.paint(heart, kHeart);
  r.paint(intersect(heart,
                    polygon({c + glm::vec2(-2.0f, -2.0f) * size, c + glm::vec2(0.2f, -2.0f) * size,
                             c + glm::vec2(-2.0f, 0.2f) * size})),
          shade(kHeart, 1.25f));
  r.paint(outline(heart, 0.7f), withAlpha(kInk, 0.5f));
}

// A cartridge standing up, its bullet's tip at the top.
void cartridge(Raster& r, glm::vec2 c, float size, Rgba colour) {
  auto at = [&](float x, float y) { return c + glm::vec2(x, y) * size; };
  // The bullet ends at -0.12 and the casing starts at -0.09, so a thin gap of 0.03 × size parts
  // them, 1.86 pixels at size 62.
  const Shape bullet = polygon({at(-0.15f, -0.12f), at(-0.15f, -0.34f), at(-0.11f, -0.48f),
                                at(-0.05f, -0.59f), at(0.0f, -0.63f), at(0.05f, -0.59f),
                                at(0.11f, -0.48f), at(0.15f, -0.34f), at(0.15f, -0.12f)});
  const Shape casing =
      polygon({at(-0.15f, -0.09f), at(0.15f, -0.09f), at(0.15f, -0.04f), at(0.22f, 0.04f),
               at(0.22f, 0.44f), at(-0.22f, 0.44f), at(-0.22f, 0.04f), at(-0.15f, -0.04f)});
  const Shape rim = box(at(0.0f, 0.49f), glm::vec2(0.25f, 0.05f) * size);
  const Shape glyph = unite(unite(bullet, casing), rim);
  r.paint(glyph, colour);
  // The box spans x from 0 to 1 × size, so just the right half of the glyph is darkened.
  r.paint(intersect(glyph, box(at(0.5f, 0.0f), glm::vec2(0.5f, 1.0f) * size)),
          shade(colour, 0.85f));
}

}  // namespace

// ---------------------------------------------------------------- the pictures

void drawTimerHealthPlate(Raster& r) {
  plate(r, 16.0f);
  const float width = r.designSize().x;
  // The divider stretches with the picture's width, while its height and both icons keep fixed
  // design positions.
  r.paint(segment({14.0f, 85.0f}, {width - 14.0f, 85.0f}, 0.6f), withAlpha(kCream, 0.22f));
  clockIcon(r, {24.0f, 45.0f}, 12.0f);
  heartIcon(r, {24.0f, 126.0f}, 11.5f);
}

void drawKillsPlate(Raster& r) {
  plate(r, 16.0f);
}

void drawFireButton(Raster& r, bool pressed) {
  const glm::vec2 c = r.designSize() * 0.5f;
  const float tone = pressed ? 0.68f : 1.0f;
  // A press moves the face and the cartridge down together; the rim and the shadow stay put, which
  // makes the button look pushed in.
  const float sink = pressed ? 1.5f : 0.0f;
  // Radius 58 set 1.5 lower reaches 59.5 below the centre against the rim's 57, so the shadow
  // shows mostly along the bottom.
  r.paint(circle(c + glm::vec2(0.0f, 1.5f), 58.0f), withAlpha(kInk, 0.5f));
  facetedRing(r, c, 48.0f, 57.0f, 20, shade(hex(0x7a1c16), tone), 0.35f);
  // Painted after the rim: the sunken face covers a little of it at the bottom and bares a sliver
  // of shadow at the top.
  facetedRing(r, c + glm::vec2(0.0f, sink), 0.0f, 48.0f, 20, shade(kRed, tone), 0.18f);
  cartridge(r, c + glm::vec2(0.0f, 4.0f + sink), 62.0f,
            shade(hex(0xf6ead0), pressed ? 0.8f : 1.0f));
}

void drawZoomButton(Raster& r, bool pressed) {
  const glm::vec2 c = r.designSize() * 0.5f;
  const float tone = pressed ? 0.68f : 1.0f;
  r.paint(circle(c + glm::vec2(0.0f, 1.5f), 48.5f), withAlpha(kInk, 0.5f));
  facetedRing(r, c, 38.0f, 47.5f, 20, shade(kMetal, tone), 0.45f);
  // This dark ring covers the seam between the rim, which starts at 38, and the glass, which ends
  // at 37.
  r.paint(outline(circle(c, 38.0f), 1.2f), kInk);
  facetedRing(r, c, 0.0f, 37.0f, 20, shade(kLens, tone), 0.2f);
  const Rgba hair = withAlpha(kCream, pressed ? 0.6f : 0.85f);
  for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
    // The hairs start 7 from the centre, clear of the red dot of radius 2.
    r.paint(segment(c + d * 7.0f, c + d * 30.0f, 1.1f), hair);
  }
  r.paint(circle(c, 2.0f), shade(kRed, tone));
  // The wedge cuts the band down to an upper-left arc. Its far side passes about 34 from the
  // centre, beyond the band's outer edge at 31.2, so the arc keeps its full width.
  const Shape glintArc =
      intersect(outline(circle(c, 29.0f), 2.2f),
                polygon({c, c + glm::vec2(-40.0f, -4.0f), c + glm::vec2(-12.0f, -40.0f)}));
  r.paint(glintArc, withAlpha(hex(0xffffff), pressed ? 0.25f : 0.55f));
}

void drawPanel(Raster& r, float titleBottom) {
  const glm::vec2 size = r.designSize();
  const glm::vec2 c = size * 0.5f;
  // The 6-pixel margin round the body is the space the shadow fades out in.
  const Shape body = box(c, c - 6.0f, 22.0f);
  // A soft shadow, so the panel lifts off whatever the level shows behind it.
  r.paint(box(c, c, 26.0f), [&](glm::vec2 p) {
    // body(p) is the distance outside the panel, so the shadow is 0.35 at its edge, 0.175 three
    // pixels out and gone at six.
    return withAlpha(kInk, 0.35f * std::clamp(1.0f - body(p) / 6.0f, 0.0f, 1.0f));
  });
  // Low-poly facets: a grid of triangles, each a little lighter or darker than the next.
  constexpr float kCell = 50.0f;
  const Rgba base = hex(0x1a2317, 0.94f);
  r.paint(body, [&](glm::vec2 p) {
    // Points inside the picture are never negative, so the unsigned casts are sound.
    const auto col = static_cast<uint32_t>(std::floor(p.x / kCell));
    const auto row = static_cast<uint32_t>(std::floor(p.y / kCell));
    const float fx = p.x / kCell - std::floor(p.x / kCell);
    const float fy = p.y / kCell - std::floor(p.y / kCell);
    // Picks the triangle within the cell. Neighbouring cells split along opposite diagonals: (70,
    // 20) is in column 1, row 0, an odd cell, where 0.4 + 0.4 is not above 1, so half is 0.
    const uint32_t half = (col + row) % 2 == 0 ? (fx > fy ? 1u : 0u) : (fx + fy > 1.0f ? 1u : 0u);
    // Mixes column, row and half into a fixed number, so all pixels of a triangle get one tone and
    // every run gives the same picture. Unsigned arithmetic makes the overflow well defined.
    uint32_t h = (col * 73856093u) ^ (row * 19349663u) ^ (half * 83492791u);
    h = (h ^ (h >> 13)) * 1274126177u;
    const float variation = static_cast<float>((h >> 8) & 0xFFu) / 255.0f;
    // The factor runs from 0.88 to 1.12, centred on the base colour.
    return shade(base, 0.88f + 0.24f * variation);
  });
  // Centre and half height are equal, so the band runs from the top edge to titleBottom + 6,
  // exactly where the gold line goes; the body trims its corners.
  const Shape titleBand =
      intersect(body, box({c.x, titleBottom * 0.5f + 3.0f}, {c.x, titleBottom * 0.5f + 3.0f}));
  r.paint(titleBand, withAlpha(hex(0x2c3a26), 0.6f));
  r.paint(segment({40.0f, titleBottom + 6.0f}, {size.x - 40.0f, titleBottom + 6.0f}, 1.0f),
          withAlpha(kGold, 0.85f));
  const Shape rim = box(c, c - 14.0f, 15.0f);
  r.paint(outline(rim, 0.8f), withAlpha(kCream, 0.4f));
  r.paint(outline(body, 1.0f), withAlpha(kInk, 0.8f));
  for (glm::vec2 corner :
       {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
    // Four sides with the first corner up make a diamond. Each sits 24 in from two edges: in a 400
    // × 300 panel the upper-left one is at (24, 24).
    r.paint(regularPolygon(c + corner * (c - 24.0f), 5.0f, 4), kGold);
  }
}

void drawScopeOverlay(Raster& r) {
  const glm::vec2 c = r.designSize() * 0.5f;
  // The radius follows the width alone: a picture 1000 wide gets a window of radius 450.
  const float window = c.x * 0.9f;
  const Shape lens = circle(c, window);
  // The tube's inner shadow darkens the edge of the view, as a real eyepiece does; in 24 steps,
  // which the eye does not tell from a smooth ramp and which keep the file small.
  const float shadow = 0.08f * window;
  r.paint(subtract(lens, circle(c, window - shadow)), [&](glm::vec2 p) {
    // lens(p) is negative inside, so depth climbs from 0 at the shadow's inner edge to 1 at the
    // rim. Halfway, 0.7 × 0.25 × 24 = 4.2 rounds to 4, an alpha of 4/24.
    const float depth = std::clamp(1.0f + lens(p) / shadow, 0.0f, 1.0f);
    return withAlpha(kInk, std::round(0.7f * depth * depth * 24.0f) / 24.0f);
  });
  r.paint(invert(lens), hex(0x000000));
  // Painted after the black surround, so it covers the smoothed join between the window and the
  // black.
  r.paint(outline(lens, 2.5f), hex(0x1a1a1a));
  // Thin hairs across the window; thick posts from the left, right and bottom stop short of the
  // centre, so the eye finds it at once.
  const Rgba reticle = hex(0x000000);
  r.paint(box(c, {window, 1.0f}), reticle);
  r.paint(box(c, {1.0f, window}), reticle);
  const float postStart = 0.33f * window;
  // Half a post's length, as box takes a centre and half sizes. For window 450 a post starts at
  // 148.5, is centred at 299.25 and ends at 450, the window's edge.
  const float postHalf = 0.5f * (window - postStart);
  r.paint(box(c + glm::vec2(-(postStart + postHalf), 0.0f), {postHalf, 5.0f}), reticle);
  r.paint(box(c + glm::vec2(postStart + postHalf, 0.0f), {postHalf, 5.0f}), reticle);
  r.paint(box(c + glm::vec2(0.0f, postStart + postHalf), {5.0f, postHalf}), reticle);
  // Painted last, so it lies over the crossing of the hairs.
  r.paint(circle(c, 4.0f), withAlpha(kRed, 0.9f));
}

}  // namespace ui_art
