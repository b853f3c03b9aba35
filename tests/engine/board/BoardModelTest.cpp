/*
 * Builds small boards from rows of text, changes single cells, pieces or pages directly, and
 * checks the state they report, mostly without playing moves. Rows are written from the top but
 * counted from the bottom, so on a board of two rows {1, 0} is the left cell of the first line.
 * Where an effect needs time, Run, Settle or RunUntil moves the board on before the next check.
 * The last test needs no board and works on a CellArea alone.
 */
#include "engine/board/CornerTiles.h"
#include "engine/board/EliminateGridBackground.h"
#include "engine/presentation/EliminateSpine.h"
#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Keeps the order in which the cell lists its neighbours, so tests that don't care about order
// compare with UnorderedElementsAre.
std::vector<int> NextColumns(const EliminateGrid& cell) {
  std::vector<int> columns;
  for (const EliminateGrid::NextGrid& next : cell.GetNextGrids()) columns.push_back(next.grid->wIndex);
  return columns;
}

TEST(Cell, AFallLockKeepsTheLongerTimeAndReportsItsEndEvenExactlyAtZero) {
  Board board{"1 2"};
  EliminateGrid& cell = *board.Grid({0, 0});
  cell.FallLockCountDown(0.5f);
  cell.FallLockCountDown(0.3f);
  EXPECT_EQ(cell.GetFallLockCountDown(), 0.5f);
  // The largest float lifts the lock. Otherwise the 0.5 would outlast the single frame set next,
  // and the countdown could not end in one call.
  cell.FallLockCountDown(std::numeric_limits<float>::max());
  cell.FallLockCountDown(Time::Delta());
  // The lock lasts exactly one frame, so this countdown lands on zero and must report the end. The
  // next call finds no lock and reports nothing.
  EXPECT_TRUE(cell.FallLockCountDown(-1));
  EXPECT_FALSE(cell.FallLockCountDown(-1));
}

TEST(Cell, ADyingCoverLetsHitsThroughButNotTheInfluenceOfNeighbors) {
  Board board{"c1+r1 2"};
  EliminateGrid& cell = *board.Grid({0, 0});
  EliminateItem* rope = cell.GetTopCoverItem();
  EXPECT_THAT(cell.TryNormalDestroy(Match1), ElementsAre(rope));
  // The rope is still in the cell while it dies. A direct hit now reaches the piece below it, but
  // the influence of a neighbouring match is still held off.
  rope->Dying();
  EXPECT_THAT(cell.TryNormalDestroy(Match1), ElementsAre(cell.GetMatchItem()));
  EXPECT_THAT(cell.TryEliminateInfluenceDestroy(Match1), IsEmpty());
}

TEST(Cell, GrassSpreadsOnceOntoABareFloorAndItsPieceComesAFewFramesLater) {
  Board board{"_ _+Grass DyeBag", "1 2 3"};
  EliminateGrid &bare = *board.Grid({1, 0}), &grassed = *board.Grid({1, 1}), &bag = *board.Grid({1, 2});
  EXPECT_FALSE(grassed.SpreadGrass());
  EXPECT_FALSE(grassed.grassSpreaded);
  EXPECT_TRUE(bare.SpreadGrass());
  EXPECT_FALSE(bare.SpreadGrass());
  // The cell counts as grassed at once, which is what refuses the second spread. The piece itself
  // appears between 0.25 and 0.35 seconds later.
  EXPECT_TRUE(bare.ExistGrass());
  board.Run(0.25f);
  EXPECT_EQ(board.At(1, 0, EliminateLayer::Bottom), None);
  board.Run(0.1f);
  EXPECT_EQ(board.At(1, 0, EliminateLayer::Bottom), Grass);

  // A dye bag lets grass under it only at its last life.
  EliminateItem& dyeBag = *bag.GetMatchItem();
  // With a single life the refusal below could not be told apart from the last-life case.
  ASSERT_GT(dyeBag.totalLifeCount, 1);
  EXPECT_FALSE(bag.CanSpreadGrass());
  dyeBag.SetLifeIndex(0);
  EXPECT_TRUE(bag.CanSpreadGrass());
}

TEST(Cell, UnderAPhonographsLineOnlyPiecesThatIgnoreCoversAreReached) {
  Board board{"1 2 3"};
  EliminateGrid& cell = *board.Grid({0, 0});
  EliminateItem* piece = cell.GetMatchItem();
  cell.SetEnableInDisableOut(true);
  EXPECT_THAT(cell.TryNormalDestroy(Match1), IsEmpty());
  EXPECT_THAT(cell.TryPropDestroy(Bomb), IsEmpty());
  // The flag belongs to the piece, not to the cell: the line stays in place, and both kinds of hit
  // get through.
  piece->ignoreCover = true;
  EXPECT_THAT(cell.TryNormalDestroy(Match1), ElementsAre(piece));
  EXPECT_THAT(cell.TryPropDestroy(Bomb), ElementsAre(piece));
}

TEST(Cell, ADiagonalIsCutOnlyWhereTwoFencesMeet) {
  Board board{"1 2 3", "4 5 1", "fence below a1 b1"};
  EliminateGrid& cell = *board.Grid({1, 1});
  // Straight down is closed by the cell's own fence. The left diagonal is cut because the fence of
  // the next column continues it, while the right one passes only a single fence and stays open.
  EXPECT_THAT(NextColumns(cell), ElementsAre(2));
  // The fence can be taken away from the cell below it as well. The cell's own fence remains, so
  // column 1 stays closed.
  board.Grid({0, 0})->RemoveClapBoard(EliminateGrid::FenceCallback{});
  EXPECT_THAT(NextColumns(cell), UnorderedElementsAre(0, 2));
  EXPECT_EQ(PageOf(board).GetItemCount(ClapBoard), 1);
}

TEST(Piece, ComesOutOfThePoolAsItsTemplateMadeIt) {
  Board board{"sh(5) 2"};
  EliminateItem* shell = board.Item({0, 0});
  shell->DyeItem(Match2);
  shell->SetItemController(board.Item({0, 1}));
  shell->FromControllerDestroy();
  // The pool must return the very same object. A fresh one would pass the checks below without
  // ever having been dyed or given a controller.
  ASSERT_EQ(Put(board, {0, 0}, Shell), shell);
  EXPECT_EQ(shell->totalLifeCount, 3);
  EXPECT_EQ(shell->TargetTypeOnDestroy(), Shell);
  EXPECT_EQ(shell->TargetType(), None);
  EXPECT_EQ(shell->GetItemController(), nullptr);
}

TEST(Piece, AControllerSparesAListenerThatHasSinceBeenReused) {
  Board board{"_+L _+L _"};
  EliminateItem* frosting = board.Item({0, 0}, EliminateLayer::Down2);
  frosting->ForceDestroy(1, -1);
  Put(board, {0, 2}, UnderGrass1);  // The pool hands out its oldest copy first.
  // The second piece is put down only if the first one came from another copy. Either way the old
  // frosting must be in use again before the letter breaks, or the test would prove nothing.
  ASSERT_TRUE(frosting->IsActive() || Put(board, {0, 2}, UnderGrass1) == frosting);
  board.Item({0, 1}, EliminateLayer::Down2)->ForceDestroy(2, -1);
  board.Settle();
  board.Run(2);
  EXPECT_EQ(PageOf(board).GetItemCount(Letter), 0);
  // The reused piece must outlive the letter, although it was once one of its listeners.
  EXPECT_EQ(board.Count(UnderGrass1), 1);
}

TEST(Piece, ForcedDestructionEndsForTrainsAndForPiecesThatLoop) {
  Board board{". . . BubbleMachine", "train a1 c1"};
  // With several lives the train must still go entirely after one forced call.
  board.Item({0, 0})->ResetTotalLifeCount(3);
  EXPECT_TRUE(board.Item({0, 0})->ForceDestroy(-1, -1));
  EXPECT_TRUE(board.Item({0, 3})->ForceDestroy(-1, 0.1f));
  board.Settle();
  EXPECT_EQ(board.Count(Train) + board.Count(BubbleMachine), 0);
  EXPECT_FALSE(board.Grid({0, 0})->IsFallLocked());
}

TEST(Piece, IsReleasedOnceThoughItIsDestroyedAgainDuringItsDeathClip) {
  Board board{"pig 2"};
  EliminateItem& bank = *board.Item({0, 0});
  // Both flags make the piece wait for its death clip before it is released, which opens the gap
  // in which it can be destroyed again.
  bank.enableDelayRelease = bank.spineAnimator->shouldPlaySpine = true;
  bank.Dying();
  bank.DestroyItem(true);
  ASSERT_TRUE(bank.IsActive());
  bank.DestroyItem(false);
  EXPECT_TRUE(bank.IsActive());
  board.Run(2);
  EXPECT_FALSE(bank.IsActive());
  // A piece that was counted off twice would not leave zero here.
  EXPECT_EQ(PageOf(board).GetItemCount(PiggyBank), 0);
  EXPECT_EQ(board.Manager().waitToGenerateCount, 0);
}

TEST(Piece, MatchesAsItsDyeOrItsJigsawColourAndDrawsOverTheCellsAboveAndToItsLeft) {
  Board board{"2 z5 pig"};
  EliminateItem &plain = *board.Item({0, 0}), &jigsaw = *board.Item({0, 1}), &bank = *board.Item({0, 2});
  plain.dyeType = Match4;
  EXPECT_EQ(plain.GetItemType(), Match4);
  EXPECT_EQ(plain.GetOriginItemType(), Match2);
  EXPECT_EQ(jigsaw.GetItemType(), Match5);

  ASSERT_TRUE(plain.sortingGroup);
  // The expected orders fit (12 - h) * 9 + w: {0, 0} gives 108, {0, 8} gives 116 and {11, 0} gives
  // 9. Lower rows therefore draw over higher ones, and within a row the right over the left.
  const std::pair<GridPosition, int> orders[] = {{{0, 0}, 108}, {{11, 8}, 17}, {{0, 8}, 116}, {{11, 0}, 9}};
  for (const auto& [place, order] : orders) {
    plain.SetSortingOrder(place.h, place.w);
    EXPECT_EQ(plain.sortingGroup->sortingOrder, order) << place.h << "," << place.w;
  }

  const int bankLives = bank.totalLifeCount;
  // A piece whose lives loop ignores a new life count.
  bank.ResetTotalLifeCount(1000);
  EXPECT_EQ(bank.totalLifeCount, bankLives);
  EXPECT_TRUE(bank.EnableLifeLoop());
}

TEST(Piece, AOneTypePieceReadsItsFirstEntryAtEveryLife) {
  Board board{"Shell 2"};
  EliminateItem& shell = *board.Item({0, 0});
  shell.targetType = {Shell, Grass, Cookie1};
  ASSERT_EQ(shell.LifeIndex(), 2);
  // If the pictures were equal, an unchanged sprite below would say nothing about oneType.
  ASSERT_NE(shell.GetLifeSprite(0), shell.GetLifeSprite(2));
  EXPECT_EQ(shell.TargetType(), Cookie1);
  shell.oneType = true;
  const Sprite* shown = shell.spriteRenderer->sprite;
  for (int life : {2, 1, 0}) {
    shell.SetLifeIndex(life);
    EXPECT_EQ(shell.TargetType(), Shell) << life;
    EXPECT_EQ(shell.spriteRenderer->sprite, shown) << life;
  }
}

TEST(Piece, AFallingPieceIsBusyButInterruptibleAndAShiningOneCannotBeHit) {
  Board board{"1 2"};
  EliminateItem& piece = *board.Item({0, 0});
  piece.falling = true;
  EXPECT_TRUE(piece.IsItemBusy());
  EXPECT_TRUE(piece.CanInterrupt());
  EXPECT_FALSE(piece.CanFall());
  piece.falling = false;
  piece.exchangeShine = true;
  EXPECT_TRUE(piece.IsItemBusy());
  EXPECT_FALSE(piece.CanDestroy(Match1));
  EXPECT_FALSE(piece.CanPropDestroyWithNoLock(Bomb));
  piece.exchangeShine = false;
  // Animating alone doesn't hold a piece up; the synthetic lock does.
  piece.animating = true;
  EXPECT_TRUE(piece.CanFall());
  piece.syntheticFallLock = true;
  EXPECT_FALSE(piece.CanFall());
}

TEST(Page, AKindWithoutATemplateIsSkippedAndNotCounted) {
  Board board{"_ 2"};
  // One is a named kind and the other a bare number. Both must give no piece and leave the count
  // at zero.
  for (EliminateItemType kind : {All, EliminateItemType(4000)}) {
    EXPECT_EQ(Put(board, {0, 0}, kind), nullptr);
    EXPECT_EQ(PageOf(board).GetItemCount(kind), 0);
  }
}

TEST(Page, RandomPiecesNeverStartInAMatch) {
  Board::Lines lines(12, ". . . . . . . . .");
  lines.push_back("colours 1 2 3 4");
  Board board({.waits = false}, lines);
  const Board::Lines dealt = board.Rows();
  board.Settle();
  // Had the deal contained a match, settling would have cleared it and changed the rows.
  EXPECT_EQ(board.Rows(), dealt);
  // Of 108 cells in four colours about 27 would be Match4, so avoiding matches must not starve the
  // last colour.
  EXPECT_GT(board.Count(Match4), 10);
}

TEST(Page, ARandomPickAvoidsFrozenKindsUnlessThereAreNoOthers) {
  TestWorld world;
  const EliminateRandomItemData rule{{Match1, Match2, Match3}, {0, 2, 2}};
  std::set<EliminateItemType> picked;
  // A hundred draws, so that both remaining kinds turn up.
  for (int i = 0; i < 100; ++i) picked.insert(rule.GetRandomType({Match2}));
  EXPECT_THAT(picked, ElementsAre(Match1, Match3));  // A draw of 0 takes the first kind, whatever its rate.
  // When all kinds are to be avoided the pick still returns one, here the first.
  EXPECT_EQ(rule.GetRandomType({Match1, Match2, Match3}), Match1);
}

TEST(Page, LoosePiecesAreCarriedOverInTheirOrder) {
  Board board({.refills = true}, {"4 - - - - -", "x1 - - - - -", "2+i1 - - - - -", "3 - _ _ _ _", "spawner none",
                                  "goal 1:3", "nopreview", "page carry", "_", "_", "_"});
  MatchBeside(board);
  board.RunUntil([&] { return PageOf(board).PageIndex() == 1; });
  board.Settle();
  // The piece between the 4 and the 2 stays behind and the others close up. The ice travels with
  // its 2 to the middle cell.
  EXPECT_EQ(board.Rows(), (Board::Lines{"4", "2", "3"}));
  EXPECT_EQ(board.At(1, 0, EliminateLayer::Up1), CoverIce1);
}

TEST(Page, TheRimFollowsTheOutlineOfTheCells) {
  Board board{"1 -", "2 3"};
  const auto rimAt = [&](int h, int w) {
    std::vector<std::string> shown;
    for (const Node* piece : PageOf(board).gridsBackground[h][w]->edgeRoot->Children()) {
      if (piece->IsActiveSelf()) shown.push_back(piece->name);
    }
    return shown;
  };
  EXPECT_THAT(rimAt(0, 0), UnorderedElementsAre("outBottomLeft", "leftUp", "bottomRight"));
  EXPECT_THAT(rimAt(1, 0), UnorderedElementsAre("outTopLeft", "outTopRight", "leftDown"));
  // This cell is empty but has neighbours to its left and below, so its tile carries the inner
  // corner between them.
  EXPECT_THAT(rimAt(1, 1), ElementsAre("inBottomLeft"));
  EXPECT_FALSE(PageOf(board).gridsBackground[0][2]);
}

TEST(Overlays, CornersReachPastTheLastRowAndColumn) {
  CellArea area;
  area.Set({11, 8}, true);
  std::vector<std::array<int, 4>> corners;
  for (const auto& corner : area.Corners()) {
    corners.push_back({corner.at.h, corner.at.w, corner.AreaState(), corner.PathState()});
  }
  // Corners are counted one further than cells, up to row 12 and column 9. Only one cell touches
  // each of these four, so each state has a single bit set.
  EXPECT_EQ(corners, (decltype(corners){{11, 8, 4, 1}, {11, 9, 8, 2}, {12, 8, 2, 4}, {12, 9, 1, 8}}));
  EXPECT_EQ(area.NeighborhoodState({10, 7}), 64);
  EXPECT_EQ(area.NeighborhoodState({11, 7}), 8);
  // A cell doesn't count itself among its neighbours.
  EXPECT_EQ(area.NeighborhoodState({11, 8}), 0);
}

}  // namespace
}  // namespace EliminateModule
