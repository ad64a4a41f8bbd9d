/*
 * Feeds short scripts to a ScenarioRunner that has the shooter commands added, and checks what
 * `hit` does to a HuntWorld. Accepted commands are judged by exit status 0 and by what they leave
 * in the scene: a velocity, or a marker's struck flag and the last body-hit name. Refused ones are
 * judged by exit status 2 and a phrase in the error stream.
 */
#include "app/scenario_runner.h"
#include "app/shooter_commands.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/shooter/body_hit_marker.h"
#include "platform/shooter/head_hit_marker.h"
#include "tests/player/hunt_test_world.h"

#include <ostream>
#include <sstream>

namespace {

using player_fixtures::HuntWorld;

struct HitCommand : testing::Test {
  int run(const std::string& script) {
    // Each call gets a fresh runner, but the world and both streams belong to the fixture, so a
    // second run starts from the scene the first one left.
    app::ScenarioRunner runner(*w.world, w.input, out, err);
    app::addShooterCommands(runner, *w.world);
    std::istringstream in(script);
    return runner.run(in);
  }
  HuntWorld w{{{progress::keys::Gun, 7}}};
  std::ostringstream out, err;
};

TEST_F(HitCommand, StrikesTheColliderAtThePathAsABulletWould) {
  ASSERT_EQ(run("frames 1\nhit /Crate\nframes 1\n"), 0) << err.str();
  const engine::Vec3 v = w.component<physics::Rigidbody>("/Crate").velocity();
  const engine::Vec3 line = glm::normalize(w.object("/Crate").transform().position() -
                                           w.object("/Player/camera").transform().position());
  // The hit acts as an impulse: 650 / 10 = 65, with no time step in it.
  EXPECT_NEAR(glm::length(v), 65.0f, 1.0f) << "gun 7's hit force 650 on 10 kg";
  EXPECT_GT(glm::dot(glm::normalize(v), line), 0.99f) << "pushed away from the player";
}

TEST_F(HitCommand, HeadAndBodyFindTheMarkersInTheAnimal) {
  ASSERT_EQ(run("hit /Stag head\n"), 0) << err.str();
  EXPECT_TRUE(w.component<shooter::HeadHitMarker>("/Stag/Head").struck);
  // Read after both commands: a head hit leaves this name alone, a body hit sets it to the
  // object's name, not its path.
  EXPECT_EQ(shooter::BodyHitMarker::lastBodyHitName(*w.world), "");
  ASSERT_EQ(run("hit /Stag body\n"), 0) << err.str();
  EXPECT_TRUE(w.component<shooter::BodyHitMarker>("/Stag/Stag").struck);
  EXPECT_EQ(shooter::BodyHitMarker::lastBodyHitName(*w.world), "Stag");
}

struct BadHit {
  const char* line;
  // Looked up as a substring, so it need not be the whole message.
  const char* says;
};

void PrintTo(const BadHit& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

class HitCommandRefuses : public testing::TestWithParam<BadHit> {};

TEST_P(HitCommandRefuses, WithExitStatusTwoNamingTheProblem) {
  HuntWorld w;
  std::ostringstream out, err;
  app::ScenarioRunner runner(*w.world, w.input, out, err);
  app::addShooterCommands(runner, *w.world);
  std::istringstream in(GetParam().line);
  EXPECT_EQ(runner.run(in), 2);
  EXPECT_NE(err.str().find(GetParam().says), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Runner, HitCommandRefuses,
                         testing::Values(BadHit{"hit /Nobody", "/Nobody"},
                                         BadHit{"hit /Deer head", "no head-hit marker in /Deer"},
                                         BadHit{"hit /Stag tail", "expected head or body"},
                                         BadHit{"hit /HUD", "/HUD has no collider"},
                                         BadHit{"hit", "usage: hit PATH"}));

}  // namespace
