/*
 * Paints the pictures of the classic menu and its level list, and hands them out as one constant
 * table. A row ties a file name and a design size to a painter that receives nothing but the
 * raster. Variants such as the icon, the hover look or the level number are therefore bound as
 * template arguments, or wrapped in a small function. Painters lay out from the raster's design
 * size and work from back to front, so the order of the paint calls is part of each drawing. Words
 * are built from stroke letters, while level numbers go through drawNumber.
 */
#include "tools/make_textures/classic_menu_art.h"

#include "tools/make_textures/digits.h"
#include "tools/make_textures/palette.h"
#include "tools/make_textures/ui_art.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace ui_art {

namespace {

// Sections: stroke letters, plates, the menu, the picture buttons, the level list, the table.

// ---------------------------------------------------------------- stroke letters
// Each letter is strokes on a 4 × 6 grid (x right, y down), drawn at any height.
using Stroke = std::pair<glm::vec2, glm::vec2>;

// Only the capitals listed here have strokes. B, D, J, W, X, Z, lower case, digits and the space
// fall to the default and draw nothing, though drawText still moves on by a full letter; that is
// how the gap in "MORE HUNTS" arises. A new word may need a new case first.
std::vector<Stroke> letter(char c) {
  switch (c) {
    case 'A':
      return {{{0, 6}, {2, 0}}, {{2, 0}, {4, 6}}, {{1, 3.5f}, {3, 3.5f}}};
    case 'C':
      return {{{4, 0}, {0, 0}}, {{0, 0}, {0, 6}}, {{0, 6}, {4, 6}}};
    case 'E':
      return {{{4, 0}, {0, 0}}, {{0, 0}, {0, 6}}, {{0, 6}, {4, 6}}, {{0, 3}, {3, 3}}};
    case 'F':
      return {{{4, 0}, {0, 0}}, {{0, 0}, {0, 6}}, {{0, 3}, {3, 3}}};
    case 'H':
      return {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}};
    case 'I':
      return {{{2, 0}, {2, 6}}, {{1, 0}, {3, 0}}, {{1, 6}, {3, 6}}};
    case 'L':
      return {{{0, 0}, {0, 6}}, {{0, 6}, {4, 6}}};
    case 'M':
      return {{{0, 6}, {0, 0}}, {{0, 0}, {2, 3}}, {{2, 3}, {4, 0}}, {{4, 0}, {4, 6}}};
    case 'N':
      return {{{0, 6}, {0, 0}}, {{0, 0}, {4, 6}}, {{4, 6}, {4, 0}}};
    case 'O':
      return {{{0, 0}, {4, 0}}, {{4, 0}, {4, 6}}, {{4, 6}, {0, 6}}, {{0, 6}, {0, 0}}};
    case 'P':
      return {{{0, 6}, {0, 0}}, {{0, 0}, {4, 0}}, {{4, 0}, {4, 3}}, {{4, 3}, {0, 3}}};
    case 'Q':
      // The tail leaves the 4 × 6 grid by half a unit to the right and one unit below. It fits in
      // the gap of two units before the next letter, but textWidth and the vertical centring don't
      // count it.
      return {{{0, 0}, {4, 0}},
              {{4, 0}, {4, 6}},
              {{4, 6}, {0, 6}},
              {{0, 6}, {0, 0}},
              {{2.5f, 4}, {4.5f, 7}}};
    case 'R':
      return {{{0, 6}, {0, 0}},
              {{0, 0}, {4, 0}},
              {{4, 0}, {4, 3}},
              {{4, 3}, {0, 3}},
              {{1.5f, 3}, {4, 6}}};
    case 'S':
      return {
          {{4, 0}, {0, 0}}, {{0, 0}, {0, 3}}, {{0, 3}, {4, 3}}, {{4, 3}, {4, 6}}, {{4, 6}, {0, 6}}};
    case 'T':
      return {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}};
    case 'U':
      return {{{0, 0}, {0, 6}}, {{0, 6}, {4, 6}}, {{4, 6}, {4, 0}}};
    case 'V':
      return {{{0, 0}, {2, 6}}, {{2, 6}, {4, 0}}};
    case 'Y':
      return {{{0, 0}, {2, 3}}, {{4, 0}, {2, 3}}, {{2, 3}, {2, 6}}};
    case 'K':
      // The leg starts on the arm rather than at the stem; the small distance between them is
      // hidden by the strokes' thickness.
      return {{{0, 0}, {0, 6}}, {{4, 0}, {0, 3.5f}}, {{1.5f, 2.5f}, {4, 6}}};
    case 'G':
      return {
          {{4, 0}, {0, 0}}, {{0, 0}, {0, 6}}, {{0, 6}, {4, 6}}, {{4, 6}, {4, 3}}, {{4, 3}, {2, 3}}};
    default:
      return {};
  }
}

// The width of `text` drawn `height` high.
float textWidth(std::string_view text, float height) {
  // A letter takes 4 units plus a gap of 2, and the last gap is dropped. "PLAY" at height 50 has
  // units of 8.33 and is 22 units, or about 183, wide. Empty text is handled apart, as the formula
  // would give it a negative width.
  const float unit = height / 6.0f;
  return text.empty() ? 0.0f : (static_cast<float>(text.size()) * 6.0f - 2.0f) * unit;
}

void drawText(Raster& r, std::string_view text, glm::vec2 centre, float height, Rgba colour) {
  const float unit = height / 6.0f;
  // This is the top left corner of the current letter's grid; the strokes are scaled and offset
  // from it.
  glm::vec2 at{centre.x - textWidth(text, height) / 2.0f, centre.y - height / 2.0f};
  const float halfWidth = unit * 0.55f;
  for (char c : text) {
    for (const auto& [a, b] : letter(c)) {
      const glm::vec2 from = at + a * unit;
      const glm::vec2 to = at + b * unit;
      // Each shadow is painted just before its own stroke, so where strokes meet, a later shadow
      // can fall on an earlier stroke. Painting all the shadows first would change the look of the
      // joints.
      r.paint(segment(from + glm::vec2(unit * 0.4f), to + glm::vec2(unit * 0.4f), halfWidth),
              withAlpha(kInk, 0.6f));
      r.paint(segment(from, to, halfWidth), colour);
    }
    at.x += 6.0f * unit;
  }
}

// ---------------------------------------------------------------- plates
// A rounded plate over the whole raster: dark olive, faceted, a gold or cream rim.
void drawPlate(Raster& r, Rgba rim, float lift) {
  // As in the other plates, `c` is both centre and half extents. The dark box fills the raster and
  // shows as an edge of 4 units around the body.
  const glm::vec2 c = r.designSize() * 0.5f;
  const Shape body = box(c, c - 4.0f, 16.0f);
  r.paint(box(c, c, 18.0f), withAlpha(kInk, 0.4f));
  r.paint(body, [&](glm::vec2 p) {
    // This makes a checkerboard of squares 40 units wide: the sum of column and row is reduced to
    // 0 or 1, for a brightness of 0.9 or 1.02 before `lift`. The point (50, 10) gives 1 and (50,
    // 50) gives 0. Coordinates in the body are positive, so the remainder can't be negative.
    const float facet = std::fmod(std::floor(p.x / 40.0f) + std::floor(p.y / 40.0f), 2.0f);
    return shade(hex(0x22301f), (0.9f + 0.12f * facet) * lift);
  });
  r.paint(outline(box(c, c - 10.0f, 11.0f), 1.4f), withAlpha(rim, 0.9f));
  r.paint(outline(body, 1.2f), withAlpha(kInk, 0.9f));
}

// A plate with a word on it; `hot` is the hover look (lighter, gold rim).
void wordPlate(Raster& r, std::string_view word, float height, bool hot = false) {
  // Hover swaps the two colours as well as lifting the plate: at rest a gold word sits in a cream
  // rim, when hot a cream word in a gold one.
  drawPlate(r, hot ? kGold : withAlpha(kCream, 0.6f), hot ? 1.3f : 1.0f);
  drawText(r, word, r.designSize() * 0.5f, height, hot ? kCream : kGold);
}

// ---------------------------------------------------------------- the menu
void logo(Raster& r) {
  const glm::vec2 s = r.designSize();
  drawPanel(r, 0.0f);
  drawText(r, "SNIPER", {s.x / 2, s.y * 0.3f}, 58.0f, kGold);
  drawText(r, "HUNT", {s.x / 2, s.y * 0.58f}, 58.0f, kCream);
  const glm::vec2 c{s.x / 2, s.y * 0.84f};
  r.paint(outline(circle(c, 20.0f), 2.0f), kCream);
  r.paint(segment(c - glm::vec2(34, 0), c + glm::vec2(34, 0), 1.5f), kCream);
  r.paint(segment(c - glm::vec2(0, 28), c + glm::vec2(0, 28), 1.5f), kCream);
  // The two rules stop 50 units from the centre, which leaves 16 units clear beyond the
  // crosshair's arms of 34.
  r.paint(segment({60, s.y * 0.84f}, {s.x / 2 - 50, s.y * 0.84f}, 1.2f), withAlpha(kGold, 0.7f));
  r.paint(segment({s.x / 2 + 50, s.y * 0.84f}, {s.x - 60, s.y * 0.84f}, 1.2f),
          withAlpha(kGold, 0.7f));
}
void playArt(Raster& r) {
  wordPlate(r, "PLAY", 50.0f);
}
void rateArt(Raster& r) {
  wordPlate(r, "RATE", 40.0f);
}
void moreArt(Raster& r) {
  wordPlate(r, "MORE", 40.0f);
}
void freeCoinsArt(Raster& r) {
  const glm::vec2 s = r.designSize();
  drawPlate(r, kGold, 1.0f);
  // Each coin lies 14 units right of the one before and 6 higher, and covers part of it. The last
  // one ends at x = 92, while "COINS", centred at 150, begins near 89 but lower down, so there is
  // little room to move either.
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 c{42.0f + 14.0f * static_cast<float>(i),
                      s.y * 0.5f - 6.0f * static_cast<float>(i)};
    r.paint(circle(c, 22.0f), shade(kGold, 0.8f));
    r.paint(outline(circle(c, 16.0f), 1.5f), kCream);
  }
  drawText(r, "FREE", {150.0f, s.y * 0.36f}, 26.0f, kCream);
  drawText(r, "COINS", {150.0f, s.y * 0.66f}, 26.0f, kGold);
}
void exitBackground(Raster& r) {
  const glm::vec2 s = r.designSize();
  drawPanel(r, 70.0f);
  drawText(r, "QUIT", {s.x / 2, 40.0f}, 34.0f, kCream);
  drawText(r, "MORE HUNTS", {s.x / 2, s.y * 0.42f}, 26.0f, kGold);
}
void yesArt(Raster& r) {
  // The picture stored under "yes" says MORE and the one under "no" says QUIT. This one has the
  // hot look fixed, as the table holds no hover picture for the pair.
  wordPlate(r, "MORE", 32.0f, true);
}
void noArt(Raster& r) {
  wordPlate(r, "QUIT", 32.0f);
}

// ---------------------------------------------------------------- the picture buttons
// A round badge with an icon; `hot` is its hover look.
void badge(Raster& r, bool hot, void (*icon)(Raster&, glm::vec2, Rgba)) {
  // The radii come from the width alone, so the badge expects a square raster, as its 96 × 96 rows
  // provide. The icon is painted last, in the colour chosen here, so an icon function needs no
  // knowledge of the hover state.
  const glm::vec2 c = r.designSize() * 0.5f;
  r.paint(circle(c, c.x - 1.0f), withAlpha(kInk, 0.45f));
  r.paint(circle(c, c.x - 5.0f), shade(hex(0x22301f), hot ? 1.35f : 1.0f));
  r.paint(outline(circle(c, c.x - 11.0f), 2.0f), hot ? kGold : withAlpha(kCream, 0.6f));
  icon(r, c, hot ? kCream : kGold);
}
void playIcon(Raster& r, glm::vec2 c, Rgba colour) {
  r.paint(polygon({c + glm::vec2(-14, -22), c + glm::vec2(24, 0), c + glm::vec2(-14, 22)}), colour);
}
void moreIcon(Raster& r, glm::vec2 c, Rgba colour) {
  for (float dx : {-12.0f, 12.0f}) {
    // Squares of side 16 placed 12 units off the centre leave a gap of 8 between neighbours.
    for (float dy : {-12.0f, 12.0f}) r.paint(box(c + glm::vec2(dx, dy), {8, 8}, 2.0f), colour);
  }
}
void rateIcon(Raster& r, glm::vec2 c, Rgba colour) {
  std::vector<glm::vec2> star;
  for (int i = 0; i < 10; ++i) {
    // The angles start at -π/2, which is straight up because y grows downwards, and advance by
    // π/5. Even points lie on the outer radius and odd ones on the inner, so ten points make a
    // star with five tips.
    const float a = -1.5708f + 0.6283f * static_cast<float>(i);
    const float radius = i % 2 == 0 ? 26.0f : 11.0f;
    star.push_back(c + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  r.paint(polygon(star), colour);
}
void settingIcon(Raster& r, glm::vec2 c, Rgba colour) {
  // The hole is cut out of the shape instead of being painted over, so the badge shows through in
  // whichever shade it has.
  r.paint(subtract(regularPolygon(c, 24.0f, 8), circle(c, 9.0f)), colour);
}
void weaponIcon(Raster& r, glm::vec2 c, Rgba colour) {
  r.paint(segment(c + glm::vec2(-30, 6), c + glm::vec2(30, -2), 3.5f), colour);
  r.paint(box(c + glm::vec2(-4, -8), {12, 4}, 2.0f), colour);
  r.paint(polygon({c + glm::vec2(-30, 2), c + glm::vec2(-14, 4), c + glm::vec2(-24, 18),
                   c + glm::vec2(-34, 16)}),
          colour);
}
void listIcon(Raster& r, glm::vec2 c, Rgba colour) {
  for (float dy : {-14.0f, 0.0f, 14.0f}) {
    r.paint(box(c + glm::vec2(-18, dy), {4, 4}), colour);
    r.paint(box(c + glm::vec2(6, dy), {16, 3.5f}), colour);
  }
}
// The icon and the look are template arguments because a table entry's painter can take only the
// raster; each pair becomes a function of its own.
template <void (*icon)(Raster&, glm::vec2, Rgba), bool hot>
void pictureButton(Raster& r) {
  badge(r, hot, icon);
}

// ---------------------------------------------------------------- the level list
void listBackground(Raster& r) {
  const glm::vec2 s = r.designSize();
  r.paint(box(s * 0.5f, s * 0.5f), [&](glm::vec2 p) {
    const float t = p.y / s.y;
    return Rgba{0.05f + 0.04f * t, 0.08f + 0.03f * t, 0.05f, 1.0f};
  });
  // Ridges of a valley at dusk, layered.
  for (int layer = 0; layer < 3; ++layer) {
    // Each layer starts 0.12 of the height lower than the one before and is brighter, with factors
    // 0.6, 0.85 and 1.1. Painting them in this order puts the nearer ridges in front.
    const float base = s.y * (0.55f + 0.12f * static_cast<float>(layer));
    // The outline starts at the bottom left corner and ends at the bottom right one, so the
    // polygon fills everything below the ridge.
    std::vector<glm::vec2> ridge{{0, s.y}};
    for (int i = 0; i <= 8; ++i) {
      const float x = s.x * static_cast<float>(i) / 8.0f;
      // The remainder gives uneven but repeatable heights from 0 to 54 units, so each run draws
      // the same valley. In layer 0, point 1 has 37 % 7 = 2, a bump of 18, and point 2 has 74 % 7
      // = 4, a bump of 36.
      const float bump = ((i * 37 + layer * 11) % 7) * 9.0f;
      ridge.push_back({x, base - bump});
    }
    ridge.push_back({s.x, s.y});
    r.paint(polygon(ridge), shade(hex(0x2c3a26), 0.6f + 0.25f * static_cast<float>(layer)));
  }
  r.paint(outline(box(s * 0.5f, s * 0.5f - 18.0f, 20.0f), 1.5f), withAlpha(kGold, 0.6f));
}
template <int n>
void levelPicture(Raster& r) {
  const glm::vec2 s = r.designSize();
  const glm::vec2 c = s * 0.5f;
  const Shape body = box(c, c - 4.0f, 14.0f);
  // Each level its own sky and hills, so the eight tell apart at a glance.
  const float hue = static_cast<float>(n) / 8.0f;
  // As `n` grows the sky gains red at the top and loses blue: level 1 has 0.30 red and about 0.56
  // blue there, level 8 has 0.65 and 0.30. The components stay between 0 and 1 for levels 1 to 8.
  r.paint(body, [&](glm::vec2 p) {
    const float t = p.y / s.y;
    return Rgba{0.25f + 0.4f * hue * (1 - t), 0.35f + 0.2f * (1 - t), 0.3f + 0.3f * (1 - hue), 1};
  });
  std::vector<glm::vec2> hills{{4, s.y - 4}};
  // Heights go in steps of 9 units from 0 to 27. Level 1 starts with 9, 18, 27, 0, and each
  // following level shows the same outline moved one point to the left.
  for (int i = 0; i <= 6; ++i) {
    const float x = 4 + (s.x - 8) * static_cast<float>(i) / 6.0f;
    hills.push_back({x, s.y * 0.62f - static_cast<float>(((i + n) * 5) % 4) * 9.0f});
  }
  hills.push_back({s.x - 4, s.y - 4});
  // The hills have square lower corners; cutting them to the body keeps these from sticking out
  // past its rounded ones.
  r.paint(intersect(body, polygon(hills)), hex(0x22301f));
  r.paint(circle({c.x, s.y * 0.34f}, 30.0f), withAlpha(kInk, 0.55f));
  r.paint(outline(circle({c.x, s.y * 0.34f}, 30.0f), 2.0f), kGold);
  r.paint(outline(body, 2.0f), kGold);
  // The level's number inside the scope ring.
  drawNumber(r, n, {c.x, s.y * 0.34f}, {16.0f, 30.0f}, 2.6f, kCream);
}
void lockedPicture(Raster& r) {
  const glm::vec2 s = r.designSize();
  const glm::vec2 c = s * 0.5f;
  r.paint(box(c, c - 4.0f, 14.0f), hex(0x161d14));
  r.paint(outline(box(c, c - 4.0f, 14.0f), 2.0f), withAlpha(kCream, 0.5f));
  // The shackle is a full ring whose lower part is hidden by the lock's body, so the ring has to
  // be painted first.
  r.paint(outline(circle(c + glm::vec2(0, -14), 18.0f), 5.0f), kCream);
  r.paint(box(c + glm::vec2(0, 14), {28, 22}, 4.0f), kGold);
  r.paint(circle(c + glm::vec2(0, 10), 5.0f), kInk);
}
void nextArt(Raster& r) {
  const glm::vec2 c = r.designSize() * 0.5f;
  r.paint(circle(c, c.x - 2), hex(0x22301f));
  r.paint(outline(circle(c, c.x - 6), 1.5f), kGold);
  r.paint(polygon({c + glm::vec2(-10, -18), c + glm::vec2(16, 0), c + glm::vec2(-10, 18)}), kCream);
}
void homeArt(Raster& r) {
  const glm::vec2 c = r.designSize() * 0.5f;
  r.paint(circle(c, c.x - 2), hex(0x22301f));
  r.paint(outline(circle(c, c.x - 6), 1.5f), kGold);
  r.paint(polygon({c + glm::vec2(-24, 2), c + glm::vec2(0, -22), c + glm::vec2(24, 2)}), kCream);
  // The walls begin 3 units above the roof's lower edge, so the two shapes merge without a gap.
  r.paint(box(c + glm::vec2(0, 12), {16, 13}), kCream);
  // The door repeats the disc's colour to look like an opening, so the two colours must change
  // together. It ends level with the bottom of the walls.
  r.paint(box(c + glm::vec2(0, 17), {5, 8}), hex(0x22301f));
}

// ---------------------------------------------------------------- the table
const std::array kClassic{
    UiTexture{"classic_logo.png", {542, 300}, 1.5f, logo},
    UiTexture{"classic_play.png", {342, 119}, 2.0f, playArt},
    UiTexture{"classic_rate.png", {278, 102}, 2.0f, rateArt},
    UiTexture{"classic_more.png", {278, 102}, 2.0f, moreArt},
    UiTexture{"classic_free_coins.png", {232, 129}, 2.0f, freeCoinsArt},
    UiTexture{"classic_exit.png", {562, 350}, 1.5f, exitBackground},
    UiTexture{"classic_yes.png", {230, 70}, 2.0f, yesArt},
    UiTexture{"classic_no.png", {230, 70}, 2.0f, noArt},
    UiTexture{"classic_btn_play.png", {96, 96}, 2.0f, pictureButton<playIcon, false>},
    UiTexture{"classic_btn_play_hover.png", {96, 96}, 2.0f, pictureButton<playIcon, true>},
    UiTexture{"classic_btn_more.png", {96, 96}, 2.0f, pictureButton<moreIcon, false>},
    UiTexture{"classic_btn_more_hover.png", {96, 96}, 2.0f, pictureButton<moreIcon, true>},
    UiTexture{"classic_btn_rate.png", {96, 96}, 2.0f, pictureButton<rateIcon, false>},
    UiTexture{"classic_btn_rate_hover.png", {96, 96}, 2.0f, pictureButton<rateIcon, true>},
    UiTexture{"classic_btn_setting.png", {96, 96}, 2.0f, pictureButton<settingIcon, false>},
    UiTexture{"classic_btn_setting_hover.png", {96, 96}, 2.0f, pictureButton<settingIcon, true>},
    UiTexture{"classic_btn_weapon.png", {96, 96}, 2.0f, pictureButton<weaponIcon, false>},
    UiTexture{"classic_btn_weapon_hover.png", {96, 96}, 2.0f, pictureButton<weaponIcon, true>},
    UiTexture{"classic_btn_levels.png", {96, 96}, 2.0f, pictureButton<listIcon, false>},
    UiTexture{"classic_btn_levels_hover.png", {96, 96}, 2.0f, pictureButton<listIcon, true>},
    UiTexture{"classic_list_bg.png", {1024, 768}, 1.0f, listBackground},
    UiTexture{"classic_level1.png", {150, 150}, 2.0f, levelPicture<1>},
    UiTexture{"classic_level2.png", {150, 150}, 2.0f, levelPicture<2>},
    UiTexture{"classic_level3.png", {150, 150}, 2.0f, levelPicture<3>},
    UiTexture{"classic_level4.png", {150, 150}, 2.0f, levelPicture<4>},
    UiTexture{"classic_level5.png", {150, 150}, 2.0f, levelPicture<5>},
    UiTexture{"classic_level6.png", {150, 150}, 2.0f, levelPicture<6>},
    UiTexture{"classic_level7.png", {150, 150}, 2.0f, levelPicture<7>},
    UiTexture{"classic_level8.png", {150, 150}, 2.0f, levelPicture<8>},
    UiTexture{"classic_locked.png", {140, 140}, 2.0f, lockedPicture},
    UiTexture{"classic_next.png", {75, 75}, 2.0f, nextArt},
    UiTexture{"classic_home.png", {90, 90}, 2.0f, homeArt},
};

}  // namespace

// The span refers to the table without copying it, which is sound because the table exists for the
// whole run of the program. A row added to the table appears here with no other change.
std::span<const UiTexture> classicMenuTextures() {
  return kClassic;
}

}  // namespace ui_art
