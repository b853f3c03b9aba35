/*
 * Plays the endless treasure on the map: a chain of twelve gifts that are claimed from the top,
 * free, for an advert or for money, with up to three in view. The service's saved record holds the
 * items left in each chain and the start and end of the period; the cells only show it and are
 * borrowed from an object pool. Tests therefore compare Left() with what the cells say after each
 * claim. To set up a special chain they write the record by hand and launch once more within the
 * same window, so that the service starts from it.
 */
#include "platform/animation/Animator.h"
#include "shell/meta/activities/DailyBonusServices.h"
#include "shell/meta/activities/EndlessTreasureForms.h"
#include "shell/meta/rewards/ItemData.h"
#include "tests/shell/meta/ActivityFixture.h"
#include "tests/shell/support/EventWatchingAgent.h"

namespace {

class EndlessTreasureTest : public ActivityFixture {
 protected:
  static EndlessTreasureServices& Treasure() { return *ServiceMgr::Get<EndlessTreasureServices>(); }
  // The list holds only what is still unclaimed, so its size falls by one with each claim and is 0
  // when no period is open.
  static size_t Left(int chain = 1) { return Treasure().GetEndlessTreasureDataList(chain).size(); }
  // The pointers follow the order of the nodes. When a claim moves the chain up, another cell is
  // first, so a test that wants the top cell has to ask again.
  static std::vector<EndlessTreasureItem*> Cells(std::string_view form = "EndlessTreasureA") {
    return Find(fmt::format("{}/Cells", form))->GetComponentsInChildren<EndlessTreasureItem>();
  }

  void Open() {
    Tap("Map/Treasure");
    world.Run(.5f);
  }
  // OccludeUIForm lies over the screen while a claim plays out. Counting or tapping before it has
  // gone would be too early.
  void Settle() {
    ASSERT_TRUE(world.RunUntil([] { return TopForm() != "OccludeUIForm"; }));
  }
  void Answer(std::string_view storeButton) {
    world.Run(.5f);
    world.Tap(Node::FindByName(storeButton));
    world.Step(3);
  }
  // Pays whatever the top cell asks for.
  void ClaimTop() {
    // Read before the tap, because a claim removes the top item: afterwards the first entry would
    // be the next item, and at(0) would throw on the emptied chain.
    const int type = Treasure().Row(Treasure().GetEndlessTreasureDataList(1).at(0).id)->Type;
    world.Tap(Cells().at(0)->_Btn);
    if (type == int(EndlessTreasureType::Advert)) WatchAdvert();
    if (type == int(EndlessTreasureType::Bought)) Answer("BuyButton");
    Settle();
  }
};

TEST_F(EndlessTreasureTest, TheChainIsClaimedInOrderAndItsLastItemClosesTheForm) {
  LaunchAt(January(7, 12));
  const int coins = Count(GameDataEnum::CION);
  EXPECT_TRUE(IsVisible("Map/Treasure/Dot"));
  Open();
  Snapshot("treasure");
  // The second cell may not be claimed before the first: the tap brings no advert, and the loop
  // below still finds twelve items.
  world.Tap(Cells().at(1)->_Btn);
  EXPECT_FALSE(Node::FindByName("CloseAdvert"));

  // The cells show the next three items until fewer are left: 12 left give 3 cells, 2 left give 2.
  for (size_t left = 12; left > 0; --left) {
    ASSERT_EQ(Left(), left);
    ASSERT_EQ(Cells().size(), std::min<size_t>(left, 3));
    // Four left means eight claimed, so this is the ninth item, the one for money. Cancelling the
    // purchase must leave it in the chain, and ClaimTop then buys it.
    if (left == 4) {
      Snapshot("treasure_late");
      EXPECT_EQ(Cells()[0]->_BtnTime->text, "$1.99");
      EXPECT_FALSE(IsVisible("Map/Treasure/Dot"));
      world.Tap(Cells()[0]->_Btn);
      Answer("CancelButton");
      ASSERT_EQ(Left(), left);
      Tap("EndlessTreasureA/Box");
      EXPECT_EQ(TopForm(), "PreviewUIForm");
      Snapshot("treasure_preview");
      // The preview lies over the cells and has to go before ClaimTop taps the first of them.
      PressBack();
    }
    ClaimTop();
  }
  EXPECT_EQ(TopForm(), "Map");
  EXPECT_FALSE(IsVisible("Map/Treasure"));
  // The coins within the twelve gifts, 2010 in all.
  EXPECT_EQ(Count(GameDataEnum::CION), coins + 30 + 50 + 50 + 80 + 1200 + 100 + 500);
  // All three cells are back in the pool: a smaller number would mean that one was lost, a larger
  // one that more were made than the form shows.
  EXPECT_EQ(ObjectPoolMgr::GetInstance()->GetNode()->GetComponentsInChildren<EndlessTreasureItem>().size(), 3u);
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());

  // Six hours later in the same window: a chain that has been played out is not filled again.
  LaunchAt(January(7, 18));
  EXPECT_EQ(Left(), 0u);
}

TEST_F(EndlessTreasureTest, AnItemWaitsForItsMomentAndAReusedCellForgetsItsCountdown) {
  LaunchAt(January(5, 22));
  Open();
  // The first three items can be had at once. The fourth waits for midnight, two hours after the
  // launch, and a few seconds of playing leave 1h 59m.
  for (int i = 0; i < 3; ++i) ClaimTop();
  Snapshot("treasure_waiting");
  // A tap on a waiting item takes nothing: 12 less the 3 claimed are still 9.
  world.Tap(Cells()[0]->_Btn);
  EXPECT_EQ(Left(), 9u);
  EXPECT_EQ(Cells()[0]->_BtnTime->text, "1h  59m");

  // With one more in the pool, the cell that was counting down comes back in another place.
  ObjectPoolMgr::GetInstance()->PreloadingPrefab(ProConst::EndlessTreasureItemA1, 1);
  Tap("EndlessTreasureA/Close");
  Open();
  PassUntil(January(6, 0, 0, 2));
  EXPECT_EQ(Cells()[0]->_BtnTime->text, "Free");
  // This place must show its own item, locked behind the first, and nothing left over from a
  // countdown that the same cell ran before.
  EXPECT_EQ(Cells()[1]->_BtnTime->text, "Watch");
  EXPECT_TRUE(Cells()[1]->_Lock->IsActiveSelf());
  ClaimTop();
  EXPECT_EQ(Left(), 8u);
}

// At the end of its countdown the first cell opens its lock, reports its advert button as shown, and is drawn again
// as claimable, which reports the button once more.
TEST_F(EndlessTreasureTest, AnAdvertItemsCountdownEndsInTheLocksOpening) {
  LaunchAt(January(5, 23, 58));
  // The first launch opened a period. Only the chain is replaced in its record, so the start and
  // end stay valid for the launch that follows.
  auto record = DataMgr::GetObjectData<EndlessTreasureItemData>(ProConst::MYSTERY_ENDLESS_TREASURE_SERVICES_DATA);
  record.dic[1] = {{105}, {106}};  // For adverts from Tuesday, then free.
  DataMgr::SaveObjectData(ProConst::MYSTERY_ENDLESS_TREASURE_SERVICES_DATA, record);
  LaunchAt(January(5, 23, 58));
  Open();
  // The same cell is drawn again in place when its countdown ends, so this reference holds until
  // the claim.
  EndlessTreasureItem& cell = *Cells().at(0);
  EXPECT_TRUE(cell._Lock->IsActiveSelf());
  // The countdown is set in a smaller size than the word that replaces it, 23 against 35; a redraw
  // that changed only the text would leave the word small.
  EXPECT_EQ(cell._BtnTime->fontSize, 23);
  std::vector<std::string> shown;
  // Set after the form has opened, so that only reports from the countdown's end are collected.
  // The callback keeps references to shown and cell, which live to the end of the test.
  Agents::Set(
      AgentKind::Analytics, std::make_unique<EventWatchingAgent>([&shown, &cell](std::string_view event) {
        if (event == ProConst::TRACK_AD_SHOW_BUTTON)
          shown.push_back(cell._Lock->Require<Animator>()->CurrentStateName() == "An_lock_big" ? "open" : "shut");
      }));

  PassUntil(January(6, 0, 0, 2));
  // Both reports find the lock already in its opening state, so the animation starts before the
  // first of them and the redraw does not reset it.
  EXPECT_THAT(shown, testing::ElementsAre("open", "open"));
  EXPECT_EQ(cell._Lock->Require<Animator>()->CurrentStateName(), "An_lock_big");
  EXPECT_TRUE(cell._Lock->IsActiveSelf()) << "the redraw leaves the opening on screen";
  EXPECT_EQ(cell._BtnTime->text, "Watch");
  EXPECT_EQ(cell._BtnTime->fontSize, 35);
  world.Tap(cell._Btn);
  WatchAdvert();
  Settle();
  EXPECT_EQ(Left(), 1u);
}

TEST_F(EndlessTreasureTest, AClaimedGiftRisesLineByLineInTwoColumnsAndThenMovesTheChainUp) {
  LaunchAt(January(7, 12));
  auto record = DataMgr::GetObjectData<EndlessTreasureItemData>(ProConst::MYSTERY_ENDLESS_TREASURE_SERVICES_DATA);
  record.dic[1] = {{112}, {101}};  // The hoard, five lines, then thirty coins.
  DataMgr::SaveObjectData(ProConst::MYSTERY_ENDLESS_TREASURE_SERVICES_DATA, record);
  LaunchAt(January(7, 12));
  Open();
  EndlessTreasureItem& cell = *Cells().at(0);
  EXPECT_TRUE(Find("EndlessTreasureA/Box")) << "more lines than a cell has room for";
  Listen({ProConst::MESSAGE_ENDLESS_TREASURE_RECEIVE});
  // Looks at the cell's children anew on each call: a line that has faded is no longer among the
  // active ones, so the count falls as lines finish.
  const auto flying = [&cell] {
    std::vector<Node*> icons;
    for (Node* child : cell.GetNode()->Children())
      if (child->IsActiveSelf() && child->GetComponent<ItemData>()) icons.push_back(child);
    return icons;
  };

  world.Tap(cell._Btn);
  const std::vector<Node*> icons = flying();
  ASSERT_EQ(icons.size(), 5u);
  const Vec2 starts[] = {{-50, 100}, {50, 100}, {-50, 50}, {50, 50}, {-50, 0}};
  for (size_t a = 0; a < icons.size(); ++a) {
    EXPECT_EQ(Vec2(icons[a]->LocalPosition()), starts[a]) << a;
    if (a > 0) {
      EXPECT_EQ(icons[a]->LocalScale().x, 0) << a << " waits its turn";
    }
  }
  // Lines start half a second apart and each takes 0.7 s. At 0.65 s the first is at its full
  // height but not yet gone, and the second, 0.15 s into its turn, has not begun to rise.
  world.Run(.65f);
  EXPECT_EQ(Vec2(icons[0]->LocalPosition()), Vec2(-50, 200)) << "risen by a hundred";
  EXPECT_EQ(Vec2(icons[1]->LocalPosition()), Vec2(50, 100)) << "half a second behind";
  EXPECT_EQ(flying().size(), 5u);
  world.Run(.1f);
  EXPECT_EQ(flying().size(), 4u) << "the first has faded back into its pool";
  // Brings the time since the tap to 2.6 s. The last line starts at 4 * 0.5 = 2 s and is done at
  // 2.7 s, so the message may not be out yet but must be at 2.8 s.
  world.Run(2.6f - .75f);
  EXPECT_THAT(heard, testing::IsEmpty());
  world.Run(.2f);
  EXPECT_EQ(heard.size(), 1u) << "once the last line has faded, four half-seconds and 0.7 s on";
  Settle();
  EXPECT_EQ(Left(), 1u);
  EXPECT_EQ(Cells().size(), 1u);
}

// The first line's form has one chain, and a finished flight takes its top cell whichever chain it names.
TEST_F(EndlessTreasureTest, TheOneChainFormTakesItsTopCellForAFlightOfAnyChain) {
  LaunchAt(January(7, 12));
  Open();
  // Taken before the message: once the top cell is gone, index 0 names the one that was second.
  const Ref<EndlessTreasureItem> top = Cells().at(0), second = Cells().at(1);
  MessageCenter::SendMessage(ProConst::MESSAGE_ENDLESS_TREASURE_RECEIVE, 2);
  world.Run(.1f);
  EXPECT_LT(top->GetNode()->LocalScale().x, 1) << "it shrinks away";
  world.Run(.5f);
  EXPECT_EQ(Cells().at(0), second.Get()) << "and the next moves up";
}

// A plain TEST, since the function under test is static and works from the given moment without a
// running game.
TEST(EndlessTreasureWeek, IsCountedFromTheLastSecondBeforeItsMonday) {
  const auto at = [](int day, int hour, int minute = 0, int second = 0) {
    return DateTime::From(2026, 1, day, hour, minute, second);
  };
  const DateTime sundayNight = DateTime::From(2026, 1, 4, 23, 59, 59);
  // The base is one second before Monday, so Monday 00:00:00 already lies after it and counts to
  // its own week. The 5th to the 11th share one base, and the first second of the 12th moves to
  // the next.
  const std::pair<DateTime, DateTime> bases[] = {
      {at(7, 10), sundayNight},                              // Wednesday
      {at(11, 10), sundayNight},                             // Sunday belongs to the week before it
      {at(5, 0), sundayNight},                               // Monday's first second
      {at(11, 23, 59, 59), sundayNight},                     // Sunday's last
      {at(12, 0), DateTime::From(2026, 1, 11, 23, 59, 59)},  // the next Monday
  };
  for (const auto& [moment, base] : bases)
    EXPECT_EQ(EndlessTreasureServices::MondayBeforeDawn(moment), base) << moment.ToString();
}

TEST_F(EndlessTreasureTest, PeriodsFollowTheWindowsOfTheWeek) {
  // The week has two windows with items of their own: Monday to Wednesday starts at item 101,
  // Friday to Sunday at 201, and Thursday has none. An id of 0 stands for an empty chain, with
  // which the entrance is hidden too.
  const std::pair<DateTime, int> firstItems[] = {{January(5, 0), 101},   {January(7, 23, 59, 59), 0},
                                                 {January(8, 12), 0},    {January(9, 0), 201},
                                                 {January(11, 23), 201}, {January(12, 0), 101}};
  for (const auto& [moment, id] : firstItems) {
    LaunchAt(moment);
    EXPECT_EQ(Left() ? Treasure().GetEndlessTreasureDataList(1)[0].id : 0, id) << moment.ToString();
    EXPECT_EQ(IsVisible("Map/Treasure"), id != 0);
  }
}

// The first window runs from Monday 00:00:00 to Wednesday 23:59:59, both seconds included. A period opened at its
// last second is over at once.
TEST_F(EndlessTreasureTest, AWindowHoldsBothItsEdgeSeconds) {
  struct Case {
    DateTime moment;
    bool opens;
    size_t aSecondLater;
  };
  const Case cases[] = {{January(5, 0), true, 12}, {January(7, 23, 59, 59), true, 0}, {January(8, 0), false, 0}};
  for (const Case& c : cases) {
    // The clock is set by hand here, because the start of the period is compared to the exact
    // second. For 23:59:59 it is put a sixtieth of a second earlier, and the first step reaches
    // the moment.
    Quit();
    // The services start one step into the run.
    world.GetClock().Pass(c.moment - world.GetClock().LocalNow() - TimeSpan::FromSeconds(1.0 / 60));
    Launch();
    const auto period =
        DataMgr::GetObjectData<EndlessTreasureItemData>(ProConst::MYSTERY_ENDLESS_TREASURE_SERVICES_DATA);
    EXPECT_EQ(period.startDataTime == c.moment, c.opens) << c.moment.ToString();
    // No period opens on the 8th, so there the record still holds the end of the one before.
    EXPECT_EQ(period.endDataTime, January(7, 23, 59, 59));
    // Long enough to pass one full second: the period opened at 23:59:59 is over by then, while
    // the one from Monday keeps its twelve items.
    world.Run(1.5f);
    EXPECT_EQ(Left(), c.aSecondLater) << c.moment.ToString();
  }
}

TEST_F(EndlessTreasureTest, APeriodOutlastsItsOpenFormAndTheQueueOpensTheNext) {
  LaunchAt(January(7, 23));
  // Kept for the late claim at the end: the service is given this end to tell which period a claim
  // belongs to.
  const DateTime firstEnd = Treasure().GetEndDateTime();
  Open();
  PassUntil(January(8, 1));
  // The period ended an hour ago, but its open form keeps the chain alive. Closing the form is
  // what empties it.
  EXPECT_EQ(Left(), 12u);
  Tap("EndlessTreasureA/Close");
  EXPECT_EQ(Left(), 0u);
  EXPECT_FALSE(IsVisible("Map/Treasure"));

  PassUntil(January(9, 1));
  // Marks the daily bonus as taken, so that its form does not come up in the queue before the
  // treasure.
  DataMgr::SaveObjectData(ProConst::DAILY_BOUNS, DailyBonusData{.SignInTime = January(9, 1)});
  ServiceMgr::Get<PopUpServices>()->InitPopUp(ProConst::LONG_MAP);
  EXPECT_EQ(Left(), 12u);
  EXPECT_TRUE(Treasure().IsPopUp());

  // A claim that was begun in the period before is paid, but takes nothing from this one.
  const int coins = Count(GameDataEnum::CION);
  Treasure().ReceiveRaward(1, firstEnd, kCoins);
  EXPECT_EQ(Count(GameDataEnum::CION), coins + 250);
  EXPECT_EQ(Left(), 12u);
}

TEST_F(EndlessTreasureTest, AWindowThatBeginsDuringARunIsShownAtAnyLevelButComesBackOnlyFromItsOwn) {
  LaunchAt(January(8, 12), 10);
  EXPECT_EQ(Left(), 0u);
  PassUntil(January(9, 0, 0, 5));
  DataMgr::SaveObjectData(ProConst::DAILY_BOUNS, DailyBonusData{.SignInTime = January(9, 0)});
  ReturnToMap();
  EXPECT_EQ(TopForm(), "EndlessTreasureA");
  EXPECT_EQ(Treasure().GetEndlessTreasureDataList(1).at(0).id, 201);
  EXPECT_FALSE(IsVisible("Map/Treasure")) << "the entrance keeps to its level";
  Tap("EndlessTreasureA/Close");

  // A day later in the same window: the period stands with all its items, but below its level the
  // form no longer opens by itself.
  PassUntil(January(10, 12));
  DataMgr::SaveObjectData(ProConst::DAILY_BOUNS, DailyBonusData{.SignInTime = January(10, 0)});
  ReturnToMap();
  EXPECT_NE(TopForm(), "EndlessTreasureA") << "the daily showing waits for the level";
  EXPECT_EQ(Left(), 12u);
}

TEST_F(EndlessTreasureTest, ASavedPeriodOfTwoChainsIsPlayedOutAndThenGivesWayToOne) {
  LaunchAt(January(5, 12));
  // Makes a period with two chains and notes the number of lines in the save; the next launch, an
  // hour later in the same window, picks both up.
  Treasure().Filling(2, 1);
  DataMgr::SaveObjectData(ProConst::MYSTERY_ENDLESS_TREASURE_SERVICES_LINE, 2);
  LaunchAt(January(5, 13));
  Open();
  Snapshot("treasure_two_chains");
  // The first four cells belong to the first chain and the other four to the second. Once cells[0]
  // is claimed, cells[1] is the top of its chain, so the pointers can be kept.
  const std::vector<EndlessTreasureItem*> cells = Cells("EndlessTreasureB");
  ASSERT_EQ(cells.size(), 8u);
  world.Tap(cells[0]->_Btn);
  Settle();

  // This item costs three adverts. The label counts those already watched, 0/3, 1/3, 2/3, and the
  // third one claims it.
  for (int watched = 0; watched < 3; ++watched) {
    EXPECT_EQ(cells[1]->_BtnTime->text, fmt::format("Watch {}/3", watched));
    world.Tap(cells[1]->_Btn);
    WatchAdvert();
    if (watched == 0) world.Tap(cells[4]->_Btn);  // A free claim in the other chain keeps the count.
    Settle();
    world.Run(5);
  }
  // Two claims in the first chain and one in the second, from five items each. The advert count is
  // back at 0, ready for the next item of this kind.
  EXPECT_EQ(Left(1), 3u);
  EXPECT_EQ(Left(2), 4u);
  EXPECT_EQ(Treasure().GetAD(), 0);

  // Thursday lies outside both windows, so the old period is over and the number of lines falls
  // back to one.
  LaunchAt(January(8, 12));
  EXPECT_EQ(Treasure().GetLine(), 1);
}

}  // namespace
