// The drawings of animal_icons.h. Each silhouette is laid out in units of the icon's size about
// its centre, y down, and drawn in one gold, with a few dark details that let it read at a glance
// at 40 screen pixels. Sections: the silhouettes, the crosshair.
#include "tools/make_textures/animal_icons.h"

#include "tools/make_textures/palette.h"
#include "tools/make_textures/shapes.h"

#include <cmath>
#include <utility>
#include <vector>

namespace ui_art {

namespace {

const Rgba kRed = hex(0xc8342a);
const Rgba kDetail = withAlpha(kInk, 0.8f);

// ---------------------------------------------------------------- the silhouettes

// A point of a silhouette laid out in units of `size` about `c`.
struct Layout {
  glm::vec2 c;
  float size;
  glm::vec2 operator()(float x, float y) const { return c + glm::vec2(x, y) * size; }
  float operator()(float length) const { return length * size; }
};

struct Silhouette {
  Shape body;
  Shape details;  // painted dark over the body; may be empty
  Shape pale;     // painted cream, over the body or beside it; may be empty
};

Shape both(Shape a, Shape b) {
  return unite(std::move(a), std::move(b));
}

// Front on, antlers up.
Silhouette stag(Layout at) {
  const Shape face = polygon(
      {at(-0.16f, -0.08f), at(0.16f, -0.08f), at(0.09f, 0.3f), at(0.0f, 0.4f), at(-0.09f, 0.3f)});
  const Shape ears = both(polygon({at(-0.14f, -0.06f), at(-0.4f, -0.14f), at(-0.15f, 0.06f)}),
                          polygon({at(0.14f, -0.06f), at(0.4f, -0.14f), at(0.15f, 0.06f)}));
  const float w = at(0.03f);
  Shape antlers = segment(at(-0.1f, -0.1f), at(-0.28f, -0.55f), w);
  for (const auto& [a, b] :
       {std::pair{at(-0.2f, -0.34f), at(-0.4f, -0.4f)},
        std::pair{at(-0.26f, -0.5f), at(-0.2f, -0.62f)},
        std::pair{at(0.1f, -0.1f), at(0.28f, -0.55f)}, std::pair{at(0.2f, -0.34f), at(0.4f, -0.4f)},
        std::pair{at(0.26f, -0.5f), at(0.2f, -0.62f)}}) {
    antlers = both(antlers, segment(a, b, w));
  }
  return {both(both(face, ears), antlers), nullptr, nullptr};
}

// Front on, the two long ears up.
Silhouette rabbit(Layout at) {
  const Shape head = circle(at(0.0f, 0.16f), at(0.21f));
  const Shape cheeks = box(at(0.0f, 0.26f), glm::vec2(at(0.24f), at(0.12f)), at(0.1f));
  const Shape ears = both(segment(at(-0.09f, 0.0f), at(-0.16f, -0.52f), at(0.075f)),
                          segment(at(0.09f, 0.0f), at(0.16f, -0.52f), at(0.075f)));
  const Shape inner = both(segment(at(-0.1f, -0.08f), at(-0.15f, -0.44f), at(0.025f)),
                           segment(at(0.1f, -0.08f), at(0.15f, -0.44f), at(0.025f)));
  const Shape eyes =
      both(circle(at(-0.09f, 0.12f), at(0.035f)), circle(at(0.09f, 0.12f), at(0.035f)));
  return {both(both(head, cheeks), ears), both(inner, eyes), nullptr};
}

// Front on: pointed ears, a broad brow and the long muzzle narrowing down.
Silhouette wolf(Layout at) {
  const Shape head =
      polygon({at(-0.36f, -0.12f), at(-0.3f, -0.5f), at(-0.12f, -0.24f), at(0.12f, -0.24f),
               at(0.3f, -0.5f), at(0.36f, -0.12f), at(0.3f, 0.06f), at(0.11f, 0.38f),
               at(0.0f, 0.44f), at(-0.11f, 0.38f), at(-0.3f, 0.06f)});
  const Shape eyes = both(polygon({at(-0.2f, -0.04f), at(-0.07f, 0.0f), at(-0.17f, 0.05f)}),
                          polygon({at(0.2f, -0.04f), at(0.07f, 0.0f), at(0.17f, 0.05f)}));
  const Shape nose = circle(at(0.0f, 0.36f), at(0.055f));
  return {head, both(eyes, nose), nullptr};
}

// Front on: a wedge of a head, short ears set wide, the broad snout with its two nostrils and
// the pale tusks curving up beside it.
Silhouette boar(Layout at) {
  const Shape head = polygon({at(-0.3f, -0.26f), at(0.3f, -0.26f), at(0.36f, -0.02f),
                              at(0.2f, 0.24f), at(-0.2f, 0.24f), at(-0.36f, -0.02f)});
  const Shape ears = both(polygon({at(-0.22f, -0.24f), at(-0.5f, -0.34f), at(-0.34f, -0.08f)}),
                          polygon({at(0.22f, -0.24f), at(0.5f, -0.34f), at(0.34f, -0.08f)}));
  const Shape snout = box(at(0.0f, 0.27f), glm::vec2(at(0.2f), at(0.14f)), at(0.08f));
  const Shape nostrils =
      both(circle(at(-0.07f, 0.28f), at(0.04f)), circle(at(0.07f, 0.28f), at(0.04f)));
  const Shape eyes =
      both(circle(at(-0.14f, -0.06f), at(0.035f)), circle(at(0.14f, -0.06f), at(0.035f)));
  const Shape tusks = both(segment(at(-0.19f, 0.32f), at(-0.34f, 0.1f), at(0.04f)),
                           segment(at(0.19f, 0.32f), at(0.34f, 0.1f), at(0.04f)));
  return {both(head, both(ears, snout)), both(nostrils, eyes), tusks};
}

// In flight from below: the broad wings with fingered tips, the head forward, the fanned tail.
Silhouette eagle(Layout at) {
  const Shape wings =
      polygon({at(-0.56f, -0.02f), at(-0.34f, -0.18f), at(-0.1f, -0.1f), at(0.1f, -0.1f),
               at(0.34f, -0.18f), at(0.56f, -0.02f), at(0.5f, 0.04f), at(0.3f, 0.02f),
               at(0.1f, 0.1f), at(-0.1f, 0.1f), at(-0.3f, 0.02f), at(-0.5f, 0.04f)});
  Shape fingers = nullptr;
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 3; ++i) {
      const float y = -0.01f + 0.045f * static_cast<float>(i);
      const Shape f = segment(at(side * 0.5f, y), at(side * 0.64f, y - 0.06f), at(0.018f));
      fingers = fingers ? both(fingers, f) : f;
    }
  }
  const Shape head = circle(at(0.0f, -0.2f), at(0.08f));
  const Shape body = box(at(0.0f, 0.02f), glm::vec2(at(0.08f), at(0.16f)), at(0.07f));
  const Shape tail =
      polygon({at(-0.06f, 0.14f), at(0.06f, 0.14f), at(0.13f, 0.34f), at(-0.13f, 0.34f)});
  return {both(both(wings, fingers), both(head, both(body, tail))), nullptr, nullptr};
}

// The head in profile, facing left: the round crown, the long flat bill and the neck.
Silhouette duck(Layout at) {
  const Shape head = circle(at(0.06f, -0.12f), at(0.22f));
  const Shape bill = polygon({at(-0.1f, -0.1f), at(-0.44f, -0.04f), at(-0.47f, 0.02f),
                              at(-0.42f, 0.06f), at(-0.08f, 0.06f)});
  const Shape neck =
      polygon({at(-0.06f, 0.0f), at(0.24f, -0.02f), at(0.3f, 0.44f), at(-0.1f, 0.44f)});
  const Shape eye = circle(at(-0.02f, -0.16f), at(0.04f));
  const Shape ring = outline(box(at(0.1f, 0.2f), glm::vec2(at(0.3f), at(0.0f))), at(0.02f));
  return {both(both(head, bill), neck), both(eye, intersect(ring, neck)), nullptr};
}

// Front on: the face in a ragged mane.
Silhouette lion(Layout at) {
  std::vector<glm::vec2> tufts;
  constexpr int kTufts = 14;
  for (int i = 0; i < 2 * kTufts; ++i) {
    const float angle = 3.14159265f * static_cast<float>(i) / kTufts;
    const float radius = i % 2 == 0 ? 0.5f : 0.38f;
    tufts.push_back(at(radius * std::sin(angle), 0.02f - radius * std::cos(angle)));
  }
  const Shape mane = polygon(std::move(tufts));
  const Shape face = polygon({at(-0.2f, -0.18f), at(0.2f, -0.18f), at(0.22f, 0.08f), at(0.1f, 0.3f),
                              at(-0.1f, 0.3f), at(-0.22f, 0.08f)});
  const Shape eyes =
      both(circle(at(-0.1f, -0.04f), at(0.035f)), circle(at(0.1f, -0.04f), at(0.035f)));
  const Shape nose = polygon({at(-0.07f, 0.12f), at(0.07f, 0.12f), at(0.0f, 0.2f)});
  return {mane, both(outline(face, at(0.02f)), both(eyes, nose)), nullptr};
}

// Front on: the round head, round ears and the muzzle.
Silhouette bear(Layout at) {
  const Shape head = box(at(0.0f, 0.04f), glm::vec2(at(0.34f), at(0.3f)), at(0.22f));
  const Shape ears =
      both(circle(at(-0.26f, -0.26f), at(0.12f)), circle(at(0.26f, -0.26f), at(0.12f)));
  const Shape earHollows =
      both(circle(at(-0.26f, -0.26f), at(0.05f)), circle(at(0.26f, -0.26f), at(0.05f)));
  const Shape muzzle =
      outline(box(at(0.0f, 0.18f), glm::vec2(at(0.13f), at(0.1f)), at(0.09f)), at(0.018f));
  const Shape nose = box(at(0.0f, 0.13f), glm::vec2(at(0.06f), at(0.035f)), at(0.03f));
  const Shape eyes =
      both(circle(at(-0.13f, -0.03f), at(0.035f)), circle(at(0.13f, -0.03f), at(0.035f)));
  return {both(head, ears), both(both(earHollows, muzzle), both(nose, eyes)), nullptr};
}

Silhouette silhouette(Species species, Layout at) {
  switch (species) {
    case Species::Stag:
      return stag(at);
    case Species::Rabbit:
      return rabbit(at);
    case Species::Wolf:
      return wolf(at);
    case Species::Boar:
      return boar(at);
    case Species::Eagle:
      return eagle(at);
    case Species::Duck:
      return duck(at);
    case Species::Lion:
      return lion(at);
    case Species::Bear:
      return bear(at);
  }
  return {};
}

}  // namespace

// ---------------------------------------------------------------- the crosshair

void drawKillIcon(Raster& r, Species species) {
  const glm::vec2 c = r.designSize() * 0.5f;
  const float radius = 0.44f * r.designSize().x;
  r.paint(circle(c, radius), withAlpha(kInk, 0.45f));
  const Silhouette s = silhouette(species, {c + glm::vec2(0.0f, 0.04f * radius), 1.45f * radius});
  // A dark rim first, so the gold reads over a bright sky or snow as well as over the plate.
  r.paint(outline(s.body, 1.2f), withAlpha(kInk, 0.7f));
  r.paint(s.body, withAlpha(kGold, 0.95f));
  if (s.details) r.paint(intersect(s.details, s.body), kDetail);
  if (s.pale) {
    r.paint(outline(s.pale, 1.0f), withAlpha(kInk, 0.7f));
    r.paint(s.pale, kCream);
  }
  r.paint(outline(circle(c, radius), 1.3f), kCream);
  for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
    r.paint(segment(c + d * (radius * 0.62f), c + d * (radius * 1.12f), 1.3f), kCream);
  }
  r.paint(circle(c, 2.2f), kRed);
}

}  // namespace ui_art
