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

}  // namespace
