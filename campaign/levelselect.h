// The classic level list ("LevelList"), drawn in the immediate-mode GUI: eight levels on pages
// of four, those up to the stored "LastLevel" open, the others under a lock; Next turns the page
// (there is no way back, and page 3 on is empty), Home returns to the classic menu, and the
// back key quits. Level n (1 to 8) loads build position n + 3: the splash must lead to the main
// menu at position 1, and the level scenes the list plays ("Level1" to "Level6", "Level8",
// "Level9") stand at positions 4 to 11.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/gui/draw_call.h"
#include "platform/gui/style.h"

#include <cstdint>
#include <vector>

namespace campaign {

class levelselect : public engine::ComponentOf<levelselect> {
 public:
  static constexpr int kLevelCount = 8;
  static constexpr int kPerPage = 4;
  // Build position of level 1; level n is at n - 1 past it.
  static constexpr int kFirstLevelPosition = 4;

  static void describe(engine::Binding<levelselect>& b);

  void onStart() override;
  void onUpdate() override;
  void onGUI() override;

  // Set with the scene; the defaults only keep a scene that leaves them out drawable.
  float originalWidth = 1024.0f;
  float originalHeight = 768.0f;
  engine::Vec3 scale{1.0f};  // screen / design size, recomputed every GUI pass
  int32_t levels = 1;        // open levels, read when the list starts
  int32_t no = 1;            // the page shown
  gui::Texture bg;
  std::vector<gui::Texture> level;  // entry i: level i + 1
  gui::Texture locked;
  gui::Style SelectLevelStyle;
  gui::Style NextButton;
  gui::Style homestyle;

 private:
  void drawSlot(int slot, int index);
  void startLevel(int index);
};

}  // namespace campaign
