#include "platform/shooter/bullet_time_camera.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"

#include <algorithm>

namespace shooter {

void BulletTimeCamera::describe(engine::Binding<BulletTimeCamera>& b) {
  b.name("BulletTimeCamera")
      .field("followTarget", &BulletTimeCamera::followTarget)
      .field("targetRoot", &BulletTimeCamera::targetRoot)
      .field("distance", &BulletTimeCamera::distance)
      .field("height", &BulletTimeCamera::height)
      .field("showSeconds", &BulletTimeCamera::showSeconds)
      .field("leadSeconds", &BulletTimeCamera::leadSeconds)
      .field("deadTag", &BulletTimeCamera::deadTag);
}

void BulletTimeCamera::onAwake() {
  show(false);
}

void BulletTimeCamera::show(bool on) {
  m_showing = on;
  if (auto* camera = getComponent<render::Camera>()) camera->setEnabled(on);
}

void BulletTimeCamera::startShow(engine::Vec3 viewDirection, float lead) {
  viewDirection.y = 0.0f;
  const float length = glm::length(viewDirection);
  m_viewDirection = length > 1e-4f ? viewDirection / length : engine::kForward;
  track();
  const double now = world()->realtime();
  // A new target during a bullet's lead keeps the lead's end: the shot is still being watched.
  if (!m_leading) m_showFrom = now + static_cast<double>(std::max(lead, 0.0f));
  m_leading = m_showFrom > now;
  m_showUntil = std::max(m_showFrom, now) + static_cast<double>(showSeconds);
  show(!m_leading);
  if (m_showing) place();
  startRoutine(followAfterUpdates(++m_show));
}

engine::Routine BulletTimeCamera::followAfterUpdates(int number) {
  // A wait of no time ends in the frame's resume pass, after every update, paused or not: a
  // bullet that moves in its own update is seen where it is drawn, not where it was a frame
  // before. A later show has its own routine.
  while ((m_showing || m_leading) && m_show == number) {
    co_await engine::WaitForSeconds{0.0f};
    if (m_show != number) break;
    track();
    if (m_leading && world()->realtime() >= m_showFrom) {
      m_leading = false;
      show(true);
    }
    if (m_showing) place();
  }
}

void BulletTimeCamera::setFollowTarget(engine::GameObject* target) {
  followTarget = target ? target->ref() : engine::Ref<engine::GameObject>();
  if (!target) {
    m_leading = false;
    show(false);
    return;
  }
  // Seen from where the player stands, so a ragdoll is shown from the shooter's side.
  engine::Vec3 from = transform().position();
  if (const render::Camera* main = render::Camera::main(*world())) {
    from = main->transform().position();
  }
  startShow(target->transform().position() - from, 0.0f);
}

void BulletTimeCamera::setTargetRoot(engine::GameObject* root) {
  targetRoot = root ? root->ref() : engine::Ref<engine::GameObject>();
}

bool BulletTimeCamera::showsShotAt(const engine::GameObject& struck) const {
  for (const engine::GameObject* o = &struck; o; o = o->parent()) {
    if (o->compareTag(deadTag)) return false;
  }
  return true;
}

void BulletTimeCamera::followBullet(engine::GameObject& bullet, engine::GameObject& root) {
  setTargetRoot(&root);
  followTarget = bullet.ref();
  m_leading = false;
  startShow(bullet.transform().forward(), leadSeconds);
}

void BulletTimeCamera::onUpdate() {
  if (m_showing && world()->realtime() >= m_showUntil) show(false);
}

void BulletTimeCamera::track() {
  // A bullet that struck is gone: the view stays on the last place it was seen.
  if (engine::GameObject* target = followTarget.get()) m_aim = target->transform().position();
}

void BulletTimeCamera::place() {
  track();
  transform().setPosition(m_aim - m_viewDirection * distance + engine::kUp * height);
  transform().lookAt(m_aim);
}

}  // namespace shooter
