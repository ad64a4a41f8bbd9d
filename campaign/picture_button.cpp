/*
 * Drives all picture buttons with one class and a constant table. Registration ties each name to
 * its table row through m_kind, and from then on the row decides what creation and a press do.
 * Pointer events swap the texture of the ScreenPicture on the same object, which does the drawing.
 */
#include "campaign/picture_button.h"

#include "menus/loading_image.h"
#include "menus/menu_links.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component_type.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"
#include "platform/store/store.h"
#include "platform/ui/gui_codecs.h"
#include "platform/ui/screen_picture.h"
#include "progress/progress_keys.h"

#include <array>

namespace campaign {

namespace {

// The menu's play button stores "FX" = 1 whenever it is created, so sound is on from the
// classic menu on. The level-list button is our own way from the classic menu to its list.
constexpr std::array<PictureButtonKind, 6> kKinds{{
    {"PlayButton", true, PictureAction::LoadScene, "AnimalSelection"},
    {"MoreButton", false, PictureAction::OpenLink, "MoreButton"},
    {"RateButton", false, PictureAction::OpenLink, "RateButton"},
    {"SettingButton", false, PictureAction::None, ""},
    {"WeaponButton", false, PictureAction::LoadScene, "GunSelection"},
    {"LevelListButton", false, PictureAction::LoadScene, "LevelList"},
}};

}  // namespace

void PictureButton::describe(engine::Binding<PictureButton>& b) {
  b.name("PictureButton")
      .field("normalTexture", &PictureButton::normalTexture)
      .field("hoverTexture", &PictureButton::hoverTexture)
      .field("btnClick", &PictureButton::btnClick);
}

void PictureButton::registerKinds(engine::ComponentRegistry& registry) {
  for (const PictureButtonKind& kind : kKinds) {
    // Keeping the row's address is sound because kKinds lives as long as the program and the loop
    // variable is a reference to the element. A loop by value would leave m_kind pointing at a
    // dead copy.
    registry.add<PictureButton>(std::string(kind.name),
                                [k = &kind](PictureButton& button) { button.m_kind = k; });
  }
}

const PictureButtonKind* PictureButton::kindNamed(std::string_view name) {
  // Compares whole names with case, so "playbutton" finds no row.
  for (const PictureButtonKind& kind : kKinds) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

void PictureButton::onAwake() {
  engine::World& w = *world();
  // m_kind is null until the registered setter runs, so each use tests it; a button without a row
  // still shows its pictures.
  if (m_kind && m_kind->turnsSoundOn) {
    w.store().setInt(progress::keys::FX, 1);
    w.setTimeScale(1.0f);
  }
  if (m_kind && m_kind->action == PictureAction::OpenLink) {
    try {
      // Read once here and only for link buttons. After a failure m_links stays empty, and a press
      // finds no target.
      m_links = menus::readMenuLinks(w.assets());
    } catch (const engine::FileError& e) {
      w.log().write(e.what());
    }
  }
  // A missing picture is logged but not fatal: show then does nothing, while presses still act.
  if (!getComponent<ui::ScreenPicture>()) {
    w.log().write(gameObject().path() + ": " + type().name() + " has no ScreenPicture beside it");
  }
  show(normalTexture);
}

void PictureButton::onPointerEnter() {
  show(hoverTexture);
}

void PictureButton::onPointerExit() {
  show(normalTexture);
}

void PictureButton::onPointerDown() {
  // The key read here is "soundfx", a different one from the "FX" that onAwake may set, so turning
  // on FX does not by itself enable this click.
  if (world()->store().getInt(progress::keys::soundfx) == 1) {
    if (auto* source = getComponent<audio::AudioSource>()) source->playOneShot(btnClick);
  }
  act();
}

void PictureButton::show(const gui::Texture& texture) {
  // Assigns the texture on each call, so an unset hover texture replaces the normal one while the
  // pointer is over the button.
  if (auto* picture = getComponent<ui::ScreenPicture>()) picture->texture = texture;
}

void PictureButton::act() {
  if (!m_kind) return;
  engine::World& w = *world();
  // The action decides how target is read: as a scene name for LoadScene, as a key into m_links
  // for OpenLink.
  switch (m_kind->action) {
    case PictureAction::None:
      return;
    case PictureAction::LoadScene:
      menus::loadingState(w).loadingstart = true;
      w.requestLoad(std::string(m_kind->target));
      return;
    case PictureAction::OpenLink:
      if (const auto it = m_links.find(std::string(m_kind->target)); it != m_links.end()) {
        w.app().openUrl(it->second);
      }
      return;
  }
}

}  // namespace campaign
