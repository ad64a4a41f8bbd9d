/*
 * Keeps a queue of timed positions and works out how bright and where each is drawn. Waking and
 * updating both pass the object's position through one recording step, which also trims the queue.
 * A launch offset bends the drawn path near its start, and another tracer can copy queue and
 * launch together.
 */
#include "platform/render/tracer.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace render {

void Tracer::describe(engine::Binding<Tracer>& b) {
  b.name("Tracer")
      .field("points", &Tracer::points)
      .field("seconds", &Tracer::seconds)
      .field("width", &Tracer::width)
      .field("color", &Tracer::color)
      .field("bodyLength", &Tracer::bodyLength)
      .field("bodyDiameter", &Tracer::bodyDiameter)
      .field("bodyColor", &Tracer::bodyColor)
      .field("tipColor", &Tracer::tipColor)
      .field("convergeMetres", &Tracer::convergeMetres)
      .field("drawsBody", &Tracer::drawsBody);
}

void Tracer::record(engine::Vec3 position, double time) {
  m_trail.push_back({position, time});
  // At least one: a negative count cast to an unsigned size would lift the limit.
  const size_t kept = static_cast<size_t>(std::max(points, 1));
  while (m_trail.size() > kept) m_trail.pop_front();
  // Strictly older, so with `seconds` at 0 the point just added, of age 0, stays.
  while (!m_trail.empty() && time - m_trail.front().time > static_cast<double>(seconds)) {
    m_trail.pop_front();
  }
}

float Tracer::fade(double age) const {
  if (seconds <= 0.0f || age >= static_cast<double>(seconds)) return 0.0f;
  return std::clamp(1.0f - static_cast<float>(age) / seconds, 0.0f, 1.0f);
}

void Tracer::launchFrom(engine::Vec3 drawnStart, engine::Vec3 start) {
  m_launchOffset = drawnStart - start;
  m_start = start;
}

engine::Vec3 Tracer::drawnAt(engine::Vec3 position) const {
  if (convergeMetres <= 0.0f) return position;
  // At 10 of 25 metres, 0.6 of the offset is left.
  const float along = glm::distance(position, m_start) / convergeMetres;
  return position + m_launchOffset * std::max(0.0f, 1.0f - along);
}

void Tracer::adopt(const Tracer& other) {
  m_trail = other.m_trail;
  m_launchOffset = other.m_launchOffset;
  m_start = other.m_start;
  convergeMetres = other.convergeMetres;
  // Comes after the copy, because the newest point belongs at the back; this object's own `points`
  // and `seconds` do the trimming.
  record(transform().position(), world()->time());
}

void Tracer::onAwake() {
  record(transform().position(), world()->time());
}

void Tracer::onUpdate() {
  if (world()->deltaTime() <= 0.0f) return;
  record(transform().position(), world()->time());
}

}  // namespace render
