// The calls and death sounds on the game's own data: every animal template calls with its
// species' call, every animal of the six level scenes dies with its species' cry, and a level's
// animals are heard once its mission runs.
#include "animals/animal_call.h"
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/engine/assets.h"
#include "platform/engine/component_type.h"
#include "tests/animals_call/call_world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace call_tests {
namespace {

const std::filesystem::path kGameAssets = engine::Assets::defaultRoot();

// The species a sound belongs to: "sounds/stag_call.wav" → "stag".
std::string speciesOf(const std::string& clip, const std::string& suffix) {
  const std::string prefix = "sounds/";
  if (!clip.starts_with(prefix) || !clip.ends_with(suffix)) return "";
  return clip.substr(prefix.size(), clip.size() - prefix.size() - suffix.size());
}

std::vector<const animals::AnimalCall*> callsOn(const engine::GameObject& o) {
  std::vector<const animals::AnimalCall*> calls;
  for (const auto& c : o.components()) {
    if (&c->type() == &animals::AnimalCall::staticType()) {
      calls.push_back(static_cast<const animals::AnimalCall*>(c.get()));
    }
  }
  return calls;
}

TEST(AnimalTemplates, EachCallsWithItsSpeciesCall) {
  for (const std::string species : {"stag", "rabbit", "wolf", "boar", "eagle", "duck"}) {
    SCOPED_TRACE(species);
    CallWorld w({.assets = kGameAssets});
    engine::GameObject& animal = w.world->instantiate("prefabs/animals/" + species + ".yaml");
    const std::vector<const animals::AnimalCall*> calls = callsOn(animal);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->call.path, "sounds/" + species + "_call.wav");
    EXPECT_TRUE(w.world->assets().exists(calls[0]->call.path));
    EXPECT_LT(calls[0]->minInterval, calls[0]->maxInterval);
  }
}

// Each animal of a level has its template's call; each controller with a death sound has the cry
// of the same species.
TEST(LevelScenes, EveryAnimalDiesWithItsSpeciesCry) {
  for (int level = 1; level <= 6; ++level) {
    const std::string scene = "Level" + std::to_string(level);
    SCOPED_TRACE(scene);
    CallWorld w({.assets = kGameAssets});
    w.load(scene);
    int deathSounds = 0;
    for (engine::GameObject* o : w.world->objectsInSceneOrder()) {
      for (const auto& c : o->components()) {
        const engine::FieldInfo* field = c->type().field("deathsound");
        if (!field) continue;
        const std::vector<const animals::AnimalCall*> calls = callsOn(*o);
        ASSERT_EQ(calls.size(), 1u) << o->path() << " dies but never calls";
        const std::string species = speciesOf(calls[0]->call.path, "_call.wav");
        EXPECT_EQ(field->format(*c), "sounds/" + species + "_death.wav") << o->path();
        ++deathSounds;
      }
    }
    EXPECT_GT(deathSounds, 0);
  }
}

// Level5 as "Staglevel3" plays it: two stags on the meadow, the rabbits switched off, a mission
// of two kills in three minutes as the selection screen would set it.
TEST(LevelCalls, TheStagsOfARunningLevelAreHeardFromAfar) {
  CallWorld w({.assets = kGameAssets});
  level::playState(*w.world).time_Limit = 180;
  level::playState(*w.world).totalanimals = 2;
  w.store.setInt("Staglevel3", 1);
  w.load("Level5");
  w.run(1.0 / 60.0);
  w.world->sendMessage(*w.world->find("/Player"), "StartBtn");
  w.run(90.0);
  ASSERT_GE(w.calls(), 4);
  for (const Heard& h : w.heard) {
    if (!h.clip.ends_with("_call.wav")) continue;
    EXPECT_EQ(h.clip, "sounds/stag_call.wav") << "only the two stags are out";
    EXPECT_GT(h.volume, 0.0f);
    EXPECT_LT(h.volume, 1.0f) << "the stags stand farther than 25 m";
  }
}

}  // namespace
}  // namespace call_tests
