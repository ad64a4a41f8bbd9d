/*
 * Turns GUI draw calls, retained UI elements and the scope view into quads in a shared batch,
 * which holds them until it is flushed. Each frame starts with begin, which sets the scale from
 * GUI units to framebuffer pixels that the later calls convert their rectangles with. Those calls
 * then go through a few helpers for text, images and plain plates. Fonts, glyph atlases and the
 * scope's pictures are made on first use and kept. Quads are queued back to front, so the order of
 * calls decides what covers what.
 */
#include "platform/render/ui_pass.h"

#include "platform/engine/game_object.h"
#include "platform/render/scope_overlay.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/ui_button.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Baked sizes kept at once; a window resized step by step bakes new ones, so old ones go.
constexpr size_t kMaxBakedFonts = 24;
constexpr int kDrawnScopeSize = 1024;
constexpr int kScopeFlashSize = 256;
// The shot's light in the glass: a warm orange.
const glm::vec3 kScopeFlashColor{1.0f, 0.55f, 0.18f};
const glm::vec4 kPlate{0.08f, 0.09f, 0.08f, 0.6f};
const glm::vec4 kPlateHighlight{0.18f, 0.2f, 0.18f, 0.7f};

glm::vec4 rgba(const gui::Color& c) {
  return {c.r, c.g, c.b, c.a};
}
glm::vec4 rgba(const engine::Color& c) {
  return {c.r, c.g, c.b, c.a};
}

// The alignment comes separately from the style so that a button can replace its own.
UiPass::TextStyle textStyle(const gui::Style& s, gui::Anchor alignment) {
  return {s.font, s.fontSize, alignment, s.wordWrap, s.padding};
}

// How many framebuffer pixels one GUI unit of `rect` covers.
float scaleOf(const gui::Rect& guiRect, const gui::Rect& framebufferRect) {
  // Only heights are compared: a rectangle 40 units high that covers 60 pixels gives 1.5. Without
  // a height the scale is 1, which avoids a division by zero.
  return guiRect.height > 0.0f ? framebufferRect.height / guiRect.height : 1.0f;
}

}  // namespace

UiPass::UiPass(const engine::Assets& assets, TextureCache& textures, UiBatch& batch)
    : m_assets(assets), m_textures(textures), m_batch(batch) {}

void UiPass::begin(glm::vec2 screen, int width, int height) {
  // At least 1 each way, so a screen without a size cannot cause a division by zero below.
  const glm::vec2 size{std::max(screen.x, 1.0f), std::max(screen.y, 1.0f)};
  m_toFramebuffer = glm::vec2(static_cast<float>(width), static_cast<float>(height)) / size;
  m_batch.begin({static_cast<float>(width), static_cast<float>(height)});
  // The cache is emptied here and not while text is being added: queued quads hold only a
  // texture's id, so an atlas must outlive the batch that uses it. Within one frame the count may
  // therefore pass the limit.
  if (m_baked.size() > kMaxBakedFonts) m_baked.clear();
}

gui::Rect UiPass::toFramebuffer(const gui::Rect& r) const {
  return {r.x * m_toFramebuffer.x, r.y * m_toFramebuffer.y, r.width * m_toFramebuffer.x,
          r.height * m_toFramebuffer.y};
}

// Finds the face for an asset path, or the default face when the path is empty or its font fails
// to load. Null means that there is no default either, and the text is then skipped.
const FontFace* UiPass::face(const std::string& fontAsset) {
  if (!fontAsset.empty()) {
    auto found = m_faces.find(fontAsset);
    if (found == m_faces.end()) {
      std::unique_ptr<FontFace> loaded;
      std::string error;
      if (const auto file = m_assets.resolve(fontAsset); file && m_assets.exists(fontAsset)) {
        loaded = FontFace::load(*file, error);
      } else {
        error = "font " + fontAsset + ": " + m_assets.problem(fontAsset);
      }
      if (!loaded) m_problems.push_back(error + " (the default font is used)");
      // A failed load is stored too, as a null face, so the file is not tried again and its
      // problem is listed once.
      found = m_faces.emplace(fontAsset, std::move(loaded)).first;
    }
    if (found->second) return found->second.get();
  }
  if (!m_defaultFaceTried) {
    // Set before the search, so a failed search is not repeated for every text drawn.
    m_defaultFaceTried = true;
    std::string error;
    for (const auto& candidate : defaultFontCandidates(m_assets.root())) {
      if ((m_defaultFace = FontFace::load(candidate, error))) break;
    }
    if (!m_defaultFace) {
      m_problems.push_back("font: DejaVuSans.ttf found nowhere (install fonts-dejavu-core); " +
                           error + "; text is not drawn");
    }
  }
  return m_defaultFace.get();
}

UiPass::BakedFont* UiPass::font(const std::string& fontAsset, int pixelSize) {
  const FontFace* f = face(fontAsset);
  if (!f) return nullptr;
  // Keyed by the face and not by the asset path, so all fonts that fell back to the default share
  // one atlas per size. A new entry has no atlas yet, which is how the next test knows it.
  BakedFont& baked = m_baked[{f, pixelSize}];
  if (!baked.atlas) {
    baked.atlas = std::make_unique<FontAtlas>(*f, pixelSize);
    const std::vector<uint8_t>& coverage = baked.atlas->coverage();
    // White texels with the glyph's coverage as alpha, so the quad's colour alone decides the
    // colour of the text.
    std::vector<uint8_t> pixels(coverage.size() * 4, 255);
    for (size_t i = 0; i < coverage.size(); ++i) pixels[i * 4 + 3] = coverage[i];
    baked.texture = makeRgbaTexture(baked.atlas->width(), baked.atlas->height(), pixels.data());
  }
  return &baked;
}

void UiPass::text(const std::string& value, const gui::Rect& rect, const TextStyle& style,
                  glm::vec4 color, float guiScale) {
  if (value.empty() || color.a <= 0.0f) return;
  const float size = static_cast<float>(style.fontSize > 0 ? style.fontSize : kDefaultFontSize);
  // The atlas is baked at the final pixel size instead of being stretched: size 14 at scale 1.5
  // bakes 21 pixels. The limits keep tiny or huge scales from asking for a useless or enormous
  // atlas.
  const int pixels = std::clamp(static_cast<int>(std::lround(size * guiScale)), 4, 256);
  BakedFont* baked = font(style.font, pixels);
  if (!baked) return;
  const gui::Padding& p = style.padding;
  const TextBox box{rect,
                    style.alignment,
                    style.wordWrap,
                    {p.left * guiScale, p.right * guiScale, p.top * guiScale, p.bottom * guiScale}};
  // The glyph list is a member reused from text to text; layoutText appends, so it must be emptied
  // first.
  m_glyphs.clear();
  layoutText(value, *baked->atlas, box, m_glyphs);
  // Light text gets a dark edge first, so it reads over snow and bright sky as over dark ground.
  if (color.r * 0.2126f + color.g * 0.7152f + color.b * 0.0722f > 0.5f) {
    // One pixel for text up to 28 pixels high, two at 56.
    const float edge = std::max(1.0f, static_cast<float>(pixels) / 28.0f);
    // The edge takes over the text's alpha, so both fade together.
    const glm::vec4 dark{0.0f, 0.0f, 0.0f, 0.6f * color.a};
    for (const glm::vec2 offset : {glm::vec2(-edge, 0.0f), glm::vec2(edge, 0.0f),
                                   glm::vec2(0.0f, -edge), glm::vec2(0.0f, edge)}) {
      for (const GlyphQuad& g : m_glyphs) {
        const gui::Rect r{g.screen.x + offset.x, g.screen.y + offset.y, g.screen.width,
                          g.screen.height};
        m_batch.quad(r, g.uv, dark, baked->texture.id());
      }
    }
  }
  for (const GlyphQuad& g : m_glyphs) m_batch.quad(g.screen, g.uv, color, baked->texture.id());
}

void UiPass::image(const std::string& texture, const gui::Rect& rect, gui::ScaleMode mode,
                   glm::vec4 color) {
  const TextureImage* image = m_textures.get(texture);
  if (!image) return;
  const float imageAspect = static_cast<float>(image->width) / static_cast<float>(image->height);
  // A rectangle without height takes the image's own aspect, so neither mode below trims anything
  // or divides by zero.
  const float rectAspect = rect.height > 0.0f ? rect.width / rect.height : imageAspect;
  gui::Rect r = rect;
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
  if (mode == gui::ScaleMode::ScaleToFit) {
    // A 200 by 100 image in a 100 by 100 rectangle is drawn 100 by 50, moved down by 25.
    if (imageAspect > rectAspect) {
      r.height = rect.width / imageAspect;
      r.y += 0.5f * (rect.height - r.height);
    } else {
      r.width = rect.height * imageAspect;
      r.x += 0.5f * (rect.width - r.width);
    }
  } else if (mode == gui::ScaleMode::ScaleAndCrop) {
    // Here the rectangle stays and the image is cut: 200 by 100 in a square keeps half the width,
    // u from 0.25 to 0.75.
    if (imageAspect > rectAspect) {
      const float keep = rectAspect / imageAspect;
      uv.x = 0.5f * (1.0f - keep);
      uv.z = 1.0f - uv.x;
    } else {
      const float keep = imageAspect / rectAspect;
      uv.y = 0.5f * (1.0f - keep);
      uv.w = 1.0f - uv.y;
    }
  }
  m_batch.quad(r, uv, color, image->texture.id());
}

void UiPass::plate(const gui::Rect& rect, glm::vec4 tint, bool highlighted) {
  // The tint multiplies alpha as well: at half alpha the normal plate goes from 0.6 to 0.3.
  m_batch.fill(rect, (highlighted ? kPlateHighlight : kPlate) * tint);
}

void UiPass::drawScope(float flash, const std::optional<gui::Rect>& glass) {
  const glm::vec2 fb = m_batch.viewSize();
  const float side = std::min(fb.x, fb.y);
  // Without a given glass the largest centred square is used: on 1920 by 1080 it is 1080 wide and
  // starts at x 420.
  const gui::Rect square = glass
                               ? toFramebuffer(*glass)
                               : gui::Rect{0.5f * (fb.x - side), 0.5f * (fb.y - side), side, side};
  const glm::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
  // The bands beside, above and below the square.
  const float right = square.x + square.width;
  const float bottom = square.y + square.height;
  // The side bands take the full height, the other two only the square's width, so the corners are
  // covered once.
  m_batch.fill({0.0f, 0.0f, square.x, fb.y}, black);
  m_batch.fill({right, 0.0f, fb.x - right, fb.y}, black);
  m_batch.fill({square.x, 0.0f, square.width, square.y}, black);
  m_batch.fill({square.x, bottom, square.width, fb.y - bottom}, black);
  // Existence is asked first, so a missing scope picture goes straight to the drawn one without
  // the texture cache noting a problem.
  if (m_assets.exists(kScopeTexture) && m_textures.get(kScopeTexture)) {
    image(kScopeTexture, square, gui::ScaleMode::StretchToFill, glm::vec4(1.0f));
  } else {
    if (!m_drawnScope) {
      const std::vector<uint8_t> pixels = scopeImage(kDrawnScopeSize);
      m_drawnScope = makeRgbaTexture(kDrawnScopeSize, kDrawnScopeSize, pixels.data());
    }
    m_batch.quad(square, {0.0f, 0.0f, 1.0f, 1.0f}, glm::vec4(1.0f), m_drawnScope.id());
  }
  if (flash <= 0.0f) return;
  if (!m_scopeFlash) {
    const std::vector<uint8_t> pixels = scopeFlashImage(kScopeFlashSize);
    m_scopeFlash = makeRgbaTexture(kScopeFlashSize, kScopeFlashSize, pixels.data());
  }
  // Added to the picture beneath, with `flash` as alpha, so it sets how much light is added.
  m_batch.quad(square, {0.0f, 0.0f, 1.0f, 1.0f}, glm::vec4(kScopeFlashColor, flash),
               m_scopeFlash.id(), UiBatch::Blend::Add);
}

void UiPass::drawRetained(const std::vector<UiElement>& elements) {
  // Later elements cover earlier ones. Each cast below relies on `kind` matching the component's
  // real type.
  for (const UiElement& e : elements) {
    const engine::GameObject& object = e.component->gameObject();
    switch (e.kind) {
      case UiElement::Kind::Panel: {
        const auto& panel = static_cast<const ui::Panel&>(*e.component);
        const gui::Rect r = toFramebuffer(ui::screenRectOf(object, panel.rect));
        // Null for an empty path as well, so a panel without a picture becomes a flat rectangle of
        // its colour.
        if (m_textures.get(panel.texture.path)) {
          image(panel.texture.path, r, gui::ScaleMode::StretchToFill, rgba(panel.color));
        } else {
          m_batch.fill(r, rgba(panel.color));
        }
        break;
      }
      case UiElement::Kind::Text: {
        const auto& t = static_cast<const ui::Text&>(*e.component);
        const gui::Rect r = toFramebuffer(ui::screenRectOf(object, t.rect));
        text(t.text, r, textStyle(t.style, t.style.alignment), rgba(t.style.normal.textColor),
             scaleOf(t.rect, r));
        break;
      }
      case UiElement::Kind::Button: {
        const auto& b = static_cast<const ui::Button&>(*e.component);
        const gui::Rect r = toFramebuffer(ui::screenRectOf(object, b.rect));
        // A button that cannot be pressed is drawn at half alpha, its label included.
        const glm::vec4 tint{1.0f, 1.0f, 1.0f, b.interactable ? 1.0f : 0.5f};
        // The button's own texture goes before the style's background.
        const std::string& background =
            b.texture.path.empty() ? b.style.normal.background : b.texture.path;
        if (m_textures.get(background)) {
          image(background, r, gui::ScaleMode::StretchToFill, tint);
        } else {
          plate(r, tint, false);
        }
        // A label left at the default upper-left sits in the middle of its button.
        const gui::Anchor alignment = b.style.alignment == gui::Anchor::UpperLeft
                                          ? gui::Anchor::MiddleCenter
                                          : b.style.alignment;
        text(b.label, r, textStyle(b.style, alignment), rgba(b.style.normal.textColor) * tint,
             scaleOf(b.rect, r));
        break;
      }
      case UiElement::Kind::Picture: {
        const auto& p = static_cast<const ui::ScreenPicture&>(*e.component);
        // Unlike a panel, a picture whose texture cannot be read leaves nothing on screen.
        image(p.texture.path, toFramebuffer(p.screenRect()), gui::ScaleMode::StretchToFill,
              rgba(p.color));
        break;
      }
    }
  }
}

void UiPass::drawCall(const gui::DrawCall& call) {
  const gui::Rect r = toFramebuffer(call.screenRect);
  const glm::vec4 tint = rgba(call.color);
  const float scale = scaleOf(call.rect, r);
  const bool hasBackground = !call.look.background.empty() && m_textures.get(call.look.background);
  // Queued before the switch so that it lies under whatever the call's kind adds.
  if (hasBackground) image(call.look.background, r, gui::ScaleMode::StretchToFill, tint);
  switch (call.kind) {
    case gui::DrawCall::Kind::Texture:
      image(call.texture, r, call.scaleMode, tint);
      return;
    case gui::DrawCall::Kind::Button:
      // A button with a texture shows that picture, fitted whole, in place of plate and label.
      if (!call.texture.empty()) {
        image(call.texture, r, gui::ScaleMode::ScaleToFit, tint);
        return;
      }
      if (!hasBackground) plate(r, tint, call.hovered || call.pressed);
      break;
    case gui::DrawCall::Kind::Box:
      if (!hasBackground) plate(r, tint, false);
      break;
    case gui::DrawCall::Kind::Label:
      break;
  }
  const TextStyle style{call.font, call.fontSize, call.alignment, call.wordWrap, call.padding};
  // Boxes, labels and buttons without a texture end here, with their text above the background or
  // plate.
  text(call.text, r, style, rgba(call.look.textColor) * tint, scale);
}

void UiPass::drawGui(const std::vector<gui::DrawCall>& calls) {
  for (const gui::DrawCall& call : calls) drawCall(call);
}

}  // namespace render
