/*
 * Checks which pop-ups a series admits, in what order they show, and what sets the next one going.
 * InitPopUp asks the judges for a position and builds the series; NextPopUp then shows one entry
 * at a time. The first test uses a bare queue with made-up entries, the others the services
 * registered in a launched game, where saved data and TemporaryData decide who asks for a place.
 */
#include "shell/meta/PopUpServices.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "shell/meta/activities/DailyBonusServices.h"
#include "shell/meta/activities/TurntableActivityServices.h"
#include "shell/meta/offers/FreeAdvertising.h"
#include "shell/meta/offers/RemoveAds.h"
#include "tests/shell/meta/RewardFixture.h"

using namespace ProConst;
using testing::ElementsAre;

namespace {

TEST(PopUpBudget, IsSpentInTheOrderOfRegistrationWhileEveryJudgeIsAsked) {
  PopUpServices queue;
  int asked = 0;
  std::vector<int> shown;
  // The entry of priority 1 is asked but refuses, so it uses up no place. Between the first and
  // the last, which come in regardless, LONG_MAP has room for 9 alone and INIT_LONG_MAP for 9 and
  // 8. They win over 4 because they were registered earlier; priority only sorts what was
  // admitted.
  for (const int priority : {PopUpData::kLast, 1, 9, 8, 4, PopUpData::kFirst}) {
    queue.AddPopUp(
        {LONG_MAP, INIT_LONG_MAP}, priority, [&, priority] { return ++asked && priority != 1; },
        [&, priority] { shown.push_back(priority); });
  }
  const auto series = [&](std::string_view position) {
    queue.InitPopUp(position);
    // Six calls are more than any series holds, so the surplus ones must do nothing.
    for (int i = 0; i < 6; ++i) queue.NextPopUp();
    return std::exchange(shown, {});
  };

  queue.InitPopUp(LONG_MAP);  // Replaced before anything of it is shown.
  EXPECT_THAT(series(INIT_LONG_MAP), ElementsAre(0, 8, 9, 999));
  EXPECT_THAT(series(LONG_MAP), ElementsAre(0, 9, 999));
  // Six judges are asked in each of three series, including the one that was replaced.
  EXPECT_EQ(asked, 18);
}

class PopUpEntries : public RewardFixture {
 protected:
  // All forms are closed first, so the name returned belongs to this series, and an empty one
  // means that nothing was shown.
  static std::string FirstPopUp(std::string_view position) {
    UIMgr::GetInstance()->CloseALLUIForms();
    ServiceMgr::Get<PopUpServices>()->InitPopUp(position);
    ServiceMgr::Get<PopUpServices>()->NextPopUp();
    return TopForm();
  }
};

TEST_F(PopUpEntries, BackFromTheNewestLevelTheWheelTakesTheOnlyPlaceAndTheAvatarMovesWhenItCloses) {
  Launch();
  ReachLevel(25);
  DataMgr::SaveObjectData(DAILY_BOUNS, DailyBonusData{.SignInTime = TimeMgr::Now()});
  ServiceMgr::Get<FreeAdvertisingServices>()->Open();
  const Ref<RemoveAdsServices> removeAds = ServiceMgr::Get<RemoveAdsServices>();
  const Ref<ThirdOrderActivityServices> winStreak = ServiceMgr::Get<ThirdOrderActivityServices>();
  ASSERT_TRUE(removeAds->IsTurnOn());
  ASSERT_FALSE(winStreak->IsStart());
  TemporaryData::InLevel = 24;
  Listen({MESSAGE_UPDATE_STAR_CHEST, MESSAGE_MAP_MOVE_AVATAR, MESSAGE_UPDATE_LEVEL_CHEST});

  EXPECT_EQ(FirstPopUp(LONG_MAP), "TurntableActivityUIForm") << "straight after the win streak, which shows nothing";
  EXPECT_TRUE(winStreak->IsStart());
  EXPECT_FALSE(ServiceMgr::Get<TurntableActivityServices>()->IsPopUp());
  // The avatar's message is still missing here: it waits behind the wheel and comes only when that
  // form closes.
  EXPECT_THAT(heard, ElementsAre(MESSAGE_UPDATE_STAR_CHEST));
  world.Run(1);
  Tap("TurntableActivityUIForm/Close");
  world.Run(1);
  EXPECT_THAT(heard, ElementsAre(MESSAGE_UPDATE_STAR_CHEST, MESSAGE_MAP_MOVE_AVATAR, MESSAGE_UPDATE_LEVEL_CHEST));
  EXPECT_EQ(TopForm(), "");
  EXPECT_TRUE(removeAds->IsTurnOn()) << "asked, but left for a later series";
}

TEST_F(PopUpEntries, TheRatingIsAskedForAfterAListedLevelUntilItIsGiven) {
  // The empty entry between 2 and 3 ends the reading of the list, so level 2 still counts and
  // level 3 is not reached.
  world.AddContent("Excel/RateUs_Sheet1.csv", "id,OpenLevels\n1,2;;3\n");
  Launch();
  TemporaryData::InLevel = 2;
  EXPECT_EQ(FirstPopUp(LONG_MAP), "CommentUIForm");
  TemporaryData::InLevel = 3;
  EXPECT_EQ(FirstPopUp(LONG_MAP), "") << "the list is broken before that level";
  EXPECT_TRUE(WasLogged("评价界面配置错误"));

  TemporaryData::InLevel = 2;
  DataMgr::SaveObjectData(DATA_RECENTLY_RATE_US_LEVEL, 2);
  EXPECT_EQ(FirstPopUp(LONG_MAP), "");
}

TEST_F(PopUpEntries, ASignInIsConfirmedOnce) {
  Launch();
  TemporaryData::IsFBLogin = 1;
  EXPECT_EQ(FirstPopUp(INIT_LONG_MAP), "ConfirmUIForm");
  // The first series uses up the sign-in mark, so the second has nothing left to confirm.
  EXPECT_EQ(FirstPopUp(INIT_LONG_MAP), "");
}

}  // namespace
