/*
 * Builds the list that pairs each picture's file name, design size and scale with a function that
 * paints it, then renders the list to PNG files. Fixed entries come first, then one kill icon per
 * species, the campaign pictures and the classic menus' list. The list is put together once, on
 * the first call to uiTextures(), and later calls share it. writeUiTextures() walks it in order,
 * and render() gives each entry a raster of its own, so no picture depends on another.
 */
#include "tools/make_textures/ui_textures.h"

#include "tools/make_textures/animal_icons.h"
#include "tools/make_textures/campaign_art.h"
#include "tools/make_textures/classic_menu_art.h"
#include "tools/make_textures/gun_art.h"
#include "tools/make_textures/gun_screen_art.h"
#include "tools/make_textures/splash_art.h"
#include "tools/make_textures/ui_art.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace ui_art {

namespace {

// A recipe receives nothing but the raster, so these small wrappers fix the button's state in
// advance and let one drawing function serve two files.
void fireNormal(Raster& r) {
  drawFireButton(r, false);
}
void firePressed(Raster& r) {
  drawFireButton(r, true);
}
void zoomNormal(Raster& r) {
  drawZoomButton(r, false);
}
void zoomPressed(Raster& r) {
  drawZoomButton(r, true);
}
// The pause, success and failure panels put their titles in the top 80 design pixels, the
// mission intro in the top 70.
void menuPanel(Raster& r) {
  // The band ends 2 design pixels below the 80 that the titles use; the intro's 72 leaves the same
  // margin under its 70.
  drawPanel(r, 82.0f);
}
void introPanel(Raster& r) {
  drawPanel(r, 72.0f);
}
// The pause panel is taller, for the look speed below its buttons.
void pausePanel(Raster& r) {
  drawPanel(r, 82.0f);
}
// The main menu's shop: its heading in the top 56 design pixels.
void shopPanel(Raster& r) {
  drawPanel(r, 56.0f);
}
void equipNormal(Raster& r) {
  drawEquipButton(r, false);
}
void equipHover(Raster& r) {
  drawEquipButton(r, true);
}
void closeNormal(Raster& r) {
  drawCloseButton(r, false);
}
void closeHover(Raster& r) {
  drawCloseButton(r, true);
}
// The gun number is a template argument, so each rifle<N> is a separate plain function that fits
// the table without a capture.
template <int gun>
void rifle(Raster& r) {
  drawGun(r, gun);
}

// The array's length is deduced from the entries, so a new row needs no count changed. Size times
// scale gives the output pixels: 236 × 170 at 2 becomes 472 × 340, and 1000 × 530 at 1.5 becomes
// 1500 × 795.
const std::array kFixedTextures{
    UiTexture{"hud_timer_health.png", {236, 170}, 2.0f, drawTimerHealthPlate},
    UiTexture{"hud_kills.png", {236, 96}, 2.0f, drawKillsPlate},
    UiTexture{"fire_button.png", {120, 120}, 2.0f, fireNormal},
    UiTexture{"fire_button_pressed.png", {120, 120}, 2.0f, firePressed},
    UiTexture{"zoom_button.png", {100, 100}, 2.0f, zoomNormal},
    UiTexture{"zoom_button_pressed.png", {100, 100}, 2.0f, zoomPressed},
    UiTexture{"panel.png", {400, 400}, 2.0f, menuPanel},
    UiTexture{"intro_panel.png", {500, 300}, 2.0f, introPanel},
    UiTexture{"pause_panel.png", {400, 480}, 2.0f, pausePanel},
    UiTexture{"scope_overlay.png", {1024, 1024}, 1.0f, drawScopeOverlay},
    UiTexture{"shop_panel.png", {1000, 530}, 1.5f, shopPanel},
    UiTexture{"gun1.png", {240, 90}, 2.0f, rifle<1>},
    UiTexture{"gun2.png", {240, 90}, 2.0f, rifle<2>},
    UiTexture{"gun3.png", {240, 90}, 2.0f, rifle<3>},
    UiTexture{"gun4.png", {240, 90}, 2.0f, rifle<4>},
    UiTexture{"gun5.png", {240, 90}, 2.0f, rifle<5>},
    UiTexture{"gun6.png", {240, 90}, 2.0f, rifle<6>},
    UiTexture{"gun7.png", {240, 90}, 2.0f, rifle<7>},
    UiTexture{"gun_lock.png", {240, 90}, 2.0f, drawGunLock},
    UiTexture{"splash.png", {640, 360}, 2.0f, drawSplash},
    UiTexture{"gs_cash.png", {200, 90}, 2.0f, drawCashPlate},
    UiTexture{"gs_equip.png", {232, 68}, 2.0f, equipNormal},
    UiTexture{"gs_equip_hover.png", {232, 68}, 2.0f, equipHover},
    UiTexture{"gs_equipped.png", {232, 68}, 2.0f, drawEquippedButton},
    UiTexture{"gs_price.png", {232, 68}, 2.0f, drawPriceTag},
    UiTexture{"gs_close.png", {80, 80}, 2.0f, closeNormal},
    UiTexture{"gs_close_hover.png", {80, 80}, 2.0f, closeHover},
    UiTexture{"gs_inappbox.png", {550, 324}, 1.5f, drawNotEnoughCash},
};

// The campaign map's pictures: a marker per level and a picture per state of each button, all
// drawn at twice their design size.
void addCampaignTextures(std::vector<UiTexture>& all) {
  constexpr std::array<std::pair<const char*, ButtonState>, 3> kStates{
      {{"", ButtonState::Normal},
       {"_hover", ButtonState::Hover},
       {"_active", ButtonState::Active}}};
  // Levels count from 1 and the number goes into the name unpadded: level 7 in the hover state
  // gives campaign_level7_hover.png. The two loops add 25 × 3 = 75 entries.
  for (int level = 1; level <= 25; ++level) {
    for (const auto& [suffix, state] : kStates) {
      // The recipe runs long after these loops have ended, so it holds its own copies of the level
      // and state; a reference would dangle.
      all.push_back({"campaign_level" + std::to_string(level) + suffix + ".png",
                     {72, 98},
                     2.0f,
                     [level, state = state](Raster& r) { drawLevelMarker(r, level, state); }});
    }
  }
  struct Button {
    const char* name;
    glm::vec2 size;
    void (*draw)(Raster&, ButtonState);
  };
  // The pointer's type picks the drawCloseButton that takes a ButtonState, not the one taking a
  // bool that closeNormal calls.
  for (const Button& b : {Button{"campaign_back", {91, 78}, drawBackButton},
                          Button{"campaign_close", {74, 78}, drawCloseButton},
                          Button{"campaign_play", {220, 70}, drawPlayButton},
                          Button{"campaign_buy", {220, 70}, drawBuyButton}}) {
    for (const auto& [suffix, state] : kStates) {
      // Copies the function pointer out of `b`, because the button list is a temporary that ends
      // with the loop.
      all.push_back({std::string(b.name) + suffix + ".png", b.size, 2.0f,
                     [draw = b.draw, state = state](Raster& r) { draw(r, state); }});
    }
  }
  all.push_back({"campaign_description.png", {1024, 768}, 1.0f, drawDescriptionCard});
  all.push_back({"campaign_cash_popup.png", {929, 460}, 1.5f, drawCashPopup});
  all.push_back({"campaign_unlock_popup.png", {450, 300}, 2.0f, drawUnlockPopup});
  all.push_back({"campaign_unlock_banner.png", {300, 40}, 2.0f, drawUnlockBanner});
  all.push_back({"campaign_cash_plate.png", {158, 36}, 2.0f, drawCampaignCashPlate});
}

std::vector<UiTexture> allTextures() {
  std::vector<UiTexture> all(kFixedTextures.begin(), kFixedTextures.end());
  for (const KillIcon& icon : kKillIcons) {
    all.push_back({"kill_" + std::string(icon.name) + ".png",
                   {64, 64},
                   2.0f,
                   [species = icon.species](Raster& r) { drawKillIcon(r, species); }});
  }
  addCampaignTextures(all);
  const std::span<const UiTexture> classic = classicMenuTextures();
  all.insert(all.end(), classic.begin(), classic.end());
  return all;
}

}  // namespace

// The front ends' own lists follow the HUD's and the new front end's.
std::span<const UiTexture> uiTextures() {
  // Never changed after it is built, so the returned span stays valid until the program's static
  // objects are destroyed.
  static const std::vector<UiTexture> textures = allTextures();
  return textures;
}

Raster render(const UiTexture& texture) {
  Raster r(texture.designSize, texture.scale);
  texture.draw(r);
  return r;
}

std::vector<std::filesystem::path> writeUiTextures(const std::filesystem::path& dir) {
  // A folder that already exists is not an error here. The error_code form doesn't throw for a
  // failed creation, which lets the next line name the folder in its own message.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw std::runtime_error(dir.string() + ": cannot create the folder: " + ec.message());
  std::vector<std::filesystem::path> written;
  // File names must be unique across all the joined lists, since a repeated name would overwrite
  // the earlier picture.
  for (const UiTexture& texture : uiTextures()) {
    // Painted and encoded before the file is opened, so an exception while drawing leaves an
    // existing file as it was.
    const std::string png = render(texture).png();
    const std::filesystem::path file = dir / texture.file;
    // Binary mode keeps Windows from rewriting newline bytes inside the PNG data.
    std::ofstream out(file, std::ios::binary);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffer, so the one check below covers a failed open, write or final
    // flush. Pictures written before a failure stay on disk.
    out.close();
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
    written.push_back(file);
  }
  return written;
}

}  // namespace ui_art
