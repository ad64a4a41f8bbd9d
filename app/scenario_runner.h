// The headless scenario runner behind hunt-sim: reads commands line by line, drives a world
// frame by frame and prints or checks its state. One command per line, '#' starts a comment.
//
//   store int KEY N | store str KEY TEXT      write the store (TEXT: rest of line, may be empty)
//   static CLASS.FIELD VALUE                  set a static field of a component class
//   load SCENE                                load a scene by name, as the game does
//   frames N | seconds S                      run N frames / until S seconds of real time passed
//                                             (N at most 10000000, S at most 86400: a day)
//   click PATH                                press the retained-UI button at PATH
//   call [PATH] COMPONENT.OP [ARG]            call a public operation of a component
//   tap X Y | touch ID begin|move|end X Y | pointer X Y | mouse down|up | key down|up NAME
//                                             input for the next frame
//   print WHAT | expect WHAT == VALUE         print "WHAT = VALUE" / exit 1 when it differs
//                                             (an empty VALUE: "expect log ==")
// WHAT: int KEY, str KEY, has KEY, static CLASS.FIELD, field [PATH] COMPONENT.FIELD,
// active PATH, pos PATH, rot PATH (world Euler degrees), tag PATH, clip PATH, scene, buildindex,
// timescale, fog, indicator, log (lines since the last print log), gui (the last GUI pass's draw
// calls). Values of several lines (log, gui) print one per line after "WHAT =", and compare in
// expect joined with " | ". An unknown command or a path that names nothing exits 2 naming the
// line.
#pragma once

#include "platform/engine/world.h"
#include "platform/input/input_state.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

class ScenarioRunner {
 public:
  ScenarioRunner(engine::World& world, input::ScriptedInput& input, std::ostream& out,
                 std::ostream& err);

  // Runs the script to its end or its first failure; returns the exit status (0, 1 or 2).
  int run(std::istream& script);
  // Runs one line; returns false when the run must stop (status() tells why).
  bool runLine(const std::string& line, int lineNumber);
  int status() const { return m_status; }

  // Later layers add commands ("hit", "ads"): the handler gets the words after the command
  // and the whole rest of the line, and reports failure through fail().
  using Command =
      std::function<void(const std::vector<std::string>& words, const std::string& rest)>;
  void addCommand(const std::string& name, Command command);
  // Later layers add values to print and expect ("ads"), one or more lines each.
  using ValueSource = std::function<std::vector<std::string>()>;
  void addValue(const std::string& name, ValueSource source);
  // Stops the run with exit status 2 (a bad command) or 1 (a failed expectation).
  [[noreturn]] void fail(int status, const std::string& message);

  // The object at PATH, or a failure naming it.
  engine::GameObject& objectAt(const std::string& path);

 private:
  using Words = std::vector<std::string>;
  struct Value {
    std::vector<std::string> lines;  // one entry for a plain value
    std::string joined() const;
  };
  // A command of the runner's own: `words` counts the command's own word.
  struct BuiltIn {
    const char* name;
    size_t words;
    const char* usage;
    void (ScenarioRunner::*run)(const Words& words, const std::string& line);
  };
  static const std::vector<BuiltIn>& builtIns();

  void runCommand(const Words& words, const std::string& line);
  void store(const Words& w, const std::string& line);
  void setStatic(const Words& w, const std::string& line);
  void load(const Words& w, const std::string& line);
  void frames(const Words& w, const std::string& line);
  void seconds(const Words& w, const std::string& line);
  void click(const Words& w, const std::string& line);
  void call(const Words& w, const std::string& line);
  void tap(const Words& w, const std::string& line);
  void touch(const Words& w, const std::string& line);
  void pointer(const Words& w, const std::string& line);
  void mouse(const Words& w, const std::string& line);
  void key(const Words& w, const std::string& line);
  void print(const Words& w, const std::string& line);
  void expect(const Words& w, const std::string& line);

  Value evaluate(const Words& words, const std::string& what);
  void runFrames(long long count);
  engine::Vec2 screenPoint(const Words& w, size_t at);
  engine::Component& componentFor(const std::string* path, const std::string& className);
  // The static field named "CLASS.FIELD", or a failure naming what is wrong.
  const engine::StaticInfo& staticAt(const std::string& spec);

  engine::World& m_world;
  input::ScriptedInput& m_input;
  std::ostream& m_out;
  std::ostream& m_err;
  std::map<std::string, Command> m_commands;
  std::map<std::string, ValueSource> m_values;
  int m_status = 0;
  int m_line = 0;
};

}  // namespace app
