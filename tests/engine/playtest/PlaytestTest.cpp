#include "engine/board/EliminatePage.h"
#include "platform/io/Files.h"
#include "tests/engine/support/Board.h"
#include "tools/level_compiler/LevelCompiler.h"
#include "tools/playtest/BoardAudit.h"
#include "tools/playtest/Game.h"
#include "tools/playtest/MoveFinder.h"

namespace Playtest {
namespace {

using namespace EliminateModule;
using testing::AnyOf;
using testing::HasSubstr;

std::vector<LevelCompiler::CompiledLevel> BoardsOfEveryKind() {
  return LevelCompiler::CompileFile(ProgramFolder() / "../data/../tests/engine/playtest/every_kind.map",
                                    LevelCompiler::ShippedLegend());
}

TEST(Playtest, BoardsOfEveryKindPlayToAnEndWithoutAFault) {
  Table table(false);
  for (const auto& level : BoardsOfEveryKind()) {
    const GameResult result = table.Play({.level = level.number, .levelText = level.text});
    EXPECT_THAT(result.outcome, AnyOf(Outcome::Won, Outcome::Lost)) << "level " << level.number;
    EXPECT_EQ(result.faults, 0) << "level " << level.number;
  }
}

TEST(Playtest, ASeedReplaysItsGameWithOrWithoutPictures) {
  const TemporaryFolder shots;
  const auto digestOf = [&, text = BoardsOfEveryKind().at(0).text](uint64_t seed, bool draws) {
    return Table(draws).Play({.seed = seed, .levelText = text, .moves = 4, .shotsFolder = shots.Path()}).digest;
  };
  EXPECT_EQ(digestOf(7, false), digestOf(7, true));
  EXPECT_NE(digestOf(7, false), digestOf(8, false));
  EXPECT_TRUE(std::filesystem::exists(shots / "level001-seed7-end.png"));
}

TEST(Playtest, TellsAStallFromALevelThatDoesNotLoad) {
  const std::string noRoomToMove = LevelCompiler::CompileMap("targets 1:9\n1 2").text;
  EXPECT_EQ(Table(false).Play({.levelText = noRoomToMove}).outcome, Outcome::Stalled);
  EXPECT_EQ(Table(false).Play({.levelText = std::string(200, '#')}).outcome, Outcome::NotLoaded);
}

TEST(Playtest, ThePlayerPrefersTheMatchThatServesTheTarget) {
  for (const auto& [target, column] : {std::pair("targets 1:9", 1), std::pair("targets 3:9", 5)}) {
    const Board board{"1 2 1 - 3 4 3", "5 1 6 - 5 3 6", target};
    const auto moves = FindMoves(board.Manager());
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(std::max(moves[0], moves[1], [](auto a, auto b) { return a.worth < b.worth; }).move.to.w, column);
  }
}

TEST(Playtest, TheAuditFindsAnOrphanADoubleBookingAndAWrongCount) {
  const Board board{"1 2 3"};
  EliminatePage& page = *board.Manager().currentPage;
  EXPECT_THAT(Audit(page), testing::IsEmpty());
  EliminateItem*& slot = board.Grid({0, 0})->items[size_t(EliminateLayer::Middle)];
  EliminateItem* const piece = std::exchange(slot, board.Item({0, 1}));
  page.AddItemCount(EliminateItemType::Match3);
  EXPECT_THAT(Audit(page), testing::IsSupersetOf({HasSubstr("another slot"), HasSubstr("no slot"),
                                                  HasSubstr("counts 2 Match3 but holds 1")}));
  slot = piece;
}

}  // namespace
}  // namespace Playtest
