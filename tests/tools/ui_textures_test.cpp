// The interface pictures: the committed PNGs are what make_textures draws today, each decodes
// as RGBA at its design size times its scale, the scope overlay and the pressed buttons look as
// the game needs them, and the raster's shortcut over far blocks changes no pixel.
#include "tools/make_textures/ui_textures.h"

#include "platform/engine/assets.h"
#include "tests/tools/generated_files.h"
#include "tools/make_textures/raster.h"
#include "tools/make_textures/shapes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <string>
#include <vector>

namespace tools_tests {
namespace {

// Limit for each committed picture, 102400 bytes.
constexpr size_t kMaxPngBytes = 100 * 1024;

std::filesystem::path committedFolder() {
  return engine::Assets::defaultRoot() / "textures" / "ui";
}

// A decoded picture, 4 bytes a pixel.
struct Decoded {
  int width = 0;
  int height = 0;
  int channelsInFile = 0;
  std::vector<uint8_t> rgba;

  // Rows are stored top to bottom without padding: in a picture 10 wide, (3, 2) starts at byte (2
  // * 10 + 3) * 4 = 92. x and y must lie inside the picture.
  const uint8_t* at(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                 4];
  }
};

// The final 4 asks for four channels whatever the file holds, while channelsInFile still receives
// the file's own count, which lets a test notice a PNG without alpha.
Decoded decode(const std::string& png) {
  Decoded d;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                          static_cast<int>(png.size()), &d.width, &d.height,
                                          &d.channelsInFile, 4);
  if (!pixels) throw std::runtime_error(std::string("undecodable PNG: ") + stbi_failure_reason());
  d.rgba.assign(pixels, pixels + static_cast<size_t>(d.width) * static_cast<size_t>(d.height) * 4);
  stbi_image_free(pixels);
  return d;
}

Decoded committed(const std::string& file) {
  return decode(readBytes(committedFolder() / file));
}

TEST(UiTextures, TheCommittedFilesAreWhatTheToolWrites) {
  TempFolder made;
  const auto written = ui_art::writeUiTextures(made.path());
  ASSERT_EQ(written.size(), ui_art::uiTextures().size());
  for (const std::filesystem::path& file : written) {
    const std::string name = file.filename().string();
    const std::string bytes = readBytes(committedFolder() / name);
    // Compared inside EXPECT_TRUE so that a mismatch does not print the binary contents.
    EXPECT_TRUE(bytes == readBytes(file)) << name << " differs from its drawing: run make_textures";
    EXPECT_LE(bytes.size(), kMaxPngBytes) << name;
  }
  // The loop visits only what the tool wrote; comparing the names also finds committed pictures
  // that it no longer draws.
  EXPECT_EQ(filesIn(committedFolder(), ".png"), filesIn(made.path(), ".png"))
      << "textures/ui holds a picture the tool no longer draws, or lacks one";
}

TEST(UiTextures, EachDecodesAsRgbaAtItsDesignSizeTimesItsScale) {
  for (const ui_art::UiTexture& t : ui_art::uiTextures()) {
    const Decoded d = committed(t.file);
    EXPECT_EQ(d.channelsInFile, 4) << t.file;
    // lround takes halves away from zero, so 61 units at scale 1.5 give 91.5 and then 92 pixels.
    EXPECT_EQ(d.width, static_cast<int>(std::lround(t.designSize.x * t.scale))) << t.file;
    EXPECT_EQ(d.height, static_cast<int>(std::lround(t.designSize.y * t.scale))) << t.file;
  }
}

TEST(UiTextures, TheScopeOverlayIsBlackAroundAClearWindowWithAMarkedCentre) {
  const Decoded d = committed("scope_overlay.png");
  // Used for both axes, which takes the overlay to be square.
  const int c = d.width / 2;
  // Two opposite corners and a point near the top of the middle column must be opaque black.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{d.width - 1, d.height - 1}, std::pair{c, 2}}) {
    const uint8_t* p = d.at(x, y);
    EXPECT_EQ(p[3], 255) << x << ", " << y;
    EXPECT_EQ(p[0] + p[1] + p[2], 0) << x << ", " << y;
  }
  // Between the hairs, halfway out: nothing between the eye and the game.
  for (auto [dx, dy] : {std::pair{120, -150}, std::pair{-200, 90}, std::pair{60, 60}}) {
    EXPECT_EQ(d.at(c + dx, c + dy)[3], 0) << dx << ", " << dy;
  }
  const uint8_t* centre = d.at(c, c);
  EXPECT_GT(centre[0], 2 * centre[1]) << "the aiming point is red";
}

// The mean brightness of the visible part of a picture.
double meanLuminance(const Decoded& d) {
  double sum = 0.0;
  double weight = 0.0;
  for (size_t i = 0; i < d.rgba.size(); i += 4) {
    const double a = d.rgba[i + 3] / 255.0;
    sum += a * (0.2126 * d.rgba[i] + 0.7152 * d.rgba[i + 1] + 0.0722 * d.rgba[i + 2]);
    weight += a;
  }
  return sum / weight;
}

TEST(UiTextures, APressedButtonIsDarkerThanItsNormalPicture) {
  for (const char* button : {"fire_button", "zoom_button"}) {
    const std::string normal = std::string(button) + ".png";
    const std::string pressed = std::string(button) + "_pressed.png";
    // A normal mean of 100 requires a pressed mean below 85, so a barely visible change does not
    // pass.
    EXPECT_LT(meanLuminance(committed(pressed)), 0.85 * meanLuminance(committed(normal))) << button;
  }
}

TEST(UiTextures, AFolderThatCannotBeMadeIsNamedInTheError) {
  TempFolder scratch;
  // A regular file used as a parent makes creating the folder fail whatever the user's
  // permissions.
  const std::filesystem::path blocker = scratch.path() / "a-file";
  // The temporary stream closes at the end of the statement, so the file exists before the write
  // is tried.
  std::ofstream(blocker) << "not a folder";
  try {
    ui_art::writeUiTextures(blocker / "ui");
    FAIL() << "writing under a file succeeded";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find((blocker / "ui").string()), std::string::npos) << e.what();
  }
}

// Every pixel's coverage worked out one by one, without the raster's skipping of far blocks.
std::vector<uint8_t> paintedPixelByPixel(const ui_art::Shape& shape, glm::vec2 size, float scale) {
  const auto w = static_cast<int>(std::lround(size.x * scale));
  const auto h = static_cast<int>(std::lround(size.y * scale));
  std::vector<uint8_t> out;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const glm::vec2 p = (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) / scale;
      const float a = std::clamp(0.5f - shape(p) * scale, 0.0f, 1.0f);
      const auto alpha = static_cast<uint8_t>(std::lround(a * 255.0f));
      for (uint8_t channel : {uint8_t{255}, uint8_t{0}, uint8_t{0}}) {
        // Clear pixels keep no colour, as in the raster's own output; otherwise the byte
        // comparison would fail outside the shape.
        out.push_back(alpha == 0 ? 0 : channel);
      }
      out.push_back(alpha);
    }
  }
  return out;
}

struct ShapeCase {
  const char* name;
  ui_art::Shape shape;
  float scale;
};

TEST(UiRaster, SkippingFarBlocksPaintsTheSamePixelsAsPaintingEveryOne) {
  using namespace ui_art;
  const glm::vec2 size{61.0f, 43.0f};  // not whole blocks, so the last row and column are partial
  // The shapes mix wide interiors, thin lines, sharp corners and holes. The inverted circle is
  // covered far from its edge, so a block far inside must be filled while one far outside is
  // skipped.
  const ShapeCase cases[] = {
      {"circle", circle({30, 20}, 13.3f), 1.0f},
      {"rounded box", box({25, 22}, {17, 9}, 4), 2.0f},
      {"thin ring", outline(circle({30, 21}, 15), 0.4f), 3.0f},
      {"star polygon",
       polygon({{30, 2},
                {36, 16},
                {58, 18},
                {40, 28},
                {46, 42},
                {30, 33},
                {14, 42},
                {20, 28},
                {2, 18},
                {24, 16}}),
       1.5f},
      {"box minus circle", subtract(box({30, 21}, {25, 18}), circle({30, 21}, 10)), 1.0f},
      {"outside a circle", invert(circle({30, 21}, 12)), 2.0f},
      {"stroke", segment({3, 40}, {57, 4}, 1.5f), 1.0f},
  };
  for (const ShapeCase& c : cases) {
    Raster r(size, c.scale);
    // Has to be opaque red, the one colour that paintedPixelByPixel produces.
    r.paint(c.shape, hex(0xff0000));
    EXPECT_TRUE(r.rgba8() == paintedPixelByPixel(c.shape, size, c.scale)) << c.name;
  }
}

TEST(UiRaster, AnEdgeThroughAPixelCentreHalfCoversItAndLayersBlend) {
  using namespace ui_art;
  // Eight pixels in one row at scale 1, so pixel x has its centre at x + 0.5. The boxes reach 10
  // units up and down, which leaves only their right edges to affect coverage.
  Raster r({8, 1}, 1.0f);
  r.paint(box({0, 0.5f}, {4.5f, 10.0f}), hex(0xffffff));  // its edge through pixel 4's centre
  // Ends at x = 2, so pixel 1 (centre 1.5) is fully covered and pixel 2 (centre 2.5) not at all.
  // Half black over white gives 127.5, stored as 128.
  r.paint(box({0, 0.5f}, {2.0f, 10.0f}), hex(0x000000, 0.5f));
  const std::vector<uint8_t> px = r.rgba8();
  // Returns red and alpha only; the paints are grey, so red stands for the other two channels.
  const auto pixel = [&](int x) {
    const uint8_t* p = &px[static_cast<size_t>(x) * 4];
    return std::vector<int>{p[0], p[3]};
  };
  EXPECT_EQ(pixel(1), (std::vector<int>{128, 255})) << "half black over white";
  EXPECT_EQ(pixel(2), (std::vector<int>{255, 255}));
  EXPECT_EQ(pixel(4), (std::vector<int>{255, 128})) << "white, half covered";
  EXPECT_EQ(pixel(5), (std::vector<int>{0, 0})) << "clear, and no colour kept";
}

}  // namespace
}  // namespace tools_tests
