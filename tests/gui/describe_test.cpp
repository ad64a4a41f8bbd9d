/*
 * Pins down the exact text that describe() gives for recorded draw calls, which other tests
 * compare against as a whole. The calls are filled in by hand, without a Context, so each test
 * controls which fields differ from their defaults. A line starts with the kind and rectangle, and
 * optional parts appear only when they have something to say.
 */
#include "platform/gui/draw_call.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace gui {
namespace {

DrawCall call(DrawCall::Kind kind, const Rect& rect) {
  DrawCall result;
  result.kind = kind;
  result.rect = rect;
  // Equal rectangles keep the screen part out of the line. A test that wants it sets screenRect
  // itself.
  result.screenRect = rect;
  return result;
}

TEST(Describe, OneLinePerKind) {
  DrawCall label = call(DrawCall::Kind::Label, {130, 115, 60, 60});
  label.text = "42";
  label.styleName = "Timerstyle";
  DrawCall button = call(DrawCall::Kind::Button, {400, 300, 200, 80});
  button.text = "Play";
  button.styleName = "playstyle";
  DrawCall picture = call(DrawCall::Kind::Button, {10, 10, 64, 64});
  picture.texture = "textures/pause.png";
  picture.styleName = "button";
  DrawCall texture = call(DrawCall::Kind::Texture, {10, 100, 236, 170});
  texture.texture = "textures/counter.png";
  DrawCall fitted = texture;
  fitted.scaleMode = ScaleMode::ScaleAndCrop;
  DrawCall box = call(DrawCall::Kind::Box, {0, 0, 300, 40});
  box.text = "Level 3";
  DrawCall unnamed = call(DrawCall::Kind::Label, {0, 0, 1, 1});

  // A button shows either its quoted text or its bare texture path. A call with neither still
  // prints empty quotes, as the unnamed label does, and the scale mode is left out while it has
  // its default value.
  const std::pair<DrawCall, const char*> cases[] = {
      {label, "label (130, 115, 60, 60) \"42\" style=Timerstyle"},
      {button, "button (400, 300, 200, 80) \"Play\" style=playstyle"},
      {picture, "button (10, 10, 64, 64) textures/pause.png style=button"},
      {texture, "texture (10, 100, 236, 170) textures/counter.png"},
      {fitted, "texture (10, 100, 236, 170) textures/counter.png scale=ScaleAndCrop"},
      {box, "box (0, 0, 300, 40) \"Level 3\""},
      {unnamed, "label (0, 0, 1, 1) \"\""},
  };
  for (const auto& [drawCall, line] : cases) EXPECT_EQ(describe(drawCall), line);
}

TEST(Describe, NumbersHaveUpToSevenSignificantDigits) {
  // 1234567 just fits in seven digits and is written in full, while 12345678 needs eight and turns
  // into 1.234568e+07. Negative zero loses its sign.
  const std::pair<Rect, const char*> cases[] = {
      {{0.5f, -2.25f, 1.0f / 3.0f, 1234567.0f}, "label (0.5, -2.25, 0.3333333, 1234567) \"\""},
      {{-0.0f, 100.0f, 12345678.0f, 0.1f}, "label (0, 100, 1.234568e+07, 0.1) \"\""},
  };
  for (const auto& [rect, line] : cases) {
    EXPECT_EQ(describe(call(DrawCall::Kind::Label, rect)), line);
  }
}

TEST(Describe, TextIsQuotedOnOneLine) {
  DrawCall label = call(DrawCall::Kind::Label, {0, 0, 10, 10});
  label.text = "Say \"hi\"\n\tC:\\ ünïcode";
  // The expected text is a raw string, so \n and \t here are a backslash and a letter, where the
  // label holds a real newline and tab. The non-ASCII letters pass through unchanged.
  EXPECT_EQ(describe(label), R"(label (0, 0, 10, 10) "Say \"hi\"\n\tC:\\ ünïcode")");
}

TEST(Describe, TintAndScreenRectangleOnlyWhenTheyMatter) {
  DrawCall label = call(DrawCall::Kind::Label, {10, 20, 30, 40});
  label.styleName = "hud";
  label.color = {1, 0.5f, 0, 0.25f};
  label.matrix = glm::scale(glm::mat4(1.0f), {2.0f, 2.0f, 1.0f});
  label.screenRect = {20, 40, 60, 80};
  EXPECT_EQ(describe(label),
            "label (10, 20, 30, 40) \"\" style=hud tint=(1, 0.5, 0, 0.25) screen=(20, 40, 60, 80)");
}

TEST(Describe, PassIsOneLineEach) {
  DrawCall first = call(DrawCall::Kind::Label, {0, 0, 1, 1});
  first.text = "a";
  DrawCall second = call(DrawCall::Kind::Box, {1, 1, 1, 1});
  second.text = "b";
  // Each line ends with a newline, the last one too, while describing a single call adds none. An
  // empty pass gives an empty string.
  EXPECT_EQ(describe(std::vector{first, second}),
            "label (0, 0, 1, 1) \"a\"\nbox (1, 1, 1, 1) \"b\"\n");
  EXPECT_EQ(describe(std::vector<DrawCall>{}), "");
}

}  // namespace
}  // namespace gui
