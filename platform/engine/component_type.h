// The codec side of the binding table: how Binding<C>::field() and staticField() read a field
// from a scene and print it back, with every FieldCodec of the engine (field_codec.h).
//
// Which header goes where: a component's header includes "platform/engine/component_of.h" (the
// table without yaml-cpp) and declares describe(); the component's .cpp includes this header
// and defines describe(). Code that only uses components, the table or the registry includes
// component_of.h. A header that still defines describe() inline includes this one; it compiles,
// but pulls yaml-cpp into everything that includes it.
#pragma once

#include "platform/engine/component_of.h"
#include "platform/engine/field_codec.h"
#include "platform/engine/world_state.h"

#include <string>
#include <utility>

namespace engine {

template <class C>
template <class M, class Owner>
requires HasFieldCodec<M> && std::is_base_of_v<Owner, C> Binding<C>
&Binding<C>::field(std::string name, M Owner::*member) {
  FieldInfo f;
  f.name = std::move(name);
  f.typeName = FieldCodec<M>::typeName();
  f.parse = [member](Component& c, const YAML::Node& n, ParseContext& ctx) {
    FieldCodec<M>::parse(n, static_cast<C&>(c).*member, ctx);
  };
  f.format = [member](const Component& c) {
    return FieldCodec<M>::format(static_cast<const C&>(c).*member);
  };
  m_type.m_fields.push_back(std::move(f));
  return *this;
}

template <class C>
template <class M, class Owner>
requires HasFieldCodec<M> && std::is_base_of_v<Owner, C> Binding<C>
&Binding<C>::field(std::string name, M Owner::*member, std::string (*check)(const M&)) {
  field(name, member);
  FieldInfo& f = m_type.m_fields.back();
  f.parse = [member, check, name](Component& c, const YAML::Node& n, ParseContext& ctx) {
    M& value = static_cast<C&>(c).*member;
    FieldCodec<M>::parse(n, value, ctx);
    if (std::string problem = check(value); !problem.empty()) {
      throw LoadError(n.Mark(), name + " " + problem);
    }
  };
  return *this;
}

template <class C>
template <class S, class M>
requires HasFieldCodec<M> Binding<C>
&Binding<C>::staticField(std::string name, M S::*member) {
  StaticInfo s;
  s.name = std::move(name);
  s.typeName = FieldCodec<M>::typeName();
  s.parse = [member](World& w, const YAML::Node& n, ParseContext& ctx) {
    FieldCodec<M>::parse(n, worldState<S>(w).*member, ctx);
  };
  s.format = [member](World& w) { return FieldCodec<M>::format(worldState<S>(w).*member); };
  m_type.m_statics.push_back(std::move(s));
  return *this;
}

}  // namespace engine
