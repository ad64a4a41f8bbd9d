#include "tools/make_textures/ui_textures.h"

#include "tools/make_textures/classic_menu_art.h"
#include "tools/make_textures/gun_art.h"
#include "tools/make_textures/splash_art.h"
#include "tools/make_textures/ui_art.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace ui_art {

namespace {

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
  drawPanel(r, 82.0f);
}
void introPanel(Raster& r) {
  drawPanel(r, 72.0f);
}
// The main menu's shop: its heading in the top 56 design pixels.
void shopPanel(Raster& r) {
  drawPanel(r, 56.0f);
}
template <int gun>
void rifle(Raster& r) {
  drawGun(r, gun);
}

const std::array kTextures{
    UiTexture{"hud_timer_health.png", {236, 170}, 2.0f, drawTimerHealthPlate},
    UiTexture{"hud_kills.png", {236, 96}, 2.0f, drawKillsPlate},
    UiTexture{"fire_button.png", {120, 120}, 2.0f, fireNormal},
    UiTexture{"fire_button_pressed.png", {120, 120}, 2.0f, firePressed},
    UiTexture{"zoom_button.png", {100, 100}, 2.0f, zoomNormal},
    UiTexture{"zoom_button_pressed.png", {100, 100}, 2.0f, zoomPressed},
    UiTexture{"panel.png", {400, 400}, 2.0f, menuPanel},
    UiTexture{"intro_panel.png", {500, 300}, 2.0f, introPanel},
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
};

}  // namespace

// The front ends' own lists follow the HUD's and the new front end's.
std::span<const UiTexture> uiTextures() {
  static const std::vector<UiTexture> all = [] {
    std::vector<UiTexture> v(kTextures.begin(), kTextures.end());
    for (const auto& list : {classicMenuTextures()}) v.insert(v.end(), list.begin(), list.end());
    return v;
  }();
  return all;
}

Raster render(const UiTexture& texture) {
  Raster r(texture.designSize, texture.scale);
  texture.draw(r);
  return r;
}

std::vector<std::filesystem::path> writeUiTextures(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw std::runtime_error(dir.string() + ": cannot create the folder: " + ec.message());
  std::vector<std::filesystem::path> written;
  for (const UiTexture& texture : uiTextures()) {
    const std::string png = render(texture).png();
    const std::filesystem::path file = dir / texture.file;
    std::ofstream out(file, std::ios::binary);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
    written.push_back(file);
  }
  return written;
}

}  // namespace ui_art
