/*
 * Writes a sixty-level campaign into the test world's content and then drives the real game
 * through it by taps. The constructor only prepares that content; `OpenMapAt` launches the game
 * and shapes the save, so it comes before the helpers that start, play and leave a level. Those
 * helpers act on whatever form is on top, and each expects the state that the one before it
 * leaves.
 */
#include "tests/shell/level/GameFixture.h"

#include "engine/core/EliminateManager.h"
#include "platform/io/Files.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/debug/RestingMoveReport.h"
#include "shell/meta/PopUpServices.h"
#include "shell/online/AdvertisingServices.h"
#include "tools/level_compiler/LevelCompiler.h"

namespace {

std::string LevelText(int moves, std::string_view targets) {
  static constexpr char kMap[] = "moves {}\ntargets {}\nstars 1 2 3 4 5 6\ncolours 1 2 3 4\n\n{}";
  std::string board;
  for (int row = 0; row < 6; ++row) board += ". . . . . .\n";
  return LevelCompiler::CompileMap(fmt::format(kMap, moves, targets, board)).text;
}

}  // namespace

GameFixture::GameFixture() {
  const std::string easy = EasyLevelText(), hopeless = LevelText(1, "1:400 2:400");
  std::string sheet = "id,Type\n";
  for (int level = 1; level <= kLastLevel; ++level) {
    const auto kind = level == kHopelessHard ? LevelBtnEnum::Hard
                      : level == kCoinLevel  ? LevelBtnEnum::GoldLevels
                                             : LevelBtnEnum::Normal;
    sheet += fmt::format("{},{}\n", level, int(kind));
    // The sheet row is already written here, so levels 1 to 3 are listed too and only their board
    // text is left alone.
    if (level <= 3) continue;
    world.AddContent(fmt::format("eliminate/level/main/{}.txt", level),
                     level == kHopeless || level == kHopelessHard ? hopeless : easy);
  }
  world.AddContent("Excel/Level_Sheet1.csv", sheet);
}

std::string GameFixture::EasyLevelText() { return LevelText(8, "1:3"); }

void GameFixture::OpenMapAt(int level) {
  Launch();
  ReachLevel(kLastLevel + 1);
  if (!keepsAdverts) GameData::GetInstance()->AddData(GameDataEnum::REMOVEADS, 1);
  const Ref<AllLevelData> progress = ServiceMgr::Get<AllLevelData>();
  // Progress is first filled past the end, then cut back from the top: for level 12 this removes
  // 61 down to 13, and 12 itself is then reset to merely unlocked. For 61 nothing is removed.
  for (int last = kLastLevel + 1; last > level; --last) progress->RmoveLevel(last);
  progress->SetLevel(level, {.Type = LevelData::kUnlocked});
  ServiceMgr::Get<AdvertisingServices>()->SetLevel(level);
  UIMgr::GetInstance()->ShowUIForms(ProConst::LEVEL_LOAGING_UI_FROMS);
  ASSERT_TRUE(world.WaitUntil([] { return UIMgr::GetInstance()->GetCurrentShowUIForm(ProConst::MAIN_UI_FROMS); }));
  CloseEverythingOverTheMap();
}

void GameFixture::CloseEverythingOverTheMap() {
  world.Run(1);
  ServiceMgr::Get<PopUpServices>()->ClearPopUp();
  UIMgr& forms = *UIMgr::GetInstance();
  for (const std::string& name : forms.ShownFormNames()) {
    if (name != ProConst::MAIN_UI_FROMS) forms.CloseUIForms(name);
  }
  world.Step();
}

void GameFixture::StartLevel(int level) {
  Tap(fmt::format("MainUIForm/Level{}/Button", level));
  Tap("LevelFrontUIForm/Play");
  WaitForBoard();
}

void GameFixture::WaitForBoard() {
  ASSERT_TRUE(world.RunUntil([] {
    return TemporaryData::IsInLevel && TopForm().empty() &&
           Playtest::Player::IsSettled(*Eliminate::Instance().GetManager());
  }));
  world.Run(3);
}

bool GameFixture::PlayUntil(std::string_view form) {
  // Stops at the first form of whatever name, so an unexpected one gives false instead of being
  // played past.
  PlayUntil([] { return !TopForm().empty(); });
  world.Run(1);
  return TopForm() == form;
}

bool GameFixture::PlayUntil(const std::function<bool()>& isDone) {
  return world.RunUntil(
      [&] {
        // The player pauses under an open form, and `isDone` is asked after each step, so a
        // condition on the moves left is seen promptly.
        if (TopForm().empty()) player.Step();
        return isDone();
      },
      600);
}

void GameFixture::LeaveWinForm(std::string_view form) {
  Tap(fmt::format("{}/Play", form));
  ASSERT_TRUE(world.RunUntil([] { return TopForm() != ProConst::REWARD_ANIMATION_UI_FROMS; }));
  world.Run(1);
}

// Works only with no win streak stage at stake, since `ThirdOrderQuitUIForm` would otherwise come
// between the quit and restart forms.
void GameFixture::QuitLevelForTheMap() {
  PressBack();
  Tap("LevelQuitUIForm/Play");
  Tap("LevelRestartUIForm/Close");
  ASSERT_EQ(TopForm(), "MainUIForm");
}

std::string GameFixture::ReportedMove() const {
  return ReadFile(world.DataFolder() / RestingMoveReport::kFileName).value_or("");
}
