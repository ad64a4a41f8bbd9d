// Text helpers the scenario runner's parts share: words of a line, the rest after some words.
#pragma once

#include "platform/engine/field_codec.h"
#include "platform/engine/world.h"

#include <string>
#include <vector>

namespace app {

std::vector<std::string> splitWords(const std::string& line);
// The text after the first `count` words; exactly one separator belongs to the syntax.
std::string restAfter(const std::string& line, size_t count);
std::string trimmed(std::string s);
// A whole non-negative count, or false in `ok`.
long long parseCount(const std::string& s, bool& ok);
// A finite number, or false in `ok`.
float parseNumber(const std::string& s, bool& ok);

// Resolves object paths in operation arguments against the running scene.
class WorldResolver : public engine::ReferenceResolver {
 public:
  explicit WorldResolver(const engine::World& w) : m_world(w) {}
  engine::GameObject* find(std::string_view path) const override { return m_world.find(path); }

 private:
  const engine::World& m_world;
};

}  // namespace app
