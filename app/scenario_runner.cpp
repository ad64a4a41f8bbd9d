#include "app/scenario_runner.h"

#include "platform/engine/clip_source.h"
#include "platform/engine/scene_loader.h"
#include "platform/gui/context.h"
#include "platform/store/store.h"
#include "platform/ui/ui_button.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace app {

namespace {

struct RunnerStop {
  int status;
  std::string message;
};

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The text after the first `count` words.
std::string restAfter(const std::string& line, size_t count) {
  size_t pos = 0;
  for (size_t i = 0; i < count; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return "";
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return "";
  }
  if (pos < line.size()) ++pos;  // exactly one separator belongs to the syntax
  return line.substr(pos);
}

std::string trimmed(std::string s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// A world object resolver for operation arguments.
class WorldResolver : public engine::ReferenceResolver {
 public:
  explicit WorldResolver(const engine::World& w) : m_world(w) {}
  engine::GameObject* find(std::string_view path) const override { return m_world.find(path); }

 private:
  const engine::World& m_world;
};

const char* indicatorStyleName(engine::IndicatorStyle s) {
  return s == engine::IndicatorStyle::Large ? "large" : "small";
}

}  // namespace

ScenarioRunner::ScenarioRunner(engine::World& world, input::ScriptedInput& input, std::ostream& out,
                               std::ostream& err)
    : m_world(world), m_input(input), m_out(out), m_err(err) {}

void ScenarioRunner::addCommand(const std::string& name, Command command) {
  m_commands[name] = std::move(command);
}

void ScenarioRunner::fail(int status, const std::string& message) {
  throw RunnerStop{status, message};
}

std::string ScenarioRunner::Value::joined() const {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += " | ";
    out += lines[i];
  }
  return out;
}

int ScenarioRunner::run(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    if (!runLine(line, ++number)) return m_status;
  }
  return 0;
}

bool ScenarioRunner::runLine(const std::string& rawLine, int lineNumber) {
  m_line = lineNumber;
  std::string line = rawLine;
  if (const size_t hash = line.find('#'); hash != std::string::npos) {
    // '#' starts a comment except inside the free text of "store str".
    const auto words = splitWords(line.substr(0, hash));
    if (!(words.size() >= 3 && words[0] == "store" && words[1] == "str")) line.resize(hash);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::vector<std::string> words = splitWords(line);
  if (words.empty()) return true;
  try {
    runCommand(words, line);
  } catch (const RunnerStop& stop) {
    m_status = stop.status;
    m_err << "line " << lineNumber << ": " << stop.message << std::endl;
    return false;
  } catch (const std::exception& e) {
    m_status = 2;
    m_err << "line " << lineNumber << ": " << e.what() << std::endl;
    return false;
  }
  return true;
}

engine::GameObject& ScenarioRunner::objectAt(const std::string& path) {
  engine::GameObject* o = m_world.find(path);
  if (!o) fail(2, "no object at \"" + path + "\"");
  return *o;
}

engine::Component& ScenarioRunner::componentFor(const std::string* path,
                                                const std::string& className) {
  const engine::ComponentType* type = engine::ComponentRegistry::global().find(className);
  if (!type) fail(2, "unknown component \"" + className + "\"");
  engine::Component* c = nullptr;
  if (path) {
    c = objectAt(*path).getComponent(*type);
    if (!c) fail(2, "\"" + *path + "\" has no " + className);
  } else {
    c = m_world.findComponent(*type, true);
    if (!c) fail(2, "no " + className + " in the scene");
  }
  return *c;
}

void ScenarioRunner::runFrames(long long count) {
  for (long long i = 0; i < count; ++i) m_world.step();
}

namespace {
long long parseCount(const std::string& s, bool& ok) {
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  ok = ec == std::errc() && p == s.data() + s.size() && v >= 0;
  return v;
}
float parseNumber(const std::string& s, bool& ok) {
  float v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  ok = ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
  return v;
}
}  // namespace

void ScenarioRunner::runCommand(const std::vector<std::string>& w, const std::string& line) {
  const std::string& cmd = w[0];
  auto need = [&](size_t n, const char* usage) {
    if (w.size() < n) fail(2, std::string("usage: ") + usage);
  };
  auto point = [&](size_t at) {
    bool okX = false, okY = false;
    const float x = parseNumber(w[at], okX);
    const float y = parseNumber(w[at + 1], okY);
    if (!okX || !okY) fail(2, "bad screen position \"" + w[at] + " " + w[at + 1] + "\"");
    return engine::Vec2(x, y);
  };

  if (cmd == "store") {
    need(3, "store int KEY N | store str KEY TEXT");
    if (w[1] == "int") {
      need(4, "store int KEY N");
      std::string error;
      auto v = engine::parseArgument(engine::ArgKind::Int, w[3], nullptr, error);
      if (!v || w.size() != 4) fail(2, "store int needs a 32-bit integer, got \"" + w[3] + "\"");
      m_world.store().setInt(w[2], std::get<int32_t>(*v));
    } else if (w[1] == "str") {
      m_world.store().setString(w[2], restAfter(line, 3));
    } else {
      fail(2, "store int KEY N | store str KEY TEXT");
    }
  } else if (cmd == "static") {
    need(3, "static CLASS.FIELD VALUE");
    const size_t dot = w[1].find('.');
    if (dot == std::string::npos) fail(2, "static needs CLASS.FIELD");
    const std::string className = w[1].substr(0, dot);
    const auto* type = engine::ComponentRegistry::global().find(className);
    if (!type) fail(2, "unknown component \"" + className + "\"");
    const auto* field = type->staticField(w[1].substr(dot + 1));
    if (!field) fail(2, className + " has no static \"" + w[1].substr(dot + 1) + "\"");
    const std::string value = trimmed(restAfter(line, 2));
    engine::ParseContext ctx;
    ctx.assets = &m_world.assets();
    try {
      field->parse(m_world, YAML::Node(value), ctx);
    } catch (const engine::LoadError& e) {
      fail(2, w[1] + ": " + e.what());
    }
  } else if (cmd == "load") {
    need(2, "load SCENE");
    try {
      m_world.loadNow(w[1]);
    } catch (const engine::FileError& e) {
      fail(2, e.what());
    }
  } else if (cmd == "frames") {
    need(2, "frames N");
    bool ok = false;
    const long long n = parseCount(w[1], ok);
    if (!ok) fail(2, "frames needs a count, got \"" + w[1] + "\"");
    runFrames(n);
  } else if (cmd == "seconds") {
    need(2, "seconds S");
    bool ok = false;
    const float s = parseNumber(w[1], ok);
    if (!ok || s < 0) fail(2, "seconds needs a duration, got \"" + w[1] + "\"");
    const double end = m_world.realtime() + static_cast<double>(s) - 1e-6;
    while (m_world.realtime() < end) m_world.step();
  } else if (cmd == "click") {
    need(2, "click PATH");
    engine::GameObject& o = objectAt(w[1]);
    auto* button = o.getComponent<ui::Button>();
    if (!button) fail(2, "\"" + w[1] + "\" is not a button");
    std::string error;
    if (!button->press(error)) fail(1, "click " + w[1] + ": " + error);
  } else if (cmd == "call") {
    need(2, "call [PATH] COMPONENT.OP [ARG]");
    // Without a PATH the first word is CLASS.OP of a known class.
    size_t at = 1;
    std::optional<std::string> path;
    const size_t dot = w[1].find('.');
    const bool firstIsCall = dot != std::string::npos && engine::ComponentRegistry::global().find(
                                                             w[1].substr(0, dot)) != nullptr;
    if (!firstIsCall) {
      need(3, "call [PATH] COMPONENT.OP [ARG]");
      path = w[1];
      at = 2;
    }
    const size_t d = w[at].find('.');
    if (d == std::string::npos) fail(2, "call needs COMPONENT.OP, got \"" + w[at] + "\"");
    const std::string className = w[at].substr(0, d);
    const std::string opName = w[at].substr(d + 1);
    engine::Component& c = componentFor(path ? &*path : nullptr, className);
    const auto* op = c.type().operation(opName);
    if (!op) fail(2, className + " has no operation \"" + opName + "\"");
    WorldResolver resolver(m_world);
    std::string error;
    auto arg = engine::parseArgument(op->arg, trimmed(restAfter(line, at + 1)), &resolver, error);
    if (!arg) fail(2, className + "." + opName + " " + error);
    if (!engine::callOperation(c, *op, *arg, error)) fail(2, error);
  } else if (cmd == "tap") {
    need(3, "tap X Y");
    m_input.tap(point(1));
  } else if (cmd == "touch") {
    need(5, "touch ID begin|move|end X Y");
    bool ok = false;
    const int id = static_cast<int>(parseCount(w[1], ok));
    if (!ok) fail(2, "bad touch id \"" + w[1] + "\"");
    const engine::Vec2 p = point(3);
    if (w[2] == "begin") {
      m_input.touchBegin(id, p);
    } else if (w[2] == "move") {
      m_input.touchMove(id, p);
    } else if (w[2] == "end") {
      m_input.touchEnd(id, p);
    } else {
      fail(2, "touch phase must be begin, move or end");
    }
  } else if (cmd == "pointer") {
    need(3, "pointer X Y");
    m_input.pointer(point(1));
  } else if (cmd == "mouse") {
    need(2, "mouse down|up");
    if (w[1] == "down") {
      m_input.mouseDown();
    } else if (w[1] == "up") {
      m_input.mouseUp();
    } else {
      fail(2, "mouse down|up");
    }
  } else if (cmd == "key") {
    need(3, "key down|up NAME");
    if (w[1] == "down") {
      m_input.keyDown(w[2]);
    } else if (w[1] == "up") {
      m_input.keyUp(w[2]);
    } else {
      fail(2, "key down|up NAME");
    }
  } else if (cmd == "print") {
    need(2, "print WHAT");
    const std::string what = trimmed(restAfter(line, 1));
    const Value v = evaluate(std::vector<std::string>(w.begin() + 1, w.end()), what);
    if (v.lines.size() == 1) {
      m_out << what << " = " << v.lines[0] << std::endl;
    } else {
      m_out << what << " =" << std::endl;
      for (const auto& l : v.lines) m_out << "  " << l << std::endl;
    }
  } else if (cmd == "expect") {
    const std::string body = restAfter(line, 1);
    const size_t eq = body.find(" == ");
    if (eq == std::string::npos) fail(2, "usage: expect WHAT == VALUE");
    const std::string what = trimmed(body.substr(0, eq));
    const std::string expected = trimmed(body.substr(eq + 4));
    const Value v = evaluate(splitWords(what), what);
    const std::string actual = v.joined();
    if (actual != expected) {
      fail(1, "expected " + what + " == " + expected + ", got " + actual);
    }
  } else if (auto it = m_commands.find(cmd); it != m_commands.end()) {
    it->second(std::vector<std::string>(w.begin() + 1, w.end()), restAfter(line, 1));
  } else {
    fail(2, "unknown command \"" + cmd + "\"");
  }
}

ScenarioRunner::Value ScenarioRunner::evaluate(const std::vector<std::string>& w,
                                               const std::string& what) {
  if (w.empty()) fail(2, "nothing to print");
  const std::string& kind = w[0];
  auto one = [](std::string s) { return Value{{std::move(s)}}; };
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
    const size_t dot = w[1].find('.');
    if (dot == std::string::npos) fail(2, "static needs CLASS.FIELD");
    const auto* type = engine::ComponentRegistry::global().find(w[1].substr(0, dot));
    if (!type) fail(2, "unknown component \"" + w[1].substr(0, dot) + "\"");
    const auto* field = type->staticField(w[1].substr(dot + 1));
    if (!field) fail(2, w[1].substr(0, dot) + " has no static \"" + w[1].substr(dot + 1) + "\"");
    return one(field->format(m_world));
  }
  if (kind == "field") {
    need(2);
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
    if (v.lines.empty()) v.lines.push_back("");
    return v;
  }
  if (kind == "gui") {
    Value v;
    for (const auto& call : m_world.gui().lastPass()) v.lines.push_back(gui::describe(call));
    if (v.lines.empty()) v.lines.push_back("");
    return v;
  }
  fail(2, "cannot print \"" + what + "\"");
}

}  // namespace app
