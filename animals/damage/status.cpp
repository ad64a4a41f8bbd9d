/*
 * Turns damage into a death with a ragdoll. Both ApplyDamage overloads store the hit velocity and
 * lower hp; Dead then creates the ragdoll, copies the pose part by part, raises the score and has
 * both objects destroyed, the ragdoll after a delay. CopyTransformsRecurse takes the impulse and
 * the camera from the members stored before it runs.
 */
#include "animals/damage/status.h"

#include "level/play_state.h"
#include "platform/engine/component_type.h"
#include "platform/engine/load_error.h"
#include "platform/engine/world.h"
#include "platform/physics/components/rigidbody.h"

#include <memory>

namespace animals {

namespace {

// Seconds a ragdoll stays in the scene.
constexpr float kRagdollSeconds = 5.0f;

}  // namespace

void Status::describe(engine::Binding<Status>& b) {
  b.name("Status")
      .field("deadbody", &Status::deadbody)
      .field("deadbodyRootName", &Status::deadbodyRootName)
      .field("hp", &Status::hp)
      .op("Dead", &Status::Dead)
      .op("PlayGame", &Status::PlayGame);
}

void Status::ApplyDamage(int32_t damage, engine::Vec3 velosity) {
  velositydamage = velosity;
  hp -= damage;
  // From 100 hit points, a damage of 60 leaves 40 and the animal lives; another 40 leaves 0 and it
  // dies.
  if (hp > 0) return;
  const int count = static_cast<int>(deadbody.size());
  // An empty list passes index 0, which Dead turns away, so no number is drawn from an empty
  // range.
  Dead(count > 0 ? world()->random().range(0, count) : 0);
}

void Status::ApplyDamage(int32_t damage, engine::Vec3 velosity, int32_t deadIndex) {
  velositydamage = velosity;
  hp -= damage;
  if (hp <= 0) Dead(deadIndex);
}

void Status::Dead(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= deadbody.size()) return;
  engine::World& w = *world();
  engine::GameObject* ragdoll = nullptr;
  try {
    // Created before the score, the camera or the living model is touched, so a failed load can
    // simply return.
    ragdoll = &w.instantiate(deadbody[static_cast<size_t>(index)].path, transform().position(),
                             transform().rotation());
  } catch (const engine::FileError& e) {
    // The animal stays alive rather than vanish without a body.
    w.log().write(gameObject().path() + ": ragdoll: " + e.what());
    return;
  }
  // A scene without a bullet-time camera just has no slow-motion view of the fall.
  if (auto* camera = w.findObjectOfType<shooter::BulletTimeCamera>()) {
    actioncam = engine::Ref<shooter::BulletTimeCamera>(
        std::static_pointer_cast<shooter::BulletTimeCamera>(camera->shared_from_this()));
    camera->setFollowTarget(ragdoll);
  }
  // The pose is read from the living model, so the copy comes before that model is given up for
  // destruction.
  CopyTransformsRecurse(transform(), *ragdoll);
  ++level::playState(w).score;
  w.destroy(*ragdoll, kRagdollSeconds);
  w.destroy(gameObject());
}

void Status::CopyTransformsRecurse(engine::Transform& src, engine::GameObject& dst) {
  dst.transform().setPosition(src.position());
  dst.transform().setRotation(src.rotation());
  auto* dstBody = dst.getComponent<physics::Rigidbody>();
  if (auto* srcBody = src.gameObject().getComponent<physics::Rigidbody>(); srcBody && dstBody) {
    dstBody->setVelocity(srcBody->velocity());
  }
  const bool isRoot = dst.name() == deadbodyRootName;
  shooter::BulletTimeCamera* camera = actioncam.get();
  if (isRoot && camera && camera->targetRoot.get() == &gameObject()) camera->setFollowTarget(&dst);
  // Applied after setVelocity, so the impulse acts on top of the copied motion instead of being
  // overwritten by it.
  if (isRoot && dstBody) dstBody->addForce(velositydamage, physics::ForceMode::Impulse);
  // Copied: the list is walked while descendants are posed.
  const std::vector<std::shared_ptr<engine::GameObject>> children = dst.children();
  for (const auto& child : children) {
    for (size_t i = 0; i < src.childCount(); ++i) {
      engine::Transform* counterpart = src.child(i);
      // The first living part with the child's name is taken; the break keeps a second one of that
      // name from posing the child again.
      if (counterpart->gameObject().name() != child->name()) continue;
      CopyTransformsRecurse(*counterpart, *child);
      break;
    }
  }
}

void Status::PlayGame() {
  world()->requestLoad("Game");
}

}  // namespace animals
