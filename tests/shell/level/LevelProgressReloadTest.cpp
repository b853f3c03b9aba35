/*
 * Follows one AllLevelData through first use, clearing and reloading, comparing what it answers
 * from memory with the map that DataMgr has saved. The steps build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include "shell/foundation/DataMgr.h"
#include "shell/foundation/ProConst.h"
#include "shell/level/AllLevelData.h"
#include "tests/support/TestWorld.h"

namespace {

std::map<int, LevelData> Saved() {
  return DataMgr::GetObjectData<std::map<int, LevelData>>(ProConst::ALL_LEVEL_DATA, {});
}

TEST(LevelProgressReload, TheFirstUseSavesLevelOneAndAClearedMapCountsNoStarsUntilItIsUsed) {
  TestWorld world;
  world.AddContent("Excel/Level_Sheet1.csv", "id,Type\n1,1\n2,1\n3,1\n");
  DataMgr::Init();
  AllLevelData progress;
  EXPECT_TRUE(Saved().empty());
  EXPECT_EQ(progress.CurrentMaxLevel(), 1);
  ASSERT_EQ(Saved().size(), 1u) << "level 1 is saved as soon as it is made";
  EXPECT_EQ(Saved().at(1).Type, LevelData::kUnlocked);

  for (const int level : {1, 2, 3}) progress.SetLevel(level, {.Star = 2, .Type = LevelData::kWon});
  // Empties only the map in memory. The next CurrentMaxLevel fills it again from the saved one,
  // after which three levels with two stars each count 6.
  progress.ClearAll();
  EXPECT_EQ(progress.GetTotalStars(), 0) << "the stars are counted from memory only";
  EXPECT_EQ(progress.CurrentMaxLevel(), 3);
  EXPECT_EQ(progress.GetTotalStars(), 6);

  progress.SetSteps(3, 4);
  progress.SetSteps(3, 9);
  EXPECT_EQ(Saved().at(3).Steps, 4) << "steps are set once";
  // Saves behind the object's back: level 3 is gone here, yet remains in memory until Reload.
  DataMgr::SaveObjectData(ProConst::ALL_LEVEL_DATA, std::map<int, LevelData>{{1, {.Type = LevelData::kWon}}, {2, {}}});
  EXPECT_EQ(progress.CurrentMaxLevel(), 3) << "the map in memory stands until it is reloaded";
  progress.Reload();
  EXPECT_EQ(progress.CurrentMaxLevel(), 2);
  EXPECT_FALSE(progress.GetLevelDic(3));
  EXPECT_EQ(progress.GetSteps(3), 0);
}

}  // namespace
