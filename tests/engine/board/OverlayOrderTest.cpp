#include <algorithm>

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

}  // namespace
}  // namespace EliminateModule
