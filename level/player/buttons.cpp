/*
 * Turns touches into messages for the gun holder. onStart finds the holder on the same object;
 * onUpdate then tests each touch of the frame against the picture, swaps the texture and sends the
 * message btn_Name selects. Without a picture no touch counts as over it, so nothing is sent.
 */
#include "level/player/buttons.h"

#include "level/player/component_ref.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/ui/gui_codecs.h"
#include "platform/ui/screen_picture.h"

namespace level {

void Buttons::describe(engine::Binding<Buttons>& b) {
  b.name("Buttons")
      .field("btn_Textures", &Buttons::btn_Textures)
      .field("btn_GUITexture", &Buttons::btn_GUITexture)
      .field("btn_Name", &Buttons::btn_Name)
      .field("action", &Buttons::action);
}

void Buttons::onStart() {
  action = refTo(getComponent<shooter::GunHolder>());
}

void Buttons::showTexture(size_t index) {
  if (ui::ScreenPicture* picture = btn_GUITexture.get(); picture && index < btn_Textures.size()) {
    picture->texture = btn_Textures[index];
  }
}

void Buttons::onUpdate() {
  const ui::ScreenPicture* picture = btn_GUITexture.get();
  for (const input::Touch& touch : world()->input().touches()) {
    const bool over = picture && picture->containsScreenPoint(touch.position);
    if (touch.phase == input::TouchPhase::Began && over) showTexture(kPressed);
    // A touch the system cancelled has lifted as much as one that ended.
    if (touch.phase == input::TouchPhase::Ended || touch.phase == input::TouchPhase::Canceled) {
      // Not tied to `over`: a finger that slid off the picture still brings the normal texture
      // back when it lifts.
      showTexture(kNormal);
    }
    // The phase is not tested from here on, so each touch on the picture sends its own message
    // every frame.
    if (!over || !action) continue;
    if (btn_Name == "Fire") {
      world()->sendMessage(action->gameObject(), "Shoot");
    } else if (btn_Name == "Zoom") {
      world()->sendMessage(action->gameObject(), "Zoom");
    }
  }
}

}  // namespace level
