#include "engine/core/EliminateManager.h"
#include "shell/level/play/LevelArrowUIForm.h"
#include "shell/meta/shop/ShopUIForm.h"
#include "tests/shell/level/GameFixture.h"

using testing::ElementsAre;

namespace {

class PropSale : public GameFixture {
 protected:
  static Node* Hud() { return Eliminate::Instance().GetManager()->GetNode()->Require("gaming"); }
  static std::string HudCount(std::string_view prop) {
    return Hud()->Require(prop)->Require<Text>("numberBG/num")->text;
  }

  Object listener_;
};

// The purchase closes the form before the coins are taken and the gift arrives, and the board's count follows the
// gift at once.
TEST_F(PropSale, AHammerBoughtDuringALevelArrivesAfterTheFormHasClosed) {
  OpenMapAt(kHopeless);
  StartLevel(kHopeless);
  const int coins = Coins();
  world.Tap(Hud()->Require("hammer"));
  ASSERT_TRUE(WaitForForm("LevelArrowUIForm"));
  std::vector<std::string> heard;
  MessageCenter::AddMsgListener(
      ProConst::MESSAGE_UPDATE_DATA_HAMMER,
      {&listener_, [&](const Payload&) {
         heard.push_back(fmt::format("open {} coins {} board {}", Shown<LevelArrowUIForm>() != nullptr, coins - Coins(),
                                     HudCount("hammer")));
       }});
  Tap("LevelArrowUIForm/Buy");
  EXPECT_THAT(heard, ElementsAre("open false coins 600 board 3"));

  GameData::GetInstance()->AddData(GameDataEnum::HAMMER, 2);
  EXPECT_EQ(HudCount("hammer"), "5") << "the board's count follows the stock after the form has closed";
}

// Short of coins, the booster's form waits behind the shop and closes itself once the booster's stock changes.
TEST_F(PropSale, ABoosterFormWaitsBehindTheShopUntilTheBoosterArrives) {
  OpenMapAt(12);
  GameData::GetInstance()->AddData(GameDataEnum::CION, -Coins());
  Tap("MainUIForm/Level12/Button");
  Tap("LevelFrontUIForm/Prop1");
  ASSERT_TRUE(WaitForForm("LevelArrowUIForm"));
  Tap("LevelArrowUIForm/Buy");
  EXPECT_TRUE(Shown<ShopUIForm>());
  EXPECT_TRUE(Shown<LevelArrowUIForm>());
  EXPECT_EQ(Stock(GameDataEnum::BOMB), 0);

  GameData::GetInstance()->AddData(GameDataEnum::HAMMER, 1);
  EXPECT_TRUE(Shown<LevelArrowUIForm>()) << "another kind's stock leaves it open";
  GameData::GetInstance()->AddData(GameDataEnum::BOMB, 1);
  EXPECT_FALSE(Shown<LevelArrowUIForm>());
  EXPECT_TRUE(Shown<ShopUIForm>());
}

}  // namespace
