/*
 * Looks up and calls what component classes declare in their tables, by name. The registry maps
 * scene names to tables, which it holds by pointer; tables made by addNamed are owned in m_named,
 * the others must outlive the registry. A call from text goes through parseArgument, which builds
 * the typed value, and then callOperation, which checks it against the operation before running
 * it.
 */
#include "platform/engine/component_of.h"

#include "platform/engine/field_codec.h"

#include <charconv>
#include <cmath>

namespace engine {

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Int:
      return "an int";
    case ArgKind::Float:
      return "a float";
    case ArgKind::String:
      return "a string";
    case ArgKind::Object:
      return "an object";
  }
  return "?";
}

namespace {
template <class T>
const T* findByName(const std::vector<T>& items, std::string_view name) {
  for (const auto& item : items) {
    if (item.name == name) return &item;
  }
  return nullptr;
}
}  // namespace

const FieldInfo* ComponentType::field(std::string_view name) const {
  return findByName(m_fields, name);
}
const StaticInfo* ComponentType::staticField(std::string_view name) const {
  // Binding::extends() copies fields and operations but not statics, so a base's static must be
  // looked up on the base's own table.
  return findByName(m_statics, name);
}
const OperationInfo* ComponentType::operation(std::string_view name) const {
  return findByName(m_operations, name);
}

bool ComponentType::isA(const ComponentType& other) const {
  // Tables are compared by address, not by name, walking from this table up through its bases.
  for (const ComponentType* t = this; t; t = t->m_base) {
    if (t == &other) return true;
  }
  return false;
}

ComponentRegistry& ComponentRegistry::global() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::add(const ComponentType& type) {
  auto [it, inserted] = m_types.emplace(type.name(), &type);
  // Adding the same table again is harmless; a different table under a taken name throws.
  if (!inserted && it->second != &type) {
    throw std::logic_error("two component classes are called " + type.name());
  }
}

void ComponentRegistry::addNamed(std::unique_ptr<ComponentType> type, const ComponentType& base,
                                 std::function<void(Component&)> prepare) {
  // Registering a family twice (each test world registers the game's classes) keeps the first.
  if (const ComponentType* existing = find(type->name()); existing && existing->m_base == &base) {
    return;
  }
  // Taken before the pointer is moved away. The table stays at this address on the heap even when
  // m_named grows, so the factory and m_types can keep it.
  const ComponentType* self = type.get();
  type->m_base = &base;
  type->m_factory = [&base, self, prepare = std::move(prepare)] {
    std::shared_ptr<Component> c = base.create();
    // Set before prepare runs, so type() already reports the scene's name there.
    c->m_namedType = self;
    prepare(*c);
    return c;
  };
  m_named.push_back(std::move(type));
  add(*self);
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = m_types.find(name);
  return it == m_types.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  // The map is ordered, so the names come out sorted.
  for (const auto& [name, type] : m_types) out.push_back(name);
  return out;
}

std::optional<Argument> parseArgument(ArgKind kind, const std::string& text,
                                      const ReferenceResolver* objects, std::string& error) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // std::from_chars rejects a leading plus, so "+3" is read from the "3". Only the number cases
  // use begin; a string argument keeps its plus.
  if (!text.empty() && text[0] == '+') ++begin;
  switch (kind) {
    case ArgKind::None:
      if (!text.empty()) {
        error = "takes no argument";
        return std::nullopt;
      }
      return Argument{};
    case ArgKind::Int: {
      int32_t v = 0;
      auto [p, ec] = std::from_chars(begin, end, v);
      // The whole text must be used up: for "1.5" parsing stops at the dot, so p != end and it is
      // refused as an int. Values outside int32_t fail through ec.
      if (ec != std::errc() || p != end || text.empty()) {
        error = "needs an int argument, got \"" + text + "\"";
        return std::nullopt;
      }
      return Argument{v};
    }
    case ArgKind::Float: {
      float v = 0;
      auto [p, ec] = std::from_chars(begin, end, v);
      // from_chars accepts "inf" and "nan", hence the finite check.
      if (ec != std::errc() || p != end || text.empty() || !std::isfinite(v)) {
        error = "needs a number argument, got \"" + text + "\"";
        return std::nullopt;
      }
      return Argument{v};
    }
    case ArgKind::String:
      return Argument{text};
    case ArgKind::Object: {
      // Empty text is a valid argument meaning no object; only a path that finds nothing is an
      // error.
      if (text.empty()) return Argument{Ref<GameObject>()};
      GameObject* o = objects ? objects->find(text) : nullptr;
      if (!o) {
        error = "needs an object argument, no object at \"" + text + "\"";
        return std::nullopt;
      }
      return Argument{o->ref()};
    }
  }
  return std::nullopt;
}

bool callOperation(Component& component, const OperationInfo& op, const Argument& arg,
                   std::string& error) {
  // Kinds must match exactly, with no conversion: an int32_t is refused by a Float operation. The
  // wrappers made by Binding::op read the variant with std::get, which would throw on a mismatch.
  const bool fits = (op.arg == ArgKind::None && std::holds_alternative<std::monostate>(arg)) ||
                    (op.arg == ArgKind::Int && std::holds_alternative<int32_t>(arg)) ||
                    (op.arg == ArgKind::Float && std::holds_alternative<float>(arg)) ||
                    (op.arg == ArgKind::String && std::holds_alternative<std::string>(arg)) ||
                    (op.arg == ArgKind::Object && std::holds_alternative<Ref<GameObject>>(arg));
  if (!fits) {
    error = component.type().name() + "." + op.name + " takes " + argKindName(op.arg);
    return false;
  }
  op.call(component, arg);
  return true;
}

}  // namespace engine
