#include "level/kill_label.h"

#include "level/play_state.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

#include <vector>

namespace level {

void KillLabel::describe(engine::Binding<KillLabel>& b) {
  b.name("KillLabel").field("lifetime", &KillLabel::lifetime);
}

// A new kill's text replaces the last one's rather than printing over it.
void KillLabel::onAwake() {
  engine::World& w = *world();
  for (engine::GameObject* object : w.objectsInSceneOrder()) {
    if (object != &gameObject() && object->getComponent<KillLabel>()) w.destroy(*object);
  }
  w.destroy(gameObject(), lifetime);
  showWhilePlaying();
}

// In the GUI pass, the last word before the frame is drawn: the mission controller, placed before
// any label, raises its outcome panel in the same pass, and the text is already hidden under it.
void KillLabel::onGUI() {
  showWhilePlaying();
}

// The text and the plate under it.
void KillLabel::showWhilePlaying() {
  const bool playing = !playState(*world()).gameover;
  std::vector<ui::Text*> texts;
  gameObject().getComponentsInChildren(texts, true);
  for (ui::Text* text : texts) text->setEnabled(playing);
  std::vector<ui::Panel*> plates;
  gameObject().getComponentsInChildren(plates, true);
  for (ui::Panel* plate : plates) plate->setEnabled(playing);
}

}  // namespace level
