// Small components that exercise the engine from scene files: they record what the world
// does to them, wait, and write the store, so tests and fixture scenarios can watch.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"
#include "platform/gui/style.h"
#include "platform/store/store.h"

#include <string>
#include <vector>

namespace fixtures {

// Every hook call of every Probe, as "name:hook", in order.
std::vector<std::string>& events();

// The statics of Probe, kept by the world.
struct ProbeStatics {
  int32_t shared = 0;
  std::string motto = "hunt";
};

class Probe : public engine::ComponentOf<Probe> {
 public:
  static void describe(engine::Binding<Probe>& b);

  void onAwake() override { record("awake"); }
  void onEnable() override { record("enable"); }
  void onStart() override { record("start"); }
  void onUpdate() override;
  void onGUI() override;
  void onDisable() override { record("disable"); }
  void onDestroy() override { record("destroy"); }
  void onPointerEnter() override { record("enter"); }
  void onPointerExit() override { record("exit"); }
  void onPointerDown() override { record("press"); }

  void Ping() { record("Ping"); }
  void SetCount(int32_t n) { count = n; }
  void SetSpeed(float s) { speed = s; }
  void SetLabel(const std::string& s) { label = s; }
  void SetTarget(engine::GameObject* o) {
    target = o ? o->ref() : engine::Ref<engine::GameObject>();
  }

  int32_t count = 7;
  float speed = 2.5f;
  bool flag = false;
  std::string label = "probe";
  engine::Vec3 offset{1.0f, 2.0f, 3.0f};
  engine::Color tint;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Probe> partner;
  std::vector<int32_t> numbers;
  std::vector<engine::Ref<engine::GameObject>> points;
  engine::SoundAsset sound;
  gui::Style style;
  bool recordFrames = false;  // also record update and gui hooks
  bool labelInGui = false;    // draw `label` in the GUI pass

 private:
  void record(const std::string& hook);
};

// Waits `seconds` of scaled time after StartWaiting(), then stores the frame number under
// `key` (and logs "waited").
class Waiter : public engine::ComponentOf<Waiter> {
 public:
  static void describe(engine::Binding<Waiter>& b);
  void onStart() override {
    if (startAtStart) StartWaiting();
  }
  void StartWaiting() { startRoutine(wait()); }
  void InvokeLater() {
    invoke([this] { world()->store().setInt(key + "_invoked", world()->frameCount()); }, seconds);
  }

  float seconds = 2.0f;
  std::string key = "waited";
  bool startAtStart = false;
  int steps = 0;

 private:
  engine::Routine wait();
};

// Writes the store when its operations are called: what a button binding reaches.
class StoreWriter : public engine::ComponentOf<StoreWriter> {
 public:
  static void describe(engine::Binding<StoreWriter>& b);
  void WriteInt(int32_t n) { world()->store().setInt(key, n); }
  void WriteText(const std::string& s) { world()->store().setString(key, s); }
  std::string key = "written";
};

void registerFixtureComponents();

}  // namespace fixtures
