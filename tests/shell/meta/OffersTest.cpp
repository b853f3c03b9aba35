/*
 * Plays the offers through the real forms: taps reach the shop, the chests, the free gifts and the
 * packs, and the checks read the shown texts, the inventory and the services. A purchase goes from
 * a buy button through the store's answer to the reward form, which the helpers of the fixture
 * wrap in that order. Services keep their state in saved data, so a test either drives them by
 * calls or writes a record and runs Init to load it. Shown counts follow only after a message or a
 * return to the map, and animations are measured frame by frame.
 */
#include "shell/meta/PopUpServices.h"
#include "shell/meta/activities/DailyBonusServices.h"
#include "shell/meta/activities/TurntableActivityServices.h"
#include "shell/meta/offers/BeginnerPack.h"
#include "shell/meta/offers/ChestServices.h"
#include "shell/meta/offers/FreeAdvertising.h"
#include "shell/meta/offers/MysteryBox.h"
#include "shell/meta/offers/RemoveAds.h"
#include "shell/meta/offers/WinCoinADSServices.h"
#include "shell/meta/rewards/ItemData.h"
#include "shell/meta/shop/ShopItems.h"
#include "tests/shell/level/GameFixture.h"

using namespace ProConst;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

template <class T>
T& The() {
  return *ServiceMgr::Get<T>();
}

class Offering : public GameFixture {
 protected:
  Offering() { keepsAdverts = true; }

  // The MoreOffers button sits beside the cells, so its parent is the list that holds them. Rows
  // keeps the order of the cells in the tree, which lets the tests compare the sequence and not
  // just the set.
  static std::vector<ShopItem*> Cells(std::string_view shop) {
    return Find(fmt::format("{}/MoreOffers", shop))->Parent()->GetComponentsInChildren<ShopItem>();
  }
  static std::vector<int> Rows(std::string_view shop = "MainUIForm") {
    std::vector<int> rows;
    for (const ShopItem* cell : Cells(shop)) rows.push_back(cell->RowId());
    return rows;
  }

  // Time runs before the tap so that the store's buttons are there to be found, and again
  // afterwards so that its answer reaches the game. The button is looked up by its bare name,
  // since it lies outside the forms' paths.
  void Answer(std::string_view storeButton) {
    world.Run(1);
    world.Tap(Node::FindByName(storeButton));
    world.Run(1);
  }
  // A failed ASSERT_TRUE leaves only this helper; the calling test goes on, and its later checks
  // may then fail as a consequence.
  void TakeReward() {
    ASSERT_TRUE(WaitForForm("RewardUIForm"));
    world.Run(3);
    Tap("RewardUIForm/BG");
    world.Run(8);
  }
  void BuyTopOffer(std::string_view shop) {
    Tap(fmt::format("{}/ShopBigItem1/Buy", shop));
    Answer("BuyButton");
    TakeReward();
  }
  void Open(std::string_view entrance) {
    Tap(fmt::format("MainUIForm/{}", entrance));
    world.Run(1);
  }
  // The clock moves between Quit and BootBare, so no timer of the game runs during the span.
  // Whatever fell due has to be worked out from saved data at the next start, unlike with
  // PassTime.
  void ComeBackAfter(TimeSpan span) {
    Quit();
    world.GetClock().Pass(span);
    BootBare();
  }
};

TEST_F(Offering, TheShopRetiresOneTimeOffersAndTheSecondPurchaseRemovesAdverts) {
  OpenMapAt(4);
  Open("Navigation/Tabs/Shop");
  Snapshot("shop");
  EXPECT_THAT(Rows(), ElementsAre(1, 3, 11, 12));
  const int coins = Coins();

  Tap("MainUIForm/ShopBigItem1/Buy");
  Answer("CancelButton");
  // A cancelled purchase must leave the coins alone, and row 1 must stay on sale for the real
  // purchase below.
  EXPECT_EQ(Coins(), coins);

  EXPECT_EQ(TextOf("MainUIForm/ShopBigItem1/Tray/Rows/Staples/1/Amount"), "2500") << "what the row names";
  BuyTopOffer("MainUIForm");
  EXPECT_EQ(Coins(), coins + 2500);
  // Row 1 can be bought once and row 2 takes its place. After the next purchase row 2 is gone as
  // well and 3 and 4 move up, while 11 and 12 stay at the end.
  EXPECT_THAT(Rows(), ElementsAre(2, 3, 11, 12));
  EXPECT_TRUE(IsVisible("MainUIForm/RemoveAdsItem"));
  EXPECT_EQ(Stock(GameDataEnum::REMOVEADS), 0);
  Snapshot("shop_promotion");

  BuyTopOffer("MainUIForm");
  EXPECT_THAT(Rows(), ElementsAre(3, 4, 11, 12));
  EXPECT_FALSE(IsVisible("MainUIForm/RemoveAdsItem"));
  EXPECT_EQ(Stock(GameDataEnum::REMOVEADS), 1);
  // The level is raised so that a low one cannot be the reason why the offer is off. What keeps it
  // off here is the removal already owned.
  ReachLevel(30);
  EXPECT_FALSE(The<RemoveAdsServices>().IsTurnOn());
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(Offering, TheLongListLastsUntilThePageIsLeft) {
  OpenMapAt(4);
  Open("Navigation/Tabs/Shop");
  Find("MainUIForm/ShopPage/BG/View/Content")->SetAnchoredPosition({0, 400});
  world.Run(1);
  Open("MoreOffers");
  // Row 2 is missing even from the long list, because row 1 has not been bought yet.
  EXPECT_THAT(Rows(), ElementsAre(1, 3, 4, 5, 6, 11, 12, 13, 14, 15));
  Find("MainUIForm/ShopPage/BG/View/Content")->SetAnchoredPosition({0, 1150});
  Snapshot("shop_long");
  Open("Navigation/Tabs/Map");
  EXPECT_THAT(Rows(), ElementsAre(1, 3, 11, 12));
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(Offering, TheShopOverALevelSellsAndCloses) {
  OpenMapAt(4);
  StartLevel(4);
  UIMgrExtension::ShowShopUI("test", true);
  Snapshot("shop_in_level");
  BuyTopOffer("ShopUIForm");
  // The form over the level has a coin counter of its own, which has to agree with the inventory
  // once the reward is taken.
  EXPECT_EQ(TextOf("ShopUIForm/Coin/Amount"), std::to_string(Coins()));
  EXPECT_THAT(Rows("ShopUIForm"), ElementsAre(2, 3, 11, 12));
  Tap("ShopUIForm/Close");
  EXPECT_NE(TopForm(), "ShopUIForm");
}

TEST_F(Offering, WinsFillTheStarChestAndAFullOneOpens) {
  OpenMapAt(9);
  StarChestServices& chest = The<StarChestServices>();
  Open("StarChest");
  EXPECT_EQ(TopForm(), "MainUIForm");

  // The arguments are the stars before and now, and only a rise counts. Seven rounds add one star
  // each, the drop from 3 to 1 adds none, and the win below brings the eighth. The 0/8 after
  // opening confirms that there were exactly eight, as a surplus would still show.
  for (int win = 1; win < chest.MaxLevel(); ++win) chest.AddLevelChestNum(0, 1);
  chest.AddLevelChestNum(3, 1);
  StartLevel(9);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  LeaveWinForm();
  // Seven stars are already saved, yet the map shows none of them, since no update message has
  // reached it. The text catches up after the forms over the map are closed.
  EXPECT_EQ(TextOf("MainUIForm/StarChest/Progress/Amount"), "0/8") << "the star is still on its way";
  CloseEverythingOverTheMap();
  world.Run(3);
  EXPECT_EQ(TextOf("MainUIForm/StarChest/Progress/Amount"), "8/8");
  EXPECT_EQ(The<LevelChestServices>().GetLevelChestNum(), 0);

  const int coins = Coins();
  Open("StarChest");
  EXPECT_EQ(TopForm(), "RewardChestUIForm");
  // The coins are in the inventory as soon as the form is up, before the reveal has run to its
  // close text.
  EXPECT_GT(Coins(), coins);
  ASSERT_TRUE(world.RunUntil([] { return IsVisible("RewardChestUIForm/CloseText"); }));
  std::vector<std::string> cells;
  // Inactive cells are skipped, so that only what the player sees is compared with the coins
  // really given.
  for (const ItemData* cell : Find("RewardChestUIForm/Item")->GetComponentsInChildren<ItemData>(Inactive::Skip))
    cells.push_back(cell->text->text);
  EXPECT_THAT(cells, testing::Contains(fmt::format("X{}", Coins() - coins))) << "what the chest names";
  EXPECT_EQ(TextOf("MainUIForm/StarChest/Progress/Amount"), "0/8");
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(Offering, TheStarChestCountsItsFullChestsAndBouncesWhileItHasNone) {
  OpenMapAt(9);
  StarChestServices& chest = The<StarChestServices>();
  chest.AddLevelChestNum(0, 19);
  MessageCenter::SendMessage(MESSAGE_UPDATE_STAR_CHEST);
  const auto shown = [] {
    return fmt::format("{} {}", TextOf("MainUIForm/StarChest/Progress/Amount"),
                       IsVisible("MainUIForm/StarChest/Dot") ? TextOf("MainUIForm/StarChest/Dot/Amount") : "-");
  };
  // Nineteen stars make two full chests and 3 over: the bar's text stops at 8/8 and the dot shows
  // 2. Opening one takes 8 and leaves 11, which is still one full chest, so the text stays and the
  // dot falls to 1.
  EXPECT_EQ(shown(), "8/8 2");
  Open("StarChest");
  EXPECT_EQ(chest.GetLevelChestNum(), 11);
  EXPECT_EQ(shown(), "8/8 1");
  CloseEverythingOverTheMap();

  DataMgr::SaveObjectData(STAR_CHEST_SERVIVES_DATA, StarChestData{.num = 3});
  // Saving alone does not reach the running service: Init makes it read the record, and the
  // message then makes the map draw it.
  chest.Init();
  MessageCenter::SendMessage(MESSAGE_UPDATE_STAR_CHEST);
  EXPECT_EQ(shown(), "3/8 -");
  const Node* picture = Find("MainUIForm/StarChest/Picture");
  std::vector<float> scales;
  Tap("MainUIForm/StarChest");
  // The scale is noted before the step, so the first sample is the state right after the tap, and
  // the distance between two samples is a number of frames. Forty frames leave room for the whole
  // bounce of some 0.3 s and a rest at the end.
  for (int frame = 0; frame < 40; ++frame, world.Step()) scales.push_back(picture->LocalScale().x);
  const auto peak = std::ranges::max_element(scales), trough = std::ranges::min_element(scales);
  EXPECT_NEAR(*peak, 1.2f, 1e-3f);
  EXPECT_NEAR(*trough, .9f, 1e-3f);
  EXPECT_EQ(trough - peak, 12) << "0.2 s at 60 frames a second";
  // The search starts at the trough, because the scales before it also pass 1 on the way up to the
  // peak and down again.
  const auto settled = std::ranges::find_if(trough, scales.end(), [](float scale) { return scale >= 1.f - 1e-4f; });
  EXPECT_EQ(settled - trough, 6);
  EXPECT_FLOAT_EQ(scales.back(), 1.f);
  EXPECT_EQ(chest.GetLevelChestNum(), 3);
  EXPECT_EQ(TopForm(), "MainUIForm");
}

TEST_F(Offering, TheStarsFlyInThenTheBarRunsUpInHalfASecondAndOnlyThenTheCountChanges) {
  OpenMapAt(9);
  StarChestServices& chest = The<StarChestServices>();
  chest.AddLevelChestNum(0, 1);
  MessageCenter::SendMessage(MESSAGE_UPDATE_STAR_CHEST);
  const Image* bar = Find("MainUIForm/StarChest/Progress/Fill")->Require<Image>();
  std::vector<float> fills;
  std::vector<std::string> texts;
  for (int frame = 0; frame < 240; ++frame, world.Step()) {
    fills.push_back(bar->fillAmount);
    texts.push_back(TextOf("MainUIForm/StarChest/Progress/Amount"));
  }
  // The first frame with a filled bar marks the end of the flight, and the first at one eighth the
  // end of the run. The small tolerance keeps float rounding from moving that second mark.
  const auto start = std::ranges::find_if(fills, [](float fill) { return fill > 0; });
  const auto full = std::ranges::find_if(fills, [](float fill) { return fill >= 1.f / 8 - 1e-5f; });
  ASSERT_NE(full, fills.end());
  EXPECT_GT(start - fills.begin(), 10) << "the stars fly first";
  EXPECT_NEAR(full - start, 30, 1) << "half a second at 60 frames a second";
  // Fourteen frames on is the fifteenth of thirty, so an even pace has half of 1/8 there, which is
  // 1/16.
  EXPECT_NEAR(*(start + 14), 1.f / 16, .01f) << "at an even pace";
  const size_t end = size_t(full - fills.begin());
  EXPECT_EQ(texts.at(end - 1), "0/8");
  EXPECT_EQ(texts.back(), "1/8");
}

TEST_F(Offering, TheStarChestAnswersAgainAfterEveryKindOfGain) {
  OpenMapAt(9);
  // Each gain is the difference of the two numbers: 2 to 6 shows 4/8, and 1 to 1 shows 0/8. The
  // record is reset every round, so no gain rests on the one before.
  const struct {
    int before, now;
    const char* shown;
  } gains[] = {{0, 3, "3/8"}, {2, 6, "4/8"}, {3, 4, "1/8"}, {4, 5, "1/8"}, {1, 1, "0/8"}, {0, 7, "7/8"}};
  for (const auto& [before, now, shown] : gains) {
    DataMgr::SaveObjectData(STAR_CHEST_SERVIVES_DATA, StarChestData());
    The<StarChestServices>().Init();
    The<StarChestServices>().AddLevelChestNum(before, now);
    MessageCenter::SendMessage(MESSAGE_UPDATE_STAR_CHEST);
    if (before == 0 && now == 3) Snapshot("stars_flying");
    world.Run(4);
    EXPECT_EQ(TextOf("MainUIForm/StarChest/Progress/Amount"), shown) << before << " to " << now;
  }
}

TEST_F(Offering, FiveFreeGiftsADayAndTheBonusIsSafeBeforeItIsShown) {
  OpenMapAt(18);
  The<FreeAdvertisingServices>().Open();
  The<FreeAdvertisingServices>().TurnOn();
  world.Run(1);
  Open("FreeAdvertising");
  Tap("FreeAdvertisingUIForm/Bonus");
  Snapshot("free_gifts_preview");
  EXPECT_EQ(TopForm(), "PreviewUIForm");
  CloseEverythingOverTheMap();

  const int coins = Coins(), hammers = Stock(GameDataEnum::HAMMER);
  Open("FreeAdvertising");
  // The total is read before the first gift is taken, so that it can be held against the coins
  // that all five have paid by the end.
  const std::string promised = TextOf("FreeAdvertisingUIForm/Total");
  CloseEverythingOverTheMap();
  for (int gift = 1; gift <= 5; ++gift) {
    world.Run(5);
    Open("FreeAdvertising");
    if (gift == 3) Snapshot("free_gifts");
    Tap("FreeAdvertisingUIForm/Watch");
    ASSERT_TRUE(WaitForForm("RewardAnimationUIForm"));
  }
  EXPECT_EQ(Stock(GameDataEnum::HAMMER), hammers + 1);
  // Reward is called directly on the form, and the coins are checked before any frame has run.
  // They must therefore be in the inventory before the reward form appears.
  Shown<FreeAdvertisingUIForm>()->Reward();
  EXPECT_EQ(Coins(), coins + 300);
  EXPECT_EQ(promised, "300");
  EXPECT_TRUE(WaitForForm("RewardUIForm"));
  EXPECT_FALSE(IsVisible("MainUIForm/FreeAdvertising"));

  PassTime(TimeSpan::FromDays(1));
  EXPECT_EQ(The<FreeAdvertisingServices>().GetRewardNum(), 0);
  EXPECT_TRUE(IsVisible("MainUIForm/FreeAdvertising"));
}

TEST_F(Offering, TheMapOpensEachOfferByItselfAndGoesOnWhenItCloses) {
  OpenMapAt(4);
  ReachLevel(22);
  // What would take the budget first.
  The<TurntableActivityServices>().PopUp();
  DataMgr::SaveObjectData(DAILY_BOUNS, DailyBonusData{.SignInTime = TimeMgr::Now(), .Wheel = 1});
  PopUpServices& queue = The<PopUpServices>();
  int finished = 0;
  // This entry agrees every time and has the last priority, so it runs only after the offer before
  // it has closed. One more finish per visit proves that the queue went on.
  queue.AddPopUp(
      {LONG_MAP}, PopUpData::kLast, [] { return true; }, [&finished] { ++finished; });
  std::vector<std::string> seen;
  for (int visit = 0; visit < 3; ++visit) {
    // The series is built anew on every visit and has room for one offer. An offer that has just
    // been shown gives way to the next, which is why three visits see three forms.
    queue.InitPopUp(LONG_MAP);
    queue.NextPopUp();
    world.Run(1);
    seen.push_back(TopForm());
    PressBack();
    EXPECT_EQ(finished, visit + 1) << seen.back();
  }
  EXPECT_THAT(seen, ElementsAre("FreeAdvertisingUIForm", "BeginnerPackUIForm", "RemoveAdsUIForm"));
}

TEST_F(Offering, TheBeginnerPackRunsThroughItsStagesAlsoWhileTheGameIsClosed) {
  BootBare();
  ReachLevel(15);
  const auto stage = [] { return The<BeginnerPackServices>().GetBeginnerPackEnum(); };
  ASSERT_TRUE(The<BeginnerPackServices>().IsOpen());
  The<BeginnerPackServices>().OpenActivity();
  EXPECT_FALSE(The<BeginnerPackServices>().IsOpen());
  // The hours add up from the opening: 47 is still within the sale, 49 is in the cooling, and 168
  // is past its end. IsOpen turns true again at 47 hours because the restart began a new run.
  ComeBackAfter(TimeSpan::FromHours(47));
  EXPECT_TRUE(The<BeginnerPackServices>().IsOpen());
  PassTime(TimeSpan::FromHours(2));
  EXPECT_EQ(stage(), BeginnerPackEnum::Cooling);
  PassTime(TimeSpan::FromHours(119));
  EXPECT_EQ(stage(), BeginnerPackEnum::None);

  The<BeginnerPackServices>().OpenActivity();
  // Eight days are longer than the sale and the cooling together, so both must be passed at a
  // single start.
  ComeBackAfter(TimeSpan::FromDays(8));
  EXPECT_EQ(stage(), BeginnerPackEnum::None);
}

TEST_F(Offering, ABoughtBeginnerPackNeverComesBack) {
  OpenMapAt(15);
  The<BeginnerPackServices>().OpenActivity();
  world.Run(1);
  const int coins = Coins();
  Open("BeginnerPack");
  Snapshot("beginner_pack");
  Tap("BeginnerPackUIForm/Buy");
  Answer("BuyButton");
  TakeReward();
  EXPECT_EQ(Coins(), coins + 3000);
  EXPECT_FALSE(IsVisible("MainUIForm/BeginnerPack"));
  // After thirty days an unsold pack would be through its cooling and could open again, so only
  // the purchase can be what keeps it shut.
  ComeBackAfter(TimeSpan::FromDays(30));
  EXPECT_FALSE(The<BeginnerPackServices>().IsOpen());
}

TEST_F(Offering, OfThePackAndTheFreeGiftsOnlyTheBuyButtonClicks) {
  OpenMapAt(18);
  The<BeginnerPackServices>().OpenActivity();
  The<FreeAdvertisingServices>().Open();
  The<FreeAdvertisingServices>().TurnOn();
  world.Run(1);
  const Node& players = *SoundMgr::GetInstance()->GetNode();
  const struct {
    const char *entrance, *button;
    size_t clicks;
  } taps[] = {{"FreeAdvertising", "FreeAdvertisingUIForm/Bonus", 0},
              {"FreeAdvertising", "FreeAdvertisingUIForm/Close", 0},
              {"BeginnerPack", "BeginnerPackUIForm/Close", 0},
              {"BeginnerPack", "BeginnerPackUIForm/Buy", 1}};
  for (const auto& [entrance, button, clicks] : taps) {
    CloseEverythingOverTheMap();
    // The playing sounds are children of this node. It has to be empty before the form is opened
    // and again before the tap, or a sound left from an earlier step would be counted for the
    // button.
    ASSERT_TRUE(world.RunUntil([&players] { return players.ChildCount() == 0; }));
    Open(entrance);
    ASSERT_TRUE(world.RunUntil([&players] { return players.ChildCount() == 0; }));
    Tap(button);
    EXPECT_EQ(players.ChildCount(), clicks) << button;
  }
}

// The offers' own buttons click; the map's buttons that open them do not.
TEST_F(Offering, TheMapsOfferButtonsOpenTheirFormsWithoutAClick) {
  OpenMapAt(22);
  The<FreeAdvertisingServices>().Open();
  The<FreeAdvertisingServices>().TurnOn();
  // Showing the offer once puts its button on the map, and the loop closes the form again before
  // it taps.
  The<RemoveAdsServices>().PopUp();
  const Node& players = *SoundMgr::GetInstance()->GetNode();
  for (const char* entrance : {"FreeAdvertising", "RemoveAds"}) {
    CloseEverythingOverTheMap();
    ASSERT_TRUE(world.RunUntil([&players] { return players.ChildCount() == 0; }));
    Tap(fmt::format("MainUIForm/{}", entrance));
    EXPECT_EQ(players.ChildCount(), 0u) << entrance;
    EXPECT_EQ(TopForm(), fmt::format("{}UIForm", entrance));
  }
}

TEST_F(Offering, RemovingAdvertsIsOfferedAfterEveryFifthUntilItIsBought) {
  OpenMapAt(22);
  RemoveAdsServices& offer = The<RemoveAdsServices>();
  offer.PopUp();
  Snapshot("remove_ads");
  Tap("RemoveAdsUIForm/Close");
  for (int advert = 1; advert <= 5; ++advert) {
    // The check comes before the count, so it covers zero to four adverts; only after the fifth
    // does the offer ask again.
    EXPECT_FALSE(offer.IsPop());
    offer.AddNum();
  }
  EXPECT_TRUE(offer.IsPop());
  Snapshot("entrances");

  Open("RemoveAds");
  Tap("RemoveAdsUIForm/Buy");
  Answer("BuyButton");
  TakeReward();
  EXPECT_EQ(Stock(GameDataEnum::REMOVEADS), 1);
  EXPECT_EQ(TopForm(), "MainUIForm");
  EXPECT_FALSE(offer.IsPop() || IsVisible("MainUIForm/RemoveAds"));
}

TEST_F(Offering, TheWinFormSellsTheRemovalWhileTheOfferStands) {
  OpenMapAt(22);
  The<RemoveAdsServices>().PopUp();
  CloseEverythingOverTheMap();
  StartLevel(22);
  ASSERT_TRUE(PlayUntil("LevelWinUIForm"));
  world.Run(8);
  Snapshot("win_banner");
  Tap("LevelWinUIForm/RemoveAds/Buy");
  Answer("BuyButton");
  TakeReward();
  EXPECT_EQ(Stock(GameDataEnum::REMOVEADS), 1);
  EXPECT_FALSE(IsVisible("LevelWinUIForm/RemoveAds"));
}

TEST_F(Offering, TheSwitchedOffRewardsStayHiddenButWork) {
  OpenMapAt(4);
  MessageCenter::SendMessage(MESSAGE_MYSTERY_BOX);
  EXPECT_FALSE(IsVisible("MainUIForm/MysteryBox") || IsVisible("MainUIForm/LevelChest"));

  // The level chest's weights are 30, 25, 20, 15 and 10: a roll of 40 is the second slot's, 56 the third's. A slot
  // drawn at both of the last two openings is drawn again, as often as it comes out; after one opening it stands.
  DataMgr::SaveObjectData(LEVEL_CHEST_SERVIVES_DATA, LevelChestData{0, 2, 2});
  The<LevelChestServices>().Init();
  // The weights add up to 30, 55 and 75, so 40 falls in the second slot and 56 in the third. Both
  // rolls of 40 are refused, as slot 2 came at the last two openings, and the empty script shows
  // that three rolls were made.
  Random::Game().Script({40, 40, 56});
  EXPECT_EQ(The<LevelChestServices>().Random(), 3);
  EXPECT_EQ(Random::Game().ScriptLeft(), 0);
  DataMgr::SaveObjectData(LEVEL_CHEST_SERVIVES_DATA, LevelChestData{0, 2, 3});
  The<LevelChestServices>().Init();
  Random::Game().Script({40, 56});
  EXPECT_EQ(The<LevelChestServices>().Random(), 2);
  // The unused 56 proves that the first roll stood and no second was made. The script is then
  // emptied, so that the number is not dealt to the mystery box below.
  EXPECT_EQ(Random::Game().ScriptLeft(), 1);
  Random::Game().Script({});

  Find("MainUIForm/MysteryBox")->Require<MysteryBoxEntrance>()->MoveBtn();
  // After ten of its twenty seconds the box is at the middle of the map, where the tap can reach
  // it.
  world.Run(10);
  Open("MysteryBox");
  Snapshot("mystery_box");
  Tap("MysteryBoxUIForm/Open");
  EXPECT_TRUE(WaitForForm("RewardUIForm"));
  EXPECT_EQ(DataMgr::GetObjectData<MysteryBoxServicesData>(MYSTERY_BOX_SERVICES_DATA).num, 1);
}

// The map is 720 wide and the box 130: it starts 490 to the right of the middle and stops 490 to the left, 20 seconds
// later. It sets out again after the Common sheet's 120 seconds, until the main screen shows.
TEST_F(Offering, TheMysteryBoxCrossesInTwentySecondsAndComesBackAfterItsPause) {
  OpenMapAt(4);
  Node* box = Find("MainUIForm/MysteryBox");
  box->Require<MysteryBoxEntrance>()->MoveBtn();
  std::vector<int> xs{int(std::lround(box->LocalPosition().x))};
  // The samples fall at 10, 20 and 139 seconds. The pause of 120 counts from the arrival at 20, so
  // the box is due at 140 and must still be resting at the last one.
  for (const float seconds : {10.f, 10.f, 119.f}) {
    world.Run(seconds);
    xs.push_back(int(std::lround(box->LocalPosition().x)));
  }
  EXPECT_THAT(xs, ElementsAre(490, 0, -490, -490));
  // The clock's timers count whole seconds.
  world.Run(2);
  // The box covers 980 in 20 seconds, which is 49 a second. At 141 seconds it has been under way
  // for about one, near 441, and the bounds allow for a timer that fires up to a second off.
  EXPECT_THAT(box->LocalPosition().x, testing::AllOf(testing::Gt(400), testing::Lt(490)));
  EXPECT_TRUE(box->IsActiveInScene());

  MessageCenter::SendMessage(MAIN_UI_FORM_DISPKAY);
  EXPECT_FALSE(box->IsActiveInScene());
  // Two hundred seconds are longer than the pause, so a departure still waiting in a timer would
  // have shown the box again.
  world.Run(200);
  EXPECT_FALSE(box->IsActiveInScene());
}

TEST_F(Offering, TheWinBonusComesBackAtMidnight) {
  BootBare();
  ReachLevel(10);
  WinCoinADSServices& bonus = The<WinCoinADSServices>();
  EXPECT_GT(Offers::CoinsIn(bonus.RewardsID()), 0);
  for (int day = 0; day < 2; ++day) {
    // Four bonuses use up a day. The second round must find all four again, which shows that the
    // midnight passed in between cleared the count and did not merely lower it.
    for (int given = 0; given < 4; ++given) {
      EXPECT_TRUE(bonus.IsShow());
      bonus.AddNum();
    }
    EXPECT_FALSE(bonus.IsShow());
    PassTime(TimeSpan::FromDays(1));
  }
}

}  // namespace
