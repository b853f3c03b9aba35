#include "shell/meta/ThirdOrderActivityServices.h"
#include "tests/shell/meta/RewardFixture.h"

using namespace ProConst;
using enum ThirdOrderActivityStageEnum;
using testing::IsEmpty;

namespace {

class WinStreakOrder : public RewardFixture {
 protected:
  void SetUp() override {
    Launch();
    ReachLevel(Common::Row("ThirdOrderActivityStart").Consume + 1);
    Streak().SetOpenActivity();
  }
  static ThirdOrderActivityServices& Streak() { return *ServiceMgr::Get<ThirdOrderActivityServices>(); }
  static ThirdOrderActivityData Saved() { return DataMgr::GetObjectData<ThirdOrderActivityData>(THIRD_ORDER_ACTIVITY); }
  static void WinNewLevels(int count) {
    for (int win = 0; win < count; ++win) {
      Streak().Fail();
      Streak().Victory(true);
    }
  }
};

TEST_F(WinStreakOrder, AnAttemptSavesTheStreakAsLostUntilAWinRestoresIt) {
  WinNewLevels(2);
  EXPECT_EQ(Streak().OldThirdOrderActivityStageEnum, OneStage);
  Streak().Fail();
  EXPECT_EQ(Saved().Stage, NoStage);
  EXPECT_EQ(Saved().VictoryNum, 0);
  EXPECT_EQ(Saved().Start, 1);
  EXPECT_EQ(Streak().RecordThirdOrderActivityData->Stage, TwoStage);

  // A replayed level won: the streak comes back as it was, and the stage it started from stays.
  Streak().Victory(false);
  EXPECT_EQ(Saved().Stage, TwoStage);
  EXPECT_EQ(Saved().VictoryNum, 2);
  EXPECT_EQ(Streak().OldThirdOrderActivityStageEnum, OneStage);
  EXPECT_FALSE(Streak().RecordThirdOrderActivityData.has_value());

  // A win with nothing set aside changes nothing.
  Streak().Victory(true);
  EXPECT_EQ(Saved().VictoryNum, 2);

  // Lost: the next start sets aside stage 0, and the stage gives no props.
  Streak().Fail();
  Streak().Fail();
  EXPECT_EQ(Streak().RecordThirdOrderActivityData->Stage, NoStage);
  EXPECT_THAT(Streak().GetReward(), IsEmpty());
  Streak().Victory(true);
  EXPECT_EQ(Saved().Stage, OneStage);
  EXPECT_EQ(Streak().OldThirdOrderActivityStageEnum, NoStage);
}

TEST_F(WinStreakOrder, TheFourthWinKeepsTheThirdStage) {
  WinNewLevels(4);
  EXPECT_EQ(Saved().VictoryNum, 4);
  EXPECT_EQ(Saved().Stage, ThreeStage);
  EXPECT_EQ(Streak().OldThirdOrderActivityStageEnum, ThreeStage);
  EXPECT_FALSE(Streak().OpenStart());
}

}  // namespace
