#include "platform/shooter/bullet_time_camera.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"

namespace shooter {

void BulletTimeCamera::describe(engine::Binding<BulletTimeCamera>& b) {
  b.name("BulletTimeCamera")
      .field("followTarget", &BulletTimeCamera::followTarget)
      .field("targetRoot", &BulletTimeCamera::targetRoot)
      .field("distance", &BulletTimeCamera::distance)
      .field("height", &BulletTimeCamera::height)
      .field("showSeconds", &BulletTimeCamera::showSeconds);
}

void BulletTimeCamera::onAwake() {
  show(false);
}

void BulletTimeCamera::show(bool on) {
  m_showing = on;
  if (auto* camera = getComponent<render::Camera>()) camera->setEnabled(on);
}

void BulletTimeCamera::startShow(engine::Vec3 viewDirection) {
  viewDirection.y = 0.0f;
  const float length = glm::length(viewDirection);
  m_viewDirection = length > 1e-4f ? viewDirection / length : engine::kForward;
  m_showUntil = world()->realtime() + static_cast<double>(showSeconds);
  if (engine::GameObject* target = followTarget.get()) m_aim = target->transform().position();
  show(true);
  place();
  startRoutine(followAfterUpdates(++m_show));
}

engine::Routine BulletTimeCamera::followAfterUpdates(int number) {
  // A wait of no time ends in the frame's resume pass, after every update, paused or not: a
  // bullet that moves in its own update is seen where it is drawn, not where it was a frame
  // before. A later show has its own routine.
  while (m_showing && m_show == number) {
    co_await engine::WaitForSeconds{0.0f};
    if (m_showing && m_show == number) place();
  }
}

void BulletTimeCamera::setFollowTarget(engine::GameObject* target) {
  followTarget = target ? target->ref() : engine::Ref<engine::GameObject>();
  if (!target) {
    show(false);
    return;
  }
  // Seen from where the player stands, so a ragdoll is shown from the shooter's side.
  engine::Vec3 from = transform().position();
  if (const render::Camera* main = render::Camera::main(*world())) {
    from = main->transform().position();
  }
  startShow(target->transform().position() - from);
}

void BulletTimeCamera::setTargetRoot(engine::GameObject* root) {
  targetRoot = root ? root->ref() : engine::Ref<engine::GameObject>();
}

void BulletTimeCamera::followBullet(engine::GameObject& bullet, engine::GameObject& root) {
  setTargetRoot(&root);
  followTarget = bullet.ref();
  startShow(bullet.transform().forward());
}

void BulletTimeCamera::onUpdate() {
  if (m_showing && world()->realtime() >= m_showUntil) show(false);
}

void BulletTimeCamera::place() {
  // A bullet that struck is gone: the view stays on the last place it was seen.
  if (engine::GameObject* target = followTarget.get()) m_aim = target->transform().position();
  transform().setPosition(m_aim - m_viewDirection * distance + engine::kUp * height);
  transform().lookAt(m_aim);
}

}  // namespace shooter
