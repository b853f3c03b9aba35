/*
 * Plays fourteen days in a row on one save: each day is a new launch at 13:00 with a spin of the
 * wheel, two wins and the star chest, and on some days an offer or a level given up. After each of
 * these, GetBackToTheMap taps away whatever opens until the map stays on top. Two tallies run
 * through all the days: ledger adds up the announced changes of coins and props, and openings
 * counts the forms that came up. At the end the ledger must agree with the stock.
 */
#include "shell/level/AllLevelData.h"
#include "shell/level/Lives.h"
#include "shell/level/main/MainUIForm.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "tests/shell/level/GameFixture.h"

using testing::IsEmpty;

namespace {

// A player who comes back every day for two weeks, wins two levels, and takes whatever is free.
class Fortnight : public GameFixture, public Object {
 protected:
  static constexpr int kFirstLevel = kCoinLevel + 1;

  void StartDay(int day) {
    Quit();
    // Days 0 to 13 become the 5th to the 18th of January, two full weeks from a Monday.
    world.GetClock().Pass(DateTime::From(2026, 1, 5 + day, 13) - world.GetClock().LocalNow());
    Launch();
    ReachLevel(kFirstLevel);
    // Registered again after every launch, with the fixture itself as the owner. A run without the
    // listener would leave the ledger short, and a second one still listening would count changes
    // twice.
    MessageCenter::AddMsgListener(
        ProConst::MESSAGE_UPDATE_DATA_PROP,
        {this, [this](const Payload& payload) {
           const auto& change = payload.Get<GameDataChangedData>();
           if (change.Enum == GameDataEnum::CION || change.IsFrontProp() || change.IsLevelProp())
             ledger[change.Enum] += change.Num;
         }});
    UIMgr::GetInstance()->ShowUIForms(ProConst::LEVEL_LOAGING_UI_FROMS);
    ASSERT_TRUE(world.RunUntil([] { return Shown<MainUIForm>(); }));
    GetBackToTheMap();
  }

  // The names are in order of preference: the first button that is active and not covered wins,
  // and nullptr means there is none to tap.
  static const Node* ReachableButton(const Node& form, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const Node* button = form.FindDescendant(name);
      if (button && button->IsActiveInScene() && TestWorld::IsReachable(button)) return button;
    }
    return nullptr;
  }

  // Taps through whatever opens, until the map has been left in peace for a few seconds.
  void GetBackToTheMap() {
    std::string last;
    // Peace means eight looks in a row, half a second apart, with the map on top; any other form
    // sets the count back to 0. The waiting is in the loop's last clause, so it happens after the
    // continue as well.
    for (int taps = 0, quiet = 0; quiet < 8; world.Run(.5f)) {
      const std::string top = TopForm();
      // Counts a form only when it differs from the one seen at the look before, so one that stays
      // up for several looks is a single opening.
      if (std::exchange(last, top) != top) ++openings[top];
      if (const Node* advert = Node::FindByName("CloseAdvert")) world.Tap(advert);
      quiet = top == "MainUIForm" ? quiet + 1 : 0;
      if (quiet > 0) continue;
      ASSERT_LT(++taps, 200) << "stuck on " << top;
      const Node* button =
          ReachableButton(*UIMgr::GetInstance()->CurrentShowUIFormsTop()->GetNode(), {"NoThanks", "Close"});
      // Without a button to leave by, a tap near the edge of the screen moves the form on.
      world.Tap(button ? TestWorld::CenterOf(button) : Vec2(20, 480));
    }
  }

  void WinALevel() {
    Tap("MainUIForm/Play");
    Tap("LevelFrontUIForm/Play");
    WaitForBoard();
    ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
    GetBackToTheMap();
  }

  void GiveUpALevel() {
    Tap("MainUIForm/Play");
    Tap("LevelFrontUIForm/Play");
    WaitForBoard();
    PressBack();
    Tap("LevelQuitUIForm/Play");
    Tap("ThirdOrderQuitUIForm/Play");
    GetBackToTheMap();
  }

  void SpinTheWheel() {
    Tap("MainUIForm/Wheel");
    world.Run(.5f);
    Tap("TurntableActivityUIForm/Spin");
    ASSERT_TRUE(WaitForForm("RewardUIForm"));
    GetBackToTheMap();
  }

  void OfferThePack(const char* answer) {
    Tap("MainUIForm/BeginnerPack");
    world.Run(.5f);
    Tap("BeginnerPackUIForm/Buy");
    world.Run(1);
    world.Tap(Node::FindByName(answer));
    GetBackToTheMap();
  }

  static int StreakStage() { return int(ServiceMgr::Get<ThirdOrderActivityServices>()->GetStage()); }

  std::map<GameDataEnum, int> ledger;
  std::map<std::string, int> openings;
};

TEST_F(Fortnight, EveryFeatureTakesItsTurnAndTheInventoryAddsUp) {
  // Both values must turn up in the two weeks: days with the treasure's entrance and days without
  // it.
  std::set<bool> treasureStates;
  // Stops at the first failure, because an ASSERT within a helper ends only that helper and the
  // later days would fail in its wake.
  for (int day = 0; day < 14 && !HasFailure(); ++day) {
    SCOPED_TRACE(day);
    StartDay(day);
    EXPECT_EQ(Lives::Count(), 5);
    treasureStates.insert(IsVisible("MainUIForm/Treasure"));
    SpinTheWheel();
    WinALevel();
    WinALevel();
    Tap("MainUIForm/StarChest");
    GetBackToTheMap();
    if (day == 0) OfferThePack("CancelButton");
    if (day == 1) OfferThePack("BuyButton");
    // Days 3, 7 and 11. Eight wins since the start or the last loss have brought the streak to
    // stage 3, and giving up one level takes it back to 0.
    if (day % 4 == 3) {
      EXPECT_EQ(StreakStage(), 3);
      GiveUpALevel();
      EXPECT_EQ(StreakStage(), 0);
    }
    // Declined on day 0, the pack stays on offer; bought on day 1, it has gone by that day's
    // check.
    EXPECT_EQ(IsVisible("MainUIForm/BeginnerPack"), day == 0);
    EXPECT_EQ(TextOf("MainUIForm/Bars/Coin/Amount"), std::to_string(Coins()));
  }
  // Two wins on each of 14 days; the levels given up add nothing.
  EXPECT_EQ(PlayerLevel(), kFirstLevel + 28);
  EXPECT_EQ(openings["DailyBonusUIForm"], 14);
  EXPECT_GE(openings["RewardChestUIForm"], 3);
  EXPECT_EQ(treasureStates.size(), 2u);
  // A gift or a payment that changed the stock without announcing it would show up here as a
  // difference.
  for (const auto& [kind, sum] : ledger) EXPECT_EQ(Stock(kind), sum) << int(kind);
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

}  // namespace
