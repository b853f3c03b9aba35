/*
 * Plays small boards written as text and checks how portals, exits, fences, wind, belts,
 * phonographs and jigsaws move, hold or remove pieces. Most tests make a move or set off a prop,
 * let the board come to rest and compare its rows, top row first, with the expected text. Tests
 * that need the board as drawn, or the frames of a movement, build it with waits off and step it
 * themselves. Helpers turn states that the rows do not show, such as held cells or landed jigsaw
 * blocks, into short strings of marks. Random draws that decide a result are scripted beforehand.
 */
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateMove.h"
#include "engine/rules/EliminateClapBoard.h"
#include "platform/render/Renderer.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using Type = EliminateItemType;
using testing::ElementsAre;

void Play(Board& board, GridPosition from, GridPosition to) {
  board.Drag(from, to);
  board.Settle();
}

// Two taps in a row on one cell set off the prop there. Settling afterwards lets callers read the
// board at rest.
void Fire(Board& board, GridPosition place) {
  board.Tap(place);
  board.Tap(place);
  board.Settle();
}

// Goes through the pieces of every layer, not just the coloured ones, and skips empty slots. The
// checks on position and scale catch a piece whose cell is already right but whose drawing was
// left part way through a movement. Call it only on a settled board, since a piece that is still
// falling would fail.
void ExpectEveryPieceOnItsCell(const Board& board) {
  for (const EliminateGrid* grid : *board.Manager().GetCurrentGrids()) {
    for (const EliminateItem* item : grid->items) {
      if (!item) continue;
      EXPECT_LT(Distance(item->Position(), grid->Position()), .001f);
      EXPECT_FLOAT_EQ(item->GetNode()->LocalScale().x, 1);
    }
  }
}

TEST(Portals, PiecesComeOutUpstreamOfTheOuterCellUntilItIsFull) {
  // Map names count lines from the top and GridPosition counts rows from the bottom, so on this
  // board of three lines a3 is {0, 0} and c3 is {0, 2}.
  Board board({.waits = false}, {"3 - - -", "2 - - -", "1 - _ _", "gravity right at c3:d3", "portal a3 to c3"});
  const EliminateGrid::PortalInfo portal = board.Grid({0, 0})->ExistPortal().value();
  // Each mouth lies one cell off its end of the portal, along that end's own gravity. The inner
  // cell falls down, so its mouth is in row -1, below the board. The outer cell falls right, so
  // pieces come in from column 1, which is a hole.
  EXPECT_LT(Distance(portal.portalPosition, board.Manager().GetGridPosition(-1, 0)), .001f);
  EXPECT_LT(Distance(portal.freightPosition, board.Manager().GetGridPosition(0, 1)), .001f);
  board.Settle();
  // The 1 goes through first and falls right to d3, then the 2 fills c3. With the outer cell full,
  // the 3 stops on the portal cell instead of following.
  EXPECT_THAT(board.Rows(), ElementsAre("_ - - -", "_ - - -", "3 - 2 1"));
  ExpectEveryPieceOnItsCell(board);
}

// The far end is full, so the piece on the portal falls on as if there were no portal: straight down, and the
// flood keeps the cell below it for that fall.
TEST(Portals, APieceOnAFullPortalFallsStraightOnFrameByFrame) {
  Board board({.waits = false}, {"3 - -", "1 - 4", "_ - 5", "portal a2 to c2"});
  EXPECT_TRUE(board.Manager().CountAndGetFallInfor().highWeights[0][0]);
  const EliminateItem* piece = board.Item({1, 0});
  const Vec3 start = piece->Position(), end = board.Grid({0, 0})->Position();
  ASSERT_TRUE(board.RunUntil([&] { return piece->falling; }, 5));
  EXPECT_EQ(piece->parentGrid.Get(), board.Grid({0, 0}));
  int frames = 0;
  // A frame may leave the piece where it is or lower it, but not shift it sideways, raise it or
  // take it past the centre of its new cell. The frame count afterwards rules out a jump made in
  // one step.
  for (float y = start.y; piece->falling; board.Step(), ++frames) {
    EXPECT_FLOAT_EQ(piece->Position().x, start.x);
    EXPECT_LE(piece->Position().y, y);
    EXPECT_GE(piece->Position().y, end.y - .001f);
    y = piece->Position().y;
  }
  EXPECT_GT(frames, 3);
  board.Settle();
  EXPECT_THAT(board.Rows(), ElementsAre("_ - -", "3 - 4", "1 - 5"));
  ExpectEveryPieceOnItsCell(board);
}

// The 4 fills the far end and the 2 fills the cell straight below, so the diagonal cell b2 is the
// one way left for the 1.
TEST(Portals, APieceOnAFullVisiblePortalSlidesIntoAFreeDiagonal) {
  const Board board{"1 - 4", "2 _ 5", "portal a1 to c1"};
  EXPECT_THAT(board.Rows(), ElementsAre("_ - 4", "2 1 5"));
}

// No portal is listed here: the 2 crosses the two holes without one, and the 1 then drops into the
// cell it left.
TEST(Portals, AHiddenOneCarriesPiecesAcrossAHole) {
  const Board board{"1", "2", "-", "-", "_"};
  EXPECT_THAT(board.Rows(), ElementsAre("_", "1", "-", "-", "2"));
}

TEST(Exits, OnlyTheListedKindsLeaveAndOnlyOnTheGravitySide) {
  Board board{"d d c1+h2 d", "1 1 2 1", "exit d at a2 c2", "exit left d at b2", "noslide", "targets d:5"};
  // The swap lines up three 1s in a2, b2 and c2. The doughnut above a2 falls onto its exit and
  // leaves, which takes the target from 5 to 4. The one above b2 lands too but stays, because that
  // exit faces left while the cell's gravity goes down.
  Play(board, {0, 3}, {0, 2});
  EXPECT_EQ(board.TargetLeft(Type::DoughNut), 4);
  EXPECT_EQ(board.At(0, 0), Type::None);
  EXPECT_EQ(board.At(0, 1), Type::DoughNut);
}

TEST(Exits, AColourExitTakesJigsawPiecesOfThatColour) {
  const Board board{"2", "z1", "1", "_", "exit 1", "targets 1:9"};
  // Both the 1 and the z1 are gone through the bottom cell, and the 2, which the exit does not
  // list, comes to rest there.
  EXPECT_THAT(board.Rows(), ElementsAre("_", "_", "_", "2"));
}

// Pieces leave a cell one cell beyond it, on the side its gravity falls to; the marker stands half way out.
TEST(Exits, TheGravitySideDecidesWhereAPieceLeaves) {
  const Board board({.waits = false}, {"d 1", "exit d at a1", "exit left d at a1"});
  EliminateGrid& cell = *board.Grid({0, 0});
  const Vec3 centre = cell.Position();
  // Both exits of this cell list only the doughnut, so a plain 1 gets no way out.
  EXPECT_EQ(cell.Exit(board.Item({0, 1})), std::nullopt);
  const std::pair<EliminateDirection, Vec3> cases[] = {{EliminateDirection::Down, {0, -.76f, 0}},
                                                       {EliminateDirection::Left, {-.76f, 0, 0}},
                                                       {EliminateDirection::Right, {}}};
  for (const auto& [gravity, offset] : cases) {
    cell.ChangeDirection(gravity);
    const std::optional<Vec3> out = cell.Exit(board.Item({0, 0}));
    // A zero offset in the table means that no exit is expected: the cell has none on its right
    // side.
    ASSERT_EQ(out.has_value(), offset != Vec3{}) << int(gravity);
    if (out) {
      EXPECT_LT(Distance(*out, centre + offset), 1e-5f) << int(gravity);
    }
  }
  // Gravity still points right after the loop, yet both markers are found: they belong to the
  // exits that the level lists, not to the direction of the moment.
  std::vector<std::string> markers;
  for (const Node* child : cell.GetNode()->Children()) {
    if (child->name != "e_exit") continue;
    const Vec3 at = child->Position() - centre;
    markers.push_back(fmt::format("{:.3f},{:.3f} {}", at.x, at.y, child->Rotation()));
  }
  EXPECT_THAT(markers, testing::UnorderedElementsAre("0.000,-0.494 0", "-0.494,0.000 -90"));
}

TEST(Fences, StopSwapsAndFallsUntilABlastCoversBothSides) {
  Board board{"4 - 1 -", "x5 - 2 -", "V 1 3 1", "_ x5 x5 x5", "fence below a3", "fence below c1", "fence right c3"};
  // The fence below a3 keeps the V from falling into the empty cell under it.
  EXPECT_EQ(board.At(1, 0), Type::Vertical);
  Fire(board, {1, 0});
  // The blast down column a covers {1, 0} and {0, 0}, the cells on both sides of that fence, so it
  // is gone whichever cell is asked. The fences below c1 and to the right of c3 are left, which
  // gives the count of two.
  EXPECT_FALSE(board.Grid({1, 0})->ExistClapBoard(EliminateDirection::Down));
  EXPECT_FALSE(board.Grid({0, 0})->ExistClapBoard(EliminateDirection::Up));
  EXPECT_TRUE(board.Grid({1, 3})->ExistClapBoard(EliminateDirection::Left));
  EXPECT_EQ(board.Manager().GetItemCount(Type::ClapBoard), 2);
}

TEST(Fences, ABlastAlongAFenceLeavesItStanding) {
  Board board{"2 3 2 3", "1 1 2 1", "H 4 5 4", "fence left d2", "fence above b3", "noslide"};
  // Without the fence this swap would line up three 1s. The move count stays at 20 because a swap
  // across a fence does not take place.
  Play(board, {1, 3}, {1, 2});
  EXPECT_EQ(board.Moves(), 20);
  Fire(board, {0, 0});
  // The row blast empties b3, and the 1 above stays up on the fence between them. Slides are
  // switched off so that no neighbour fills b3 from the side.
  EXPECT_EQ(board.At(0, 1), Type::None);
  EXPECT_EQ(board.At(1, 1), Type::Match1);
}

// The top row's first cell has a fence above it, facing off the board, and one to its right. A blast marks places of
// the map that has a border of one place round the board: (h + 1, w + 1) is the cell (h, w).
TEST(Fences, ABlastBreaksAFenceOnlyWhenItCoversItsOwnCellAndThePlaceBeyond) {
  Board::Lines lines(kMaxGridHeight, "- -");
  lines[0] = "1 2";
  lines.push_back("fence above a1");
  lines.push_back("fence right a1");
  const Board board({.waits = false}, lines);
  EliminateGrid& corner = *board.Grid({11, 0});
  ASSERT_TRUE(corner.ExistClapBoard(EliminateDirection::Up));
  EXPECT_EQ(corner.clapBoards[size_t(EliminateDirection::Up)]->GetNextGrid(), nullptr);
  // Neighbours share one fence object, so breaking it from either cell removes it for both.
  EXPECT_EQ(board.Grid({11, 1})->clapBoards[size_t(EliminateDirection::Left)],
            corner.clapBoards[size_t(EliminateDirection::Right)]);

  using enum EliminateDirection;
  const std::pair<std::vector<GridPosition>, std::vector<EliminateDirection>> cases[] = {
      {{{12, 1}}, {}},
      {{{12, 1}, {13, 1}}, {Up}},
      {{{13, 1}, {12, 2}}, {}},
      {{{12, 1}, {12, 2}}, {Right}},
      {{{12, 1}, {13, 1}, {12, 2}, {12, 0}, {11, 1}}, {Up, Right}},
  };
  // The third case covers both places beyond the fences but not the corner itself, so nothing
  // breaks. The result is compared in order, Up before Right.
  for (const auto& [covered, broken] : cases) {
    PaddedMap<bool> cover{};
    for (GridPosition place : covered) cover[place.h][place.w] = true;
    EXPECT_EQ(corner.CoveredClapBoard(cover), broken) << testing::PrintToString(covered);
  }
}

TEST(Fences, TwoRecordsForOneSideMakeOneFence) {
  const Board board({.waits = false}, {"1 2", "3 4"});
  EliminateGrid& cell = *board.Grid({0, 0});
  const EliminateClapBoardData record{EliminateDirection::Up, 0, 0, 1, 0};
  // Handing over the same record twice must add to the fence count once, and the cell above must
  // hold that same fence on its lower side.
  cell.InitialClapBoards(std::array{record, record}, *board.Manager().GetCurrentGrids());
  EXPECT_EQ(board.Manager().GetItemCount(Type::ClapBoard), 1);
  EXPECT_EQ(board.Grid({1, 0})->clapBoards[size_t(EliminateDirection::Down)],
            cell.clapBoards[size_t(EliminateDirection::Up)]);
}

// A page whose portal markers, wind arrows or belt scenery cannot be made is not built, and the error names the
// template.
TEST(Mechanics, AMissingTemplateOfAMechanismIsNamedAndNoBoardIsBuilt) {
  const std::pair<std::string, Board::Lines> cases[] = {
      {"e_porin", {"2 - -", "1 - _", "portal a2 to c2"}},
      {"e_wind", {"_", "1", "wind show"}},
      {"e_conba", {"1 2 3", "belt a1 b1 c1"}},
  };
  for (const auto& [name, rows] : cases) {
    try {
      // Building the board has to throw. If it returns, the next line records a failure and the
      // loop still tries the other templates.
      Board board({.waits = false, .prepareWorld = WithoutTemplate(name)}, rows);
      ADD_FAILURE() << name << " was not missed";
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(name));
    }
  }
}

TEST(Wind, TurnsTheGravityBackAndForth) {
  Board board{"_", "_", "1", "wind 4 up"};
  const auto rowsAfter = [&](float seconds) { return board.Run(seconds), board.Rows(); };
  ASSERT_TRUE(board.RunUntil([&] { return board.Grid({0, 0})->direction == EliminateDirection::Up; }, 4));
  // The wait above ends as gravity turns up, so this counts from the turn: after 3.9 seconds the
  // piece still rests at the top, and by 4.9 the wind has turned back and it lies at the bottom
  // again.
  EXPECT_THAT(rowsAfter(3.9f), ElementsAre("1", "_", "_"));
  EXPECT_THAT(rowsAfter(1), ElementsAre("_", "_", "1"));
}

TEST(Wind, AShowOnlyWindRunsItsArrowsDownstreamAndTurnsNothing) {
  Board board({.waits = false}, {"1 2 3 4 5", "gravity left", "wind show"});
  const Node& root = *board.Manager().GetCurrentPage()->windShowRoot;
  // Reads an arrow's opacity by its place among the root's children, which the checks below take
  // to run from left to right.
  const auto alpha = [&](int w) { return root.Child(w)->Require<SpriteRenderer>("show")->color.a; };
  const auto isShown = [&] { return root.Child(0)->IsActiveSelf(); };
  ASSERT_TRUE(board.RunUntil(isShown, 3));
  board.Run(.25f);
  // Gravity goes left, so the right end is upstream and brightens first, while the leftmost arrow
  // is still clear.
  EXPECT_GT(alpha(4), alpha(3));
  EXPECT_EQ(alpha(0), 0);
  EXPECT_NEAR(Rotated({0, 1}, root.Child(0)->Rotation()).x, -1, .001f);
  board.Run(9);
  EXPECT_FALSE(isShown());
  EXPECT_TRUE(board.RunUntil(isShown, 1));
  EXPECT_EQ(board.Grid({0, 0})->direction, EliminateDirection::Left);
}

// The belt runs a1, b1, b2, a2 and back, so the 1 moves to b1, the 2 to b2, the 3 to a2 and the 4
// to a1. Jam travels with the 1 and ice with the 2, but the hedge stays at a2 when the 4 leaves
// it. The match that spends the move lies beyond a hole, so it leaves the ring's pieces alone.
TEST(Conveyors, ARingCarriesEveryLayerButHedgesOneCellAfterEachMove) {
  Board board{"1+j 2+i1 - - - - -", "4+h1 3 - 5 5 2 5", "belt a1 b1 b2 a2 a1"};
  Play(board, {0, 6}, {0, 5});
  EXPECT_THAT(board.Rows(), ElementsAre("4 1 - - - - -", "3 2 - _ _ _ 2"));
  EXPECT_EQ(board.At(1, 1, EliminateLayer::Down1), Type::Jam);
  EXPECT_EQ(board.At(0, 1, EliminateLayer::Up1), Type::CoverIce1);
  EXPECT_EQ(board.At(0, 0, EliminateLayer::Up3), Type::CoverGrass);
  ExpectEveryPieceOnItsCell(board);
}

TEST(Conveyors, AnOpenBeltWrapsRoundAndWhatArrivesMatchesOrLeaves) {
  Board board{"1 1 d 2 1 - - - -", "- - - - - 5 5 3 5", "belt a1 e1", "exit d at d1", "noslide", "targets d:3"};
  Play(board, {0, 8}, {0, 7});
  // One step turns 1 1 d 2 1 into 1 1 1 d 2, as the last piece wraps round to a1. The three 1s
  // then match and the doughnut leaves through d1, so only the 2 remains.
  EXPECT_EQ(board.Rows().at(0), "_ _ _ _ 2 - - - -");
  EXPECT_EQ(board.TargetLeft(Type::DoughNut), 2);
  ExpectEveryPieceOnItsCell(board);
}

// Writes one mark for each cell of a row, '#' where a phonograph's line holds the piece. Holes
// have no cell and get no mark, so a place in the string is not always the column.
std::string HeldCells(const Board& board, int row) {
  std::string cells;
  for (const EliminateGrid* grid : *board.Manager().GetCurrentGrids()) {
    if (grid->hIndex == row) cells += grid->EnableInDisableOut() ? '#' : '.';
  }
  return cells;
}

TEST(Phonographs, ALineGrowsAfterEachQuietMoveUpToAnObstacleAndHoldsItsPieces) {
  Board board{"p>(1) 1 2 x5 3 - - - -", "- - - - - - - - -", "4 4 3 4 - 5 5 3 5", "gaps spawn"};
  EXPECT_EQ(HeldCells(board, 2), ".#...");
  EXPECT_FALSE(board.Grid({2, 1})->CanSwitch());
  // This quiet move lengthens the line from one cell to two. The next one changes nothing, because
  // x5 stands in the way.
  Play(board, {0, 3}, {0, 2});
  EXPECT_EQ(HeldCells(board, 2), ".##..");
  Play(board, {0, 8}, {0, 7});
  EXPECT_EQ(HeldCells(board, 2), ".##..");
}

TEST(Phonographs, AHitClearsOneLineAndKeepsAllFromGrowingForThatMove) {
  Board board{"p>(2) 1 2 3 - 1 2 3 p<(1)", "- - V - - - - - -", "- - - - - - - - -",
              "- - - - - 5 5 3 5",         "gaps spawn",        "noslide"};
  // The V clears its column and so hits the left line at {3, 2}. That whole line goes, including
  // {3, 1}, which the blast did not touch, and the right line stays at one cell instead of
  // growing.
  Fire(board, {2, 2});
  EXPECT_EQ(HeldCells(board, 3), "......#.");
  EXPECT_TRUE(board.Grid({3, 1})->CanSwitch());
  Play(board, {0, 8}, {0, 7});
  // With no hit in this move both grow again: the left one from nothing to one cell, the right one
  // from one to two.
  EXPECT_EQ(HeldCells(board, 3), ".#...##.");
}

TEST(Phonographs, OneOnALaterPageStartsWithItsLine) {
  Board board{"1 1 2 1", "goal 1:3", "page", "p>(2) 1 2 3"};
  // Clearing the three 1s meets the first page's goal and brings on the next page, so the row read
  // below belongs to that one.
  board.Drag({0, 3}, {0, 2});
  ASSERT_TRUE(board.RunUntil([&] { return board.Manager().IsLastPage(); }));
  board.Settle();
  EXPECT_EQ(HeldCells(board, 0), ".##.");
}

TEST(Jigsaws, TheHeaviestGroupFillsFirstAndLeavesTheBoard) {
  Board board{"Z Z Z - Z' Z' - - -", "- - - - - - - - -", "z1 z1 2 z1 - z3 z3 2 z3", "gaps spawn", "weight 1 at f1"};
  const auto left = [&] { return board.Manager().GetCurrentPage()->GetJigsawLeftCount(); };
  EXPECT_EQ(left(), 5);
  Play(board, {0, 3}, {0, 2});
  board.Run(4);
  // The weight at f1 puts the group of two ahead. Of the three pieces collected, two complete it
  // and it leaves, and the third goes to the group of three: 5 - 3 = 2 slots are left.
  EXPECT_EQ(left(), 2);
  EXPECT_EQ(board.Rows().at(0), "x x x - _ _ - - -");
  Play(board, {0, 8}, {0, 7});
  board.Run(4);
  EXPECT_EQ(left(), 0);
  EXPECT_EQ(board.Count(Type::JigsawListener), 0);
  EXPECT_EQ(board.Count(Type::JigsawMatch3), 0) << "the piece for which no slot was left is cleared like any other";
}

// Which cells of a row, holes left out, show a landed piece's numbered block.
std::string LandedBlocks(const Board& board, int row) {
  // Walks from the jigsaw root through groups and their numbered parts to the blocks. A block
  // counts only when it is active and lies on the cell's centre, so a piece still on its way
  // leaves a dot.
  std::string cells;
  for (const EliminateGrid* grid : *board.Manager().GetCurrentGrids()) {
    if (grid->hIndex != row) continue;
    bool isLanded = false;
    for (const Node* group : board.Manager().GetCurrentPage()->jigsawRoot->Children()) {
      for (const Node* part : group->Children()) {
        if (!part->name.starts_with("number")) continue;
        for (const Node* block : part->Children()) {
          isLanded |= block->IsActiveSelf() && Distance(block->Position(), grid->Position()) < .01f;
        }
      }
    }
    cells += isLanded ? '#' : '.';
  }
  return cells;
}

// Each collected piece goes to one of the unfinished groups that share the highest weight, then to one of its empty
// slots, each drawn evenly; a lighter group waits until those are closed.
TEST(Jigsaws, PiecesGoToTheHeaviestUnfinishedGroupsAtRandomAndLighterOnesWait) {
  Board board{"Z Z - Z' Z' - Z'' Z''", "- - - - - - - -", "z1 z2 3 z1 z2 3 z1 z2", "gaps spawn",
              "weight 1 at a1 b1 d1 e1"};
  EliminatePage& page = *board.Manager().GetCurrentPage();
  const auto collect = [&](std::vector<double> draws) {
    Random::Game().Script(std::move(draws));
    // Each call uses up two draws, first the group and then the slot among those still empty. The
    // check on the script shows that neither was skipped.
    page.CollectOneJigsawPiece(board.Item({0, 2}));
    EXPECT_EQ(Random::Game().ScriptLeft(), 0);
  };
  Random::Game().Script({2});
  // Two groups share the highest weight, so only 0 and 1 are valid draws. The failed call takes no
  // slot, as the count further down confirms.
  EXPECT_THROW(page.CollectOneJigsawPiece(board.Item({0, 2})), std::out_of_range) << "the draw is between two groups";
  collect({1, 1});
  board.Run(3.5f);
  EXPECT_EQ(LandedBlocks(board, 2), "...#..") << "the second group, its second slot";
  collect({1, 0});
  collect({0, 1});
  collect({0, 0});
  // Four of six slots are taken although the last pieces have not landed: the count falls on
  // collecting, not on arrival.
  EXPECT_EQ(page.GetJigsawLeftCount(), 2);
  board.Run(3.5f);
  EXPECT_EQ(LandedBlocks(board, 2), "####..");
  // Group draw 0 now means the third group, since both heavier ones are closed.
  collect({0, 1});
  board.Run(3.5f);
  EXPECT_EQ(LandedBlocks(board, 2), "####.#");
}

// Each group's numbered blocks, in slot order: the cube's offset and scale, and the number shown.
std::vector<std::string> Blocks(const Board& board, const std::string& group) {
  std::vector<std::string> blocks;
  const Node& numbers =
      *board.Manager().GetCurrentPage()->jigsawRoot->Require("group" + group)->Require("number" + group);
  for (const Node* block : numbers.Children()) {
    const Node& cube = *block->Require("cube");
    blocks.push_back(fmt::format("{:.3f},{:.3f} {:.3f}x{:.3f} {}", cube.LocalPosition().x, cube.LocalPosition().y,
                                 cube.LocalScale().x, cube.LocalScale().y,
                                 block->Require<SpriteRenderer>("number")->sprite->name));
  }
  return blocks;
}

// The first line of a board is its top row.
TEST(Jigsaws, BlocksReachTowardTheirOwnGroupAndDifferFromItInColour) {
  Board board{"Z Z Z - Z' - - - -", "- - Z - - - - - -", "z1 z1 2 z1 - z3 z3 2 z3", "gaps spawn"};
  // Compare with the lone block of the other group, 0.970 wide and 0.920 high. A neighbour on the
  // right widens the first block to 1.060 and shifts it right, and neighbours on both sides give
  // 1.130 with no shift. The third also reaches down and the fourth up, each growing taller toward
  // the other.
  EXPECT_THAT(Blocks(board, "0"), ElementsAre("0.050,-0.010 1.060x0.920 level/mechanics/digit1",
                                              "0.000,-0.010 1.130x0.920 level/mechanics/digit2",
                                              "-0.060,-0.064 1.035x1.000 level/mechanics/digit3",
                                              "-0.015,0.055 0.970x1.013 level/mechanics/digit4"));
  EXPECT_THAT(Blocks(board, "1"), ElementsAre("-0.015,-0.010 0.970x0.920 level/mechanics/digit1"));

  const Node& numbers = *board.Manager().GetCurrentPage()->jigsawRoot->Require("group0")->Require("number0");
  const auto colour = [&](size_t slot) { return numbers.Child(slot)->Require<SpriteRenderer>("cube")->sprite; };
  // Slots 0 to 3 form a chain in which each touches the next, so these three pairs are the ones
  // that must differ in colour.
  EXPECT_NE(colour(0), colour(1));
  EXPECT_NE(colour(1), colour(2));
  EXPECT_NE(colour(2), colour(3));
}

}  // namespace
}  // namespace EliminateModule
