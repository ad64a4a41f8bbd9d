/*
 * Checks what gui::Context records between beginPass and endPass. Each drawing call is stored with
 * the matrix, tint and style in force at that moment, and endPass turns the recording into
 * lastPass, which stays readable while the next pass is being filled. The tests also cover the
 * state reset at each beginPass, the skin's default styles, and drawing calls made with no pass
 * open.
 */
#include "platform/gui/context.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace gui {
namespace {

// Input with only a screen size, for tests in which no pointer or finger matters.
GuiInput screen(float width, float height) {
  return {{}, {}, {width, height}};
}

// A HUD as a level draws it: design units scaled to the screen, a counter picture and its number.
void drawHud(Context& gui, const Style& timerStyle) {
  const glm::mat4 saved = gui.matrix();
  const float sx = gui.input().screenSize.x / 1024.0f;
  const float sy = gui.input().screenSize.y / 728.0f;
  gui.setMatrix(glm::scale(glm::mat4(1.0f), {sx, sy, 1.0f}));
  gui.drawTexture({10, 100, 236, 170}, Texture{"textures/counter.png"});
  gui.label({130, 115, 60, 60}, "42", timerStyle);
  // Without this the level label below would be scaled as well. It is meant to be in screen
  // pixels.
  gui.setMatrix(saved);
  gui.label({0, 0, 200, 30}, "Level 3");
}

TEST(Context, RecordsEachCallWithItsMatrixAndScreenRectangle) {
  Style timerStyle;
  timerStyle.name = "Timerstyle";
  timerStyle.fontSize = 28;
  timerStyle.alignment = Anchor::MiddleCenter;
  timerStyle.normal.textColor = {1, 0, 0, 1};
  Context gui;
  gui.beginPass(screen(2048, 1456));
  drawHud(gui, timerStyle);
  gui.endPass();

  const std::vector<DrawCall>& calls = gui.lastPass();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, DrawCall::Kind::Texture);
  EXPECT_EQ(calls[0].texture, "textures/counter.png");
  // The screen is twice the design size in both directions, so (10, 100, 236, 170) becomes (20,
  // 200, 472, 340).
  EXPECT_EQ(calls[0].screenRect, (Rect{20, 200, 472, 340}));

  EXPECT_EQ(calls[1].kind, DrawCall::Kind::Label);
  // The rectangle is kept in the caller's units. The matrix and the screen rectangle are recorded
  // beside it.
  EXPECT_EQ(calls[1].rect, (Rect{130, 115, 60, 60}));
  EXPECT_EQ(calls[1].screenRect, (Rect{260, 230, 120, 120}));
  EXPECT_EQ(calls[1].matrix, glm::scale(glm::mat4(1.0f), {2.0f, 2.0f, 1.0f}));
  EXPECT_EQ(calls[1].text, "42");
  EXPECT_EQ(calls[1].styleName, "Timerstyle");
  EXPECT_EQ(calls[1].fontSize, 28);
  EXPECT_EQ(calls[1].alignment, Anchor::MiddleCenter);
  EXPECT_EQ(calls[1].look.textColor, (Color{1, 0, 0, 1}));

  EXPECT_EQ(calls[2].matrix, glm::mat4(1.0f));  // the HUD restored the matrix
  EXPECT_EQ(calls[2].styleName, "label");       // the skin's label style

  // The last label has no screen part because under the identity matrix both rectangles are equal.
  EXPECT_EQ(describe(calls),
            "texture (10, 100, 236, 170) textures/counter.png screen=(20, 200, 472, 340)\n"
            "label (130, 115, 60, 60) \"42\" style=Timerstyle screen=(260, 230, 120, 120)\n"
            "label (0, 0, 200, 30) \"Level 3\" style=label\n");
}

TEST(Context, LastPassHoldsTheFinishedPassWhileTheNextOneRecords) {
  Context gui;
  EXPECT_TRUE(gui.lastPass().empty());
  gui.beginPass(screen(1024, 728));
  gui.label({0, 0, 10, 10}, "first");
  // A call that has been recorded does not show in lastPass until endPass.
  EXPECT_TRUE(gui.lastPass().empty());
  ASSERT_EQ(gui.currentPass().size(), 1u);
  gui.endPass();
  EXPECT_TRUE(gui.currentPass().empty());

  gui.beginPass(screen(1024, 728));
  gui.label({0, 0, 10, 10}, "second");
  gui.box({0, 20, 10, 10}, "third");
  // The new pass already holds two calls, yet the finished one must still show its single label.
  ASSERT_EQ(gui.lastPass().size(), 1u);
  EXPECT_EQ(gui.lastPass()[0].text, "first");
  ASSERT_EQ(gui.currentPass().size(), 2u);
  EXPECT_EQ(gui.currentPass()[1].text, "third");
  gui.endPass();
  ASSERT_EQ(gui.lastPass().size(), 2u);
  EXPECT_EQ(gui.lastPass()[0].text, "second");

  gui.beginPass(screen(1024, 728));
  gui.endPass();
  EXPECT_TRUE(gui.lastPass().empty());  // a frame that draws nothing shows nothing
}

TEST(Context, EachPassStartsWithIdentityMatrixAndWhiteTint) {
  Context gui;
  gui.beginPass(screen(1024, 728));
  // Neither the matrix nor the color is put back by hand, so the next pass is clean only if
  // beginPass resets them.
  gui.setMatrix(glm::scale(glm::mat4(1.0f), {3.0f, 3.0f, 1.0f}));
  gui.setColor({1, 1, 1, 0.5f});
  gui.label({0, 0, 10, 10}, "faded");
  gui.endPass();
  EXPECT_EQ(gui.lastPass()[0].color, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(gui.lastPass()[0].screenRect, (Rect{0, 0, 30, 30}));

  gui.beginPass(screen(1024, 728));
  EXPECT_EQ(gui.matrix(), glm::mat4(1.0f));
  EXPECT_EQ(gui.color(), Color{});
  gui.label({0, 0, 10, 10}, "plain");
  gui.endPass();
  // No tint and no screen part in the line means the recorded call has the default color and an
  // unscaled rectangle.
  EXPECT_EQ(describe(gui.lastPass()[0]), "label (0, 0, 10, 10) \"plain\" style=label");
}

TEST(Context, TextureWithoutAPathDrawsNothing) {
  Context gui;
  gui.beginPass(screen(1024, 728));
  gui.drawTexture({0, 0, 10, 10}, Texture{});
  gui.drawTexture({0, 0, 10, 10}, Texture{"textures/crosshair.png"}, ScaleMode::ScaleToFit);
  gui.endPass();
  // Only the second picture was recorded, so the empty one left no placeholder.
  ASSERT_EQ(gui.lastPass().size(), 1u);
  EXPECT_EQ(gui.lastPass()[0].scaleMode, ScaleMode::ScaleToFit);
}

TEST(Context, SkinGivesTheDefaultStyles) {
  Context gui;
  Skin skin;
  skin.button.name = "menubutton";
  skin.button.fontSize = 32;
  gui.setSkin(skin);
  gui.beginPass(screen(1024, 728));
  gui.button({0, 0, 10, 10}, "Play");
  gui.button({0, 0, 10, 10}, Texture{"textures/pause.png"});
  gui.box({0, 0, 10, 10}, "Paused");
  gui.endPass();
  // The name "box" comes from a default Skin, since only the button style was changed.
  EXPECT_EQ(describe(gui.lastPass()),
            "button (0, 0, 10, 10) \"Play\" style=menubutton\n"
            "button (0, 0, 10, 10) textures/pause.png style=menubutton\n"
            "box (0, 0, 10, 10) \"Paused\" style=box\n");
  EXPECT_EQ(gui.lastPass()[0].fontSize, 32);
  // Not set above, so this is the alignment a default Skin gives its buttons.
  EXPECT_EQ(gui.lastPass()[0].alignment, Anchor::MiddleCenter);
}

// Drawing outside a pass is a bug in the caller: debug builds stop at it, release builds drop it.
TEST(ContextDeathTest, DrawingOutsideAPassIsRejected) {
  // Makes the death test start the test program anew for its child process and not merely fork it,
  // which matters if other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Context gui;
  EXPECT_DEBUG_DEATH(gui.label({0, 0, 10, 10}, "stray"), "outside beginPass");
  // In a release build the statement simply runs, so the inner EXPECT_FALSE checks that a stray
  // button reports no click.
  EXPECT_DEBUG_DEATH(EXPECT_FALSE(gui.button({0, 0, 10, 10}, "stray")), "outside beginPass");
  EXPECT_DEBUG_DEATH(gui.endPass(), "outside beginPass");
  EXPECT_TRUE(gui.currentPass().empty());
  // A proper pass must still work after the stray calls and must not pick up any of them.
  gui.beginPass(screen(1024, 728));
  gui.endPass();
  EXPECT_TRUE(gui.lastPass().empty());
}

}  // namespace
}  // namespace gui
