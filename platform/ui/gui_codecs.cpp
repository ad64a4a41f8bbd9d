/*
 * Reads styles, textures and rectangles from scene YAML into the GUI's value types, and reports
 * bad input as a LoadError with its place in the scene, so a mistake stops the load instead of
 * showing up when drawing.
 */
#include "platform/ui/gui_codecs.h"

#include "platform/gui/style_yaml.h"

namespace engine {

void FieldCodec<gui::Style>::parse(const YAML::Node& n, gui::Style& v, ParseContext& ctx) {
  try {
    v = gui::styleFromYaml(n, gui::Style{});
  } catch (const gui::StyleError& e) {
    // Keeps the line and column of the faulty entry inside the style, which is more exact than the
    // mark of the whole node.
    throw LoadError(e.line(), e.column(), e.message());
  }
  if (v.name.empty()) v.name = ctx.fieldName;
  for (const std::string* background :
       {&v.normal.background, &v.hover.background, &v.active.background}) {
    // An empty background names no image to check, and without an asset source in the context the
    // check is skipped.
    if (background->empty() || !ctx.assets) continue;
    if (std::string problem = ctx.assets->problem(*background); !problem.empty()) {
      throw LoadError(n.Mark(), problem);
    }
  }
}

void FieldCodec<gui::Texture>::parse(const YAML::Node& n, gui::Texture& v, ParseContext& ctx) {
  AssetPath path;
  parseAssetPath(n, path, ctx);
  v.path = path.path;
}

void FieldCodec<gui::Rect>::parse(const YAML::Node& n, gui::Rect& v, ParseContext&) {
  if (!n.IsSequence() || n.size() != 4) {
    throw LoadError(n.Mark(), "expected a rectangle [x, y, width, height]");
  }
  v = {parseFloat(n[0]), parseFloat(n[1]), parseFloat(n[2]), parseFloat(n[3])};
}

std::string FieldCodec<gui::Rect>::format(const gui::Rect& v) {
  return "(" + formatFloat(v.x) + ", " + formatFloat(v.y) + ", " + formatFloat(v.width) + ", " +
         formatFloat(v.height) + ")";
}

}  // namespace engine
