/*
 * Appends and finds the parts of a rig, checking each new part before it is stored so that a
 * refused one leaves the rig unchanged.
 */
#include "platform/animation/rig.h"

#include <stdexcept>

namespace anim {

int Rig::addPart(Part part) {
  if (part.name.empty()) throw std::invalid_argument("a rig part needs a name");
  if (find(part.name) >= 0) throw std::invalid_argument("duplicate rig part '" + part.name + "'");
  // With three parts stored, the parent may be -1 to 2, which rules out cycles.
  if (part.parent < -1 || part.parent >= size()) {
    throw std::invalid_argument("rig part '" + part.name + "' has no earlier parent " +
                                std::to_string(part.parent));
  }
  entries.push_back(std::move(part));
  return size() - 1;
}

int Rig::find(std::string_view name) const {
  for (int i = 0; i < size(); ++i) {
    if (entries[i].name == name) return i;
  }
  return -1;
}

}  // namespace anim
