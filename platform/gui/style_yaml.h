#pragma once

#include "platform/gui/style.h"

#include <stdexcept>
#include <string>
#include <yaml-cpp/yaml.h>

namespace gui {

// A style that a scene file writes wrongly. what() is "line:column: message" (1-based, from the
// YAML node's position) so the scene loader only has to put the file name in front; a node
// without a position (built in code) gives the bare message and line() == column() == 0.
class StyleError : public std::runtime_error {
 public:
  StyleError(const YAML::Mark& mark, const std::string& message);

  int line() const { return m_line; }
  int column() const { return m_column; }
  const std::string& message() const { return m_message; }

 private:
  int m_line;
  int m_column;
  std::string m_message;
};

// Builds a style from a YAML map written over `base`; fields the map leaves out keep base's
// values. An absent or null node gives base unchanged. Fields:
//   name: Timerstyle
//   normal / hover / active: {textColor: COLOR, background: textures/counter.png}
//   fontSize: 28          (whole pixels, 0 = backend default)
//   font: fonts/DejaVuSans.ttf
//   alignment: MiddleCenter   (an Anchor name)
//   wordWrap: true
//   padding: 4  or  {left: 4, right: 4, top: 2, bottom: 2}
// COLOR is [r, g, b] or [r, g, b, a] with channels 0..1, or "#rrggbb" / "#rrggbbaa" (quoted: an
// unquoted # starts a YAML comment). When the map writes `normal`, the hover and active states
// start from it: left out, they equal it (a one-state style looks the same when pressed); written,
// the fields they leave out are normal's.
// Throws StyleError for an unknown field or a value of the wrong kind.
Style styleFromYaml(const YAML::Node& node, const Style& base = {});

}  // namespace gui
