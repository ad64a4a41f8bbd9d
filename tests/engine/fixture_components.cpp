/*
 * Binds the fixture components' fields and operations to the names that scene files use, and holds
 * the one hook log that probes append to. Registration adds the component types to the
 * process-wide registry, so it has to run before a scene that names them is parsed. From then on
 * the world drives the probes through their hooks, while a waiter leaves its result in the world's
 * store.
 */
#include "tests/engine/fixture_components.h"

#include "platform/engine/component_type.h"
#include "platform/engine/world.h"
#include "platform/gui/context.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui_codecs.h"

namespace fixtures {

void Waiter::describe(engine::Binding<Waiter>& b) {
  b.name("Waiter")
      .field("seconds", &Waiter::seconds)
      .field("key", &Waiter::key)
      .field("startAtStart", &Waiter::startAtStart)
      .op("StartWaiting", &Waiter::StartWaiting)
      .op("InvokeLater", &Waiter::InvokeLater);
}

void StoreWriter::describe(engine::Binding<StoreWriter>& b) {
  b.name("StoreWriter")
      .field("key", &StoreWriter::key)
      .op("WriteInt", &StoreWriter::WriteInt)
      .op("WriteText", &StoreWriter::WriteText);
}

std::vector<std::string>& events() {
  // The list is built on the first call and shared by the whole process, so entries stay until
  // something clears them.
  static std::vector<std::string> e;
  return e;
}

void Probe::describe(engine::Binding<Probe>& b) {
  b.name("Probe")
      .field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("flag", &Probe::flag)
      .field("label", &Probe::label)
      .field("offset", &Probe::offset)
      .field("tint", &Probe::tint)
      .field("target", &Probe::target)
      .field("partner", &Probe::partner)
      .field("numbers", &Probe::numbers)
      .field("points", &Probe::points)
      .field("sound", &Probe::sound)
      .field("style", &Probe::style)
      .field("recordFrames", &Probe::recordFrames)
      .field("labelInGui", &Probe::labelInGui)
      .staticField("shared", &ProbeStatics::shared)
      .staticField("motto", &ProbeStatics::motto)
      .op("Ping", &Probe::Ping)
      .op("SetCount", &Probe::SetCount)
      .op("SetSpeed", &Probe::SetSpeed)
      .op("SetLabel", &Probe::SetLabel)
      .op("SetTarget", &Probe::SetTarget);
}

void Probe::record(const std::string& hook) {
  events().push_back(name() + ":" + hook);
}

void Probe::onUpdate() {
  // Off by default, since an entry per frame would bury the one-time hooks that tests compare
  // exactly.
  if (recordFrames) record("update");
}

void Probe::onGUI() {
  if (recordFrames) record("gui");
  if (labelInGui) world()->gui().label({10, 20, 200, 30}, label, style);
}

engine::Routine Waiter::wait() {
  // Counts 1 before the wait and 2 after it, so a test can tell how far the body got.
  ++steps;
  co_await engine::WaitForSeconds{seconds};
  ++steps;
  // `key` is read after the wait, so a change made while waiting still counts.
  world()->store().setInt(key, static_cast<int32_t>(world()->frameCount()));
  world()->log().write("waited");
}

void registerFixtureComponents() {
  ui::registerUiComponents();
  auto& r = engine::ComponentRegistry::global();
  r.add<Probe>();
  r.add<Waiter>();
  r.add<StoreWriter>();
}

}  // namespace fixtures
