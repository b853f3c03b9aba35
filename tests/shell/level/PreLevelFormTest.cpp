#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateManager.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/Lives.h"
#include "shell/level/play/LevelEntryForms.h"
#include "shell/level/play/LevelFrontProp.h"
#include "tests/shell/level/GameFixture.h"

namespace {

class PreLevelForm : public GameFixture {
 protected:
  // A kind of level that the game does not know, as a downloaded level list may name.
  static constexpr int kUnknownKindLevel = kHopelessHard + 1;

  PreLevelForm() {
    std::string sheet = "id,Type\n";
    for (int level = 1; level <= kLastLevel; ++level) {
      const int kind = level == kHopelessHard ? 2 : level == kCoinLevel ? 4 : level == kUnknownKindLevel ? 7 : 1;
      sheet += fmt::format("{},{}\n", level, kind);
    }
    world.AddContent("Excel/Level_Sheet1.csv", sheet);
  }

  void OpenFormOf(int level) {
    Tap(fmt::format("MainUIForm/Level{}/Button", level));
    ASSERT_TRUE(WaitForForm("LevelFrontUIForm"));
  }
  static LevelFrontProp& Slot(int slot) {
    return *Find(fmt::format("LevelFrontUIForm/Prop{}", slot))->Require<LevelFrontProp>();
  }
  static const Sprite* CardOf(const LevelFrontProp& slot) { return slot.GetNode()->Require<Image>()->sprite; }
  static std::vector<std::string> PartsShown(const LevelFrontProp& slot) {
    std::vector<std::string> shown;
    for (const Node* part :
         {slot.lock, slot.timebg, slot.pitchon, slot.add, slot.unlimited, slot.numberbg, slot.popr}) {
      if (part->IsActiveSelf()) shown.push_back(part->name);
    }
    return shown;
  }
};

// The form of a level whose kind is unknown keeps the title, captions and skin of the level before, and the level
// is played at the difficulty that was last set.
TEST_F(PreLevelForm, AnUnknownKindOfLevelChangesNeitherTheFormNorTheDifficulty) {
  OpenMapAt(kUnknownKindLevel);
  OpenFormOf(kHopelessHard);
  const std::string title = TextOf("LevelFrontUIForm/Title"), caption = TextOf("LevelFrontUIForm/SelectBoosters");
  const Sprite* panel = Find("LevelFrontUIForm/Panel")->Require<Image>()->sprite;
  EXPECT_EQ(title, "Level 23");
  Tap("LevelFrontUIForm/Close");

  OpenFormOf(kUnknownKindLevel);
  EXPECT_EQ(TextOf("LevelFrontUIForm/Title"), title);
  EXPECT_EQ(TextOf("LevelFrontUIForm/SelectBoosters"), caption);
  EXPECT_EQ(Find("LevelFrontUIForm/Panel")->Require<Image>()->sprite, panel);
  Tap("LevelFrontUIForm/Play");
  WaitForBoard();
  EXPECT_EQ(Eliminate::Instance().GetLevelBasicInfor().difficulty, EliminateModule::LevelDifficulty::Hard);
}

// Only the slot's own looks of stock, no stock and choice set its card; a locked or unlimited slot keeps the one it
// had.
TEST_F(PreLevelForm, ALockedOrUnlimitedSlotKeepsTheCardItHad) {
  OpenMapAt(12);
  GameData& inventory = *GameData::GetInstance();
  inventory.AddData(GameDataEnum::BOMB, 2);
  inventory.AddData(GameDataEnum::CUBE, 2);
  OpenFormOf(12);
  LevelFrontProp &bomb = Slot(1), &cube = Slot(2);
  ASSERT_EQ(CardOf(bomb), bomb.notChosen);

  inventory.AddData(GameDataEnum::UNLIMITEDBOMB, 600);
  EXPECT_EQ(PartsShown(bomb), (std::vector<std::string>{"Timer", "Unlimited", "Icon"}));
  EXPECT_EQ(CardOf(bomb), bomb.notChosen);

  Tap("LevelFrontUIForm/Prop2");
  ASSERT_EQ(CardOf(cube), cube.chosen);
  DataMgr::SaveObjectData(ProConst::FRONT_PROPS_UNLOCK, false);
  inventory.AddData(GameDataEnum::CUBE, 1);
  EXPECT_EQ(PartsShown(cube), std::vector<std::string>{"Lock"});
  EXPECT_EQ(CardOf(cube), cube.chosen);
}

// The goals are shown with the board's own icons, at the board's size.
TEST_F(PreLevelForm, TheGoalsTakeTheIconsOfTheBoardAtTheirSize) {
  OpenMapAt(12);
  OpenFormOf(12);
  Snapshot("front_goals");
  const Node* icon = Find("LevelFrontUIForm/Target1/Icon");
  EXPECT_EQ(icon->Size(), Vec2(84, 84));
  EXPECT_EQ(icon->Require<Image>()->sprite,
            Eliminate::Instance().GetManager()->GetItemIcon(EliminateModule::EliminateItemType::Match1));
}

// Within the first levels the form has no way out: its close only runs the caller's action.
TEST_F(PreLevelForm, InTheFirstLevelsClosingOnlyRunsTheAction) {
  OpenMapAt(4);
  const Ref<AllLevelData> progress = ServiceMgr::Get<AllLevelData>();
  int closings = 0;
  Object caller;
  for (const int level : {3, 4}) {
    SCOPED_TRACE(level);
    if (level == 3) progress->RmoveLevel(4);
    if (level == 4) progress->SetLevel(4, {.Type = LevelData::kUnlocked});
    ShowForm<LevelFrontUIForm>()->Init(level, {&caller, [&closings] { ++closings; }});
    world.Step();
    EXPECT_EQ(IsVisible("LevelFrontUIForm/Close"), level == 4);
    Shown<LevelFrontUIForm>()->OnClose();
    world.Step();
    EXPECT_EQ(closings, level - 2);
    EXPECT_EQ(Shown<LevelFrontUIForm>() != nullptr, level == 3);
  }
}

// The advert's bomb and pinwheel come on top of the boosters: an unlimited booster goes in for nothing, a chosen one
// costs one of its stock, and the planes are two pinwheels.
TEST_F(PreLevelForm, AnAdvertsPropsComeOnTopOfTheChosenAndTheUnlimitedBoosters) {
  keepsAdverts = true;
  OpenMapAt(12);
  GameData& inventory = *GameData::GetInstance();
  inventory.AddData(GameDataEnum::UNLIMITEDBOMB, 600);
  inventory.AddData(GameDataEnum::PLANES, 2);
  OpenFormOf(12);
  Tap("LevelFrontUIForm/Prop3");
  ASSERT_TRUE(IsVisible("LevelFrontUIForm/ADPlay"));
  Tap("LevelFrontUIForm/ADPlay");
  ASSERT_NO_FATAL_FAILURE(WatchAdvert());
  WaitForBoard();
  std::map<EliminateModule::EliminateItemType, int> props;
  for (const EliminateModule::EliminateGrid* grid : *Eliminate::Instance().GetManager()->GetCurrentGrids()) {
    const EliminateModule::EliminateItem* item = grid ? grid->GetMatchItem() : nullptr;
    if (item && item->GetItemType() > EliminateModule::EliminateItemType::Match6) ++props[item->GetItemType()];
  }
  using enum EliminateModule::EliminateItemType;
  EXPECT_EQ(props, (std::map<EliminateModule::EliminateItemType, int>{{Missle, 3}, {Bomb, 2}}));
  EXPECT_EQ(Stock(GameDataEnum::PLANES), 1);
  EXPECT_EQ(Stock(GameDataEnum::BOMB), 0);
}

// Unlimited lives that end within the second still make the level free.
TEST_F(PreLevelForm, UnlimitedLivesInTheirLastSecondStillPlayForFree) {
  OpenMapAt(12);
  LifeData lives = GameData::GetInstance()->GetLifeData();
  lives.num = 3;
  lives.UnlimitedTime = TimeMgr::Now().AddSeconds(.5);
  DataMgr::SaveObjectData(ProConst::GAME_DATA_Life, lives);
  StartLevel(12);
  EXPECT_EQ(Lives::Count(), 3);
  EXPECT_EQ(TemporaryData::DepositLife, 0);
}

}  // namespace
