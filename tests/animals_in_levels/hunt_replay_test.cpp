// A scripted hunt in the busiest level, twice with the same seed: the animals end where they
// ended before and the kills are the same.
#include "level/dragon_counter.h"
#include "level/gui_controller.h"
#include "platform/shooter/strike.h"
#include "tests/animals_in_levels/level_animals.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace animals_in_levels_tests {
namespace {

using level::DragonCounter;

// Level3 with every duck of duck level 8: twelve ducks on their loops; the struck ones fall
// under physics to the ground.
const RowCase& busiestLevel() {
  for (const RowCase& row : level_setup_tests::levelRows()) {
    if (std::string(row.flag) == "Ducklevel8") return row;
  }
  throw std::runtime_error("no row for Ducklevel8");
}

// FNV-1a over the bytes of every animal's position, then the kill counts.
class StateHash {
 public:
  void add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) m_hash = (m_hash ^ bytes[i]) * 1099511628211ull;
  }
  uint64_t value() const { return m_hash; }

 private:
  uint64_t m_hash = 14695981039346656037ull;
};

struct HuntResult {
  uint64_t hash;
  int32_t kills;
};

// Every two seconds a bullet strikes the next duck of the list; twenty seconds in all.
HuntResult scriptedHunt(uint64_t seed) {
  LevelWorld w;
  level::playState(*w.world).totalanimals = 50;
  level::playState(*w.world).time_Limit = 600;
  w.world->random().reseed(seed);
  const RowCase& row = busiestLevel();
  w.load(row.scene, {row.flag});
  w.startMission();
  const std::vector<std::string> names = animalsOf(w, row);
  for (size_t shot = 0; shot < 10; ++shot) {
    w.frames(120);
    shooter::strike(w.object("/" + names[shot % names.size()]), shooter::Strike{});
  }
  w.frames(120);
  StateHash hash;
  for (const std::string& name : names) {
    const engine::Vec3 p = w.object("/" + name).transform().position();
    hash.add(&p, sizeof p);
  }
  const int32_t counts[] = {level::playState(*w.world).killedanimals,
                            level::playState(*w.world).headshoots,
                            level::playState(*w.world).bodyshoots};
  hash.add(counts, sizeof counts);
  return {hash.value(), level::playState(*w.world).killedanimals};
}

TEST(HuntReplay, TheSameSeedGivesTheSameAnimalsAndKills) {
  const HuntResult first = scriptedHunt(7);
  const HuntResult second = scriptedHunt(7);
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_GT(first.kills, 0) << "the scripted shots killed nothing";
  EXPECT_EQ(first.kills, second.kills);
}

}  // namespace
}  // namespace animals_in_levels_tests
