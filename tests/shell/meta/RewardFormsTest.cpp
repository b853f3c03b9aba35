/*
 * Plays the reward forms as a player would: opens one on a gift id, waits out its animation, taps,
 * and follows the flight until the finish handler runs. SetUp puts the counters screen underneath,
 * so finding Counters on top again means that the forms above it have closed. The finish count and
 * the heard messages live in the fixture and carry over between openings inside one test, so loops
 * have to reset what they compare.
 */
#include "shell/meta/rewards/PreviewUIForm.h"
#include "shell/meta/rewards/RewardAnimationUIForm.h"
#include "shell/meta/rewards/RewardChestUIForm.h"
#include "shell/meta/rewards/RewardUIForm.h"
#include "tests/shell/meta/RewardFixture.h"

using enum GameDataEnum;
using namespace ProConst;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RewardForms : public RewardFixture {
 protected:
  using RewardFixture::RewardFixture;

  void SetUp() override {
    Launch();
    ShowCounters();
    Listen({MESSAGE_UPDATE_DATA_GOLD, MESSAGE_UPDATE_DATA_LIFE, MESSAGE_UPDATE_DATA_HAMMER});
  }

  static std::vector<GiftItemType> LinesOf(int gift) {
    return ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(gift)->LineList();
  }
  static std::vector<std::string> Amounts(std::string_view path) {
    std::vector<std::string> amounts;
    for (const ItemData* cell : Find(path)->GetComponentsInChildren<ItemData>(Inactive::Skip))
      amounts.push_back(cell->text->text);
    return amounts;
  }
  void TapBackground() { world.Tap(Vec2(10, 300)); }
  // The three further seconds catch a second call of the handler, and the exchange sets the count
  // back to zero for the next opening in a loop.
  void ExpectFinishOnce() {
    EXPECT_TRUE(world.RunUntil([this] { return finished > 0; }));
    world.Run(3);
    EXPECT_EQ(std::exchange(finished, 0), 1);
    EXPECT_EQ(TopForm(), "Counters");
  }
};

TEST_F(RewardForms, ATapFliesPropsThenCoinsThenLivesToTheirCounters) {
  ShowForm<RewardUIForm>()->Init(kMixed, CountFinish());
  world.Run(.3f);
  Snapshot("RewardUIForm");
  EXPECT_THAT(Amounts("RewardUIForm"), ElementsAre("X2", "X100", "X1"));
  EXPECT_EQ(RewardFlight::FindGameObjectsWithTag("coin"), Find("Counters/Coins"));

  TapBackground();
  EXPECT_THAT(heard, IsEmpty());
  world.RunUntil([this] { return heard.size() > 1; });
  EXPECT_EQ(TextOf("RewardAnimationUIForm/PromptText"), "+100");
  ExpectFinishOnce();

  // One kind may send its message several times in a row. Folding neighbours keeps the order under
  // test: a key that came back after another would still show up twice.
  heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
  EXPECT_THAT(heard, ElementsAre(MESSAGE_UPDATE_DATA_HAMMER, MESSAGE_UPDATE_DATA_GOLD, MESSAGE_UPDATE_DATA_LIFE));
  EXPECT_EQ(Find("RewardAnimationUIForm/BG")->ChildCount(), 0);
  EXPECT_EQ(Find("Counters/Play")->LocalScale(), Vec3(1));
  EXPECT_EQ(Count(CION), 0) << "showing a gift grants nothing";
}

TEST_F(RewardForms, WithoutCountersTheKindsAreAnnouncedAtOnce) {
  UIMgr::GetInstance()->CloseUIForms("Counters");
  // No frame is stepped between this call and the checks, so the messages and the finish must come
  // from inside InitPorp itself, coins and lives included.
  ShowForm<RewardAnimationUIForm>()->InitPorp(LinesOf(kMixed), CountFinish());
  EXPECT_THAT(heard, ElementsAre(MESSAGE_UPDATE_DATA_HAMMER, MESSAGE_UPDATE_DATA_GOLD, MESSAGE_UPDATE_DATA_LIFE));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(TopForm(), "");
}

TEST_F(RewardForms, AnAdvertGrantsTheGiftOnceMore) {
  ShowForm<RewardUIForm>()->Init(kFiveLines, CountFinish(), AD_PAGE_LOGINDOUBLE);
  EXPECT_FALSE(IsVisible("RewardUIForm/NoThanks"));
  world.Run(2);
  EXPECT_TRUE(IsVisible("RewardUIForm/NoThanks"));
  Snapshot("RewardUIForm_advert");
  Tap("RewardUIForm/ADBtn");
  world.Run(7);
  // Twice 1500, 30 minutes, 2, 1 hour and 3. The coins owned are only 1500, because showing the
  // form grants nothing and the advert adds the gift once.
  EXPECT_THAT(Amounts("RewardUIForm"), ElementsAre("X3000", "1h", "X4", "2h", "X6"));
  EXPECT_EQ(Count(CION), 1500);
  EXPECT_FALSE(IsVisible("RewardUIForm/ADBtn"));
  TapBackground();
  ExpectFinishOnce();
}

TEST_F(RewardForms, APresentTakesNoTapUntilItHasOpenedAndForgetsTheLastOpening) {
  // The longer gift goes first: were its five cells left over, the X250 of the second opening
  // would not stand alone.
  const struct {
    int gift;
    const char* skin;
    std::vector<std::string> amounts;
  } presents[] = {{kFiveLines, "violet", {"X1500", "30m", "X2", "1h", "X3"}}, {kCoins, "normal", {"X250"}}};
  for (const auto& [gift, skin, amounts] : presents) {
    ShowForm<RewardUIForm>()->Lihe(gift, skin, CountFinish());
    world.Run(.5f);
    // Half a second in, the box is still closed. Had this tap counted, the amounts could not
    // appear a second later.
    TapBackground();
    Snapshot("RewardUIForm_wrapped");
    EXPECT_THAT(Amounts("RewardUIForm"), IsEmpty());
    world.Run(1);
    Snapshot(std::string("RewardUIForm_") + skin);
    EXPECT_EQ(Amounts("RewardUIForm"), amounts);
    TapBackground();
    ExpectFinishOnce();
  }
}

TEST_F(RewardForms, AChestDoublesItsCellsButNotTheGiftTable) {
  ShowForm<RewardChestUIForm>()->Starbox(kMixed, AD_PAGE_STARREWARDS, CountFinish());
  world.Run(.4f);
  Snapshot("RewardChestUIForm_shut");
  ASSERT_TRUE(world.RunUntil([] { return IsVisible("RewardChestUIForm/CloseText"); }));
  Snapshot("RewardChestUIForm");
  Tap("RewardChestUIForm/ADBtn");
  world.Run(7);
  EXPECT_THAT(Amounts("RewardChestUIForm/Item"), ElementsAre("X4", "X200", "X2"));
  EXPECT_EQ(Count(CION), 100);
  // Doubling has to work on a copy of the lines: if it reached the shared table, this would read
  // 200 and the next opening would start from there.
  EXPECT_EQ(LinesOf(kMixed).at(1).num, 100);

  TapBackground();
  EXPECT_EQ(Find("RewardChestUIForm/Item")->ChildCount(), 0);
  ASSERT_TRUE(world.RunUntil([] { return Find("RewardAnimationUIForm")->FindDescendant("PromptText"); }));
  Snapshot("RewardAnimationUIForm");
  EXPECT_EQ(TextOf("RewardAnimationUIForm/PromptText"), "+200");
  ExpectFinishOnce();
}

TEST_F(RewardForms, EveryDisplayEndsWhateverTheGift) {
  const std::function<void(int)> openings[] = {
      [this](int gift) { ShowForm<RewardUIForm>()->Giftbox(gift, CountFinish()); },
      [this](int gift) { ShowForm<RewardChestUIForm>()->Giftbox(gift, AD_PAGE_LEVELREWARDS, CountFinish()); },
      [this](int gift) { ShowForm<RewardOptimizationUIForm>()->Giftbox(gift, CountFinish()); }};
  for (const auto& open : openings) {
    // Eleven kinds at once, a kind without a counter, and an id without a row: only the first may
    // send messages, but all three must finish exactly once.
    for (const int gift : {kElevenLines, kNoAdverts, kMissing}) {
      heard.clear();
      open(gift);
      world.Run(3);
      if (gift == kNoAdverts) Snapshot(TopForm() + "_box");
      TapBackground();
      ExpectFinishOnce();
      EXPECT_EQ(heard.empty(), gift != kElevenLines) << gift;
    }
  }
}

TEST_F(RewardForms, TheShortFlightAnnouncesEachLineOnce) {
  ShowForm<DailyBonusRewardAnimationUIForm>()->Init(LinesOf(kMixed), CountFinish());
  Snapshot("DailyBonusRewardAnimationUIForm");
  ExpectFinishOnce();
  // The raw list is compared here, without folding, so a message sent twice for one line fails.
  // The order is left free.
  EXPECT_THAT(heard, testing::UnorderedElementsAre(MESSAGE_UPDATE_DATA_LIFE, MESSAGE_UPDATE_DATA_GOLD,
                                                   MESSAGE_UPDATE_DATA_HAMMER));
}

TEST_F(RewardForms, APreviewStaysOnScreenAndStartsEmptyEachTime) {
  using enum PreviewUIForm::PreviewDirection;
  ShowForm<PreviewUIForm>()->Init(Up, kFiveLines, Vec3(300, 0, 0));
  Snapshot("PreviewUIForm");
  const Node* bubble = Find("PreviewUIForm/Bubble");
  std::vector<Vec2> places;
  for (const ItemData* cell : bubble->GetComponentsInChildren<ItemData>())
    places.push_back(cell->GetNode()->AnchoredPosition());
  EXPECT_THAT(places, ElementsAre(Vec2(-100, 150), Vec2(0, 150), Vec2(100, 150), Vec2(-50, 70), Vec2(50, 70)));
  // Five lines make a bubble 300 wide. Centred on the requested 300, its right edge would be at
  // 450; at 210 it ends at 360.
  EXPECT_NEAR(bubble->LocalPosition().x, 210, .1f);

  TapBackground();
  EXPECT_EQ(TopForm(), "Counters");
  ShowForm<PreviewUIForm>()->Init(Down, kMixed, Find("Counters/Coins"));
  Snapshot("PreviewUIForm_down");
  // Three cells, with none of the five from the first preview left among them.
  EXPECT_THAT(Amounts("PreviewUIForm"), ElementsAre("X2", "X100", "X1"));
}

class RewardFormsOnATablet : public RewardForms {
 protected:
  RewardFormsOnATablet() : RewardForms({.screenSize = {600, 800}, .locale = "de_DE"}) {}
};

TEST_F(RewardFormsOnATablet, TheAdvertButtonIsWithinReach) {
  ShowForm<RewardChestUIForm>()->Starbox(kFiveLines, AD_PAGE_STARREWARDS);
  world.Run(4);
  Snapshot("RewardChestUIForm_tablet");
  EXPECT_TRUE(TestWorld::IsReachable(Find("RewardChestUIForm/ADBtn")));
}

}  // namespace
