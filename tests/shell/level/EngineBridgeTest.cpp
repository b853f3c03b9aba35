#include "tests/shell/level/GameFixture.h"

using testing::HasSubstr;

namespace {

class EngineBridge : public GameFixture {
 protected:
  std::vector<std::string> EventsNamed(std::string_view name) {
    std::vector<std::string> named;
    for (std::string& event : TakeEvents()) {
      if (event.starts_with(fmt::format("{} ", name))) named.push_back(std::move(event));
    }
    return named;
  }
};

// The moves of the first five levels are tracked one by one; later levels' are not.
TEST_F(EngineBridge, MovesAreTrackedUpToLevelFive) {
  OpenMapAt(kHopeless + 1);
  StartLevel(kHopeless);
  TakeEvents();
  ASSERT_TRUE(PlayUntil("LevelResurreclUIForm"));
  EXPECT_THAT(EventsNamed("use_steps"), testing::ElementsAre("use_steps dungeon_id=5,which_step_str=1"));
  Tap("LevelResurreclUIForm/Close");
  Tap("LevelRestartUIForm/Close");
  CloseEverythingOverTheMap();

  StartLevel(kHopeless + 1);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  EXPECT_THAT(EventsNamed("use_steps"), testing::IsEmpty());
}

// A win sets the run's revives back to none before it tracks the completion, which still counts them.
TEST_F(EngineBridge, TheCompletionOfARevivedLevelCountsItsRevives) {
  OpenMapAt(12);
  StartLevel(12);
  TemporaryData::CoinResurrec = 2;
  TemporaryData::ADResurrec = 1;
  TakeEvents();
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  const std::vector<std::string> completed = EventsNamed("dungeon_completed");
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_THAT(completed[0], HasSubstr(",revive_times=3,"));
  EXPECT_EQ(TemporaryData::CoinResurrec + TemporaryData::ADResurrec, 0);
}

}  // namespace
