/*
 * Draws a centred square picture in the GUI pass when shown() allows it. Play state, time scale,
 * scope and close-up are read afresh in each pass, so nothing here needs resetting.
 */
#include "level/player/crosshair.h"

#include "level/play_state.h"
#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/gui/context.h"
#include "platform/shooter/bullet_time_camera.h"
#include "platform/shooter/gun_holder.h"
#include "platform/ui/gui_codecs.h"

namespace level {

void Crosshair::describe(engine::Binding<Crosshair>& b) {
  b.name("Crosshair").field("texture", &Crosshair::texture).field("size", &Crosshair::size);
}

bool Crosshair::shown() const {
  engine::World& w = *world();
  if (playState(w).gameover || w.timeScale() <= 0.0f) return false;
  if (const auto* holder = getComponent<shooter::GunHolder>()) {
    if (const shooter::Gun* gun = holder->currentGun(); gun && gun->zoomed()) return false;
  }
  const auto* closeUp = w.findObjectOfType<shooter::BulletTimeCamera>();
  return !(closeUp && closeUp->showing());
}

void Crosshair::onGUI() {
  if (!shown()) return;
  engine::World& w = *world();
  gui::Context& g = w.gui();
  const engine::Vec2 screen = w.app().screenSize();
  // Only the height scales the square: size 36 on a screen 1456 high gives 72 pixels, whatever the
  // width.
  const float side = size * screen.y / kDesignHeight;
  // The rectangle is already in screen pixels, so a scale left on the matrix would apply twice;
  // later drawing gets its matrix back.
  const glm::mat4 saved = g.matrix();
  g.setMatrix(glm::mat4(1.0f));
  g.drawTexture({0.5f * (screen.x - side), 0.5f * (screen.y - side), side, side}, texture);
  g.setMatrix(saved);
}

}  // namespace level
