// A component's write to the save on a full disk, as a button or a game rule makes it: one
// reported line, the old value kept, and the world plays on.
#include "platform/store/store.h"
#include "tests/engine/fixture_components.h"
#include "tests/store/memory_backed_store.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class FullDisk final : public store_test::MemoryBackedStore {
 public:
  void setInt(std::string_view, int32_t) override {
    throw store::StoreError("progress.db: disk full");
  }
  void setString(std::string_view, std::string_view) override {
    throw store::StoreError("progress.db: disk full");
  }
};

TEST(GameRuleWrites, OnAFullDiskAreReportedAndPlayCarriesOn) {
  fixtures::registerFixtureComponents();
  FullDisk disk;
  engine::WorldSettings settings;
  settings.assetRoot = ENGINE_FIXTURE_ASSETS;
  engine::World world(settings, disk);
  auto* writer = world.createObject("Writer").addComponent<fixtures::StoreWriter>();
  writer->key = "Staglevel1";
  EXPECT_NO_THROW(writer->WriteInt(1));
  EXPECT_NO_THROW(writer->WriteText("yes"));
  ASSERT_EQ(world.log().lines().size(), 2u);
  EXPECT_EQ(world.log().lines()[0], "not saved: Staglevel1 = 1: progress.db: disk full");
  EXPECT_EQ(world.log().lines()[1], "not saved: Staglevel1 = \"yes\": progress.db: disk full");
  EXPECT_FALSE(world.store().hasKey("Staglevel1"));
  for (int i = 0; i < 3; ++i) world.step();
  EXPECT_EQ(world.frameCount(), 3);
}

}  // namespace
