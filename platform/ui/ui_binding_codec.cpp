/*
 * Checks a button binding in two steps. The shape, class, operation and plain arguments are
 * checked while the node is read; the target's component and an object argument wait for a fixup,
 * which gets a resolver that can find objects by path.
 */
#include "platform/ui/ui_binding_codec.h"

namespace engine {

void FieldCodec<ui::UiBinding>::parse(const YAML::Node& n, ui::UiBinding& v, ParseContext& ctx) {
  // The exact size of 2 also refuses a map with an extra or misspelled key beside the two.
  if (!n.IsMap() || !n["target"] || !n["call"] || n.size() != 2) {
    throw LoadError(n.Mark(), "a button binding is {target: PATH, call: \"Class.Operation(arg)\"}");
  }
  FieldCodec<Ref<GameObject>>::parse(n["target"], v.target, ctx);
  const YAML::Node call = n["call"];
  v.text = scalarOf(call, "a call \"Class.Operation(arg)\"");
  std::string className, opName, argText;
  if (!ui::splitCall(v.text, className, opName, argText)) {
    throw LoadError(call.Mark(),
                    "expected \"Class.Operation(argument)\", found \"" + v.text + "\"");
  }
  v.type = ComponentRegistry::global().find(className);
  if (!v.type) throw LoadError(call.Mark(), "unknown component \"" + className + "\"");
  v.operation = v.type->operation(opName);
  if (!v.operation) {
    throw LoadError(call.Mark(), className + " has no operation \"" + opName + "\"");
  }
  const ArgKind kind = v.operation->arg;
  const YAML::Mark mark = call.Mark();
  // A target written as null still counts as present in the map test above, so it is turned into
  // an empty path and refused here.
  const std::string targetPath = n["target"].IsNull() ? "" : n["target"].Scalar();
  if (targetPath.empty()) throw LoadError(n["target"].Mark(), "a button binding needs a target");
  // An object argument is a path that needs the resolver, so it is left to the fixup.
  if (kind != ArgKind::Object) {
    std::string error;
    auto arg = parseArgument(kind, argText, nullptr, error);
    if (!arg) throw LoadError(mark, className + "." + opName + " " + error);
    v.argument = *arg;
  }
  const ComponentType* type = v.type;
  // The fixup writes through a reference to `v`, so the binding must stay at the same address
  // until the fixups have run; the locals are copied because they are gone by then.
  ctx.fixups->push_back([&v, type, kind, argText, targetPath, mark](const ReferenceResolver& r) {
    GameObject* o = r.find(targetPath);
    if (o && !o->getComponent(*type)) {
      throw LoadError(mark, "object \"" + targetPath + "\" has no " + type->name());
    }
    if (kind == ArgKind::Object) {
      std::string error;
      auto arg = parseArgument(kind, argText, &r, error);
      if (!arg) throw LoadError(mark, type->name() + " " + error);
      v.argument = *arg;
    }
  });
}

std::string FieldCodec<ui::UiBinding>::format(const ui::UiBinding& v) {
  return (v.target ? v.target->path() : std::string("null")) + " " + v.text;
}

}  // namespace engine
