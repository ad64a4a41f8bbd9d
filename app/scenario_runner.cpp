/*
 * Runs a script against a world: a line loses its comment, is split into words and goes to
 * runCommand, and the first failing line ends the run. Failures travel as exceptions: fail()
 * throws from any depth, and runLine catches it, prints the line number with the message and keeps
 * the status. Handlers and lookups therefore need no error returns, and commands added by later
 * layers fail in the same way.
 */
#include "app/scenario_runner.h"

#include "app/scenario_text.h"

#include <istream>
#include <ostream>

namespace app {

namespace {

// Not derived from std::exception, so runLine needs a catch clause of its own for it; that clause
// keeps the chosen status, while a std::exception becomes status 2.
struct RunnerStop {
  int status;
  std::string message;
};

}  // namespace

ScenarioRunner::ScenarioRunner(engine::World& world, input::ScriptedInput& input, std::ostream& out,
                               std::ostream& err)
    : m_world(world), m_input(input), m_out(out), m_err(err) {}

void ScenarioRunner::addCommand(const std::string& name, Command command) {
  m_commands[name] = std::move(command);
}

void ScenarioRunner::addValue(const std::string& name, ValueSource source) {
  m_values[name] = std::move(source);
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
    // Blank and comment lines are counted too, so the reported number is the line's place in the
    // script.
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
    // Only the words before the '#' count: "store str K a#b" keeps its whole text, but "store str
    // #K a" has two words there and is cut.
    if (!(words.size() >= 3 && words[0] == "store" && words[1] == "str")) line.resize(hash);
  }
  // std::getline drops only the '\n', so a line with Windows endings can still carry its '\r'.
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

// A null `path` searches the world instead of one object. The class is looked up first, so a
// misspelt name is reported as unknown, not as absent.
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

const engine::StaticInfo& ScenarioRunner::staticAt(const std::string& spec) {
  // The first dot splits the name: "A.b.c" is field "b.c" of class "A".
  const size_t dot = spec.find('.');
  if (dot == std::string::npos) fail(2, "static needs CLASS.FIELD");
  const std::string className = spec.substr(0, dot);
  const auto* type = engine::ComponentRegistry::global().find(className);
  if (!type) fail(2, "unknown component \"" + className + "\"");
  const auto* field = type->staticField(spec.substr(dot + 1));
  if (!field) fail(2, className + " has no static \"" + spec.substr(dot + 1) + "\"");
  return *field;
}

}  // namespace app
