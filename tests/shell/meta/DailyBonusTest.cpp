/*
 * Plays the daily bonus in a running game: a test launches at a chosen moment in January, returns
 * to the map so that the bonus form opens, and compares the saved card, the coins and the form on
 * top. Card() and IsDue() ask the saved data and the service, not the form, so they can be read at
 * any step between launch and claim. The save outlives a launch, so tests that span several days
 * go through them in date order, each claim building on the one before.
 */
#include "shell/level/EliminateData.h"
#include "shell/meta/activities/DailyBonusUIForm.h"
#include "shell/meta/rewards/RewardUIForm.h"
#include "shell/online/AdvertisingServices.h"
#include "tests/shell/meta/ActivityFixture.h"

namespace {

class DailyBonusTest : public ActivityFixture {
 protected:
  static constexpr int kLevel = 5;

  static DailyBonusData Card() { return DataMgr::GetObjectData<DailyBonusData>(ProConst::DAILY_BOUNS); }
  static bool IsDue() { return ServiceMgr::Get<DailyBonusServices>()->IsOpen(); }
  // The bonus must be due at this moment, since its form has to be on top as soon as the map is
  // back. A failed ASSERT leaves only this helper; the calling test runs on.
  void ClaimAt(DateTime moment) {
    LaunchAt(moment, kLevel);
    ReturnToMap();
    ASSERT_EQ(TopForm(), "DailyBonusUIForm");
    CollectReward();
  }
};

TEST_F(DailyBonusTest, PaysOnceADayAndHandsOverToTheRewardFormAndTheQueue) {
  // Two minutes before midnight and one level short, so the first check shows that the level alone
  // holds the bonus back.
  LaunchAt(January(5, 23, 58), kLevel - 1);
  EXPECT_FALSE(IsDue());
  ReachLevel(kLevel);
  // The condition always holds and the action only counts, so finished == 1 shows that the queue
  // went on after the bonus and ran this entry exactly once.
  ServiceMgr::Get<PopUpServices>()->AddPopUp(
      {ProConst::LONG_MAP}, 999, [] { return true; }, [this] { ++finished; });
  const int coins = Count(GameDataEnum::CION);
  ReturnToMap();
  CollectReward();
  EXPECT_EQ(Count(GameDataEnum::CION), coins + 50);
  EXPECT_EQ(TopForm(), "Map");
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(IsDue());

  // Minutes after the last claim, but on the next date: the bonus goes by the calendar day, not by
  // 24 hours.
  LaunchAt(January(6, 0), kLevel);
  EXPECT_TRUE(IsDue());
}

TEST_F(DailyBonusTest, FillsTheCardInOrderAndTakesTheNextTableEachWeek) {
  // The 7th and 8th are missed, yet the three claims fill the first three places: a missed day
  // leaves no gap in the card.
  for (const int day : {5, 6, 9}) ClaimAt(January(day, 12));
  EXPECT_THAT(Card().receive, testing::ElementsAre(true, true, true, false, false, false, false));
  EXPECT_EQ(Card().Wheel, 1);

  LaunchAt(January(11, 12), kLevel);
  ReturnToMap();
  Snapshot("daily_bonus");
  EXPECT_FALSE(IsVisible("DailyBonusUIForm/Day3/Candy"));
  EXPECT_TRUE(IsVisible("DailyBonusUIForm/Day5/Candy"));

  DateTime monday = January(12, 12);
  // Each Monday starts a new card, so a single mark is set after the claim, and the table runs
  // from 1 through 2, 3 and 4 back to 1. The exchange hands over the current Monday and moves the
  // variable a week on: the 12th, the 19th, the 26th, then 2 February.
  for (const int table : {2, 3, 4, 1}) {
    ClaimAt(std::exchange(monday, monday.AddDays(7)));
    EXPECT_EQ(Card().Wheel, table);
    EXPECT_EQ(std::ranges::count(Card().receive, true), 1);
  }
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

TEST_F(DailyBonusTest, EveryDayShowsItsGiftUntilItIsClaimed) {
  LaunchAt(January(5, 12), kLevel);
  ReturnToMap();
  // Before the claim, when the form has scaled in.
  world.Run(.6f);
  // The first line of each day's gift in the first week.
  constexpr std::array<std::string_view, 7> kAmounts = {"X50", "X1", "15m", "X80", "X1", "X1", "X200"};
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    const std::string slot = fmt::format("DailyBonusUIForm/Day{}/Gift/Slot1", day);
    EXPECT_TRUE(IsVisible(slot));
    // An active node can still be scaled to nothing. Dividing by the scale of the day's own node
    // leaves out the scaling of the form around it.
    EXPECT_GT(Find(slot)->WorldScale().x / Find(fmt::format("DailyBonusUIForm/Day{}", day))->WorldScale().x, .5f);
    EXPECT_EQ(TextOf(slot + "/Amount"), kAmounts.at(size_t(day - 1)));
    EXPECT_TRUE(IsVisible(fmt::format("DailyBonusUIForm/Day{}/Candy", day)));
  }
}

TEST_F(DailyBonusTest, TheDayIsTakenASecondAfterTheFormOpensAndDatedAtItsOpening) {
  LaunchAt(January(5, 23, 30), kLevel);
  const int coins = Count(GameDataEnum::CION);
  ReturnToMap();
  // Read before the world steps again, so it is the moment the form opened. The claim comes about
  // a second later but must carry this time, or a form opened just before midnight would use up
  // the next day.
  const DateTime opened = TimeMgr::Now();
  const int untilMidnight = TimeMgr::GetInstance()->SecondsUntil(January(6, 0));
  ASSERT_GT(untilMidnight, 29 * 60);
  // Minutes and two-digit seconds: 1795 s would read 29:55.
  EXPECT_EQ(TextOf("DailyBonusUIForm/Next/Time"), fmt::format("{}:{:02}", untilMidnight / 60, untilMidnight % 60));
  world.Run(.9f);
  EXPECT_EQ(Count(GameDataEnum::CION), coins);
  EXPECT_FALSE(Card().receive[0]);
  world.Run(1.2f);
  EXPECT_EQ(Count(GameDataEnum::CION), coins + 50);
  EXPECT_TRUE(Card().receive[0]);
  EXPECT_EQ(Card().SignInTime, opened);
  EXPECT_LT(opened, TimeMgr::Now());
}

// The claimed day's sweet opens for the length of its opening, one and a half seconds, counted from the claim.
TEST_F(DailyBonusTest, TheRewardFormFollowsTheOpeningOfTheSweetByItsLength) {
  LaunchAt(January(5, 12), kLevel);
  ReturnToMap();
  ASSERT_TRUE(world.RunUntil([] { return Card().receive[0]; }));
  int frames = 0;
  // The cap ends the loop if the form never comes; 200 frames then fail the upper bound below.
  while (TopForm() != "RewardUIForm" && frames < 200) {
    world.Step();
    ++frames;
  }
  // 1.5 s are 90 steps of 1/60 s; counted down in single precision they may take one more.
  EXPECT_GE(frames, 90);
  EXPECT_LE(frames, 91);
}

TEST_F(DailyBonusTest, TheCloseButtonClaimsTheDayAtOnceAndBringsTheRewardForm) {
  // The first pass closes the form before the claim that follows a second after opening, the
  // second pass just after it, while the sweet is still opening. In both the button must bring the
  // reward form at once.
  for (const float wait : {0.f, 1.2f}) {
    SCOPED_TRACE(wait);
    LaunchAt(January(wait == 0 ? 5 : 6, 12), kLevel);
    const int coins = Count(GameDataEnum::CION);
    ReturnToMap();
    ASSERT_EQ(TopForm(), "DailyBonusUIForm");
    world.Run(wait);
    Tap("DailyBonusUIForm/Close");
    EXPECT_EQ(TopForm(), "RewardUIForm");
    EXPECT_FALSE(IsDue());
    CollectReward();
    // The first day's gift is 50 coins. The second day's holds none, so its coin count stays as it
    // was.
    EXPECT_EQ(Count(GameDataEnum::CION), coins + (wait == 0 ? 50 : 0));
    // Time for anything the closed form had still pending: it must not open a form over the map or
    // mark another day on the card.
    world.Run(3);
    EXPECT_EQ(TopForm(), "Map");
  }
  EXPECT_THAT(Card().receive, testing::ElementsAre(true, true, false, false, false, false, false));
}

TEST_F(DailyBonusTest, WaitsForAWinWhenNoAdvertCouldDoubleIt) {
  LaunchAt(January(5, 12), kLevel);
  // The one doubling advert of the day is used up.
  ServiceMgr::Get<AdvertisingServices>()->ShowVideo(ProConst::AD_PAGE_LOGINDOUBLE, {&owner, [] {}});
  WatchAdvert();
  EXPECT_FALSE(IsDue());
  // The victory message alone makes the bonus due again; an empty EliminateData is enough for it.
  MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_VICTORY, EliminateData());
  EXPECT_TRUE(IsDue());
}

TEST_F(DailyBonusTest, AFullCardClosesAndContinuesTheQueue) {
  LaunchAt(January(7, 12), kLevel);
  // Signed the day before and with all seven days taken: the form still opens on the 7th but has
  // nothing to give.
  DailyBonusData full{.SignInTime = January(6, 12), .Wheel = 1};
  full.receive.fill(true);
  DataMgr::SaveObjectData(ProConst::DAILY_BOUNS, full);
  ServiceMgr::Get<PopUpServices>()->AddPopUp(
      {ProConst::LONG_MAP}, 999, [] { return true; }, [this] { ++finished; });
  ReturnToMap();
  ASSERT_EQ(TopForm(), "DailyBonusUIForm");
  Snapshot("daily_bonus_full");
  // Nothing is tapped here. The form has to leave by itself, and the queue then runs its next
  // entry.
  EXPECT_TRUE(WaitForForm("Map", 3));
  EXPECT_EQ(finished, 1);
}

}  // namespace
