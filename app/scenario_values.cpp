// What print and expect read: store keys, statics, fields, objects, the scene and the GUI.
#include "app/scenario_runner.h"
#include "platform/engine/clip_source.h"
#include "platform/engine/field_codec.h"
#include "platform/gui/context.h"
#include "platform/store/store.h"

namespace app {

namespace {

// Any style other than Large reads as "small".
const char* indicatorStyleName(engine::IndicatorStyle s) {
  return s == engine::IndicatorStyle::Large ? "large" : "small";
}

}  // namespace

// `w` holds the split words, and w[0] picks the kind; `what` serves only the messages. The
// built-in kinds are tested first, so a value registered as "log" or "int" would not be reached
// here.
ScenarioRunner::Value ScenarioRunner::evaluate(const Words& w, const std::string& what) {
  if (w.empty()) fail(2, "nothing to print");
  const std::string& kind = w[0];
  auto one = [](std::string s) { return Value{{std::move(s)}}; };
  // Call before reading w[n - 1]: fail() throws, so the lines after it can index without a check
  // of their own.
  auto need = [&](size_t n) {
    if (w.size() < n) fail(2, "incomplete \"" + what + "\"");
  };
  if (kind == "int") {
    need(2);
    return one(std::to_string(m_world.store().getInt(w[1])));
  }
  if (kind == "str") {
    need(2);
    return one(m_world.store().getString(w[1]));
  }
  if (kind == "has") {
    need(2);
    return one(m_world.store().hasKey(w[1]) ? "true" : "false");
  }
  if (kind == "static") {
    need(2);
    return one(staticAt(w[1]).format(m_world));
  }
  if (kind == "field") {
    need(2);
    // With three words the second is a path: "field Deer Health.left" reads the object at Deer,
    // while "field Health.left" takes a component found in the scene.
    const bool withPath = w.size() >= 3;
    const std::string& spec = withPath ? w[2] : w[1];
    const size_t dot = spec.find('.');
    if (dot == std::string::npos) fail(2, "field needs COMPONENT.FIELD");
    engine::Component& c = componentFor(withPath ? &w[1] : nullptr, spec.substr(0, dot));
    const auto* field = c.type().field(spec.substr(dot + 1));
    if (!field) fail(2, spec.substr(0, dot) + " has no field \"" + spec.substr(dot + 1) + "\"");
    return one(field->format(c));
  }
  if (kind == "active") {
    need(2);
    return one(objectAt(w[1]).activeInHierarchy() ? "true" : "false");
  }
  if (kind == "pos") {
    need(2);
    return one(engine::formatVec3(objectAt(w[1]).transform().position()));
  }
  if (kind == "rot") {
    need(2);
    return one(engine::formatVec3(objectAt(w[1]).transform().eulerAngles()));
  }
  if (kind == "tag") {
    need(2);
    return one(objectAt(w[1]).tag());
  }
  if (kind == "clip") {
    need(2);
    engine::GameObject& o = objectAt(w[1]);
    // ClipSource is an interface that components of different classes may implement, so the search
    // is by cast, not by registered type. The first match in component order answers.
    for (const auto& c : o.components()) {
      if (auto* source = dynamic_cast<const engine::ClipSource*>(c.get())) {
        return one(source->playingClip());
      }
    }
    fail(2, "\"" + w[1] + "\" has no animation");
  }
  if (kind == "scene") return one(m_world.sceneName());
  if (kind == "buildindex") return one(std::to_string(m_world.buildIndex()));
  if (kind == "timescale") return one(engine::formatFloat(m_world.timeScale()));
  if (kind == "fog") {
    const auto& f = m_world.app().fog();
    // Colour and density are left out when fog is off, so a script compares with plain "off"
    // whatever they hold.
    if (!f.enabled) return one("off");
    return one("on " + engine::FieldCodec<engine::Color>::format(f.color) + " " +
               engine::formatFloat(f.density));
  }
  if (kind == "indicator") {
    const auto& i = m_world.app().indicator();
    return one(std::string(indicatorStyleName(i.style)) + (i.started ? " started" : " stopped"));
  }
  if (kind == "log") {
    Value v{m_world.log().takeNew()};
    // Keeps at least one entry in a value, so its first line can be read without a check; joined()
    // gives "" either way.
    if (v.lines.empty()) v.lines.push_back("");
    return v;
  }
  if (kind == "gui") {
    Value v;
    // One line for each draw call, in pass order; two calls join in a comparison as "first |
    // second".
    for (const auto& call : m_world.gui().lastPass()) v.lines.push_back(gui::describe(call));
    if (v.lines.empty()) v.lines.push_back("");
    return v;
  }
  if (auto it = m_values.find(kind); it != m_values.end()) {
    // The source is called anew at each read, so the value is current and not the one from
    // registration.
    Value v{it->second()};
    if (v.lines.empty()) v.lines.push_back("");
    return v;
  }
  // fail() is [[noreturn]], so no return value is needed after it.
  fail(2, "cannot print \"" + what + "\"");
}

}  // namespace app
