// The binding table every component class declares, as its header sees it: the class's place
// in the table (ComponentOf<C>), the table itself (ComponentType), the registry of scene names,
// and the value types fields hold (Ref<T>, Color, Vec3, SoundAsset and the other asset paths).
//
// Which header goes where:
//   - a component's header includes this one and only declares its table:
//       class Coins : public engine::ComponentOf<Coins> {
//        public:
//         static void describe(engine::Binding<Coins>& b);
//         ...
//       };
//   - the component's .cpp includes "platform/engine/component_type.h", the codec side (how
//     each field type is read from a scene and printed), and defines describe() there:
//       void Coins::describe(engine::Binding<Coins>& b) {
//         b.name("Coins").field("earning", &Coins::earning).op("Refresh", &Coins::Refresh);
//       }
// So yaml-cpp stays out of every file that only uses a component. A describe() that names a
// field without the codec side in view fails to compile at that field.
//
// The scene loader, the retained UI's button bindings, messages and the headless runner use
// only this table, so nothing else needs to know the class.
#pragma once

#include "platform/engine/asset_path.h"
#include "platform/engine/assets.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/world_state.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace YAML {
class Node;
}

namespace engine {

struct ParseContext;
class ReferenceResolver;

// How a field type is read from a scene and printed back; the codecs are in field_codec.h.
template <class T>
struct FieldCodec;

template <class T>
concept HasFieldCodec = requires(const YAML::Node& n, T& v, ParseContext& c) {
  { FieldCodec<T>::typeName() } -> std::convertible_to<std::string>;
  FieldCodec<T>::parse(n, v, c);
  { FieldCodec<T>::format(v) } -> std::convertible_to<std::string>;
};

enum class ArgKind { None, Int, Float, String, Object };
const char* argKindName(ArgKind kind);

// The argument of an operation called by name.
using Argument = std::variant<std::monostate, int32_t, float, std::string, Ref<GameObject>>;

struct FieldInfo {
  std::string name;
  std::string typeName;
  std::function<void(Component&, const YAML::Node&, ParseContext&)> parse;
  std::function<std::string(const Component&)> format;
};

// A static field: a value of the play state that the world keeps across scene loads (see
// World::state), named in the table of the class whose static it is.
struct StaticInfo {
  std::string name;
  std::string typeName;
  std::function<void(World&, const YAML::Node&, ParseContext&)> parse;
  std::function<std::string(World&)> format;
};

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Argument&)> call;
};

class ComponentType {
 public:
  const std::string& name() const { return m_name; }
  bool creatable() const { return static_cast<bool>(m_factory); }
  std::shared_ptr<Component> create() const { return m_factory(); }
  const FieldInfo* field(std::string_view name) const;
  const StaticInfo* staticField(std::string_view name) const;
  const OperationInfo* operation(std::string_view name) const;
  const std::vector<FieldInfo>& fields() const { return m_fields; }
  const std::vector<StaticInfo>& statics() const { return m_statics; }
  const std::vector<OperationInfo>& operations() const { return m_operations; }
  // True for the class itself and for every class whose table extends it.
  bool isA(const ComponentType& other) const;
  // What is wrong with a component read from a scene as a whole (a clip its model lacks), ""
  // when nothing; the scene loader runs it once every field of the component is read.
  std::string check(const Component& c, const Assets& assets) const {
    return m_check ? m_check(c, assets) : std::string();
  }

 private:
  template <class C>
  friend class Binding;
  friend class ComponentRegistry;
  std::string m_name;
  std::function<std::shared_ptr<Component>()> m_factory;
  std::vector<FieldInfo> m_fields;
  std::vector<StaticInfo> m_statics;
  std::vector<OperationInfo> m_operations;
  const ComponentType* m_base = nullptr;
  std::function<std::string(const Component&, const Assets&)> m_check;
};

// What C::describe() fills in. field() and staticField() are defined with the codecs in
// component_type.h; operations need no codec.
template <class C>
class Binding {
 public:
  explicit Binding(ComponentType& t) : m_type(t) {
    if constexpr (!std::is_abstract_v<C>) {
      m_type.m_factory = [] { return std::shared_ptr<Component>(std::make_shared<C>()); };
    }
  }

  Binding& name(std::string name) {
    m_type.m_name = std::move(name);
    return *this;
  }

  // A check of the component as a whole (ComponentType::check).
  Binding& check(std::string (*check)(const C&, const Assets&)) {
    m_type.m_check = [check](const Component& c, const Assets& assets) {
      return check(static_cast<const C&>(c), assets);
    };
    return *this;
  }

  // Inherit the table of a base component class (fields and operations are found on both).
  template <class Base>
  Binding& extends() {
    const ComponentType& base = Base::staticType();
    m_type.m_base = &base;
    for (const auto& f : base.fields()) m_type.m_fields.push_back(f);
    for (const auto& o : base.operations()) m_type.m_operations.push_back(o);
    return *this;
  }

  // `member` may be declared by a base class of C: the shared behaviour of a family.
  template <class M, class Owner>
  requires HasFieldCodec<M> && std::is_base_of_v<Owner, C> Binding& field(std::string name,
                                                                          M Owner::*member);
  // A field whose value `check` may refuse: what it returns ("must be > 0") is a load error at
  // the value, so a value that cannot be right never reaches the running scene.
  template <class M, class Owner>
  requires HasFieldCodec<M> && std::is_base_of_v<Owner, C> Binding& field(
      std::string name, M Owner::*member, std::string (*check)(const M&));

  // A static field held in the world's state S (World::state<S>()).
  template <class S, class M>
  requires HasFieldCodec<M> Binding& staticField(std::string name, M S::*member);

  Binding& op(std::string name, void (C::*fn)()) {
    return addOp(std::move(name), ArgKind::None,
                 [fn](Component& c, const Argument&) { (static_cast<C&>(c).*fn)(); });
  }
  Binding& op(std::string name, void (C::*fn)(int32_t)) {
    return addOp(std::move(name), ArgKind::Int, [fn](Component& c, const Argument& a) {
      (static_cast<C&>(c).*fn)(std::get<int32_t>(a));
    });
  }
  Binding& op(std::string name, void (C::*fn)(float)) {
    return addOp(std::move(name), ArgKind::Float, [fn](Component& c, const Argument& a) {
      (static_cast<C&>(c).*fn)(std::get<float>(a));
    });
  }
  Binding& op(std::string name, void (C::*fn)(const std::string&)) {
    return addOp(std::move(name), ArgKind::String, [fn](Component& c, const Argument& a) {
      (static_cast<C&>(c).*fn)(std::get<std::string>(a));
    });
  }
  Binding& op(std::string name, void (C::*fn)(GameObject*)) {
    return addOp(std::move(name), ArgKind::Object, [fn](Component& c, const Argument& a) {
      (static_cast<C&>(c).*fn)(std::get<Ref<GameObject>>(a).get());
    });
  }

 private:
  Binding& addOp(std::string name, ArgKind kind,
                 std::function<void(Component&, const Argument&)> call) {
    std::erase_if(m_type.m_operations, [&](const OperationInfo& o) { return o.name == name; });
    m_type.m_operations.push_back({std::move(name), kind, std::move(call)});
    return *this;
  }
  ComponentType& m_type;
};

// Base of the game's component classes: gives them their table through C::describe(). `Base`
// is the class C derives from: Component, or a shared component class whose behaviour C takes
// (colliders, the animal families), whose table C::describe() can extend.
template <class C, class Base = Component>
class ComponentOf : public Base {
 public:
  static const ComponentType& staticType() {
    static const ComponentType type = [] {
      ComponentType t;
      Binding<C> b(t);
      C::describe(b);
      if (t.name().empty()) throw std::logic_error("component class without a name");
      return t;
    }();
    return type;
  }
  const ComponentType& type() const override {
    return this->namedType() ? *this->namedType() : staticType();
  }
};

// Every component class a scene may name. Each subsystem adds its classes at start-up.
class ComponentRegistry {
 public:
  static ComponentRegistry& global();
  void add(const ComponentType& type);
  template <class C>
  void add() {
    add(C::staticType());
  }
  // Adds class C once more under a scene name of its own, for a family of components that share
  // one class and differ only in name and in what `prepare` gives each new instance (its kind).
  // Instances report the new name; the new table extends C's.
  template <class C>
  void add(std::string sceneName, std::function<void(C&)> prepare = {}) {
    auto type = std::make_unique<ComponentType>(C::staticType());
    type->m_name = std::move(sceneName);
    addNamed(std::move(type), C::staticType(), preparation(std::move(prepare)));
  }
  // The same, for a family whose scene names bind different fields: `describe` writes the
  // table of this name (its name is set already). It is called where the codec side is in
  // view, like every describe().
  template <class C>
  void add(std::string sceneName, void (*describe)(Binding<C>&),
           std::function<void(C&)> prepare = {}) {
    auto type = std::make_unique<ComponentType>();
    Binding<C> b(*type);
    b.name(std::move(sceneName));
    describe(b);
    addNamed(std::move(type), C::staticType(), preparation(std::move(prepare)));
  }
  const ComponentType* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  template <class C>
  static std::function<void(Component&)> preparation(std::function<void(C&)> prepare) {
    return [prepare = std::move(prepare)](Component& c) {
      if (prepare) prepare(static_cast<C&>(c));
    };
  }
  void addNamed(std::unique_ptr<ComponentType> type, const ComponentType& base,
                std::function<void(Component&)> prepare);
  std::map<std::string, const ComponentType*, std::less<>> m_types;
  std::vector<std::unique_ptr<ComponentType>> m_named;
};

// Converts a text argument ("3", "1.5", "Level2", "/Player") into an operation's argument
// type; nullopt with `error` set when it does not fit. `objects` (field_codec.h) finds objects.
std::optional<Argument> parseArgument(ArgKind kind, const std::string& text,
                                      const ReferenceResolver* objects, std::string& error);

// Calls `op` on `component`; an argument of the wrong kind is an error, not a crash.
bool callOperation(Component& component, const OperationInfo& op, const Argument& arg,
                   std::string& error);

}  // namespace engine
