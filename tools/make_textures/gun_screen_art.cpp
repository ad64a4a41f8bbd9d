// The drawings of gun_screen_art.h. Sections: the palette, pieces, the pictures.
#include "tools/make_textures/gun_screen_art.h"

#include "tools/make_textures/palette.h"
#include "tools/make_textures/ui_art.h"

namespace ui_art {

namespace {

// ---------------------------------------------------------------- the palette

const Rgba kPlateGreen = hex(0x1a2317, 0.94f);
const Rgba kPlateLight = hex(0x2c3a26, 0.96f);
// The coin's one base colour: its disc, face, rim and dollar sign are all shades of this, so
// changing it recolours the whole coin.
const Rgba kCoin = hex(0xd8a93c);
const Rgba kRed = hex(0xc8342a);
const Rgba kLeather = hex(0x6b4524);

// ---------------------------------------------------------------- pieces

// A rounded plate over the whole raster: a shadow, the body lit from the top, an inner rim.
void buttonPlate(Raster& r, Rgba body, Rgba rim) {
  const glm::vec2 size = r.designSize();
  const glm::vec2 c = size * 0.5f;
  const Shape outer = box(c, c - 3.0f, 14.0f);
  // Shifted down 2, the shadow shows mostly below the body: on a plate 68 high the body ends at y
  // 65 and the shadow runs off the picture at 69.
  r.paint(box(c + glm::vec2(0, 2), c - 1.0f, 16.0f), withAlpha(kInk, 0.45f));
  // The tone falls from 1.25 at the picture's top to 0.8 at its bottom; shade keeps the alpha, so
  // the plate stays slightly translucent.
  r.paint(outer, [&](glm::vec2 p) { return shade(body, 1.25f - 0.45f * p.y / size.y); });
  r.paint(outline(box(c, c - 9.0f, 9.0f), 0.8f), rim);
  r.paint(outline(outer, 1.0f), withAlpha(kInk, 0.8f));
}

void coin(Raster& r, glm::vec2 c, float radius) {
  r.paint(circle(c + glm::vec2(1.5f, 2.0f), radius), withAlpha(kInk, 0.4f));
  r.paint(circle(c, radius), kCoin);
  r.paint(circle(c, radius * 0.78f), shade(kCoin, 1.15f));
  r.paint(outline(circle(c, radius * 0.78f), 1.0f), shade(kCoin, 0.7f));
  // A dollar sign of strokes: the S as two arcs' worth of segments and the bar through it.
  const float s = radius * 0.42f;
  const Rgba ink = shade(kCoin, 0.55f);
  // y runs down, so -s is the top. Each stroke starts where the last one ended and the round caps
  // close the joints. At radius 24, s is about 10 and the bar reaches 14.6, inside the face's
  // 18.7.
  r.paint(segment(c + glm::vec2(s, -s), c + glm::vec2(-s * 0.6f, -s), s * 0.2f), ink);
  r.paint(segment(c + glm::vec2(-s * 0.6f, -s), c + glm::vec2(-s, -s * 0.5f), s * 0.2f), ink);
  r.paint(segment(c + glm::vec2(-s, -s * 0.5f), c + glm::vec2(s, s * 0.5f), s * 0.2f), ink);
  r.paint(segment(c + glm::vec2(s, s * 0.5f), c + glm::vec2(s * 0.6f, s), s * 0.2f), ink);
  r.paint(segment(c + glm::vec2(s * 0.6f, s), c + glm::vec2(-s, s), s * 0.2f), ink);
  r.paint(segment(c + glm::vec2(0, -1.45f * s), c + glm::vec2(0, 1.45f * s), s * 0.16f), ink);
}

void crosshair(Raster& r, glm::vec2 c, float radius, Rgba colour) {
  r.paint(outline(circle(c, radius), 1.6f), colour);
  for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
    // Each tick starts short of the centre and ends beyond the ring: at radius 13 it runs from
    // 4.55 to 16.25, leaving the gap for the red dot.
    r.paint(segment(c + d * radius * 0.35f, c + d * radius * 1.25f, 1.3f), colour);
  }
  r.paint(circle(c, 2.0f), kRed);
}

// `size` scales only the points; the stroke stays 3 either side, so a much smaller tick would
// clog.
void tick(Raster& r, glm::vec2 c, float size, Rgba colour) {
  r.paint(segment(c + glm::vec2(-0.5f, 0.0f) * size, c + glm::vec2(-0.1f, 0.4f) * size, 3.0f),
          colour);
  r.paint(segment(c + glm::vec2(-0.1f, 0.4f) * size, c + glm::vec2(0.6f, -0.45f) * size, 3.0f),
          colour);
}

}  // namespace

// ---------------------------------------------------------------- the pictures

void drawCashPlate(Raster& r) {
  buttonPlate(r, kPlateGreen, withAlpha(kCream, 0.35f));
  coin(r, {40.0f, r.designSize().y * 0.5f}, 24.0f);
}

void drawEquipButton(Raster& r, bool hover) {
  // Hover changes only the body's tone, so the two looks line up exactly when one replaces the
  // other.
  buttonPlate(r, hover ? shade(kPlateLight, 1.3f) : kPlateLight, withAlpha(kCream, 0.45f));
  crosshair(r, {30.0f, r.designSize().y * 0.5f}, 13.0f, kCream);
}

void drawEquippedButton(Raster& r) {
  buttonPlate(r, shade(kPlateGreen, 0.8f), kGold);
  tick(r, {32.0f, r.designSize().y * 0.5f}, 26.0f, kGold);
}

void drawPriceTag(Raster& r) {
  const glm::vec2 size = r.designSize();
  const float mid = size.y * 0.5f;
  // The box starts at x 24 and the point ends at 28. Inside that overlap the united distance gets
  // down to -2, beyond the final outline's half width of 1, so no seam is drawn where they meet.
  const Shape tag = unite(box({size.x * 0.5f + 10.0f, mid}, {size.x * 0.5f - 14.0f, mid - 5.0f}, 8),
                          polygon({{4, mid}, {28, 5}, {28, size.y - 5}}));
  r.paint(
      polygon({{6, mid + 3}, {30, 8}, {size.x - 2, 8}, {size.x - 2, size.y - 1}, {30, size.y - 1}}),
      withAlpha(kInk, 0.4f));
  r.paint(tag, [&](glm::vec2 p) { return shade(kLeather, 1.2f - 0.4f * p.y / size.y); });
  // This line keeps 6 inside the box and starts at x 30, just clear of the hole's rim, which ends
  // at 28.
  r.paint(outline(box({size.x * 0.5f + 10.0f, mid}, {size.x * 0.5f - 20.0f, mid - 11.0f}, 5), 0.8f),
          withAlpha(kGold, 0.7f));
  // The hole is painted dark, not cut out, so the backdrop does not show through it.
  r.paint(circle({22, mid}, 5.0f), withAlpha(kInk, 0.9f));
  r.paint(outline(circle({22, mid}, 5.0f), 1.0f), kGold);
  r.paint(outline(tag, 1.0f), withAlpha(kInk, 0.8f));
}

void drawCloseButton(Raster& r, bool hover) {
  const glm::vec2 c = r.designSize() * 0.5f;
  // Taken from the width alone, so the picture must be square. At 80 the radius is 34 and the
  // lowered shadow ends at y 79, just inside.
  const float radius = c.x - 6.0f;
  r.paint(circle(c + glm::vec2(0, 3), radius + 2.0f), withAlpha(kInk, 0.45f));
  const Rgba body = hover ? shade(kRed, 1.2f) : kRed;
  r.paint(circle(c, radius),
          [&](glm::vec2 p) { return shade(body, 1.25f - 0.5f * p.y / (2 * c.y)); });
  r.paint(outline(circle(c, radius - 5.0f), 1.0f), withAlpha(kCream, 0.5f));
  const float arm = radius * 0.42f;
  r.paint(segment(c - glm::vec2(arm), c + glm::vec2(arm), 4.5f), kCream);
  r.paint(segment(c + glm::vec2(-arm, arm), c + glm::vec2(arm, -arm), 4.5f), kCream);
  r.paint(outline(circle(c, radius), 1.2f), withAlpha(kInk, 0.8f));
}

void drawNotEnoughCash(Raster& r) {
  // With a title bottom of 0 the title band misses the panel's body, which starts at y 6, and the
  // gold rule falls on the body's top edge, under its dark outline.
  drawPanel(r, 0.0f);
  const glm::vec2 size = r.designSize();
  const glm::vec2 purse{size.x * 0.36f, size.y * 0.55f};
  // The purse: a leather pouch, open, nothing in it.
  r.paint(box(purse + glm::vec2(0, 18), {70, 52}, 30), kLeather);
  r.paint(box(purse + glm::vec2(0, 0), {60, 14}, 8), shade(kLeather, 0.6f));
  r.paint(box(purse + glm::vec2(0, -26), {52, 10}, 6), shade(kLeather, 1.3f));
  r.paint(segment(purse + glm::vec2(-40, -32), purse + glm::vec2(-58, -62), 3.0f), kCream);
  r.paint(segment(purse + glm::vec2(40, -32), purse + glm::vec2(58, -62), 3.0f), kCream);
  r.paint(outline(box(purse + glm::vec2(0, 18), {70, 52}, 30), 1.2f), withAlpha(kInk, 0.8f));
  // The coin it lacks, struck through in red.
  const glm::vec2 c{size.x * 0.68f, size.y * 0.5f};
  const float radius = 58.0f;
  coin(r, c, radius);
  // The ring covers radius 60 to 72, leaving 2 clear round the coin. The bar's ends lie about 59
  // out and their caps reach 65, so it joins the ring.
  r.paint(outline(circle(c, radius + 8.0f), 6.0f), kRed);
  r.paint(
      segment(c + glm::vec2(-0.72f, -0.72f) * radius, c + glm::vec2(0.72f, 0.72f) * radius, 6.0f),
      kRed);
  for (float x : {size.x * 0.3f, size.x * 0.5f, size.x * 0.7f}) {
    // Four sides with the first corner straight up make a diamond, matching the ones drawPanel
    // puts in its corners.
    r.paint(regularPolygon({x, size.y - 40.0f}, 5.0f, 4), kGold);
  }
}

}  // namespace ui_art
