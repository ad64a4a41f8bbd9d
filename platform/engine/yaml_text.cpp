#include "platform/engine/yaml_text.h"

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <vector>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>

namespace engine {

namespace {

// Follows the parser's events and remembers the keys of every open mapping. Aliases are not
// expanded here, so this pass is linear in the text.
class DuplicateKeyFinder final : public YAML::EventHandler {
 public:
  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { node(mark, nullptr); }
  // An alias of a scalar is that scalar again, also as a key.
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    const auto scalar = m_scalars.find(anchor);
    node(mark, scalar == m_scalars.end() ? nullptr : &scalar->second);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& value) override {
    if (anchor != YAML::NullAnchor) m_scalars[anchor] = value;
    node(mark, &value);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                       YAML::EmitterStyle::value) override {
    node(mark, nullptr);
    m_open.push_back({false, true, {}});
  }
  void OnSequenceEnd() override { m_open.pop_back(); }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                  YAML::EmitterStyle::value) override {
    node(mark, nullptr);
    m_open.push_back({true, true, {}});
  }
  void OnMapEnd() override { m_open.pop_back(); }

 private:
  struct Open {
    bool map;
    bool atKey;
    std::set<std::string> keys;
  };

  // `scalar`: the node's text when it is a plain value (only those keys are compared).
  void node(const YAML::Mark& mark, const std::string* scalar) {
    if (m_open.empty() || !m_open.back().map) return;
    Open& map = m_open.back();
    if (map.atKey && scalar && !map.keys.insert(*scalar).second) {
      throw LoadError(mark, "duplicate key \"" + *scalar + "\" in a mapping");
    }
    map.atKey = !map.atKey;
  }

  std::vector<Open> m_open;
  std::map<YAML::anchor_t, std::string> m_scalars;
};

// The offset of the first byte that cannot be in a UTF-8 text file (a control character other
// than tab and line ends, or a malformed sequence), or npos: a picture or a sound given as a
// YAML file is told apart from a text with a mistake.
size_t firstBinaryByte(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xe  ? 3
                    : (c >> 3) == 0x1e ? 4
                                       : 0;
    if (length == 0 || i + length > text.size()) return i;
    if (length == 1 && c < 0x20 && c != '\t' && c != '\n' && c != '\r') return i;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return i;
    }
    i += length;
  }
  return std::string::npos;
}

LoadError placed(const YAML::Exception& e, const std::string& message) {
  return e.mark.is_null() ? LoadError(1, 1, message) : LoadError(e.mark, message);
}

}  // namespace

YAML::Node parseYamlText(const std::string& text, const std::string& what) {
  if (const size_t at = firstBinaryByte(text); at != std::string::npos) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02x", static_cast<unsigned char>(text[at]));
    throw LoadError(1, 1,
                    "not a text file: binary data (byte " + std::string(byte) + " at offset " +
                        std::to_string(at) + "), expected " + what);
  }
  YAML::Node doc;
  try {
    std::istringstream in(text);
    YAML::Parser parser(in);
    DuplicateKeyFinder finder;
    // The first document only, as YAML::Load reads; asking for more after some broken texts
    // never returns.
    parser.HandleNextDocument(finder);
    doc = YAML::Load(text);
  } catch (const YAML::DeepRecursion& e) {
    throw placed(e, "nested too deep for the reader (" + std::to_string(e.depth()) + " levels)");
  } catch (const YAML::Exception& e) {
    throw placed(e, e.msg);
  }
  if (doc.IsNull() && text.find_first_not_of(" \t\r\n") == std::string::npos) {
    throw LoadError(1, 1, "the file is empty: expected " + what);
  }
  return doc;
}

}  // namespace engine
