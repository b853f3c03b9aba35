/*
 * Plays games on compiled maps and checks the tools that judge them: the automatic player, the
 * table that runs a game to an outcome, and the audit that compares a page's records with its
 * slots. One map file supplies boards with every kind of piece, while other tests use tiny maps
 * whose right answer can be worked out by hand.
 */
#include "engine/board/EliminatePage.h"
#include "platform/io/Files.h"
#include "tests/engine/support/Board.h"
#include "tools/level_compiler/LevelCompiler.h"
#include "tools/level_compiler/PieceTraits.h"
#include "tools/playtest/BoardAudit.h"
#include "tools/playtest/Game.h"
#include "tools/playtest/Player.h"

namespace Playtest {
namespace {

using namespace EliminateModule;
using testing::AnyOf;
using testing::HasSubstr;

std::vector<LevelCompiler::CompiledLevel> BoardsOfEveryKind() {
  return LevelCompiler::CompileFile(ProgramFolder() / "../data/../tests/engine/playtest/every_kind.map",
                                    LevelCompiler::ShippedLegend());
}

TEST(Playtest, TheBoardsHoldEveryKindThatAMapCanPlace) {
  using enum EliminateItemType;
  // The engine makes these as parts of other things.
  std::set<EliminateItemType> kinds{ClapBoard,
                                    Letter,
                                    TrainTail,
                                    TrainTarget,
                                    TrainPathListener,
                                    LinkListener1,
                                    CollectorPlaceHoder,
                                    CollectRocketListener,
                                    CandyStripeHardListener,
                                    CandyStripeSoftListener};
  const auto note = [&kinds](const std::vector<EliminateItemData>& records) {
    for (const EliminateItemData& record : records) {
      kinds.insert(record.itemType);
      for (const EliminateItemData& listener : record.itemListeners) kinds.insert(listener.itemType);
    }
  };
  for (const auto& level : BoardsOfEveryKind()) {
    for (const EliminatePageData& page : level.cover.subLevels.at(0).pages) {
      note(page.itemControllers);
      for (const EliminateGridData& grid : page.grids) note(grid.items);
    }
  }
  // A failure here means that a kind which maps can place stands on none of the boards in
  // every_kind.map. Kinds that are not placeable pass without one.
  for (auto kind = Missle; int(kind) < kItemTypeCount; kind = Offset(kind, 1)) {
    EXPECT_TRUE(kinds.contains(kind) || !LevelCompiler::IsPlaceable(kind)) << ItemTypeName(kind);
  }
}

// What the automatic player never does: boosters, tools and wild swipes in the middle of cascades.
void Meddle(Board& board, RandomStream& random) {
  const auto anyPlace = [&] { return GridPosition{random.Range(0, kMaxGridHeight), random.Range(0, kMaxGridWidth)}; };
  const GridPosition place = anyPlace();
  // A draw of 0 picks up a tool and taps the place with it, 1 hands over a booster, and every
  // other draw drags between two random places, which need not be neighbours.
  switch (random.Range(0, 4)) {
    case 0:
      board.world.Tap(Vec2(board.Manager().GetUIPropButtonScreenPosition(PropType(random.Range(0, 4)))));
      return board.Tap(place);
    case 1: return Eliminate::Instance().PresentVideoProp(std::array{PrePropType(random.Range(0, 4))}, {});
    default: return board.Drag(place, anyPlace());
  }
}

TEST(Playtest, ToolsBoostersAndWildSwipesLeaveTheBooksInOrder) {
  for (const auto& level : BoardsOfEveryKind()) {
    SCOPED_TRACE(fmt::format("level {}", level.number));
    const auto seed = uint64_t(level.number);
    const auto useLevel = [&](Eliminate& engine) {
      engine.SetLoadLevelABData([&](const std::string&) { return level.text; });
    };
    Board board({.shuffles = true, .seed = seed, .prepareEngine = useLevel}, {"1"});
    Eliminate& engine = Eliminate::Instance();
    engine.SetUIPropUsable(true, true, true, true);
    for (int prop = 0; prop < 4; ++prop) engine.ChangePropCount(PropType(prop), 99, 0);
    const std::array boosters{PrePropType::Bomb, PrePropType::Line, PrePropType::Exchange};
    engine.SetPreProps(boosters, true, ActivityPropSendShowStyle::Three3, boosters);

    Player player(seed);
    player.hasteRate = 0.6f;
    // The meddling has a stream of its own, apart from the player's, though both start from the
    // level number. A failure in one level can therefore be replayed.
    RandomStream random(seed);
    for (int frame = 0; frame < 1500 && !board.Manager().isWin; ++frame, board.Step()) {
      random.Range(0, 20) == 0 ? Meddle(board, random) : player.Step();
    }
    // The frame limit may cut a game off in mid-cascade, so one that is not won gets time to
    // settle. The audit is skipped if the board is still not at rest.
    if (!board.Manager().isWin) board.Settle();
    if (Player::IsSettled(board.Manager())) {
      EXPECT_THAT(Audit(*board.Manager().currentPage), testing::IsEmpty());
    }
  }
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
  // The map file is compiled once, when the lambda is made, so all digests come from the same
  // text.
  const auto digestOf = [&, text = BoardsOfEveryKind().at(0).text](uint64_t seed, bool draws) {
    return Table(draws).Play({.seed = seed, .levelText = text, .moves = 4, .shotsFolder = shots.Path()}).digest;
  };
  EXPECT_EQ(digestOf(7, false), digestOf(7, true));
  // Another seed has to change the digest, or the equality above would prove nothing.
  EXPECT_NE(digestOf(7, false), digestOf(8, false));
  EXPECT_TRUE(std::filesystem::exists(shots / "level001-seed7-end.png"));
}

TEST(Playtest, TellsAStallFromALevelThatDoesNotLoad) {
  // Two cells can never hold a row of three, so this level loads but offers no move. The 200 hash
  // signs below are no level text at all.
  const std::string noRoomToMove = LevelCompiler::CompileMap("targets 1:9\n1 2").text;
  EXPECT_EQ(Table(false).Play({.levelText = noRoomToMove}).outcome, Outcome::Stalled);
  EXPECT_EQ(Table(false).Play({.levelText = std::string(200, '#')}).outcome, Outcome::NotLoaded);
}

TEST(Playtest, ThePlayerPrefersTheMatchThatServesTheTarget) {
  // Swapping the 2 in column 1 with the 1 below it makes 1 1 1; swapping the 4 in column 5 with
  // the 3 below it makes 3 3 3. Both swaps are vertical, so the column identifies them whichever
  // end the move starts from.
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
  // This breaks the books in two ways: the neighbour now sits in two slots and the displaced piece
  // in none. The extra count below adds the third, 2 Match3 on record where the page holds 1.
  EliminateItem*& slot = board.Grid({0, 0})->items[size_t(EliminateLayer::Middle)];
  EliminateItem* const piece = std::exchange(slot, board.Item({0, 1}));
  page.AddItemCount(EliminateItemType::Match3);
  EXPECT_THAT(Audit(page), testing::IsSupersetOf({HasSubstr("another slot"), HasSubstr("no slot"),
                                                  HasSubstr("counts 2 Match3 but holds 1")}));
  slot = piece;
}

}  // namespace
}  // namespace Playtest
