#include <algorithm>
#include "engine/presentation/AreaTiles.h"
#include "platform/animation/Animator.h"

#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

std::vector<std::string> TileNames(const Board& board, std::string_view root) {
  std::vector<std::string> names;
  for (const Node* tile : PageOf(board).GetNode()->Require(root)->Children()) names.push_back(tile->name);
  return names;
}

Board::Lines FullBoard(std::string topRight) {
  Board::Lines lines(12, "_ _ _ _ _ _ _ _ _");
  lines.front() = "_ _ _ _ _ _ _ _ " + topRight;
  return lines;
}

// The corners inside the board come first, then those along its right edge and then those along its top.
TEST(OverlayOrder, AreaTilesAreNamedByTheirCornerAndMadeInnerCornersFirst) {
  {
    Board virus({}, FullBoard("vi"));
    EXPECT_EQ(TileNames(virus, "virusPieceRoot"),
              (std::vector<std::string>{"virus_11_8", "virus_11_9", "virus_12_9", "virus_12_8"}));
  }
  Board grass({}, {"_+Grass _ _"});
  EXPECT_EQ(TileNames(grass, "grassPieceRoot"),
            (std::vector<std::string>{"grass_0_0", "grass_0_1", "grass_1_0", "grass_1_1"}));
}

TEST(OverlayOrder, TheLastVirusHidesItsPictureWhileTheLastGrassLeavesItsPictureAsItWas) {
  Board board{"vi _+Grass _ _"};
  EliminatePage& page = PageOf(board);
  const auto quadShown = [&](std::string_view root) {
    const std::vector<Node*> quads = page.GetNode()->Require(root)->Children();
    return !quads.empty() && quads.back()->IsActiveSelf();
  };
  ASSERT_TRUE(quadShown("virusRoot"));
  ASSERT_TRUE(quadShown("backgroundShow/grassRoot"));

  board.Item({0, 0})->ForceDestroy(-1, -1);
  for (EliminateItem* floor : board.Grid({0, 1})->items) {
    if (floor && floor->itemType == Grass) floor->ForceDestroy(-1, -1);
  }
  page.RefreshVirusShow();
  page.RefreshGrassShow();
  EXPECT_FALSE(quadShown("virusRoot"));
  EXPECT_TRUE(quadShown("backgroundShow/grassRoot"));
}

// Virus spreads into the bottom left cell from the cells above it and to its right; nothing beyond the board counts.
// A redraw ends with every tile hidden, so a tile still showing means that nothing was drawn.
TEST(OverlayOrder, AVirusRedrawsOnlyWhenACellHasGainedOrLostIt) {
  Board board{"vi _ _"};
  EliminatePage& page = PageOf(board);
  Node* tile = page.CreateVirusShow(0, 0)->GetNode();
  tile->SetActive(true);
  page.RefreshVirusShow();
  EXPECT_TRUE(tile->IsActiveSelf()) << "no cell changed";
  Put(board, {0, 1}, Virus);
  page.RefreshVirusShow();
  EXPECT_FALSE(tile->IsActiveSelf());
}

TEST(OverlayOrder, ASpreadPlaysForItsOnBoardNeighboursWithTheBubblesItsTilesKeep) {
  Board board{"_ _ _", "_ _ _"};
  EliminatePage& page = PageOf(board);
  for (GridPosition cell : {GridPosition{1, 0}, {1, 1}, {0, 1}, {0, 0}}) Put(board, cell, Virus);
  // The corner tiles of the cell draw their bubbles in turn: lower left, lower right, upper left, upper right.
  Random::Effects().Script({3, 2, 1, 0});
  page.PlayVirusSpreadAnimation(board.Grid({0, 0}));
  EXPECT_EQ(Random::Effects().ScriptLeft(), 0);

  const Node* spread = page.GetNode()->Require("virusRoot/e_virus_ani");
  std::vector<std::string> playing;
  for (const Node* part : spread->Children()) {
    if (part->IsActiveSelf() && part->GetComponent<Animator>()) playing.push_back(part->name);
  }
  EXPECT_THAT(playing, testing::ElementsAre("down_left_d0_l0")) << "above, upper right and right: 128 + 64 + 8";

  // The animation shows each corner's bubble, and so does the dust drawn when it is over.
  const auto shownBubble = [](const std::vector<Node*>& bubbles) {
    return int(std::ranges::find_if(bubbles, &Node::IsActiveSelf) - bubbles.begin());
  };
  std::vector<int> animated, dust;
  for (const Node* group : spread->Require("bubbles")->Children()) animated.push_back(shownBubble(group->Children()));
  EXPECT_EQ(animated, (std::vector<int>{3, 2, 1, 0}));
  ASSERT_TRUE(board.RunUntil([&] { return !spread->Require("down_left_d0_l0")->IsActiveSelf(); }, 3));
  for (GridPosition corner : {GridPosition{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
    const EliminateVirusShow& tile = *page.CreateVirusShow(corner.h, corner.w);
    dust.push_back(shownBubble({tile.bubbles.begin(), tile.bubbles.end()}));
  }
  EXPECT_EQ(dust, (std::vector<int>{3, 2, 1, 0}));
}

TEST(OverlayOrder, APlasticineSpreadMakesTheTilesOfTheCellsCornersAtOnce) {
  Board board{"_ _ _", "_ _ _"};
  Put(board, {0, 1}, Plasticine);
  PageOf(board).PlayPlasticineSpreadAnimation(board.Grid({0, 1}));
  EXPECT_EQ(TileNames(board, "plasticinePieceRoot"),
            (std::vector<std::string>{"plasticine_0_1", "plasticine_0_2", "plasticine_1_1", "plasticine_1_2"}));
}

TEST(OverlayOrder, JamFillsTheCornerInsideABlockWhereALinkersOutlineLeavesItOut) {
  {
    Board jam{"_+j _+j _", "_+j _+j _"};
    EXPECT_EQ(TileNames(jam, "jamPartRoot").size(), 9u);
  }
  Board linker{"K K _", "K K _"};
  EXPECT_EQ(TileNames(linker, "trainPathRoot").size(), 8u);
}

TEST(OverlayOrder, AStraightTrackOfThreeCellsHasTilesOnlyAlongItsTwoLongEdges) {
  Board board{". . . _", "train a1 c1"};
  const std::vector<std::string> names = TileNames(board, "trainPathRoot");
  EXPECT_EQ(std::count(names.begin(), names.end(), "e_tpath"), 8);
  EXPECT_EQ(std::count(names.begin(), names.end(), "e_trainf"), 1);
}

// Where a track turns back on itself the corner inside the turn has no outline, until the train leaves a cell there.
TEST(OverlayOrder, ATrackThatTurnsBackGetsItsInnerCornerOnceTheTrainLeavesABlockCell) {
  Board board{". . _ _", ". . _ _", "train a1 b1 b2 a2"};
  EliminatePage& page = PageOf(board);
  const auto tracks = [&] {
    std::vector<const Node*> tiles;
    for (const Node* tile : page.GetNode()->Require("trainPathRoot")->Children()) {
      if (tile->name == "e_tpath") tiles.push_back(tile);
    }
    return tiles;
  };
  ASSERT_EQ(tracks().size(), 8u);
  page.TrainPathShrink(board.Grid({0, 0}));
  ASSERT_EQ(tracks().size(), 9u);
  const Vec3 inner = page.GetGridPosition(1, 1) - Vec3(0.38f, 0.38f, 0);
  EXPECT_NEAR(Distance(tracks().back()->Position(), inner), 0, 1e-4f);
}

// A linker's outline bursts at each of its cells and is gone; asked again, nothing more happens.
TEST(OverlayOrder, ALinkersOutlineBurstsOnceAtEachOfItsCells) {
  Board board{"K K _", "K K _"};
  EliminatePage& page = PageOf(board);
  EliminateItem* linker = board.Item({0, 0})->itemController;
  ASSERT_NE(linker, nullptr);
  const std::vector<Ref<EliminateItem>> listeners = linker->itemListeners;
  ASSERT_EQ(listeners.size(), 4u);
  const auto bursts = [&] {
    std::vector<Vec3> at;
    for (const Node* effect : board.Manager().GetEffectRoot()->Children()) {
      if (effect->name.starts_with("ef_link_path") && effect->IsActiveSelf()) at.push_back(effect->Position());
    }
    return at;
  };
  const auto outlineTiles = [&] { return std::ranges::count(TileNames(board, "trainPathRoot"), "e_link_path"); };
  ASSERT_EQ(outlineTiles(), 8);

  page.RemoveLinkerPath(linker, listeners);
  std::vector<Vec3> expected;
  for (const EliminateItem* listener : listeners) expected.push_back(listener->Position());
  EXPECT_THAT(bursts(), testing::UnorderedElementsAreArray(expected));
  board.Step();
  EXPECT_EQ(outlineTiles(), 0);
  const Node* quad = page.GetNode()->Require("grids/layer_4")->Find("e_link_merge");
  EXPECT_TRUE(!quad || !quad->IsActiveSelf()) << "no outline is left to show";

  page.RemoveLinkerPath(linker, listeners);
  EXPECT_EQ(bursts().size(), 4u);
}

}  // namespace
}  // namespace EliminateModule
