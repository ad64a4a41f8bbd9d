// The runner's own commands, one function each, found by name in one table.
#include "app/scenario_runner.h"
#include "app/scenario_text.h"
#include "platform/engine/scene_loader.h"
#include "platform/store/store.h"
#include "platform/ui/ui_button.h"

#include <ostream>
#include <string>

namespace app {

namespace {

// The longest run one "frames" or "seconds" command may ask for: a typo such as an extra digit
// fails at once instead of running until killed.
constexpr long long kMaxFrames = 10'000'000;
// One day. "seconds 86400" is accepted and "seconds 86401" fails.
constexpr float kMaxSeconds = 86'400.0f;

}  // namespace

// name, least number of words with the command's own, usage, handler.
const std::vector<ScenarioRunner::BuiltIn>& ScenarioRunner::builtIns() {
  // The counts are minimums that include the command itself. "call" asks for 2 because its PATH is
  // optional, and "expect" for 1 because it checks the line itself and gives its own usage
  // message.
  static const std::vector<BuiltIn> table{
      {"store", 3, "store int KEY N | store str KEY TEXT", &ScenarioRunner::store},
      {"static", 3, "static CLASS.FIELD VALUE", &ScenarioRunner::setStatic},
      {"load", 2, "load SCENE", &ScenarioRunner::load},
      {"frames", 2, "frames N", &ScenarioRunner::frames},
      {"seconds", 2, "seconds S", &ScenarioRunner::seconds},
      {"click", 2, "click PATH", &ScenarioRunner::click},
      {"call", 2, "call [PATH] COMPONENT.OP [ARG]", &ScenarioRunner::call},
      {"tap", 3, "tap X Y", &ScenarioRunner::tap},
      {"touch", 5, "touch ID begin|move|end X Y", &ScenarioRunner::touch},
      {"pointer", 3, "pointer X Y", &ScenarioRunner::pointer},
      {"mouse", 2, "mouse down|up", &ScenarioRunner::mouse},
      {"key", 3, "key down|up NAME", &ScenarioRunner::key},
      {"print", 2, "print WHAT", &ScenarioRunner::print},
      {"expect", 1, "expect WHAT == VALUE", &ScenarioRunner::expect},
  };
  return table;
}

// Needs at least one word in w. The built-in table is searched first, so an added command with the
// same name as a built-in would not be reached.
void ScenarioRunner::runCommand(const Words& w, const std::string& line) {
  const std::string& cmd = w[0];
  for (const BuiltIn& b : builtIns()) {
    if (cmd != b.name) continue;
    // The handlers index w up to this count without checking again, so they rely on fail not
    // returning. Extra words pass: "tap 1 2 3" taps at 1 2.
    if (w.size() < b.words) fail(2, std::string("usage: ") + b.usage);
    (this->*b.run)(w, line);
    return;
  }
  if (auto it = m_commands.find(cmd); it != m_commands.end()) {
    // Added commands get their words without the command name, so their words[0] is the first
    // argument, while a built-in finds it in w[1].
    it->second(Words(w.begin() + 1, w.end()), restAfter(line, 1));
    return;
  }
  fail(2, "unknown command \"" + cmd + "\"");
}

// Reads w[at] and w[at + 1], which the caller must know to exist. In "touch 1 begin 40 60" at is 3
// and the point is (40, 60).
engine::Vec2 ScenarioRunner::screenPoint(const Words& w, size_t at) {
  bool okX = false, okY = false;
  const float x = parseNumber(w[at], okX);
  const float y = parseNumber(w[at + 1], okY);
  if (!okX || !okY) fail(2, "bad screen position \"" + w[at] + " " + w[at + 1] + "\"");
  return engine::Vec2(x, y);
}

void ScenarioRunner::store(const Words& w, const std::string& line) {
  if (w[1] == "int") {
    // The table only guarantees three words, enough for the str form; the int form needs a fourth.
    if (w.size() < 4) fail(2, "usage: store int KEY N");
    std::string error;
    auto v = engine::parseArgument(engine::ArgKind::Int, w[3], nullptr, error);
    if (!v || w.size() != 4) fail(2, "store int needs a 32-bit integer, got \"" + w[3] + "\"");
    m_world.store().setInt(w[2], std::get<int32_t>(*v));
  } else if (w[1] == "str") {
    // Taken from the line, not from the split words, so the text may contain spaces.
    m_world.store().setString(w[2], restAfter(line, 3));
  } else {
    fail(2, "store int KEY N | store str KEY TEXT");
  }
}

void ScenarioRunner::setStatic(const Words& w, const std::string& line) {
  const engine::StaticInfo& field = staticAt(w[1]);
  const std::string value = trimmed(restAfter(line, 2));
  engine::ParseContext ctx;
  ctx.assets = &m_world.assets();
  try {
    // YAML::Node(value) wraps the text as a single scalar and does not parse it as YAML; the
    // field's own parser gives it meaning. A value it refuses ends the run with status 2.
    field.parse(m_world, YAML::Node(value), ctx);
  } catch (const engine::LoadError& e) {
    fail(2, w[1] + ": " + e.what());
  }
}

void ScenarioRunner::load(const Words& w, const std::string&) {
  try {
    m_world.loadNow(w[1]);
  } catch (const engine::FileError& e) {
    // A scene that cannot be read counts as a script error, status 2, not as a failed expectation.
    fail(2, e.what());
  }
}

void ScenarioRunner::frames(const Words& w, const std::string&) {
  bool ok = false;
  const long long n = parseCount(w[1], ok);
  if (!ok) fail(2, "frames needs a count, got \"" + w[1] + "\"");
  // The limit itself is allowed: 10000000 frames run, one more fails before the first step.
  if (n > kMaxFrames) {
    fail(2, "frames " + w[1] + " is more than " + std::to_string(kMaxFrames) + " frames");
  }
  runFrames(n);
}

void ScenarioRunner::seconds(const Words& w, const std::string&) {
  bool ok = false;
  const float s = parseNumber(w[1], ok);
  if (!ok || s < 0) fail(2, "seconds needs a duration, got \"" + w[1] + "\"");
  if (s > kMaxSeconds) fail(2, "seconds " + w[1] + " is more than a day (86400 seconds)");
  // The small margin absorbs rounding in the summed frame times. With 0.02 s frames, "seconds 1"
  // should take 50 steps; if their sum came out a hair below 1, an exact limit would run a 51st.
  // "seconds 0" runs none.
  const double end = m_world.realtime() + static_cast<double>(s) - 1e-6;
  while (m_world.realtime() < end) m_world.step();
}

void ScenarioRunner::click(const Words& w, const std::string&) {
  engine::GameObject& o = objectAt(w[1]);
  auto* button = o.getComponent<ui::Button>();
  if (!button) fail(2, "\"" + w[1] + "\" is not a button");
  std::string error;
  // A press the button refuses is a failed check, status 1, whereas a path without a button is a
  // script mistake, status 2.
  if (!button->press(error)) fail(1, "click " + w[1] + ": " + error);
}

void ScenarioRunner::call(const Words& w, const std::string& line) {
  // Without a PATH the first word is CLASS.OP of a known class.
  size_t at = 1;
  std::optional<std::string> path;
  const size_t dot = w[1].find('.');
  // A dot alone does not decide, since object paths may contain one: for "/Menu/v1.2" the lookup
  // of class "/Menu/v1" finds nothing, so the word is taken as a PATH.
  const bool firstIsCall = dot != std::string::npos &&
                           engine::ComponentRegistry::global().find(w[1].substr(0, dot)) != nullptr;
  if (!firstIsCall) {
    if (w.size() < 3) fail(2, "usage: call [PATH] COMPONENT.OP [ARG]");
    path = w[1];
    at = 2;
  }
  const size_t d = w[at].find('.');
  if (d == std::string::npos) fail(2, "call needs COMPONENT.OP, got \"" + w[at] + "\"");
  const std::string className = w[at].substr(0, d);
  const std::string opName = w[at].substr(d + 1);
  // With no PATH the null pointer asks for the component by class name alone.
  engine::Component& c = componentFor(path ? &*path : nullptr, className);
  const auto* op = c.type().operation(opName);
  if (!op) fail(2, className + " has no operation \"" + opName + "\"");
  WorldResolver resolver(m_world);
  std::string error;
  // The argument is all that follows the COMPONENT.OP word, so it may contain spaces. With a PATH
  // at is 2 and three words are skipped; without one at is 1 and two are skipped. The resolver
  // lets the parser look things up in the world.
  auto arg = engine::parseArgument(op->arg, trimmed(restAfter(line, at + 1)), &resolver, error);
  if (!arg) fail(2, className + "." + opName + " " + error);
  if (!engine::callOperation(c, *op, *arg, error)) fail(2, error);
}

void ScenarioRunner::tap(const Words& w, const std::string&) {
  m_input.tap(screenPoint(w, 1));
}

void ScenarioRunner::touch(const Words& w, const std::string&) {
  bool ok = false;
  const int id = static_cast<int>(parseCount(w[1], ok));
  if (!ok) fail(2, "bad touch id \"" + w[1] + "\"");
  // A position is read for all three phases, so "end" needs X and Y too.
  const engine::Vec2 p = screenPoint(w, 3);
  if (w[2] == "begin") {
    m_input.touchBegin(id, p);
  } else if (w[2] == "move") {
    m_input.touchMove(id, p);
  } else if (w[2] == "end") {
    m_input.touchEnd(id, p);
  } else {
    fail(2, "touch phase must be begin, move or end");
  }
}

void ScenarioRunner::pointer(const Words& w, const std::string&) {
  m_input.pointer(screenPoint(w, 1));
}

void ScenarioRunner::mouse(const Words& w, const std::string&) {
  if (w[1] == "down") {
    m_input.mouseDown();
  } else if (w[1] == "up") {
    m_input.mouseUp();
  } else {
    fail(2, "mouse down|up");
  }
}

// The key name is handed to the scripted input as written; only down or up is checked here.
void ScenarioRunner::key(const Words& w, const std::string&) {
  if (w[1] == "down") {
    m_input.keyDown(w[2]);
  } else if (w[1] == "up") {
    m_input.keyUp(w[2]);
  } else {
    fail(2, "key down|up NAME");
  }
}

void ScenarioRunner::print(const Words& w, const std::string& line) {
  const std::string what = trimmed(restAfter(line, 1));
  const Value v = evaluate(Words(w.begin() + 1, w.end()), what);
  // One line prints as "WHAT = value". Any other number, including none, prints a heading with
  // each line indented below it.
  if (v.lines.size() == 1) {
    m_out << what << " = " << v.lines[0] << std::endl;
  } else {
    m_out << what << " =" << std::endl;
    for (const auto& l : v.lines) m_out << "  " << l << std::endl;
  }
}

void ScenarioRunner::expect(const Words&, const std::string& line) {
  // "expect log ==" (nothing after the ==) expects an empty value.
  const std::string body = trimmed(restAfter(line, 1)) + " ";
  // The space added above lets a bare "==" match: "log == " has the separator at 3, and the value
  // from 7 on is empty. The first match splits the line, so the expected value may itself contain
  // " == ".
  const size_t eq = body.find(" == ");
  if (eq == std::string::npos) fail(2, "usage: expect WHAT == VALUE");
  const std::string what = trimmed(body.substr(0, eq));
  const std::string expected = trimmed(body.substr(eq + 4));
  const Value v = evaluate(splitWords(what), what);
  const std::string actual = v.joined();
  // Compared as text after trimming the expected side, so "1" does not equal "1.0". A mismatch is
  // status 1, while a malformed line is status 2.
  if (actual != expected) fail(1, "expected " + what + " == " + expected + ", got " + actual);
}

}  // namespace app
