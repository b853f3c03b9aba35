#include "tests/engine/support/Board.h"
#include "tools/level_compiler/LevelCompiler.h"

namespace EliminateModule {
namespace {

Eliminate& Engine() { return Eliminate::Instance(); }

// A board with no run showing, whose level texts are counted as they are asked for.
struct CountedTexts {
  CountedTexts() {
    Engine().Close();
    Engine().SetLoadLevelABData([this](const std::string&) {
      ++asked;
      return isBroken ? std::string(200, '#') : text;
    });
  }
  Board board{"1 2 1"};
  std::string text = LevelCompiler::CompileMap("targets 2:7\nspawner none\n1 2 1").text;
  int asked = 0;
  bool isBroken = false;
};

TEST(LevelRecord, ThePreLevelLookIsTheRecordThatAShowWithTheSameCountBuildsOn) {
  CountedTexts texts;
  ASSERT_TRUE(Engine().GetPreShowInfo(5, 1));
  const int forOneLoad = texts.asked;
  ASSERT_GT(forOneLoad, 0);
  EXPECT_EQ(Engine().GetLevelBasicInfor().level, 5);
  ASSERT_EQ(Engine().Show(5, 1, LevelDifficulty::Normal), LoadingState::OK);
  EXPECT_EQ(texts.asked, forOneLoad);

  // The pre-level window asks with a count of 0, so the level that follows loads again; so does any level after a
  // close, which forgets the record.
  Engine().Close();
  ASSERT_TRUE(Engine().GetPreShowInfo(5, 0));
  ASSERT_EQ(Engine().Show(5, 1, LevelDifficulty::Normal), LoadingState::OK);
  EXPECT_EQ(texts.asked, 3 * forOneLoad);
  EXPECT_EQ(Engine().GetLevelBasicInfor().failTimes, 1);
}

TEST(LevelRecord, ALevelThatCannotBeReadLeavesNoRecordAndALookDuringARunLeavesItsRecord) {
  CountedTexts texts;
  ASSERT_TRUE(Engine().GetPreShowInfo(5, 1));
  const int forOneLoad = texts.asked;
  texts.isBroken = true;
  EXPECT_EQ(Engine().Show(7, 1, LevelDifficulty::Normal), LoadingState::LEVEL_DATA_ERROR);
  EXPECT_EQ(Engine().GetLevelBasicInfor().level, 7);
  texts.isBroken = false;
  ASSERT_EQ(Engine().Show(5, 1, LevelDifficulty::Normal), LoadingState::OK);
  EXPECT_EQ(texts.asked, 3 * forOneLoad);

  ASSERT_TRUE(Engine().GetPreShowInfo(6, 0));
  EXPECT_EQ(Engine().GetLevelBasicInfor().level, 5);
  EXPECT_EQ(Engine().GetLevelBasicInfor().failTimes, 1);
  texts.board.Settle();
  EXPECT_EQ(texts.board.Manager().currentLevelData->targets.at(0).Count, 7);
}

}  // namespace
}  // namespace EliminateModule
