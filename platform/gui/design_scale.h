// A GUI pass laid out at a fixed design size (most screens at 1024 x 768) and drawn at any
// screen size: while it lives, the GUI matrix scales design units to the screen's pixels, and
// the matrix it replaced comes back when it goes, on every way out of the pass.
#pragma once

#include "platform/gui/context.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace gui {

class DesignScale {
 public:
  DesignScale(Context& gui, glm::vec2 screen, glm::vec2 design)
      : m_gui(gui), m_saved(gui.matrix()), m_scale(screen.x / design.x, screen.y / design.y, 1.0f) {
    gui.setMatrix(glm::scale(glm::mat4(1.0f), m_scale));
  }
  ~DesignScale() { m_gui.setMatrix(m_saved); }
  DesignScale(const DesignScale&) = delete;
  DesignScale& operator=(const DesignScale&) = delete;

  // Screen pixels per design unit, x and y (z is 1).
  glm::vec3 scale() const { return m_scale; }

 private:
  Context& m_gui;
  glm::mat4 m_saved;
  glm::vec3 m_scale;
};

}  // namespace gui
