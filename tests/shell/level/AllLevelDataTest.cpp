/*
 * Writes progress through one AllLevelData, restarts the world and reads the saved result back
 * through a second one.
 */
#include <gtest/gtest.h>

#include "shell/foundation/DataMgr.h"
#include "shell/level/AllLevelData.h"
#include "tests/support/TestWorld.h"

TEST(LevelProgress, StartsAtLevelOneAndKeepsWhatIsSet) {
  TestWorld world;
  world.AddContent("Excel/Level_Sheet1.csv", "id,Type\n1,1\n2,4\n");
  DataMgr::Init();
  AllLevelData before;
  EXPECT_EQ(before.GetLevelDic(1)->Type, LevelData::kUnlocked);
  EXPECT_FALSE(before.GetLevelDic(2));
  for (const int level : {1, 2, 3}) before.SetLevel(level, {.Star = 1});
  // The later 9 does not replace the 5, which is still the count read after the restart.
  for (const int steps : {5, 9}) before.SetSteps(2, steps);
  before.SetSteps(4, 5);

  world.Restart();
  DataMgr::Init();
  AllLevelData after;
  EXPECT_EQ(after.CurrentMaxLevel(), 3);
  EXPECT_EQ(after.GetSteps(2), 5);
  EXPECT_EQ(after.GetTotalStars(), 1) << "neither a coin level nor one without a row counts";
}
