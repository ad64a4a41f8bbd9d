// Text as the GUIs draw it: UTF-8 decoding, DejaVu Sans baked at a size, and the placement of
// lines in a rectangle by anchor, padding and word wrap.
#include "platform/render/font.h"
#include "platform/render/text_layout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace render_tests {
namespace {

// Checks text drawing at three levels: bytes to codepoints, a font baked into an atlas, and
// strings laid out as glyph quads. The DejaVu fixture loads a face and bakes it at size 20 before
// each of its tests, and skips them when no candidate font loads. The layout tests measure the
// quads themselves, mostly through bounds(), so anchor positions are compared with a few pixels of
// slack.
TEST(Utf8, DecodesOneToFourByteSequencesAndReplacesBrokenOnes) {
  struct Case {
    std::string text;
    std::vector<uint32_t> codepoints;
  };
  const Case cases[] = {
      {"Ab", {'A', 'b'}},
      {"\xc3\xa9t\xc3\xa9", {0xe9, 't', 0xe9}},
      {"\xe2\x82\xac", {0x20ac}},
      {"\xf0\x9f\x8e\xaf", {0x1f3af}},
      {"\xc3", {0xfffd}},  // cut short
      {"\xff"
       "a",
       {0xfffd, 'a'}},                          // not a lead byte
      {"\xe2\x28\xa1", {0xfffd, '(', 0xfffd}},  // the byte that breaks a sequence is kept
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> got;
    // nextCodepoint moves pos itself, so the loop needs it to consume at least one byte even on
    // broken input. In e2 28 a1 the lead byte gives fffd, 28 is then read again as '(', and the
    // stray a1 gives a second fffd.
    for (size_t pos = 0; pos < c.text.size();) got.push_back(render::nextCodepoint(c.text, pos));
    EXPECT_EQ(got, c.codepoints) << c.text;
  }
}

class DejaVu : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    for (const auto& file : render::defaultFontCandidates(HUNT_ASSET_DIR)) {
      if ((face = render::FontFace::load(file, error))) break;
    }
    // The skip returns from SetUp before the atlas line, which would dereference a null face, and
    // gtest then does not run the test body.
    if (!face) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core): " << error;
    atlas = std::make_unique<render::FontAtlas>(*face, 20);
  }
  // Declared before the atlas that is built from it, so it is destroyed after the atlas.
  std::unique_ptr<render::FontFace> face;
  std::unique_ptr<render::FontAtlas> atlas;
};

// The bounds of the laid-out glyphs.
gui::Rect bounds(const std::vector<render::GlyphQuad>& quads) {
  // The inverted start lets the first quad set all four edges. An empty list would give a width
  // and height of about -2e9.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& q : quads) {
    x0 = std::min(x0, q.screen.x);
    y0 = std::min(y0, q.screen.y);
    x1 = std::max(x1, q.screen.x + q.screen.width);
    y1 = std::max(y1, q.screen.y + q.screen.height);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(DejaVu, BakesEveryPrintableGlyphIntoTheAtlas) {
  EXPECT_GE(atlas->lineHeight(), 20.0f);
  EXPECT_LT(atlas->lineHeight(), 30.0f);
  const render::Glyph& m = atlas->glyph('M');
  EXPECT_GT(m.advance, 10.0f);
  // Glyph offsets are relative to the baseline and y grows downwards, so a negative y0 is above
  // it.
  EXPECT_LT(m.y0, 0.0f) << "capitals stand above the baseline";
  EXPECT_GT(m.u1, m.u0);
  EXPECT_GT(m.v1, m.v0);
  const render::Glyph& e = atlas->glyph(0xe9);
  // Glyphs are told apart by their place in the atlas: sharing u0 with '?' is taken as being drawn
  // as '?'.
  EXPECT_NE(e.u0, atlas->glyph('?').u0) << "Latin-1 is baked";
  EXPECT_EQ(atlas->glyph(0x4e2d).u0, atlas->glyph('?').u0) << "others draw as '?'";
  const auto inked = std::count_if(atlas->coverage().begin(), atlas->coverage().end(),
                                   [](uint8_t c) { return c > 128; });
  EXPECT_GT(inked, 1000);
}

TEST_F(DejaVu, AnchorsPlaceTheTextInsideThePaddedRectangle) {
  const gui::Rect rect{100, 50, 300, 120};
  const gui::Padding padding{10, 20, 5, 15};
  // The padding order is left, right, top, bottom: 100 + 10 = 110 and 100 + 300 - 20 = 380 across,
  // 50 + 5 = 55 and 50 + 120 - 15 = 155 down.
  const float inner[4] = {110, 55, 380, 155};  // left, top, right, bottom
  // Anchors are numbered row by row, so a % 3 is the column and a / 3 the row. Anchor 5 is column
  // 2, row 1: right edge, vertical middle.
  for (int a = 0; a < 9; ++a) {
    const auto anchor = static_cast<gui::Anchor>(a);
    std::vector<render::GlyphQuad> quads;
    render::layoutText("Hunt 42", *atlas, {rect, anchor, false, padding}, quads);
    ASSERT_EQ(quads.size(), 6u) << "the space draws nothing";
    const gui::Rect b = bounds(quads);
    const float centreX = b.x + b.width / 2, centreY = b.y + b.height / 2;
    SCOPED_TRACE(std::string(gui::anchorName(anchor)));
    switch (a % 3) {
      case 0:
        EXPECT_NEAR(b.x, inner[0], 3.0f);
        break;
      case 1:
        EXPECT_NEAR(centreX, (inner[0] + inner[2]) / 2, 3.0f);
        break;
      case 2:
        EXPECT_NEAR(b.x + b.width, inner[2], 3.0f);
        break;
    }
    switch (a / 3) {
      case 0:
        EXPECT_NEAR(b.y, inner[1], 8.0f);
        break;
      case 1:
        EXPECT_NEAR(centreY, (inner[1] + inner[3]) / 2, 6.0f);
        break;
      case 2:
        EXPECT_NEAR(b.y + b.height, inner[3], 8.0f);
        break;
    }
  }
}

TEST_F(DejaVu, WordWrapBreaksAtSpacesToStayInsideTheRectangle) {
  const std::string text = "Take aim and wait for a clean shot at the stag";
  const gui::Rect rect{0, 0, 160, 400};
  std::vector<render::GlyphQuad> wrapped, single;
  render::layoutText(text, *atlas, {rect, gui::Anchor::UpperLeft, true, {}}, wrapped);
  render::layoutText(text, *atlas, {rect, gui::Anchor::UpperLeft, false, {}}, single);
  // Spaces produce no quads, so turning some of them into line breaks must leave the count
  // unchanged.
  EXPECT_EQ(wrapped.size(), single.size()) << "every glyph is drawn";
  const gui::Rect b = bounds(wrapped);
  EXPECT_LE(b.x + b.width, rect.width + 1.0f);
  EXPECT_GT(bounds(single).width, rect.width);
  const int lines = static_cast<int>(std::lround(b.height / atlas->lineHeight())) + 1;
  EXPECT_GE(lines, 3);

  // A word longer than the line stands alone rather than being cut.
  std::vector<render::GlyphQuad> longWord;
  render::layoutText("Supercalifragilistic", *atlas,
                     {{0, 0, 40, 100}, gui::Anchor::UpperLeft, true, {}}, longWord);
  // All 20 letters are present although the line is only 40 wide, and the height below shows that
  // they share one line.
  EXPECT_EQ(longWord.size(), 20u);
  EXPECT_LT(bounds(longWord).height, atlas->lineHeight() + 1.0f);
}

TEST_F(DejaVu, NewlinesStartNewLines) {
  std::vector<render::GlyphQuad> quads;
  render::layoutText("a\nb\n\nc", *atlas, {{0, 0, 200, 200}, gui::Anchor::UpperLeft, false, {}},
                     quads);
  ASSERT_EQ(quads.size(), 3u);
  // Taking the glyph's own y0 off the quad's top gives back the baseline, so letters of different
  // heights such as 'a' and 'b' can be compared.
  const auto baseline = [&](size_t i, char c) { return quads[i].screen.y - atlas->glyph(c).y0; };
  EXPECT_FLOAT_EQ(baseline(1, 'b') - baseline(0, 'a'), atlas->lineHeight());
  // The empty line between the two newlines keeps its full height, which puts 'c' two lines below
  // 'b'.
  EXPECT_FLOAT_EQ(baseline(2, 'c') - baseline(1, 'b'), 2 * atlas->lineHeight());
}

TEST(FontFace, AFileThatIsNoFontIsReportedByName) {
  std::string error;
  EXPECT_EQ(render::FontFace::load("/no/such/font.ttf", error), nullptr);
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
  const std::filesystem::path notAFont =
      std::filesystem::path(HUNT_ASSET_DIR) / "scenes" / "build.yaml";
  EXPECT_EQ(render::FontFace::load(notAFont, error), nullptr);
  EXPECT_NE(error.find("not a TrueType font"), std::string::npos) << error;
}

}  // namespace
}  // namespace render_tests
