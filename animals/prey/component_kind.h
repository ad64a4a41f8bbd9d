// A component class that takes its fields and behaviour from a shared component class and adds
// only its own scene name and kind data. C::describe names it and calls .extends<Base>(); this
// gives C its own binding table, as engine::ComponentOf does for classes that derive from
// engine::Component directly.
#pragma once

#include "platform/engine/component_type.h"

namespace animals {

template <class C, class Base>
using ComponentKind = engine::ComponentOf<C, Base>;

// A field of a shared part (a base class of C) as the member of C that engine::Binding<C> takes.
template <class C, class M, class Part>
constexpr M C::*memberOf(M Part::*member) {
  return member;
}

}  // namespace animals
