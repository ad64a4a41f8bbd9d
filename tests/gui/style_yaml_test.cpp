/*
 * Checks that styleFromYaml lays a YAML map over a base style and that a mistake in the map ends
 * in a StyleError saying where it is. Most tests go through parse(), which turns text into a node
 * first; a few hand over a node directly, to cover nodes that are empty, undefined or built in
 * code. Fields left out come from the base, and the hover and active states fall back to normal
 * once normal is written. The hex colour reader is also tested on its own.
 */
#include "platform/gui/style_yaml.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

// YAML::Load runs before styleFromYaml, so a text that is not valid YAML throws yaml-cpp's own
// exception and not a StyleError. Case texts must therefore be well formed.
Style parse(const std::string& text, const Style& base = {}) {
  return styleFromYaml(YAML::Load(text), base);
}

TEST(StyleFromYaml, ReadsAnInlineSceneStyle) {
  const Style style = parse(
      "{name: Timerstyle, fontSize: 28, alignment: MiddleCenter, "
      "normal: {textColor: \"#ffffff\", background: textures/counter.png}}");
  EXPECT_EQ(style.name, "Timerstyle");
  EXPECT_EQ(style.fontSize, 28);
  EXPECT_EQ(style.alignment, Anchor::MiddleCenter);
  // Six hex digits give no alpha, so it is 1.
  EXPECT_EQ(style.normal.textColor, (Color{1, 1, 1, 1}));
  EXPECT_EQ(style.normal.background, "textures/counter.png");
  // Only normal written: pressed and hovered look the same.
  EXPECT_EQ(style.hover, style.normal);
  EXPECT_EQ(style.active, style.normal);
}

TEST(StyleFromYaml, ReadsEveryField) {
  const Style style = parse(R"(
name: playstyle
normal: {textColor: [1, 0.5, 0], background: textures/play.png}
hover: {background: textures/play_hover.png}
active: {textColor: "#FF000080"}
fontSize: 40
font: fonts/DejaVuSans-Bold.ttf
alignment: LowerRight
wordWrap: yes
padding: {left: 4, top: 2.5}
)");
  EXPECT_EQ(style.normal.textColor, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(style.hover.background, "textures/play_hover.png");
  EXPECT_EQ(style.hover.textColor, (Color{1, 0.5f, 0, 1}));  // left out: normal's
  // active writes only its text colour, so its background is normal's.
  EXPECT_EQ(style.active.background, "textures/play.png");
  // The last pair of digits is the alpha: hex 80 is 128, out of 255.
  EXPECT_EQ(style.active.textColor, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(style.fontSize, 40);
  EXPECT_EQ(style.font, "fonts/DejaVuSans-Bold.ttf");
  EXPECT_EQ(style.alignment, Anchor::LowerRight);
  EXPECT_TRUE(style.wordWrap);
  // Padding lists left first and top third; the two sides not written stay 0.
  EXPECT_EQ(style.padding, (Padding{4, 0, 2.5f, 0}));
  // A single number sets all four sides.
  EXPECT_EQ(parse("padding: 3").padding, (Padding{3, 3, 3, 3}));
}

TEST(StyleFromYaml, WritesOverTheBaseStyle) {
  Style base = Skin().button;
  base.fontSize = 20;
  base.hover.background = "textures/button_hover.png";
  const Style style = parse("{fontSize: 28}", base);
  EXPECT_EQ(style.name, "button");
  EXPECT_EQ(style.fontSize, 28);
  EXPECT_EQ(style.alignment, Anchor::MiddleCenter);
  EXPECT_EQ(style.hover.background, "textures/button_hover.png");  // normal not written: kept

  // Three ways to have no style at all: an empty node, an explicit null, and the undefined node of
  // a missing key. Each gives the base back unchanged.
  EXPECT_EQ(styleFromYaml(YAML::Node(), base), base);
  EXPECT_EQ(parse("~", base), base);
  EXPECT_EQ(styleFromYaml(YAML::Load("{other: 1}")["style"], base), base);
}

TEST(StyleFromYaml, AcceptsEveryAnchorName) {
  // Counts through the enum's values, so it relies on the anchors running from 0 without gaps and
  // on LowerRight being the last.
  for (int i = 0; i <= static_cast<int>(Anchor::LowerRight); ++i) {
    const Anchor anchor = static_cast<Anchor>(i);
    EXPECT_EQ(parse("alignment: " + std::string(anchorName(anchor))).alignment, anchor);
  }
}

TEST(StyleFromYaml, ErrorsNameLineAndColumn) {
  struct Case {
    const char* yaml;
    const char* what;
  };
  // An unknown or empty field is reported at its key, a wrong value at the value. Both counts
  // start at 1: "fontSize: " takes ten characters, so its value stands at column 11. For "wat:"
  // the unknown name is reported ahead of the missing value.
  const Case cases[] = {
      {"fontSize: 28\nfontsize: 30", "2:1: unknown style field 'fontsize'"},
      {"fontSize: big",
       "1:11: fontSize must be a whole number of pixels, 1 or more (leave it out "
       "for the default size), got 'big'"},
      {"fontSize: 0", "1:11: fontSize must be a whole number of pixels, 1 or more"},
      {"fontSize: 12.5", "1:11: fontSize must be a whole number"},
      {"fontSize: -1", "1:11: fontSize must be a whole number"},
      {"alignment: Middle", "1:12: alignment must be one of UpperLeft"},
      {"wordWrap: sometimes", "1:11: wordWrap must be true or false, got 'sometimes'"},
      {"normal:\n  textColor: #ffffff", "2:3: textColor has no value (an unquoted # starts"},
      {"name: x\nfontSize:", "2:1: fontSize has no value"},
      {"normal:", "1:1: normal has no value"},
      {"wat:", "1:1: unknown style field 'wat'"},
      {"normal: {textColor: \"#fffff\"}", "1:21: textColor must be [r, g, b]"},
      {"normal: {textColor: \"#gg0000\"}", "1:21: textColor must be [r, g, b]"},
      {"normal: {textColor: [1, 0]}", "1:21: textColor must be [r, g, b]"},
      {"normal: {textColor: [1, 2, 0]}",
       "1:25: textColor channels must be between 0 and 1, got '2'"},
      {"normal: {textColor: [1, x, 0]}", "1:25: textColor must be a number, got 'x'"},
      {"normal: {colour: [1, 1, 1]}", "1:10: unknown field 'colour' in style state normal"},
      {"hover: textures/a.png", "1:8: hover must be a map of fields"},
      {"padding: {left: 1, middle: 2}", "1:20: unknown padding side 'middle'"},
      {"padding: [1, 2, 3, 4]", "1:10: padding must be a map of fields"},
      {"padding: {top: .nan}", "1:16: padding top must be a number"},
      {"font: [a, b]", "1:7: font must be a text"},
      {"[fontSize, 28]", "1:1: a style must be a map of fields"},
      {"\n\n   name: x\n   fontSize: 1\n   wat: 2", "5:4: unknown style field 'wat'"},
  };
  for (const Case& c : cases) {
    try {
      parse(c.yaml);
      // Does not stop the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for: " << c.yaml;
    } catch (const StyleError& error) {
      // rfind from position 0 can match only at the very start, so the expected text is a prefix
      // and may leave out the end of a long message.
      EXPECT_EQ(std::string(error.what()).rfind(c.what, 0), 0u)
          << "for: " << c.yaml << "\n got: " << error.what();
    }
  }
}

TEST(StyleFromYaml, ErrorKeepsPositionApartForTheSceneLoader) {
  try {
    parse("name: x\nalignment: Centre");
    FAIL() << "no error";
  } catch (const StyleError& error) {
    EXPECT_EQ(error.line(), 2);
    EXPECT_EQ(error.column(), 12);
    // message() starts without the "2:12: " that what() would carry, so a caller can put its own
    // position in front.
    EXPECT_EQ(error.message().rfind("alignment must be one of", 0), 0u);
  }
}

TEST(StyleFromYaml, NodeBuiltInCodeHasNoPosition) {
  YAML::Node node;
  node["fontSize"] = "huge";
  try {
    styleFromYaml(node);
    FAIL() << "no error";
  } catch (const StyleError& error) {
    // A node that was not parsed has no place in a text: the line is 0 and what() starts with the
    // message itself.
    EXPECT_EQ(error.line(), 0);
    EXPECT_EQ(std::string(error.what()).rfind("fontSize must be", 0), 0u) << error.what();
  }
}

TEST(ColorFromHex, ReadsSixAndEightDigits) {
  EXPECT_EQ(colorFromHex("#ff8000"), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(colorFromHex("#00000000"), (Color{0, 0, 0, 0}));
  EXPECT_EQ(colorFromHex("#AbCdEf"), (Color{0xab / 255.0f, 0xcd / 255.0f, 0xef / 255.0f, 1}));
  // No digits, no #, then five, seven and nine digits, and last a letter that is not hexadecimal.
  for (const char* bad : {"", "#", "ff8000", "#ff800", "#ff80000", "#ff8000000", "#xx8000"}) {
    EXPECT_FALSE(colorFromHex(bad)) << bad;
  }
}

}  // namespace
}  // namespace gui
