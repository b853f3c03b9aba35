#include "engine/core/EliminateManager.h"
#include "platform/io/Files.h"
#include "shell/level/Lives.h"
#include "tests/shell/level/GameFixture.h"

// Where a level's text comes from when the one that should serve it cannot be read.

namespace {

using testing::HasSubstr;

class LevelTexts : public GameFixture {
 protected:
  static constexpr int kLevel = 8;

  void Play() {
    Tap("MainUIForm/Play");
    Tap("LevelFrontUIForm/Play");
  }
};

// The text of the level shipped with the game is played, and the damage is logged.
TEST_F(LevelTexts, ADownloadedLevelThatCannotBeReadGivesWayToTheShippedOne) {
  OpenMapAt(kLevel);
  const std::string easy = EasyLevelText();
  ASSERT_TRUE(
      ReplaceFile(world.DataFolder() / fmt::format("Level/main/{}.txt", kLevel), easy.substr(0, easy.size() / 2)));
  Play();
  WaitForBoard();
  EXPECT_TRUE(WasLogged(fmt::format("加载云更关卡失败{}/Level/main/{}.txt: ", world.DataFolder().string(), kLevel)));
  PlayUntil([] { return !TopForm().empty(); });
  world.Run(1);
  EXPECT_EQ(TopForm(), "LevelWinUIForm");
}

// The player hears why the level did not open, in the game's words, and is back on the map with the life.
TEST_F(LevelTexts, AShippedLevelWithAnEmptyTextSaysSoInPlaceOfASilentReturn) {
  world.AddContent(fmt::format("eliminate/level/main/{}.txt", kLevel), "");
  OpenMapAt(kLevel);
  Play();
  ASSERT_TRUE(WaitForForm("ConfirmUIForm"));
  EXPECT_EQ(TextOf("ConfirmUIForm/Title"), "Level Unavailable");
  EXPECT_EQ(TextOf("ConfirmUIForm/Info"), "This level cannot be loaded right now. Please try again later.");
  EXPECT_TRUE(
      WasLogged(fmt::format("Level {} cannot be read: eliminate/level/main/{}.txt: it is empty", kLevel, kLevel)));
  Snapshot("unreadable-level");
  Tap("ConfirmUIForm/Green");
  world.Run(1);
  EXPECT_EQ(TopForm(), "MainUIForm");
  EXPECT_EQ(Lives::Count(), 5);
}

}  // namespace
