/*
 * Plays special pieces and cell covers on small boards written as text, then compares what stands,
 * what the targets still want and what the page counts. Moves go in as hammer hits, taps and
 * drags, while some tests call a reaction directly to choose its cells or arguments. Board lines
 * are written from the top down, but GridPosition counts rows from 0 at the bottom, so the last
 * line is row 0. Fence marks count from the top instead: in a board of two lines, c1 is (1, 2).
 */
#include "engine/presentation/ElementAnimations.h"
#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"
#include "tools/level_compiler/LevelCompiler.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using Lines = Board::Lines;

// Each hit gets half a second and then a settled board before the next, so a later hit meets
// whatever has fallen or been thrown into the cell by then. A test that must act in the middle of
// a fall has to call HammerButtonEvent itself.
void Hammer(Board& board, GridPosition place, int times = 1) {
  for (int i = 0; i < times; ++i) {
    board.Manager().HammerButtonEvent(board.Grid(place));
    board.Run(.5f);
    board.Settle();
  }
}

// A piece that was overwritten in its slot is still counted by the page.
void ExpectNoOrphans(const Board& board, std::initializer_list<EliminateItemType> kinds) {
  for (const EliminateItemType kind : kinds) {
    // A piece that lost its slot without being destroyed stays in the page's count but is found in
    // no cell, so the first number would be the higher one.
    EXPECT_EQ(board.Manager().GetItemCount(kind), board.Count(kind)) << ItemTypeName(kind);
  }
}

std::string GrassOfRow(const Board& board, int h, int width) {
  std::string row;
  for (int w = 0; w < width; ++w) row += board.Grid({h, w})->ExistGrass() ? 'g' : '.';
  return row;
}

// The line from (1, 3) sweeps the top row both ways but meets grass only in column 5, so columns 6
// and 7 gain it and the cells on the left do not. In row 0 the drag completes 1 1 1 in columns 0
// to 2, and the grass of column 0 spreads to all three.
TEST(Grass, AMatchSharesItAndALineCarriesItOutward) {
  Board board{"2 3 2 H 2 3+Grass 2 3", "1+Grass 1 4 1 5 4 5 4", "noslide"};
  board.Tap({1, 3});
  board.Settle();
  EXPECT_EQ(GrassOfRow(board, 1, 8), ".....ggg");
  board.Drag({0, 3}, {0, 2});
  board.Settle();
  EXPECT_EQ(GrassOfRow(board, 0, 8), "ggg.....");
}

TEST(Grass, APackRollsOverHolesToTheEdge) {
  Board board{"GrassPackVertical1 _ - _ _", "GrassPackVertical1 _ _ _ _"};
  Hammer(board, {0, 0});
  EXPECT_EQ(GrassOfRow(board, 0, 5), "ggggg");
  // The hole is in row 1, column 2, so grass in column 4 of that row shows that the roll went on
  // beyond it.
  EXPECT_TRUE(board.Grid({1, 4})->ExistGrass());
}

// The drag makes a match far from the virus, which therefore spreads. The fence on its left shuts
// off the 4 in column 5, leaving the 5 in column 7 as the one cell to take; that piece must also
// leave the page's count.
TEST(Creeping, AVirusTakesOneUnfencedNeighbourAndReleasesItsPiece) {
  Board board{"1 1 2 1 - 4 vi 5", "fence left g1"};
  board.Drag({0, 3}, {0, 2});
  board.Settle();
  EXPECT_EQ(board.At(0, 5), Match4);
  EXPECT_EQ(board.At(0, 7), Virus);
  ExpectNoOrphans(board, {Match5, Virus});
}

// The match falls in columns 3 to 5. It touches the virus in column 2, so one virus goes and none
// is added, but not the plasticine in column 7, which still grows from one to two.
TEST(Creeping, NothingSpreadsAfterAMoveThatHitItsKind) {
  Board board{"3 vi vi 1 1 2 1 pl _"};
  board.Drag({0, 6}, {0, 5});
  board.Settle();
  EXPECT_EQ(board.Count(Virus), 1);
  EXPECT_EQ(board.Count(Plasticine), 2);
}

TEST(Dye, AMarkedCellCollectsItsColourOnceItIsUncoveredAndFree) {
  // Cherries have no icon, so a map cannot ask for them.
  EliminateLevelCoverData level = LevelCompiler::CompileMap("1 - 1+r1 - 2 - 3\ndye 1 at a1 c1 e1\nspawner none").cover;
  // The target is put in before the level is turned into text. The loader ignores the name it is
  // asked for, so this level is played and not the "1" given to Board. It refers to level by
  // reference, so level has to be declared before the board and outlive it.
  level.subLevels.at(0).targets = {{Cherry, 5}};
  const auto serveLevel = [&](Eliminate& engine) {
    engine.SetLoadLevelABData([&](const std::string&) { return EliminateLevelCoverData::ToCoverString(level); });
  };
  Board board({.prepareEngine = serveLevel}, {"1"});
  // Of the five wanted, a1 gives one at once. The 1 on c1 waits under its cover until the hammer
  // breaks it, and the 2 on e1 is not of the marked colour.
  EXPECT_EQ(board.TargetLeft(Cherry), 4);
  Hammer(board, {0, 2});
  EXPECT_EQ(board.Rows(), Lines{"_ - _ - 2 - 3"});
  EXPECT_EQ(board.TargetLeft(Cherry), 3);

  board.Item({0, 6})->LockItem();
  board.Reactions().GridDye(board.Item({0, 6}));
  EXPECT_EQ(board.TargetLeft(Cherry), 3);
}

// Only the fourth dye rate is above zero, so the draw can give nothing but Match4.
TEST(Dye, ABlastGivesABagOneOfTheLevelsColours) {
  Board board{"H DyeOnlyBag", "dyerates 0 0 0 5 0 0"};
  board.Tap({0, 0});
  board.Settle();
  EXPECT_EQ(board.Item({0, 1})->GetItemType(), Match4);
}

TEST(Generators, ARuleFillsItsOwnCellAndThrowsTheRestElsewhere) {
  Board board{"?1 1 2 1 x5", "generate ?1 here V must B:1 may 2 c1", "targets 1:9"};
  Hammer(board, {0, 0});
  EXPECT_EQ(board.At(0, 0), Vertical);
  EXPECT_EQ(board.Count(Bomb), 1);
  EXPECT_EQ(board.Count(Cookie1), 2);
  // The bomb and the two cookies take the three plain cells 1, 2 and 1. Two Match1 are thereby
  // collected, and 9 - 2 = 7.
  EXPECT_EQ(board.TargetLeft(Match1), 7);
  ExpectNoOrphans(board, {Match1, Match2, MysteryBag1});
}

TEST(Generators, APieceWhoseSlotIsBlockedIsCreditedInstead) {
  for (const char* blocker : {"d", "pop", "BubbleMachine"}) {
    Board board{fmt::format("{} x5", blocker), "targets c1:3 pop:50"};
    const EliminateItemType standing = board.At(0, 0);
    // The one slot offered is blocked, so the cookie never stands on the board, yet the target
    // drops from 3 to 2.
    board.Reactions().GenerateOneItem(Cookie2, None, {board.Grid({0, 0})});
    board.Run(3);
    EXPECT_EQ(board.At(0, 0), standing);
    EXPECT_EQ(board.TargetLeft(Cookie2), 2);
    ExpectNoOrphans(board, {standing, Cookie2});
  }
}

// Only (1, 0) holds a plain piece. The first call offers two doughnut cells and makes nothing; the
// second offers (1, 0) and a doughnut, and the piece is made with a single listener.
TEST(Generators, ABigPieceKeepsOnlyTheCellsItCouldTake) {
  Board board{"1 d", "d d"};
  board.Reactions().GenerateOneItem(Diaper3, DiaperListener, {board.Grid({1, 1}), board.Grid({0, 1})});
  EXPECT_EQ(board.Manager().GetItemCount(Diaper3), 0);
  board.Reactions().GenerateOneItem(Diaper3, DiaperListener, {board.Grid({1, 0}), board.Grid({0, 0})});
  EXPECT_EQ(board.Item({1, 0})->itemController->itemListeners.size(), 1u);
  ExpectNoOrphans(board, {DiaperListener, DoughNut, Match1});
}

// The right-hand cell is handed over first. In row 0 it holds a doughnut, so only the second cell
// is taken and the piece gets no block movement; in row 1 both cells are free and it does.
TEST(Generators, ABigPieceFallsAsABlockOnlyWhenItsFirstCellIsTaken) {
  Board board{"1 1", "1 d"};
  const auto place = [&](int h) {
    board.Reactions().GenerateOneItem(FishBiscuitBoxHorizon, FishBiscuitBoxMoveListener,
                                      {board.Grid({h, 1}), board.Grid({h, 0})});
    return board.Item({h, 0});
  };
  const EliminateItem* second = place(0);
  ASSERT_EQ(second->GetItemType(), FishBiscuitBoxMoveListener);
  ASSERT_TRUE(second->enableFall);
  EXPECT_EQ(second->itemController->GetControllerMove(), nullptr);
  EXPECT_NE(place(1)->itemController->GetControllerMove(), nullptr);
}

// The piece still stands after the call, so clearing it cannot mean hitting it until it is gone:
// with looping lives that would never return.
TEST(Generators, ClearingAPieceWhoseLivesLoopComesToAnEnd) {
  Board board{"U U", "U U"};
  board.Item({0, 0})->itemController->enableLifeLoop = true;
  EliminateReact::FlyList flights;
  EXPECT_TRUE(board.Reactions().DestroyOneItemDefinitely(board.Item({0, 0}), flights, true, 1));
  EXPECT_EQ(board.At(0, 0), UFOListener);
}

TEST(Generators, TheTreeThrowsThreesUntilItsTargetIsCovered) {
  Board board{"gen - _ - _ - _ - _", "x5 - _ - _ - _ - _", "x5 - _ - _ - _ - _", "targets 6:99"};
  board.Manager().FreshTarget(Match6, -95, false);
  Hammer(board, {2, 0}, 9);
  // 99 - 95 leaves 4 wanted. One throw of three falls short and the second makes six, after which
  // the remaining hits throw nothing. Adding the pieces on the board to those already collected
  // counts all that were thrown.
  EXPECT_EQ(board.Count(Match6) + 4 - board.TargetLeft(Match6), 6);
}

TEST(Generators, ACartonBreaksIntoHalvesAndThoseIntoBiscuits) {
  Board board{"FB FB _ _ _", "FB FB _ _ _"};
  Hammer(board, {0, 0}, 4);
  EXPECT_EQ(board.Count(FishBiscuitBoxMoveListener), 4);
  for (int round = 0; round < 4; ++round) {
    // The half is looked up anew each round, since the last hit may have moved or removed cells.
    // One must still be there for the fourth hit.
    const auto& grids = *board.Manager().GetCurrentGrids();
    const auto half = std::find_if(grids.begin(), grids.end(), [](const EliminateGrid* grid) {
      return grid->GetMatchItem() && grid->GetMatchItem()->itemType == FishBiscuitBoxMoveListener;
    });
    ASSERT_NE(half, grids.end());
    Hammer(board, (*half)->Place());
  }
  EXPECT_EQ(board.Count(FishBiscuit), 4);
}

// There are two results but just one cell without a prop, so the missile takes it and the second
// result finds no place.
TEST(Generators, ASlotMachineNeverThrowsOntoAProp) {
  Board board{"B 1 V"};
  const EliminateItemType results[] = {Missle, Exchange};
  const Vec3 reels[2]{};
  board.Reactions().SlotGenerateItems(results, reels);
  board.Settle();
  EXPECT_EQ(board.Rows(), Lines{"B M V"});
}

TEST(Generators, AKindWithoutAWeightIsNeverDrawn) {
  const TestWorld world;
  const EliminateItemType kinds[] = {Bomb, Missle, Horizon};
  // The weights may be fewer than the kinds: Horizon has none here and counts as zero. The draw is
  // random, hence the repeats.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(EliminateReact::RandomGetItemType(kinds, std::vector{0, 3}), Missle);
  EXPECT_EQ(EliminateReact::RandomGetItemType(kinds, std::vector{0, 0, 0}), None);
}

// The rates allow Match1 and Match3 only, and a bubble differs from its carrier, so the 1 must get
// Match3. The 6 and the covered 2 get no bubble.
TEST(Bubbles, GoToPlainColoursWhichThenChangeAfterEveryMove) {
  Board board{"BubbleMachine 1 6 2+r1 - H - H", "dyerates 1 0 1 0 0 0", "fence right a1"};
  Hammer(board, {0, 0});
  ASSERT_TRUE(board.Item({0, 1})->ExistBubbleItem());
  EXPECT_EQ(board.Item({0, 1})->bubbleItem->itemType, Match3);
  EXPECT_FALSE(board.Item({0, 2})->ExistBubbleItem());
  EXPECT_FALSE(board.Item({0, 3})->ExistBubbleItem());

  // Both moves end before a frame has run, and the piece still comes out in the bubble's colour.
  for (int move = 0; move < 2; ++move) board.Manager().OnOneInteractionDone();
  board.Run(2);
  EXPECT_EQ(board.At(0, 1), Match3);
  Hammer(board, {0, 1});
  ExpectNoOrphans(board, {Match1, Match3});
}

TEST(Bubbles, APieceInTheAirKeepsItsColourWhenAMoveEnds) {
  Board board{"BubbleMachine 1", "- x1", "- _", "- _", "- _"};
  Hammer(board, {4, 0});
  board.Manager().OnOneInteractionDone();
  // The crate holds the piece up, and breaking it starts the fall. The Hammer helper would wait
  // until the piece had landed, whereas the next move has to end while it passes row 3 with three
  // empty cells below.
  board.Manager().HammerButtonEvent(board.Grid({3, 1}));
  ASSERT_TRUE(board.RunUntil([&] { return board.At(3, 1) == Match1; }, 2));
  board.Manager().OnOneInteractionDone();
  board.Settle();
  EXPECT_EQ(board.Rows(), (Lines{"x _", "- _", "- _", "- _", "- 1"}));
}

// The dragged balloon completes three in columns 1 to 3 and pushes the 1 to column 4, where the
// splash takes it. The crate at (1, 5) is two columns from the merge and out of reach.
TEST(Elements, MatchedBalloonsSplashOnceAroundTheMerge) {
  Board board{"x3 x3 x3 x3 x3 x3", "x3 wb wb 1  wb x3"};
  board.Drag({0, 4}, {0, 3});
  board.Settle();
  EXPECT_EQ(board.Count(WaterBalloon), 0);
  EXPECT_EQ(board.Count(Match1), 0);
  EXPECT_EQ(board.Item({1, 5})->lifeIndex, 2);
}

TEST(Elements, AFishFleesToTheNextBowlAndLeavesWithTheLast) {
  Board board{"FishBowlWithFish1 FishBowlEmpty1"};
  Hammer(board, {0, 0});
  ASSERT_TRUE(board.Item({0, 1})->ExistFish());
  // The reference turns empty when the node is destroyed, so it can be tested afterwards without
  // touching a dead object.
  const Ref<Object> fish = board.Item({0, 1})->fish->GetNode();
  Hammer(board, {0, 1});
  EXPECT_FALSE(fish);
}

TEST(Elements, AJarAndAFreezerAddWhatTheyLayToItsTarget) {
  {
    Board board{"_ _ _ _", "- jar _+j _", "targets j:1"};
    Hammer(board, {0, 1}, 2);
    EXPECT_EQ(board.Count(Jam), 5);
    // One of the five jams was there from the start, so four are new and the target grows from 1
    // to 5. For the freezer below, eleven of the twelve are new: 1 + 11 = 12.
    EXPECT_EQ(board.TargetLeft(Jam), 5);
  }
  Board board{"_ _ _ _ _", "_ IG IG _ _", "_ IG IG _+g2 _", "targets g2:1"};
  Hammer(board, {0, 1}, 5);
  EXPECT_EQ(board.Count(UnderGrass2), 12);
  EXPECT_EQ(board.TargetLeft(UnderGrass1), 12);
}

TEST(Elements, CookiesThatFindNoCellCountAsCollected) {
  Board board{"box x5 1", "targets c1:9"};
  Hammer(board, {0, 0}, 3);
  // A cookie either stands on the board or has been taken off the target of 9, so the sum accounts
  // for all three.
  EXPECT_EQ(board.Count(Cookie2) + 9 - board.TargetLeft(Cookie2), 3);
  EXPECT_EQ(board.At(0, 2), Cookie2);
}

TEST(Elements, ABakeryThrowsItsDoughnutsToTheTopsOfColumns) {
  Board board{"BG BG 1 2 1", "BG BG 2 1 2", "- - 3 4 3", "gaps slide", "noslide"};
  Hammer(board, {1, 0}, 5);
  EXPECT_EQ(board.Count(DoughNut), 3);
  // The bottom row held the board's only 3s and 4s, so three of them left means that no doughnut
  // landed there.
  EXPECT_EQ(board.Count(Match3) + board.Count(Match4), 3);
}

TEST(Elements, APotionStrikesThreeDifferentCells) {
  Board board{"MagicBottle x2 x2 x2"};
  Hammer(board, {0, 0}, 2);
  // Each crate of two layers is down to its last. Had two strikes met on one crate, another would
  // still have both layers.
  for (const int w : {1, 2, 3}) EXPECT_EQ(board.Item({0, w})->lifeIndex, 0);
}

TEST(Elements, AUFOHitsTheWholeBoardOnceAndBreaksEveryFence) {
  Board board{"U U x1 x2", "U U x1 x1", "fence right c1"};
  Hammer(board, {0, 0}, 5);
  EXPECT_EQ(board.Rows(), (Lines{"_ _ _ x", "_ _ _ _"}));
  EXPECT_FALSE(board.Grid({1, 2})->ExistClapBoard(EliminateDirection::Right));
}

// Without a page a balloon splashes nothing and a bottle shoots nothing: no effect shows and no reaction number goes.
TEST(Elements, ABalloonAndABottleDoNothingWithoutAPage) {
  Board board{"wb MagicBottle x1 x1"};
  EliminateItem *balloon = board.Item({0, 0}), *bottle = board.Item({0, 1});
  const auto shownEffects = [&] {
    return std::ranges::count_if(board.Manager().GetEffectRoot()->Children(),
                                 [](const Node* effect) { return effect->IsActiveSelf(); });
  };
  const auto effectsBefore = shownEffects();
  const int before = board.Reactions().ReactionCount();
  const Ref<EliminatePage> page = board.Manager().currentPage;
  board.Manager().currentPage = {};
  board.Reactions().WaterBalloonReaction(balloon);
  board.Reactions().MagicBottleGenerateDrops(bottle);
  board.Manager().currentPage = page;
  // Reading the counter uses up a number itself, so a difference of one means that nothing in
  // between took any.
  EXPECT_EQ(board.Reactions().ReactionCount(), before + 1);
  EXPECT_EQ(shownEffects(), effectsBefore);
}

// A rocket pointing left starts its line one column right of its cell and hits the cells nearer its start first. Once
// it is out of sight, the part of the effect that showed it is hidden before the effect goes back to the pool.
TEST(Elements, ARocketHitsTheNearerCellsFirstAndHidesItsPartWhenGone) {
  Board board{"x1 x1 x1 x1 CollectRocketBlueLeft(2) CollectRocketBlueLeft(2)"};
  EliminateItem* rocket = board.Item({0, 4})->itemController;
  const EliminateItemType crate = board.At(0, 0);
  rocket->dying = true;
  board.Manager().CollectRocketLaunch(rocket);
  std::vector<int> clearedOrder;  // Columns, as they lose their crate.
  for (int frame = 0; frame < 600 && clearedOrder.size() < 4; ++frame) {
    board.Step();
    // Scanning from the rocket's side lists crates that go in the same frame with the nearer one
    // first.
    for (int w = 3; w >= 0; --w) {
      if (board.At(0, w) != crate && std::ranges::count(clearedOrder, w) == 0) clearedOrder.push_back(w);
    }
  }
  EXPECT_EQ(clearedOrder, (std::vector{3, 2, 1, 0}));
  board.Run(5);
  const Node* effect = board.Manager().GetEffectRoot()->Find("ef_crocket");
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->IsActiveSelf());
  EXPECT_FALSE(effect->Require("CollectRocketBlueLeft")->IsActiveSelf());
}

// The single move matches the three pieces the rocket needs. The crate breaks only once the rocket
// flies, when no moves are left, so the loss must not be declared before that flight is over. The
// doughnut at (2, 7) stays where it is.
TEST(Elements, ARocketLaunchedByTheLastMoveStillWins) {
  Board board{"R = CollectRocketRedRight(3)",
              "R R - - - - - d x5",
              "- - - - - - - x5 -",
              "1 1 2 1 - - - - -",
              "targets x5:1",
              "moves 1"};
  board.Drag({0, 3}, {0, 2});
  board.Settle();
  EXPECT_FALSE(board.isLost);
  EXPECT_TRUE(board.wonValue);
  EXPECT_EQ(board.At(2, 7), DoughNut);
}

}  // namespace
}  // namespace EliminateModule
