// The classic front end's picture buttons: a screen-space picture (ui::ScreenPicture beside the
// component) that swaps to its hover picture while the pointer is over it and acts when pressed,
// after a click sound when the stored "soundfx" is 1. One behaviour under several scene names;
// each name's action is a row of its table (picture_button.cpp): load a scene (raising
// LoadingImage.loadingstart first), open a link of data/links.yaml, or nothing.
#pragma once

#include "platform/engine/asset_path.h"
#include "platform/engine/component_of.h"
#include "platform/gui/draw_call.h"

#include <map>
#include <string>
#include <string_view>

namespace campaign {

enum class PictureAction { None, LoadScene, OpenLink };

struct PictureButtonKind {
  std::string_view name;  // the component's scene name
  bool turnsSoundOn;      // when created: "FX" = 1 and the time scale back to 1
  PictureAction action;
  std::string_view target;  // the scene loaded or the link opened
};

class PictureButton : public engine::ComponentOf<PictureButton> {
 public:
  static void describe(engine::Binding<PictureButton>& b);
  // Adds every scene name of the table, each bound to its row.
  static void registerKinds(engine::ComponentRegistry& registry);
  // The row of a scene name; nullptr when the table has none.
  static const PictureButtonKind* kindNamed(std::string_view name);

  void onAwake() override;
  void onPointerEnter() override;
  void onPointerExit() override;
  void onPointerDown() override;

  gui::Texture normalTexture;
  gui::Texture hoverTexture;
  engine::SoundAsset btnClick;

 private:
  void show(const gui::Texture& texture);
  void act();

  const PictureButtonKind* m_kind = nullptr;
  std::map<std::string, std::string> m_links;
};

}  // namespace campaign
