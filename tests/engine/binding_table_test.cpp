/*
 * Checks that component fields, operations and statics can be reached by name, through tables
 * built from each class's bindings, and that components can be registered and created by name.
 * Values travel as text: a table entry parses them into a component or a world and formats them
 * back. Operations take a typed argument, made by parseArgument or by hand, and are called
 * directly or through World::sendMessage. Static values are kept in the world, while the component
 * registry is shared by the whole process, so what one test registers is still there for the next.
 */
#include "platform/engine/component_type.h"
#include "platform/engine/scene_loader.h"
#include "tests/engine/test_world.h"

#include <gtest/gtest.h>

namespace {

using fixtures::Probe;
using fixtures::TestWorld;

TEST(BindingTable, EveryFieldPrintsWhatTheSceneSet) {
  TestWorld t;
  t.world->loadNow("Basic");
  const Probe& a = *t.world->find("A")->getComponent<Probe>();
  const engine::ComponentType& type = Probe::staticType();
  // Object references print as paths from the scene root, lists in brackets and strings without
  // quotes.
  const std::pair<const char*, const char*> expected[] = {
      {"count", "7"},
      {"speed", "2.5"},
      {"flag", "false"},
      {"label", "first"},
      {"offset", "(1, 2, 3)"},
      {"tint", "(1, 0, 0, 0.5019608)"},
      {"target", "/B/B1"},
      {"partner", "/B"},
      {"numbers", "[1, 2, 3]"},
      {"points", "[/A, /B/B1]"},
      {"sound", "sounds/beep.wav"},
      {"style", "style"},
  };
  for (const auto& [field, text] : expected) {
    const engine::FieldInfo* f = type.field(field);
    ASSERT_NE(f, nullptr) << field;
    EXPECT_EQ(f->format(a), text) << field;
  }
  // An unknown name gives null rather than an exception, so callers have to check before they use
  // the result.
  EXPECT_EQ(type.field("nothing"), nullptr);
}

TEST(BindingTable, OperationsTakeTheirArgumentKindAndRefuseOthers) {
  TestWorld t;
  t.world->loadNow("Basic");
  Probe& p = *t.world->find("A")->getComponent<Probe>();
  const engine::ComponentType& type = Probe::staticType();
  struct Case {
    const char* op;
    engine::ArgKind kind;
    const char* text;
    bool accepted;
  };
  // The cases run in order on one Probe, and the accepted ones leave the values checked after the
  // loop. Refusal comes from parsing: \"4.2\" is not a whole number, and 99999999999 is beyond the
  // int32 maximum of 2147483647.
  const Case cases[] = {
      {"Ping", engine::ArgKind::None, "", true},
      {"Ping", engine::ArgKind::None, "3", false},
      {"SetCount", engine::ArgKind::Int, "42", true},
      {"SetCount", engine::ArgKind::Int, "4.2", false},
      {"SetCount", engine::ArgKind::Int, "99999999999", false},
      {"SetSpeed", engine::ArgKind::Float, "0.25", true},
      {"SetSpeed", engine::ArgKind::Float, "fast", false},
      {"SetLabel", engine::ArgKind::String, "Level2", true},
      {"SetTarget", engine::ArgKind::Object, "/B", true},
      {"SetTarget", engine::ArgKind::Object, "/Nowhere", false},
  };
  // Object arguments arrive as paths, and parseArgument turns them into objects through this
  // lookup in the test's world.
  struct Resolver : engine::ReferenceResolver {
    const engine::World* w;
    engine::GameObject* find(std::string_view path) const override { return w->find(path); }
  } resolver;
  // The pointer has no initial value, so it must be set before the first parse.
  resolver.w = t.world.get();
  for (const Case& c : cases) {
    const engine::OperationInfo* op = type.operation(c.op);
    ASSERT_NE(op, nullptr) << c.op;
    EXPECT_EQ(op->arg, c.kind) << c.op;
    std::string error;
    auto arg = engine::parseArgument(op->arg, c.text, &resolver, error);
    EXPECT_EQ(arg.has_value(), c.accepted) << c.op << "(" << c.text << ") " << error;
    // Refused text yields no argument, so the operation is not called and the Probe keeps its
    // earlier value.
    if (arg) {
      EXPECT_TRUE(engine::callOperation(p, *op, *arg, error)) << error;
    }
  }
  EXPECT_EQ(p.count, 42);
  EXPECT_FLOAT_EQ(p.speed, 0.25f);
  EXPECT_EQ(p.label, "Level2");
  EXPECT_EQ(p.target.get(), t.world->find("B"));
  std::string error;
  // An empty argument made by hand bypasses parseArgument, which shows that callOperation checks
  // the kind itself.
  EXPECT_FALSE(engine::callOperation(p, *type.operation("SetCount"), engine::Argument{}, error));
  EXPECT_NE(error.find("takes an int"), std::string::npos);
}

TEST(BindingTable, StaticsAreSetAndPrintedThroughTheTable) {
  TestWorld t;
  const engine::ComponentType& type = Probe::staticType();
  engine::ParseContext ctx;
  // A static's parse and format take the world instead of a component, because the value is stored
  // in that world's state.
  type.staticField("shared")->parse(*t.world, YAML::Node("12"), ctx);
  type.staticField("motto")->parse(*t.world, YAML::Node("Hunt Two Stag's by sniper gun."), ctx);
  EXPECT_EQ(t.world->state<fixtures::ProbeStatics>().shared, 12);
  EXPECT_EQ(type.staticField("motto")->format(*t.world), "Hunt Two Stag's by sniper gun.");
  EXPECT_THROW(type.staticField("shared")->parse(*t.world, YAML::Node("x"), ctx),
               engine::LoadError);
  // The failed parse left the earlier 12 in place.
  EXPECT_EQ(t.world->state<fixtures::ProbeStatics>().shared, 12);
}

// Statics live as long as their world, across every scene load, and each world has its own.
TEST(BindingTable, StaticsSurviveSceneLoadsAndBelongToOneWorld) {
  TestWorld first;
  TestWorld second;
  const engine::StaticInfo& shared = *Probe::staticType().staticField("shared");
  engine::ParseContext ctx;
  first.world->loadNow("Basic");
  shared.parse(*first.world, YAML::Node("5"), ctx);
  first.world->loadNow("Second");
  first.world->step();
  EXPECT_EQ(shared.format(*first.world), "5");
  // The second world still has its initial value although the first was set to 5.
  EXPECT_EQ(shared.format(*second.world), "0");
  shared.parse(*second.world, YAML::Node("8"), ctx);
  EXPECT_EQ(shared.format(*first.world), "5");
  EXPECT_EQ(Probe::staticType().staticField("motto")->format(*second.world), "hunt");
}

TEST(Messages, ReachEveryComponentWithTheOperation) {
  TestWorld t;
  t.world->loadNow("Basic");
  engine::GameObject& a = *t.world->find("A");
  // This list is not part of the world, so entries from before this point are dropped to leave the
  // messages sent below.
  fixtures::events().clear();
  // The result is the number of components that took the message.
  EXPECT_EQ(t.world->sendMessage(a, "Ping"), 1);
  EXPECT_EQ(t.world->sendMessage(a, "SetCount", engine::Argument{int32_t{5}}), 1);
  EXPECT_EQ(t.world->sendMessage(a, "NoSuchMessage"), 0);
  // An argument of the wrong kind counts as not taken and adds a log line; count stays at the 5
  // set above.
  EXPECT_EQ(t.world->sendMessage(a, "SetCount", engine::Argument{std::string("x")}), 0);
  EXPECT_EQ(a.getComponent<Probe>()->count, 5);
  EXPECT_EQ(fixtures::events(), (std::vector<std::string>{"A:Ping"}));
  // Calling rfind with position 0 and comparing with 0 tests whether the line starts with this
  // text.
  EXPECT_EQ(t.world->log().lines().back().rfind("message SetCount to /A:", 0), 0u);
}

TEST(Registry, RefusesTwoClassesOfOneName) {
  class Impostor : public engine::ComponentOf<Impostor> {
   public:
    static void describe(engine::Binding<Impostor>& b) { b.name("Probe"); }
  };
  // Probe has to hold its name before the impostor asks for it, also when this test runs alone.
  fixtures::registerFixtureComponents();
  EXPECT_THROW(engine::ComponentRegistry::global().add<Impostor>(), std::logic_error);
  // Registering the same class again under its own name is accepted; the conflict arises when a
  // different class claims it.
  EXPECT_NO_THROW(engine::ComponentRegistry::global().add<Probe>());
}

}  // namespace

namespace {

// One class under several scene names: each instance reports the name it was made under and
// carries what its name gives it.
TEST(BindingTable, AClassRegisteredUnderSeveralNamesKeepsEachName) {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::global();
  // The second pass shows that repeating a registration under the same name is allowed.
  for (int twice = 0; twice < 2; ++twice) {
    registry.add<Probe>("ProbeOfSeven", [](Probe& p) { p.count = 7; });
    registry.add<Probe>("ProbeOfNine", [](Probe& p) { p.count = 9; });
  }
  const engine::ComponentType* seven = registry.find("ProbeOfSeven");
  const engine::ComponentType* nine = registry.find("ProbeOfNine");
  ASSERT_TRUE(seven && nine);
  EXPECT_TRUE(seven->isA(Probe::staticType()));
  // Both names count as Probe, but they are siblings: neither stands in for the other.
  EXPECT_FALSE(seven->isA(*nine));
  EXPECT_TRUE(seven->field("label") && seven->operation("Ping") && seven->staticField("motto"));
  const auto a = seven->create();
  const auto b = nine->create();
  // Comparing addresses shows that the instance points at the registered type itself, not at
  // Probe's or a copy.
  EXPECT_EQ(&a->type(), seven);
  EXPECT_EQ(b->type().name(), "ProbeOfNine");
  EXPECT_EQ(static_cast<Probe&>(*a).count, 7);
  EXPECT_EQ(static_cast<Probe&>(*b).count, 9);
  // Creating through Probe's own type still reports Probe, so the extra names do not change it.
  EXPECT_EQ(&Probe::staticType().create()->type(), &Probe::staticType());
}

// A name of a family may bind its own fields, under names of its own.
TEST(BindingTable, ANameOfAFamilyCanBindItsOwnFields) {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::global();
  // The unary plus turns the lambda into a plain function pointer. It describes the bindings of
  // this name, whereas the functions passed in the test above set up a new instance.
  registry.add<Probe>(
      "ProbeByAmount", +[](engine::Binding<Probe>& b) {
        b.field("amount", &Probe::count).op("Ping", &Probe::Ping);
      });
  const engine::ComponentType& type = *registry.find("ProbeByAmount");
  EXPECT_TRUE(type.field("amount") && type.operation("Ping"));
  // The name's own bindings replace those of Probe instead of adding to them, so a field left out
  // here cannot be reached under this name.
  EXPECT_FALSE(type.field("count") || type.field("label"));
  EXPECT_TRUE(type.isA(Probe::staticType()));
  const auto probe = type.create();
  engine::ParseContext ctx;
  type.field("amount")->parse(*probe, YAML::Node("4"), ctx);
  // \"amount\" is another name for the same member, so the parsed 4 lands in count.
  EXPECT_EQ(static_cast<Probe&>(*probe).count, 4);
  EXPECT_EQ(probe->type().name(), "ProbeByAmount");
}

}  // namespace
