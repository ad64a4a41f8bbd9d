// The ragdoll templates: each is the living model's rig, part for part and name for name, so the
// pose of a shot animal can be copied onto it, with rigid bodies on its major parts.
#include "platform/animation/components/animation.h"
#include "platform/animation/components/model_part.h"
#include "platform/animation/model_loader.h"
#include "platform/engine/world.h"
#include "platform/physics/components/physics_components.h"
#include "platform/store/memory_store.h"
#include "tests/models/posed_rig.h"
#include "tests/models/species_table.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace models_tests {
namespace {

constexpr int kSettleFrames = 240;  // four seconds at the headless 60 frames a second

class RagdollTemplate : public ::testing::TestWithParam<Species> {
 protected:
  void SetUp() override {
    // Component types are registered before the prefab that uses them is instantiated below.
    physics::registerPhysicsComponents();
    anim::registerAnimationComponents();
    world = std::make_unique<engine::World>(engine::WorldSettings{}, store);
    const auto file = engine::Assets::defaultRoot() / "models" / (GetParam().name + ".yaml");
    ASSERT_NO_THROW(model = anim::loadModel(file)) << file;
    ASSERT_NO_THROW(ragdoll = &world->instantiate(prefab()));
    // An ASSERT inside bindParts() only leaves that function. This wrapper passes the failure on,
    // so SetUp stops too and no test runs with a half-filled parts list.
    ASSERT_NO_FATAL_FAILURE(bindParts());
  }

  std::string prefab() const { return "prefabs/ragdolls/" + GetParam().name + ".yaml"; }

  // Looks at direct children only and returns null when none matches. A duplicate name is reported
  // as a failure but does not stop the search, so the last match is returned.
  static engine::GameObject* child(const engine::GameObject& parent, const std::string& name) {
    engine::GameObject* found = nullptr;
    for (const auto& c : parent.children()) {
      if (c->name() != name) continue;
      EXPECT_EQ(found, nullptr) << "two parts " << name << " under " << parent.name();
      found = c.get();
    }
    return found;
  }

  // The ragdoll's object for each rig part: the same name under the object of the same parent.
  void bindParts() {
    // parts grows in rig order, so parts[i] belongs to rig part i. A parent has to precede its
    // children, since its object is looked up among those already bound.
    for (const anim::Part& part : model.rig.parts()) {
      const engine::GameObject& parent =
          part.parent < 0 ? *ragdoll : *parts.at(static_cast<size_t>(part.parent));
      engine::GameObject* object = child(parent, part.name);
      ASSERT_NE(object, nullptr) << "no " << part.name << " under " << parent.name();
      parts.push_back(object);
    }
  }

  // Keeps rig order, so two calls return the same bodies at the same positions as long as no
  // Rigidbody is added or removed between them.
  std::vector<engine::GameObject*> bodies() const {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* p : parts) {
      if (p->getComponent<physics::Rigidbody>()) out.push_back(p);
    }
    return out;
  }

  // Counts children at every depth but not the object itself.
  static size_t descendants(const engine::GameObject& object) {
    size_t n = 0;
    for (const auto& c : object.children()) n += 1 + descendants(*c);
    return n;
  }

  // Declared before world, which is constructed with it, so the store is destroyed after the
  // world.
  store::MemoryStore store;
  std::unique_ptr<engine::World> world;
  anim::Model model;
  engine::GameObject* ragdoll = nullptr;
  std::vector<engine::GameObject*> parts;  // per rig part
};

TEST_P(RagdollTemplate, IsTheLivingModelPartForPart) {
  // bindParts() has already found an object for each rig part, so equal counts mean the ragdoll
  // has nothing extra.
  EXPECT_EQ(descendants(*ragdoll), parts.size()) << "objects the living model does not have";
  for (int i = 0; i < model.rig.size(); ++i) {
    const anim::Part& part = model.rig.part(i);
    const engine::GameObject& object = *parts.at(static_cast<size_t>(i));
    const auto* look = object.getComponent<anim::ModelPart>();
    ASSERT_NE(look, nullptr) << part.name;
    EXPECT_EQ(look->shape, part.shape.kind) << part.name;
    // The length of the difference bounds all three components at once, allowing for small
    // rounding between the two files.
    EXPECT_LT(glm::length(look->size - part.shape.size), 1e-4f) << part.name;
    EXPECT_LT(glm::length(look->offset - part.shape.offset), 1e-4f) << part.name;
    const glm::vec4 colour{look->color.r, look->color.g, look->color.b, look->color.a};
    EXPECT_LT(glm::length(colour - part.shape.color), 1e-3f) << part.name;
    EXPECT_LT(glm::length(object.transform().localPosition() - part.rest.position), 1e-4f)
        << part.name;
    // Compared as an angle, because the same rotation can be stored as a quaternion or its
    // negative.
    EXPECT_LT(degreesBetween(object.transform().localRotation(), part.rest.rotation), 0.05f)
        << part.name;
  }
}

TEST_P(RagdollTemplate, RootAndTheOtherMajorPartsAreBodiesWithTheirOwnColliders) {
  const auto& root = *parts.at(static_cast<size_t>(model.rig.find("Root")));
  EXPECT_NE(root.getComponent<physics::Rigidbody>(), nullptr);
  const auto all = bodies();
  EXPECT_GE(all.size(), 3u);
  float mass = 0.0f;
  for (engine::GameObject* body : all) {
    // The collider has to sit on the same object as the Rigidbody; one on a child does not satisfy
    // this check.
    const bool shaped = body->getComponent<physics::BoxCollider>() ||
                        body->getComponent<physics::CapsuleCollider>();
    EXPECT_TRUE(shaped) << body->name() << " would fall as the default sphere";
    mass += body->getComponent<physics::Rigidbody>()->mass;
  }
  EXPECT_GE(mass, GetParam().mass.min);
  EXPECT_LE(mass, GetParam().mass.max);
}

// Bodies whose colliders overlap at rest would burst apart the moment the ragdoll appears.
TEST_P(RagdollTemplate, DroppedOnFlatGroundSettlesWhereItFell) {
  auto& ground = world->createObject("Ground");
  // The box is 1 m thick and centred at -0.5, which puts its top at y = 0, the height the models
  // stand on.
  ground.transform().setLocalPosition({0, -0.5f, 0});
  ground.addComponent<physics::BoxCollider>()->size = {40, 1, 40};
  std::vector<glm::vec3> start;
  // Recorded before the first step. The later call to bodies() returns the same order, so start[i]
  // and all[i] are the same part.
  for (engine::GameObject* body : bodies()) start.push_back(body->transform().position());
  for (int i = 0; i < kSettleFrames; ++i) world->step();
  const auto all = bodies();
  for (size_t i = 0; i < all.size(); ++i) {
    const glm::vec3 now = all[i]->transform().position();
    // Only horizontal movement counts as drift, because the parts are expected to drop as the
    // animal collapses.
    const glm::vec2 drift{now.x - start[i].x, now.z - start[i].z};
    EXPECT_LT(glm::length(drift), 1.0f) << all[i]->name() << " was thrown away";
    // This is the height of the part's origin, not of its lowest point, so it catches bodies that
    // have gone through the ground.
    EXPECT_GT(now.y, -0.05f) << all[i]->name() << " sank into the ground";
    // After the settle time each body must be nearly at rest. Colliders that keep pushing each
    // other apart would show up here as lasting speed.
    EXPECT_LT(glm::length(all[i]->getComponent<physics::Rigidbody>()->velocity()), 0.3f)
        << all[i]->name() << " is still moving";
  }
}

INSTANTIATE_TEST_SUITE_P(Animals, RagdollTemplate, ::testing::ValuesIn(allSpecies()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace models_tests
