#include "shell/level/EliminateData.h"
#include "shell/meta/WeightedDraw.h"
#include "shell/meta/activities/DailyBonusServices.h"
#include "shell/meta/activities/TurntableActivityServices.h"
#include "shell/meta/activities/TurntableActivityUIForm.h"
#include "tests/shell/meta/ActivityFixture.h"

namespace {

class TurntableTest : public ActivityFixture {
 protected:
  static TurntableActivityServices& Wheel() { return *ServiceMgr::Get<TurntableActivityServices>(); }
  static std::string Label() { return TextOf("TurntableActivityUIForm/Spin/Label"); }
  void TapSpin() { TapWhenReady("TurntableActivityUIForm/Spin"); }
  // The slot whose picture is nearest to the pointer.
  static int SlotUnderPointer() {
    const auto& slots = Shown<TurntableActivityUIForm>()->_RewardLiset;
    const auto height = [](const Ref<ItemData>& slot) { return slot->image->GetNode()->Position().y; };
    return int(std::ranges::max_element(slots, {}, height) - slots.begin()) + 1;
  }
};

TEST_F(TurntableTest, ADayIsOneFreeSpinAndFiveForAdvertsWithABoxAfterTheFifth) {
  LaunchAt(January(5, 12));
  Snapshot("entrances");
  EXPECT_TRUE(IsVisible("Map/Wheel/Dot"));
  Tap("Map/Wheel");
  Snapshot("wheel_free");
  const int coins = Count(GameDataEnum::CION);
  TapSpin();
  EXPECT_EQ(Count(GameDataEnum::CION), coins + 100) << "granted before it turns";
  Tap("TurntableActivityUIForm/Close");
  Tap("TurntableActivityUIForm/Spin");
  CollectReward();
  EXPECT_EQ(SlotUnderPointer(), 5);
  EXPECT_EQ(Shown<TurntableActivityUIForm>()->_RewardLiset.at(4)->text->text, "X100") << "what the slot names";
  EXPECT_EQ(Wheel().GetBoxNum(), 1);
  EXPECT_EQ(Label(), "Spin 0/5");

  for (int advert = 1; advert <= 5; ++advert) {
    TapSpin();
    WatchAdvert();
    ASSERT_TRUE(WaitForForm("RewardUIForm"));
    EXPECT_EQ(Find("RewardUIForm/For1/1/Icon")->Require<Image>()->sprite,
              Shown<TurntableActivityUIForm>()->_RewardLiset.at(size_t(SlotUnderPointer() - 1))->image->sprite);
    CollectReward();
    if (advert == 4) CollectReward();
    EXPECT_EQ(Wheel().GetBoxReward(), advert >= 4 ? 1 : 0);
    EXPECT_EQ(IsVisible("TurntableActivityUIForm/Gift"), advert < 4);
    EXPECT_FALSE(IsVisible("Map/Wheel/Dot"));
    if (advert == 2) Snapshot("wheel_paused");
    TapSpin();
    EXPECT_FALSE(Node::FindByName("CloseAdvert")) << "paused, or used up";
    PassTime(TimeSpan::FromSeconds(120));
    EXPECT_EQ(Label(), fmt::format("Spin {}/5", advert));
    EXPECT_EQ(IsVisible("Map/Wheel/Dot"), advert < 5);
  }
  EXPECT_EQ(SlotUnderPointer(), 5) << "as after every box";
  EXPECT_TRUE(IsVisible("TurntableActivityUIForm/NextFree"));
  Snapshot("wheel_used_up");
  Tap("TurntableActivityUIForm/Close");
  EXPECT_EQ(TopForm(), "Map");
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

TEST_F(TurntableTest, TheDayBeginsAtSixAndIsGivenOnlyOnce) {
  LaunchAt(January(5, 12));
  Wheel().AddFreeNum();
  LaunchAt(January(5, 20));
  Tap("Map/Wheel");
  PassUntil(January(6, 5, 59));
  EXPECT_FALSE(IsVisible("TurntableActivityUIForm/Free"));
  PassUntil(January(6, 6, 0, 1));
  EXPECT_TRUE(IsVisible("TurntableActivityUIForm/Free"));

  Wheel().AddFreeNum();
  LaunchAt(January(6, 9));
  EXPECT_EQ(Wheel().GetFreeNum(), 1);
  LaunchAt(January(7, 6));
  EXPECT_EQ(Wheel().GetFreeNum(), 0);
}

TEST_F(TurntableTest, PopsUpWhenItOpensAndAfterFourNewLevelsWithTheFreeSpinUnused) {
  LaunchAt(January(5, 12), 11);
  DataMgr::SaveObjectData(ProConst::DAILY_BOUNS, DailyBonusData{.SignInTime = January(5, 12)});
  const auto popsUpAfterWin = [this] {
    MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_VICTORY, EliminateData{.ClearanceNewLevel = true});
    ReturnToMap();
    const bool isShown = TopForm() == "TurntableActivityUIForm";
    if (isShown) TapWhenReady("TurntableActivityUIForm/Close");
    return isShown;
  };
  EXPECT_FALSE(popsUpAfterWin());
  EXPECT_FALSE(IsVisible("Map/Wheel"));
  ReachLevel(12);
  for (const bool expected : {true, false, false, true, false, false, false}) EXPECT_EQ(popsUpAfterWin(), expected);
  Wheel().AddFreeNum();
  EXPECT_FALSE(popsUpAfterWin());
}

TEST_F(TurntableTest, OnlyTheFirstSlotCanBeDrawnWithoutWeight) {
  std::set<int> drawn;
  for (int i = 0; i < 400; ++i) drawn.insert(WeightedDraw(std::array{0, 10, 0, 10, 0}));
  EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 4));
}

}  // namespace
