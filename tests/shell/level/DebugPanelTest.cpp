#include <numbers>

#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "platform/scene/Input.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/LevelKinds.h"
#include "shell/level/debug/GMUIForm.h"
#include "shell/level/main/Counters.h"
#include "shell/level/main/MapItems.h"
#include "shell/level/play/LevelEntryForms.h"
#include "tests/shell/level/GameFixture.h"

namespace {

class DebugPanel : public ShellFixture {
 protected:
  DebugPanel() {
    settings.TestMode = true;
    BootBare();
  }

  // Whether a stroke of one second along `path(0..1)` opens the panel.
  bool OpensBy(const std::function<Vec2(float)>& path) {
    constexpr int kFrames = 60;
    world.Press(path(0));
    for (int frame = 1; frame <= kFrames; ++frame) world.MoveTo(path(float(frame) / kFrames));
    world.Release();
    return Shown<GMUIForm>() != nullptr;
  }
  void Open() {
    world.PressKey(Key::WithControl('g'));
    Snapshot("debug");
  }
  // A jump closes the panel, so each one may need it opened again.
  void OpenIfClosed() {
    if (!Shown<GMUIForm>()) world.PressKey(Key::WithControl('g'));
  }
  // A jump closes the panel; one that does nothing leaves it open.
  void JumpTo(const std::string& text) {
    OpenIfClosed();
    Shown<GMUIForm>()->_LevelInput->SetValue(text);
    Tap("GMUIForm/Jump");
  }
  static AllLevelData& Progress() { return *ServiceMgr::Get<AllLevelData>(); }
};

TEST_F(DebugPanel, OpensOnACircleOrControlGInTestModeOnly) {
  const auto circle = [](float t) {
    const float angle = t * 2 * std::numbers::pi_v<float>;
    return Vec2(270, 480) + 180.f * Vec2(std::cos(angle), std::sin(angle));
  };
  world.Tap(Vec2(100, 100));
  world.PressKey('g');
  EXPECT_FALSE(OpensBy([](float t) { return Vec2(100 + 180 * t, 300); }));

  TestModeInEditor::GetInstance()->_TestModeInEditor = false;
  world.PressKey(Key::WithControl('g'));
  EXPECT_FALSE(OpensBy(circle));
  TestModeInEditor::GetInstance()->_TestModeInEditor = true;
  EXPECT_TRUE(OpensBy(circle));
}

TEST_F(DebugPanel, JumpsToTheLevelsOfTheSheetAndToTheEndOfTheRoadOnly) {
  Open();
  JumpTo("3");
  EXPECT_EQ(Progress().GetLevelDic(2)->Star, 3);
  EXPECT_EQ(Progress().GetLevelDic(3)->Type, LevelData::kUnlocked);
  const int levels = LevelKinds::Count();
  const std::string beyondTheSheet = std::to_string(levels + 2), everyLevelWon = std::to_string(levels + 1);
  for (const char* text : {"", "2a", "-1", "+4", "99999999999", beyondTheSheet.c_str()}) {
    JumpTo(text);
    EXPECT_EQ(Progress().CurrentMaxLevel(), 3) << text;
  }
  JumpTo("2");
  EXPECT_EQ(Progress().CurrentMaxLevel(), 2);
  EXPECT_EQ(Progress().GetLevelDic(2)->Star, 0);
  JumpTo(everyLevelWon);
  EXPECT_EQ(Progress().CurrentMaxLevel(), levels + 1);
  EXPECT_EQ(Progress().GetLevelDic(levels)->Type, LevelData::kWon);
}

// Every button from the first to the highest level before or after the jump hears of it, in level order and with
// its own number; "0" takes every record away.
TEST_F(DebugPanel, AJumpTellsEachLevelsButtonInOrder) {
  ReachLevel(4);
  Open();
  std::vector<std::string> heard;
  Object listener;
  for (int level = 0; level <= 5; ++level) {
    const std::string key = ProConst::MESSAGE_MAP_REFRESH_BYTTEN + std::to_string(level);
    MessageCenter::AddMsgListener(key, {&listener, [&heard, level](const Payload& payload) {
                                          heard.push_back(fmt::format("{}:{}", level, payload.Get<int>()));
                                        }});
  }
  JumpTo("2");
  EXPECT_THAT(heard, testing::ElementsAre("1:1", "2:2", "3:3", "4:4"));
  heard.clear();
  JumpTo("0");
  EXPECT_THAT(heard, testing::ElementsAre("1:1", "2:2"));
  using Records = std::map<int, LevelData>;
  EXPECT_TRUE(DataMgr::GetObjectData<Records>(ProConst::ALL_LEVEL_DATA, {}).empty());
}

TEST_F(DebugPanel, TheLevelFieldIsReplacedByWhatIsTypedAfterItTakesTheFocus) {
  Open();
  const auto typeInto = [this](std::string_view text) {
    OpenIfClosed();
    Tap("GMUIForm/LevelInput");
    world.Type(text);
    const std::string typed = Shown<GMUIForm>()->_LevelInput->Value();
    Tap("GMUIForm/Jump");
    EXPECT_FALSE(Shown<GMUIForm>());
    return typed;
  };
  EXPECT_EQ(typeInto("30"), "30");
  EXPECT_EQ(Progress().CurrentMaxLevel(), 30);
  EXPECT_EQ(typeInto("6"), "6");
  world.PressKey(Key::WithControl('g'));
  Tap("GMUIForm/LevelInput");
  EXPECT_TRUE(Shown<GMUIForm>()->_LevelInput->IsAllSelected());
  world.PressKey(Key::kBackspace);
  world.Type("12");
  world.PressKey(Key::kBackspace);
  world.Type("5");
  EXPECT_EQ(Shown<GMUIForm>()->_LevelInput->Value(), "15");
  Tap("GMUIForm/Jump");
  EXPECT_EQ(Progress().CurrentMaxLevel(), 15);
}

TEST_F(DebugPanel, WinAndFailDoNothingOutsideALevel) {
  Open();
  Tap("GMUIForm/Win");
  Tap("GMUIForm/Fail");
  EXPECT_EQ(TopForm(), "GMUIForm");
  EXPECT_EQ(Progress().CurrentMaxLevel(), 1);
}

TEST_F(DebugPanel, ErasingAndChangingLanguageRestartTheGame) {
  ReachLevel(3);
  Open();
  Tap("GMUIForm/Props");
  EXPECT_EQ(GameData::GetInstance()->GetData(GameDataEnum::DICE), 99);
  Tap("GMUIForm/Wipe");
  EXPECT_EQ(GameData::GetInstance()->GetData(GameDataEnum::DICE), 0);
  EXPECT_EQ(Progress().CurrentMaxLevel(), 1);
  EXPECT_EQ(TopForm(), ProConst::LEVEL_LOAGING_UI_FROMS);

  StartGame::GetInstance()->Afresh();
  Open();
  Tap("GMUIForm/Languages");
  Snapshot("debug_languages");
  world.Tap(Find("GMUIForm/Options")->Children().back());
  EXPECT_EQ(LanguageMgr::GetInstance()->GetCrrLanguage(), LanguageType::RU);
  EXPECT_EQ(TopForm(), ProConst::LEVEL_LOAGING_UI_FROMS);
}

class DebugPanelInGame : public GameFixture {
 protected:
  DebugPanelInGame() { settings.TestMode = true; }

  // The frame rate is shown over everything; it must leave the counters readable.
  static void ExpectFrameRateClearOfTheCounters() {
    const Rect frameRate = Node::FindByName("FPS")->Require("Label")->WorldRect();
    const Node& forms = *UIMgr::GetInstance()->CanvasRoot();
    std::vector<const Node*> counters;
    for (const BaseItem* coins : forms.GetComponentsInChildren<CionColumn>(Inactive::Skip))
      counters.push_back(coins->GetNode());
    for (const BaseItem* lives : forms.GetComponentsInChildren<LifeColumn>(Inactive::Skip))
      counters.push_back(lives->GetNode());
    EXPECT_GE(counters.size(), 2u);
    for (const Node* counter : counters) EXPECT_FALSE(frameRate.Overlaps(counter->WorldRect())) << counter->Path();
  }
};

TEST_F(DebugPanelInGame, WinsAndLosesTheLevelInPlayAndGetsOutOfTheWay) {
  OpenMapAt(4);
  ExpectFrameRateClearOfTheCounters();
  for (const std::string_view button : {"Fail", "Win"}) {
    SCOPED_TRACE(button);
    Tap("MainUIForm/Level4/Button");
    ShowForm<GMUIForm>();
    world.Run(1);
    Shown<LevelFrontUIForm>()->Play({});
    WaitForBoard();
    EXPECT_FALSE(Shown<GMUIForm>());
    ShowForm<GMUIForm>();
    world.Run(1);
    Tap(fmt::format("GMUIForm/{}", button));
    EXPECT_FALSE(Shown<GMUIForm>());
    if (button == "Fail") {
      EXPECT_EQ(TopForm(), "LevelResurreclUIForm");
      ExpectFrameRateClearOfTheCounters();
      Tap("LevelResurreclUIForm/Close");
      Tap("LevelRestartUIForm/Close");
    }
  }
  EXPECT_EQ(TopForm(), "LevelWinUIForm");
  EXPECT_EQ(PlayerLevel(), 5);
  // The goal was not met on the board, but the level is won.
  const auto* goal = Find("LevelWinUIForm")->FindDescendant("Target1")->Require<CollectionTarget>();
  EXPECT_TRUE(goal->tick->IsActiveInScene());
  EXPECT_FALSE(goal->text->GetNode()->IsActiveInScene());
}

TEST_F(DebugPanelInGame, AJumpMovesTheMarkerAndThePlayButtonAlong) {
  OpenMapAt(4);
  ShowForm<GMUIForm>()->_LevelInput->SetValue("8");
  world.Run(1);
  Tap("GMUIForm/Jump");
  EXPECT_FALSE(Shown<GMUIForm>());
  world.Run(1);
  std::vector<std::string> marked;
  for (MapLevelBtn* button : Find("MainUIForm")->GetComponentsInChildren<MapLevelBtn>()) {
    if (button->avatar->IsActiveInScene()) marked.push_back(button->GetNode()->name);
  }
  EXPECT_EQ(marked, std::vector<std::string>{"Level8"});
  EXPECT_EQ(TextOf("MainUIForm/Play/Label"), "Level 8");
}

// A tester on the map opens the panel with Ctrl+G, types a level and goes there: the caret blinks in a field of its
// own, not in the middle of the hint, and the panel closes, so that the map is seen scrolling to the level.
TEST_F(DebugPanelInGame, TheDebugPanelGoesToATypedLevelAndGetsOutOfTheWayOfTheMap) {
  OpenMapAt(4);
  world.PressKey(Key::WithControl('g'));
  ASSERT_EQ(TopForm(), "GMUIForm");
  Tap("GMUIForm/LevelInput");
  int framesWithTheCaret = 0;
  for (int frame = 0; frame < 60; ++frame) {
    world.Step();
    if (TextOf("GMUIForm/LevelInput/Typed") != "|") continue;
    ++framesWithTheCaret;
    EXPECT_FALSE(IsVisible("GMUIForm/LevelInput/Hint")) << "frame " << frame;
  }
  EXPECT_GT(framesWithTheCaret, 20);
  world.Type("2a");
  Tap("GMUIForm/Jump");
  EXPECT_EQ(TopForm(), "GMUIForm") << "not a level";
  Tap("GMUIForm/LevelInput");
  world.Type("50");
  Tap("GMUIForm/Jump");
  EXPECT_EQ(TopForm(), "MainUIForm");
  world.Run(2);
  EXPECT_EQ(PlayerLevel(), 50);
  EXPECT_TRUE(TestWorld::IsReachable(Find("MainUIForm/Level50/Button")));
  EXPECT_EQ(TextOf("MainUIForm/Play/Label"), "Level 50");
}

}  // namespace

// A jump wins the levels below it, and with them the lessons they teach: a player who jumps from level 4 to 30 meets
// neither the boosters' lesson of level 6 at level 30's play button nor padlocks on the props in the level.
TEST_F(DebugPanelInGame, AJumpCountsTheLessonsOfTheLevelsBelowItAsDone) {
  OpenMapAt(4);
  // Only the lesson of the map's play button has been seen.
  DataMgr::SaveObjectData(ProConst::GUIDE_STEP, std::vector<int>{1});
  for (const char* unlock : {ProConst::FRONT_PROPS_UNLOCK, ProConst::HAMMER_UNLOCK, ProConst::HORIZR_UNLOCK,
                             ProConst::VERT_UNLOCK, ProConst::DICER_UNLOCK}) {
    DataMgr::SaveObjectData(unlock, false);
  }
  ShowForm<GMUIForm>()->_LevelInput->SetValue("30");
  world.Run(1);
  Tap("GMUIForm/Jump");
  world.Run(2);
  Tap("MainUIForm/Play");
  world.Run(1);
  ASSERT_EQ(TopForm(), "LevelFrontUIForm");
  Tap("LevelFrontUIForm/Play");
  WaitForBoard();
  const EliminateModule::EliminateGamingUI& hud = *Eliminate::Instance().GetManager()->gamingUI;
  for (const Node* prop : {hud.hammerGO.Get(), hud.horizonGO.Get(), hud.verticalGO.Get(), hud.shuffleGO.Get()}) {
    EXPECT_FALSE(prop->Require("background/lock")->IsActiveSelf()) << prop->name;
  }
}
