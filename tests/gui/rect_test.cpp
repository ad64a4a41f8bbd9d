/*
 * Checks the rectangle geometry behind GUI hit testing. A rectangle contains its left and top
 * edges but not its right and bottom ones, so adjacent rectangles never share a point.
 * transformRect maps a rectangle to the screen and inverseTransformPoint maps a screen point back,
 * and the longest test confirms that hit testing gives the same answer either way.
 */
#include "platform/gui/rect.h"

#include "platform/gui/context.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <vector>

namespace gui {
namespace {

TEST(HitTest, LeftAndTopEdgesInsideRightAndBottomOutside) {
  const Rect rect{10, 20, 30, 40};
  struct Case {
    glm::vec2 point;
    bool inside;
  };
  // The right edge is at x 40 and the bottom at y 60, so 39.99 and 59.99 are still inside while 40
  // and 60 are not.
  const Case cases[] = {
      {{10, 20}, true},     {{39.99f, 59.99f}, true}, {{40, 30}, false}, {{20, 60}, false},
      {{9.99f, 30}, false}, {{20, 19.99f}, false},    {{25, 40}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hitTest(rect, c.point), c.inside) << c.point.x << ", " << c.point.y;
  }
}

TEST(HitTest, NeighboursSharingAnEdgeNeverBothContainAPoint) {
  const Rect left{0, 0, 50, 50};
  const Rect right{50, 0, 50, 50};
  EXPECT_FALSE(hitTest(left, {50, 10}));
  EXPECT_TRUE(hitTest(right, {50, 10}));
}

TEST(HitTest, EmptyRectangleContainsNothing) {
  // With no width, x would have to be at least 10 and below 10 at once, so even the corner itself
  // is outside.
  EXPECT_FALSE(hitTest({10, 10, 0, 0}, {10, 10}));
}

TEST(TransformRect, MapsAllCornersAndKeepsBoundsAxisAligned) {
  const glm::mat4 scale = glm::scale(glm::mat4(1.0f), {2.0f, 2.0f, 1.0f});
  EXPECT_EQ(transformRect(scale, {130, 115, 60, 60}), (Rect{260, 230, 120, 120}));

  const glm::mat4 moved = glm::translate(scale, {10.0f, -5.0f, 0.0f});
  // The translation was multiplied onto the scale, so it is scaled too: (10, -5) moves the corner
  // to (20, -10).
  EXPECT_EQ(transformRect(moved, {0, 0, 100, 50}), (Rect{20, -10, 200, 100}));

  // A mirrored matrix still yields a rectangle with positive size.
  const glm::mat4 mirrored = glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f});
  // Mirroring turns x 10..40 into -40..-10. The left edge must be the smaller end, otherwise the
  // width would come out as -30.
  EXPECT_EQ(transformRect(mirrored, {10, 0, 30, 10}), (Rect{-40, 0, 30, 10}));
}

// The two ways of hit testing under a GUI matrix: the pointer mapped back to GUI coordinates, or
// the rectangle mapped to the screen. They must agree on every pixel and half pixel, edges
// included, for the screen sizes phones and desktops have and for letterbox offsets.
TEST(HitTest, PointerByInverseMatrixAgreesWithRectByMatrix) {
  const glm::vec2 screens[] = {{800, 600},  {1024, 728},  {1136, 640},  {1280, 910},  {1334, 750},
                               {1366, 768}, {1920, 1080}, {2048, 1456}, {2436, 1125}, {2732, 2048}};
  const glm::vec2 offsets[] = {{0, 0}, {37, -12.5f}};
  const Rect designs[] = {{400, 300, 200, 80}, {0, 0, 1024, 728}, {13, 7, 101, 333}};
  for (const glm::vec2 screen : screens) {
    for (const glm::vec2 offset : offsets) {
      // Translation comes first in the product, so the offset is in screen pixels and is not
      // scaled.
      const glm::mat4 matrix = glm::scale(glm::translate(glm::mat4(1.0f), {offset, 0.0f}),
                                          {screen.x / 1024.0f, screen.y / 728.0f, 1.0f});
      for (const Rect& design : designs) {
        const Rect onScreen = transformRect(matrix, design);
        std::vector<glm::vec2> points;
        // Walks along the top, middle and bottom lines in half pixel steps, starting and ending
        // one pixel beyond the screen. The loop below does the same for the left, middle and right
        // lines. Lines are enough because the answer changes only at an edge, and testing the
        // whole area would take millions of points.
        for (float x = -1; x <= screen.x + 1; x += 0.5f) {
          for (const float y :
               {onScreen.y, onScreen.y + onScreen.height / 2, onScreen.y + onScreen.height}) {
            points.push_back({x, y});
          }
        }
        for (float y = -1; y <= screen.y + 1; y += 0.5f) {
          for (const float x :
               {onScreen.x, onScreen.x + onScreen.width / 2, onScreen.x + onScreen.width}) {
            points.push_back({x, y});
          }
        }
        int inside = 0;
        for (const glm::vec2 point : points) {
          const bool byRect = hitTest(onScreen, point);
          // Ratios such as 1334 / 1024 by 750 / 728 do not all divide evenly, so a point exactly
          // on an edge is where rounding in the inverse could flip the answer.
          if (byRect != hitTest(design, inverseTransformPoint(matrix, point))) {
            ADD_FAILURE() << screen.x << "x" << screen.y << " at " << point.x << ", " << point.y;
            // Stops at the first mismatch, since one wrong edge would otherwise report a failure
            // for a whole line of points.
            return;
          }
          inside += byRect ? 1 : 0;
        }
        // Two tests that both rejected every point would agree as well, so some points have to be
        // inside.
        EXPECT_GT(inside, 0);
      }
    }
  }
}

TEST(InverseTransformPoint, UndoesRotationToo) {
  const glm::mat4 matrix =
      glm::rotate(glm::translate(glm::mat4(1.0f), {100.0f, 50.0f, 0.0f}), 0.5f, {0, 0, 1});
  // The angle is 0.5 radians. Undoing it takes a true inverse, as dividing by the scale and
  // subtracting the offset would not turn the point back.
  const glm::vec2 back = inverseTransformPoint(matrix, transformPoint(matrix, {30, 40}));
  EXPECT_NEAR(back.x, 30, 1e-4);
  EXPECT_NEAR(back.y, 40, 1e-4);
}

TEST(HitTest, DesignRectangleOnDoubleSizeScreen) {
  const glm::mat4 matrix = glm::scale(glm::mat4(1.0f), {2048.0f / 1024.0f, 1456.0f / 728.0f, 1});
  const Rect onScreen = transformRect(matrix, {400, 300, 200, 80});
  EXPECT_EQ(onScreen, (Rect{800, 600, 400, 160}));
  EXPECT_TRUE(hitTest(onScreen, {800, 600}));
  EXPECT_TRUE(hitTest(onScreen, {1199, 759}));
  EXPECT_FALSE(hitTest(onScreen, {1200, 700}));
  EXPECT_FALSE(hitTest(onScreen, {500, 350}));  // inside the design rectangle, not on the screen
}

TEST(Context, ScreenToGuiUndoesTheMatrix) {
  Context gui;
  gui.setMatrix(glm::scale(glm::mat4(1.0f), {2.0f, 0.5f, 1.0f}));
  // The matrix is set with no pass open and still applies. The axes are undone separately: 800 / 2
  // is 400 and 150 / 0.5 is 300.
  const glm::vec2 point = gui.screenToGui({800, 150});
  EXPECT_FLOAT_EQ(point.x, 400);
  EXPECT_FLOAT_EQ(point.y, 300);
}

}  // namespace
}  // namespace gui
