/*
 * Drives the life and coin counters of a bar, and the forms that open from them, through taps and
 * a clock the test moves. The fixture launches the game and shows a form made only for these
 * tests; the tests then change the player's data and compare the texts on the bar with the forms
 * and the stored counts. Time passes in two ways: PassTime jumps ahead, while world.Run steps
 * frames so that the texts can catch up.
 */
#include "platform/agents/DesktopAgents.h"
#include "tests/shell/meta/RewardFixture.h"

namespace {

class Counters : public RewardFixture {
 protected:
  Counters() {
    Launch();
    ShowBar();
  }

  void ShowBar() {
    AddForm("Bar", R"({"extends": "ui/forms/screen", "BaseUIForm": {}, "children": {
      "Life": {"extends": "UIPrefabs/UIMain/Counters/life", "anchor": "top", "position": [-200, -60]},
      "Coin": {"extends": "UIPrefabs/UIMain/Counters/coin", "anchor": "top", "position": [60, -60]}}})");
    UIMgr::GetInstance()->ShowUIForms("Bar");
  }

  static void Add(GameDataEnum kind, int amount) { GameData::GetInstance()->AddData(kind, amount); }
  // Lives go one at a time, as they would in play; a count of zero or less takes none.
  static void LoseLives(int count) {
    while (count-- > 0) Add(GameDataEnum::LIFE, -1);
  }
  // AddData takes a difference, so going from 500 to 12345 adds 11845.
  static void SetCoins(int coins) { Add(GameDataEnum::CION, coins - Count(GameDataEnum::CION)); }
  void OpenLives(const char* picture) {
    Tap("Bar/Life");
    Snapshot(picture);
  }
};

TEST_F(Counters, CoinsCountUpOnTheirMessageAndLeadToTheShop) {
  Listen({ProConst::MESSAGE_MAP_SHOP});
  SetCoins(500);
  SetCoins(12345);
  // After .2 seconds the number is still on its way up; by .6 seconds in all it has arrived.
  world.Run(.2f);
  EXPECT_NE(TextOf("Bar/Coin/Amount"), "12345");
  world.Run(.4f);
  EXPECT_EQ(TextOf("Bar/Coin/Amount"), "12345");
  world.Tap(Find("Bar/Coin/Plus"));
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Counters, LivesCountDownInAnyLanguageUntilTheyAreFull) {
  EXPECT_EQ(TextOf("Bar/Life/Amount"), "Full");
  LoseLives(1);
  LanguageMgr::GetInstance()->UpdateLauguageCache(LanguageType::DE);
  EXPECT_EQ(TextOf("Bar/Life/Icon/Count"), "4");
  EXPECT_EQ(TextOf("Bar/Life/Amount"), "20:00");

  // One life takes 20:00, which is 1200 seconds, so one second more brings the only lost life
  // back.
  PassTime(TimeSpan::FromSeconds(1201));
  world.Run(2);
  EXPECT_EQ(TextOf("Bar/Life/Icon/Count"), "5");
  EXPECT_EQ(TextOf("Bar/Life/Amount"), "Voll");
  OpenLives("lives_full");
  EXPECT_TRUE(IsVisible("UnlimitedMoreLivesUIForm/Content"));
  EXPECT_FALSE(IsVisible("UnlimitedMoreLivesUIForm/Timer"));
}

// The user sets the date back behind the recovery start. The running game keeps its own time, so the bar and the form
// go on agreeing; the next start counts the recovery start ahead as now: the next life is one period away, not more.
TEST_F(Counters, ARecoveryStartAheadOfTheClockWaitsOnePeriod) {
  LoseLives(3);
  OpenLives("lives_more");
  EXPECT_EQ(TextOf("MoreLivesUIForm/Timer/Time"), "20:00");
  Tap("MoreLivesUIForm/Close");
  PassTime(TimeSpan::FromSeconds(1300));
  EXPECT_EQ(Lives(), 3);

  // Of the 1300 seconds, 1200 gave one life back and 100 belong to the next, which leaves 1100, or
  // 18:20. The two seconds run below bring that down to about 18:18.
  world.GetClock().SetCalendar(world.GetClock().UtcNow().AddSeconds(-1400));
  world.Run(2);
  OpenLives("lives_date_set_back");
  // A fresh countdown and one a second into its tick may differ by that second.
  EXPECT_THAT(TextOf("Bar/Life/Amount"), testing::StartsWith("18:1"));
  EXPECT_THAT(TextOf("MoreLivesUIForm/Timer/Time"), testing::StartsWith("18:1"));

  Quit();
  Launch();
  ShowBar();
  EXPECT_EQ(TextOf("Bar/Life/Amount"), "20:00");
  OpenLives("lives_clock_back");
  EXPECT_EQ(TextOf("MoreLivesUIForm/Timer/Time"), "20:00");
}

TEST_F(Counters, TheUnlimitedNoticeClosesWhenTheTimeIsUp) {
  Add(GameDataEnum::UNLIMITEDLIFE, 900);
  EXPECT_EQ(TextOf("Bar/Life/Icon/Count"), "");
  OpenLives("lives_unlimited");
  EXPECT_TRUE(IsVisible("UnlimitedMoreLivesUIForm/Timer"));
  // The 900 added above are seconds, so this uses up the whole unlimited time.
  PassTime(TimeSpan::FromSeconds(900));
  world.Run(2);
  EXPECT_EQ(TopForm(), "Bar");
  EXPECT_EQ(TextOf("Bar/Life/Icon/Count"), "5");
}

TEST_F(Counters, ARefillIsPaidOnceAndShowsTheLivesItAdded) {
  const int price = Common::Row("FullLife").Consume;
  LoseLives(3);
  // One coin short, the refill leads to the shop and leaves the lives at 2.
  SetCoins(price - 1);
  OpenLives("lives_more");
  Tap("MoreLivesUIForm/Refill");
  EXPECT_EQ(TopForm(), "ShopUIForm");
  EXPECT_EQ(Lives(), 2);

  UIMgr::GetInstance()->CloseUIForms("ShopUIForm");
  // Exactly 7 coins must remain, which a second charge would not leave.
  SetCoins(price + 7);
  Tap("MoreLivesUIForm/Refill");
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(Count(GameDataEnum::CION), 7);
  Snapshot("lives_refilled");
  EXPECT_THAT(TextOf("RewardUIForm/Amount"), testing::EndsWith("3"));
}

TEST_F(Counters, AnAdvertGivesALifeAndItsButtonReturnsAfterTheWait) {
  LoseLives(4);
  OpenLives("lives_advert");
  Tap("MoreLivesUIForm/OneLife");
  // Set only after the first tap, so that advert still pays its life while a later request would
  // find none.
  DesktopAgentSettings::Current().advertsHaveNoFill = true;
  ASSERT_TRUE(WaitForForm("RewardUIForm"));
  EXPECT_EQ(Lives(), 2);

  UIMgr::GetInstance()->CloseUIForms("RewardUIForm");
  OpenLives("lives_no_advert");
  Tap("MoreLivesUIForm/OneLife");
  EXPECT_EQ(TopForm(), "MoreLivesUIForm");
  DesktopAgentSettings::Current().advertsHaveNoFill = false;
  PassTime(TimeSpan::FromSeconds(Common::Row("ADLife").Consume));
  Tap("MoreLivesUIForm/OneLife");
  ASSERT_TRUE(WaitForForm("RewardUIForm"));
  EXPECT_EQ(Lives(), 3);
}

}  // namespace
