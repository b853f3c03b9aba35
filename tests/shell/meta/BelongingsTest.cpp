/*
 * Tests what a player owns: gifts and their grants, lives and their recovery, unlimited boosters,
 * store purchases and the win streak. Most tests add table rows before launching, act through the
 * services, pass time on the test clock, and then compare the stock with the messages gathered in
 * `heard`. Listen is called only after the setup grants, so that `heard` holds just the messages
 * of the step under test.
 */
#include "shell/meta/GiftConfigureData.h"
#include "shell/meta/InAppPurchaseServices.h"
#include "shell/meta/LifeServices.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "tests/shell/meta/RewardFixture.h"

using enum GameDataEnum;
using namespace ProConst;
using testing::ElementsAre;

namespace {

class Belongings : public RewardFixture {
 protected:
  static GiftConfigureData& Gifts() { return *ServiceMgr::Get<GiftConfigureData>(); }
  static InAppPurchaseServices& Catalogue() { return *ServiceMgr::Get<InAppPurchaseServices>(); }
  static void Add(GameDataEnum kind, int num, bool sendMessage = true) {
    GameData::GetInstance()->AddData(kind, num, sendMessage);
  }
  // Counts in recovery periods, whose length in seconds comes from the RecoverLife row, so the
  // tests hold whatever length the table gives.
  static TimeSpan Periods(double count) { return TimeSpan::FromSeconds(count * Common::Row("RecoverLife").Consume); }

  void AnswerStore(std::string_view button) {
    world.Run(.5f);
    world.Tap(Node::FindByName(button));
    world.Run(1);
  }
};

TEST_F(Belongings, AGiftIsGrantedInItsOwnOrderOrSilentlyOrNotAtAll) {
  // Item 903 is of the hammer's kind but names a picture that is not there, so gift 9911 can be
  // granted and yet not shown.
  AddRows("ItemType", "903,Hammer without its picture,11,9090\n");
  AddRows("GiftConfigure",
          "9910,Unknown item,\"{\"\"1\"\":5,\"\"99\"\":1}\",,,,,\n"
          "9911,Picture missing,\"{\"\"903\"\":4}\",,,,,\n");
  Launch();
  Listen({MESSAGE_UPDATE_DATA_GOLD, MESSAGE_UPDATE_DATA_LIFE, MESSAGE_UPDATE_DATA_HAMMER});
  Gifts().ReceiveGift(kMixed, true);
  Gifts().ReceiveGift(kMixed, false);
  // Both grants count but only the first is heard, which is why there are three messages here
  // while the stock below is that of two gifts.
  EXPECT_THAT(heard, ElementsAre(MESSAGE_UPDATE_DATA_LIFE, MESSAGE_UPDATE_DATA_GOLD, MESSAGE_UPDATE_DATA_HAMMER));

  Gifts().ReceiveGift(9910, true);
  Gifts().ReceiveGift(kMissing, true);
  // Gift 9910 holds 5 coins beside an unknown item. The coins stay at 200 rather than 205, so one
  // unknown item holds back the whole gift.
  EXPECT_EQ(Count(CION), 200);
  EXPECT_EQ(Count(HAMMER), 2);
  EXPECT_TRUE(WasLogged("There is no gift 9999"));

  EXPECT_EQ(Gifts().GetShopExcelData(9911), nullptr) << "it cannot be shown";
  Gifts().ReceiveGift(9911, true);
  EXPECT_EQ(Count(HAMMER), 6) << "but a grant needs no picture";
}

// Lives stop at five, and none are given during the first levels; unlimited time runs on from its end or from now;
// the advert-free flag is set once; a silent grant tells only of the change.
TEST_F(Belongings, EachKindTakesAGrantAsItKeepsIt) {
  AddRows("GiftConfigure", R"(9912,Three lives,"{""2"":3}",,,,,
9913,Half an hour,"{""4"":1800}",,,,,
)");
  BootBare();
  DataMgr::SaveObjectData(GAME_DATA_Life, LifeData{.num = 2});
  Gifts().ReceiveGift(9912, false);
  EXPECT_EQ(Lives(), 2) << "within the first levels";
  LaunchAgain({});
  DataMgr::SaveObjectData(GAME_DATA_Life, LifeData{.num = 4});
  Gifts().ReceiveGift(9912, false);
  // 4 lives and 3 more would be 7, but the count stops at 5.
  EXPECT_EQ(Lives(), 5);

  const auto unlimitedLeft = [] {
    return TimeMgr::GetInstance()->SecondsUntil(GameData::GetInstance()->GetLifeData().UnlimitedTime);
  };
  Add(UNLIMITEDLIFE, 1200);
  Gifts().ReceiveGift(9913, false);
  // The second grant extends the first: 1200 + 1800 = 3000 seconds.
  EXPECT_EQ(unlimitedLeft(), 3000);
  PassTime(TimeSpan::FromSeconds(3600));
  EXPECT_EQ(unlimitedLeft(), 0);
  Gifts().ReceiveGift(9913, false);
  // The old time ended 600 seconds ago. Counting from that end would leave 1200, so 1800 shows
  // that a lapsed time starts again from now.
  EXPECT_EQ(unlimitedLeft(), 1800);

  Listen({MESSAGE_UPDATE_DATA_PROP, MESSAGE_UPDATE_DATA_GOLD, MESSAGE_UPDATE_DATA_LIFE, MESSAGE_UPDATE_DATA_HAMMER,
          MESSAGE_UPDATE_REMOVE_ADS});
  Gifts().ReceiveGift(kMixed, false);
  // One general message comes for each of the gift's three lines, and none of the messages that
  // belong to a kind.
  EXPECT_THAT(heard, ElementsAre(MESSAGE_UPDATE_DATA_PROP, MESSAGE_UPDATE_DATA_PROP, MESSAGE_UPDATE_DATA_PROP));
  heard.clear();
  Gifts().ReceiveGift(kNoAdverts, true);
  Gifts().ReceiveGift(kNoAdverts, true);
  EXPECT_EQ(Count(REMOVEADS), 1);
  // The second grant of the flag leaves no trace, neither in the count nor in the messages.
  EXPECT_THAT(heard, ElementsAre(MESSAGE_UPDATE_REMOVE_ADS, MESSAGE_UPDATE_DATA_PROP));
}

TEST_F(Belongings, AGiftsLinesTakeTheirPicturesFromTheItemsOrNoneAndOnlyThisStoresSoldRowsAreListed) {
  // Item 901 has no picture at all, while 902 points to a sprite row that has an icon but no
  // larger picture.
  AddRows("ItemType", "901,No icon,1,0\n902,Icon only,11,901\n");
  AddRows("SpriteData", "901,Hammer without a larger picture,ui/icons/hammer,\n");
  AddRows("GiftConfigure",
          "9920,Plain,\"{\"\"902\"\":2,\"\"901\"\":30}\",,,,,\n"
          "19906,Sold elsewhere,\"{\"\"1\"\":1}\",,4.99,other_store_pouch,,\n");
  Launch();
  const std::vector<GiftItemType> lines = Gifts().LinesOf(9920);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].typeID, HAMMER);
  EXPECT_EQ(lines[0].Path, "ui/icons/hammer");
  // With no larger picture in the sprite row, the icon stands in for it.
  EXPECT_EQ(lines[0].Reward, "ui/icons/hammer");
  EXPECT_EQ(lines[1].typeID, CION);
  EXPECT_EQ(lines[1].Path, "");
  EXPECT_EQ(lines[1].Reward, "");
  const int coins = Count(CION), hammers = Count(HAMMER);
  Gifts().ReceiveGift(9920, false);
  EXPECT_EQ(Count(CION), coins + 30);
  EXPECT_EQ(Count(HAMMER), hammers + 2);

  // A gift sold under another store's product is not found by its id, although the catalogue still
  // knows that product.
  EXPECT_EQ(Gifts().GetShopExcelData(19906), nullptr);
  ASSERT_NE(Gifts().GetShopExcelData(10002), nullptr) << "a numbered gift that is not sold";
  EXPECT_EQ(Gifts().GetShopExcelData(10002)->Content.size(), 3u);
  EXPECT_NE(Catalogue().GetProductDetail("other_store_pouch"), nullptr) << "the catalogue lists every store's";
}

TEST_F(Belongings, TakingASecondLifeDoesNotRestartTheRunningPeriod) {
  Launch();
  Add(LIFE, -1);
  PassTime(Periods(.5));
  Add(LIFE, -1);
  PassTime(Periods(.45));
  EXPECT_EQ(Lives(), 3);
  PassTime(Periods(.1));
  EXPECT_EQ(Lives(), 4);
  PassTime(Periods(.9));
  EXPECT_EQ(Lives(), 4);
  PassTime(Periods(.1));
  EXPECT_EQ(Lives(), 5);
}

TEST_F(Belongings, LivesRecoverWhileTheGameIsClosedAndThePartPeriodIsKept) {
  Launch();
  for (int i = 0; i < 4; ++i) Add(LIFE, -1);
  // One life is left, and 2.5 periods bring back two. The half period left over counts on, so
  // another .55 makes 1.05 and gives the fourth.
  LaunchAgain(Periods(2.5));
  EXPECT_EQ(Lives(), 3);
  PassTime(Periods(.55));
  EXPECT_EQ(Lives(), 4);
  LaunchAgain(Periods(10));
  EXPECT_EQ(Lives(), 5);
}

TEST_F(Belongings, RecoveryKeepsWhatWasGrantedSilently) {
  Launch();
  for (int i = 0; i < 4; ++i) Add(LIFE, -1);
  Add(LIFE, 2, false);
  Add(UNLIMITEDLIFE, 86400, false);
  PassTime(Periods(1.1));
  // 1 life left, 2 granted silently and 1 recovered make 4. A recovery that wrote back a count it
  // had kept from before the silent grant would lose those two, and the unlimited time with them.
  EXPECT_EQ(Lives(), 4);
  EXPECT_GT(GameData::GetInstance()->GetLifeData().UnlimitedTime, TimeMgr::GetInstance()->GetDateTime());
}

TEST_F(Belongings, UnlimitedLivesAndBoostersAnnounceTheirEnds) {
  Launch();
  Add(UNLIMITEDCUBE, 600);
  LaunchAgain(TimeSpan::FromSeconds(100));
  // 600 seconds less the 100 spent closed, with a little room for the time the launch itself
  // takes.
  EXPECT_NEAR(UnlimitedProps::GetTimeLeft(DATA_LEVEL_FRONT_UNLIMITED_2), 500, 2);
  Add(UNLIMITEDLIFE, 300);
  Add(UNLIMITEDLIFE, 600);
  Listen({MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD, MESSAGE_UPDATE_DATA_LEVEL_FRONT_1, MESSAGE_UPDATE_DATA_LEVEL_FRONT_2});

  // The booster has about 500 seconds left and the lives 300 + 600 = 900. So 600 seconds end only
  // the booster, and 310 more end the lives. The first booster's message is listened for as well,
  // to show that it stays silent.
  PassTime(TimeSpan::FromSeconds(600));
  EXPECT_THAT(heard, ElementsAre(MESSAGE_UPDATE_DATA_LEVEL_FRONT_2));
  PassTime(TimeSpan::FromSeconds(310));
  EXPECT_THAT(heard, ElementsAre(MESSAGE_UPDATE_DATA_LEVEL_FRONT_2, MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD));
  EXPECT_EQ(UnlimitedProps::GetTimeLeft(DATA_LEVEL_FRONT_UNLIMITED_2), 0);
}

TEST_F(Belongings, ABoosterRunningAtStartEndsWithItsEndTimeAndOneGrantedLaterWaitsForTheNextStart) {
  Launch();
  Add(UNLIMITEDBOMB, 300);
  LaunchAgain(TimeSpan::FromSeconds(100));
  const DateTime end = DataMgr::GetObjectData<DateTime>(DATA_LEVEL_FRONT_UNLIMITED_1);
  std::vector<DateTime> ends;
  MessageCenter::AddMsgListener(MESSAGE_UPDATE_DATA_LEVEL_FRONT_1, {&owner, [&ends](const Payload& payload) {
                                                                      const DateTime* time = payload.As<DateTime>();
                                                                      // A payload of another type is recorded as a default
                                                                      // time, which fails the comparison below instead of
                                                                      // being passed over.
                                                                      ends.push_back(time ? *time : DateTime());
                                                                    }});
  Listen({MESSAGE_UPDATE_DATA_LEVEL_FRONT_3});
  // Its 60 seconds run out well within the 300 that pass, yet its end is not announced, because it
  // was granted after the start.
  Add(UNLIMITEDPLANES, 60, false);
  PassTime(TimeSpan::FromSeconds(300));
  EXPECT_THAT(ends, ElementsAre(end));
  EXPECT_THAT(heard, testing::IsEmpty());

  // The time left is cut down to whole seconds, and an end already past gives 0 rather than a
  // negative number.
  const std::pair<double, int> timesLeft[] = {{90.7, 90}, {.4, 0}, {-5, 0}};
  for (const auto& [seconds, whole] : timesLeft) {
    DataMgr::SaveObjectData(DATA_LEVEL_FRONT_UNLIMITED_2, TimeMgr::Now().AddSeconds(seconds));
    EXPECT_EQ(UnlimitedProps::GetTimeLeft(DATA_LEVEL_FRONT_UNLIMITED_2), whole) << seconds;
  }
}

TEST_F(Belongings, LivesGivenOnTopLeaveTheRecoveryStartAndOnlyAFullCountRestartsIt) {
  Launch();
  const auto start = [] { return GameData::GetInstance()->GetLifeData().tiem; };
  Add(LIFE, -1);
  const DateTime firstTaken = TimeMgr::Now();
  EXPECT_EQ(start(), firstTaken);
  PassTime(Periods(.3));
  Add(LIFE, -1);
  // Taking a second life and giving two back returns the count to 5 without touching the start,
  // which stays at the first taking even after the timer has run.
  Add(LIFE, 2);
  EXPECT_EQ(Lives(), 5);
  PassTime(Periods(.8));
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(start(), firstTaken) << "the timer found the count full";

  Add(LIFE, -1);
  // Taking a life from a full count starts a new period now. With the old start, 1.1 periods back,
  // the life would return at once instead of after a whole period.
  EXPECT_EQ(start(), TimeMgr::Now());
  PassTime(Periods(.95));
  EXPECT_EQ(Lives(), 4);
  PassTime(Periods(.1));
  EXPECT_EQ(Lives(), 5);
}

TEST_F(Belongings, OnlyAPaidPurchaseRunsItsActionAndOnlyOnce) {
  Launch();
  Catalogue().Purchase("test_pouch", CountFinish());
  AnswerStore("CancelButton");
  EXPECT_EQ(finished, 0);

  Catalogue().Purchase("test_pouch", CountFinish());
  // The store is still waiting for its answer to the first purchase, so this one is dropped. Its
  // action fails the test if it ever runs.
  Catalogue().Purchase("test_pouch", {&owner, [] { ADD_FAILURE() << "a second purchase at once"; }});
  AnswerStore("BuyButton");
  // A further completion, with no purchase pending, must not run the action again.
  Catalogue().PurchaseCompleted("", {});
  EXPECT_EQ(finished, 1);

  Catalogue().Purchase("unknown", CountFinish());
  // An unknown product must not leave the catalogue waiting, since a pending purchase blocks the
  // next one.
  EXPECT_FALSE(Catalogue().IsPurchasing());
}

TEST_F(Belongings, APaidPurchaseRunsItsActionBeforeItIsAnnouncedAndAFailedOneIsNotAnnounced) {
  Launch();
  Listen({MESSAGE_UPDATE_PAG});
  // The action writes into the same list as the listener, so a single comparison shows which of
  // the two came first.
  Catalogue().Purchase("test_pouch", {&owner, [this] { heard.emplace_back("action"); }});
  EXPECT_EQ(TemporaryData::PurchaseProductId, "test_pouch");
  AnswerStore("CancelButton");
  EXPECT_THAT(heard, testing::IsEmpty());
  EXPECT_FALSE(Catalogue().IsPurchasing());

  Catalogue().Purchase("test_pouch", {&owner, [this] { heard.emplace_back("action"); }});
  AnswerStore("BuyButton");
  EXPECT_THAT(heard, ElementsAre("action", MESSAGE_UPDATE_PAG));
  EXPECT_EQ(Catalogue().GetProductAdjustID("unknown"), "");
}

TEST_F(Belongings, TheStoreChangesAProductsPriceButNotItsName) {
  Launch();
  // Held by reference across the update, so the new price has to appear in the existing entry.
  const ProductDetail& product = *Catalogue().GetProductDetail("test_pouch");
  EXPECT_EQ(product.priceDisplay, "$ 4.99");
  Catalogue().UpdatePrices({{"test_pouch", {"other", 5.49f, "Other", "5,49 €", "EUR"}}, {"unknown", {}}});
  EXPECT_EQ(product.priceDisplay, "5,49 €");
  EXPECT_EQ(product.productName, "Test pouch");
  // A price for a product outside the catalogue does not add it.
  EXPECT_EQ(Catalogue().GetProductDetail("unknown"), nullptr);
}

TEST_F(Belongings, TheWinStreakGrowsWithNewLevelsAndIsLostByAnUnfinishedOne) {
  using enum ThirdOrderActivityStageEnum;
  const auto streak = [] { return ServiceMgr::Get<ThirdOrderActivityServices>(); };
  // A level counts as failed until it is won: Fail puts the streak at stake and Victory takes it
  // back, grown by one stage if the level is new.
  const auto win = [&](bool isNewLevel) {
    streak()->Fail();
    streak()->Victory(isNewLevel);
    return streak()->GetStage();
  };
  Launch();
  EXPECT_FALSE(streak()->OpenStart());
  // Before the activity opens, even a new level won leaves no stage.
  EXPECT_EQ(win(true), NoStage);
  ReachLevel(Common::Row("ThirdOrderActivityStart").Consume + 1);
  EXPECT_TRUE(streak()->OpenStart());
  streak()->SetOpenActivity();

  // A braced list is evaluated from left to right, so the wins happen in the order written. The
  // replayed level keeps the first stage, and the last win stays at the third, which is the
  // highest.
  EXPECT_THAT((std::vector{win(true), win(false), win(true), win(true), win(true)}),
              ElementsAre(OneStage, OneStage, TwoStage, ThreeStage, ThreeStage));
  EXPECT_THAT(streak()->GetReward(), ElementsAre(LINE, BOMB, CUBE));

  // Fail without a Victory stands for a level left unfinished. The stage can still be read as the
  // one at stake, but after the relaunch the next win begins again at the first.
  streak()->Fail();
  EXPECT_EQ(streak()->StageAtStake(), ThreeStage);
  LaunchAgain({});
  EXPECT_EQ(win(true), OneStage);
}

}  // namespace
