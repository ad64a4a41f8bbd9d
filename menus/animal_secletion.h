// Animal selection: a carousel of the six animals, one shown at a time. Next and previous step
// through stag, rabbit, wolf, boar, eagle and duck (no step past either end); the hunt button
// stores the shown animal as "SelectedAnimal" and, half a second of scaled time after its click,
// opens level selection with the small activity indicator. Its clicks sound whatever the stored
// "FX" says.
#pragma once

#include "platform/engine/component_of.h"

#include <array>
#include <cstdint>

namespace menus {

class AnimalSecletion : public engine::ComponentOf<AnimalSecletion> {
 public:
  static constexpr float kHuntDelaySeconds = 0.5f;

  static void describe(engine::Binding<AnimalSecletion>& b);

  void onStart() override;
  void onUpdate() override;

  void NextAnimal();
  void PresAnimal();
  void HuntBtn();
  void BackBtn();

  engine::Ref<engine::GameObject> stag;
  engine::Ref<engine::GameObject> rabbit;
  engine::Ref<engine::GameObject> wolf;
  engine::Ref<engine::GameObject> boar;
  engine::Ref<engine::GameObject> eagle;
  engine::Ref<engine::GameObject> duck;
  int32_t counter = 0;  // the shown animal, 0 stag .. 5 duck
  engine::SoundAsset btnClick;

 private:
  std::array<engine::Ref<engine::GameObject>*, 6> displays();
  void click();
  engine::Routine hunt();
};

}  // namespace menus
