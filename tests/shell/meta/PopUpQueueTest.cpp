#include "shell/meta/PopUpServices.h"
#include "tests/shell/meta/RewardFixture.h"

using namespace ProConst;
using testing::ElementsAre;

namespace {

TEST(PopUpBudget, IsSpentInTheOrderOfRegistrationWhileEveryJudgeIsAsked) {
  PopUpServices queue;
  int asked = 0;
  std::vector<int> shown;
  for (const int priority : {PopUpData::kLast, 1, 9, 8, 4, PopUpData::kFirst}) {
    queue.AddPopUp(
        {LONG_MAP, INIT_LONG_MAP}, priority, [&, priority] { return ++asked && priority != 1; },
        [&, priority] { shown.push_back(priority); });
  }
  const auto series = [&](std::string_view position) {
    queue.InitPopUp(position);
    for (int i = 0; i < 6; ++i) queue.NextPopUp();
    return std::exchange(shown, {});
  };

  queue.InitPopUp(LONG_MAP);  // Replaced before anything of it is shown.
  EXPECT_THAT(series(INIT_LONG_MAP), ElementsAre(0, 8, 9, 999));
  EXPECT_THAT(series(LONG_MAP), ElementsAre(0, 9, 999));
  EXPECT_EQ(asked, 18);
}

class PopUpEntries : public RewardFixture {
 protected:
  static std::string FirstPopUp(std::string_view position) {
    UIMgr::GetInstance()->CloseALLUIForms();
    ServiceMgr::Get<PopUpServices>()->InitPopUp(position);
    ServiceMgr::Get<PopUpServices>()->NextPopUp();
    return TopForm();
  }
};

TEST_F(PopUpEntries, TheRatingIsAskedForAfterAListedLevelUntilItIsGiven) {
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
  EXPECT_EQ(FirstPopUp(INIT_LONG_MAP), "");
}

}  // namespace
