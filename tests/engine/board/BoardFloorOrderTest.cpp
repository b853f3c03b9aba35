#include <algorithm>

#include "engine/board/EliminateGridBackground.h"
#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

TEST(BoardFloorOrder, ACellFlashRunsThroughItsColoursOnceAFrameAndARepeatStartsOver) {
  Board board{"_ _ _"};
  EliminateGridBackground& tile = *PageOf(board).gridsBackground[0][1];
  const SpriteRenderer& flash = *tile.effect->Require<SpriteRenderer>();
  const float step = Time::kStep * tile.effectSpeed;
  ASSERT_FALSE(flash.IsEnabled());

  tile.ShowGridEffect();
  board.Step(10);
  tile.ShowGridEffect();
  float rate = 0;
  for (int frame = 0; rate < 1; ++frame, rate += step) {
    EXPECT_TRUE(flash.IsEnabled()) << frame;
    EXPECT_EQ(flash.color, tile.effectColors.Evaluate(rate)) << frame;
    board.Step();
  }
  EXPECT_FALSE(flash.IsEnabled());
  EXPECT_EQ(flash.color, tile.effectColors.Evaluate(1));
}

TEST(BoardFloorOrder, CellsThatTouchOnlyAtACornerKeepTheirOwnCornersAndShareTheInnerOnes) {
  Board board{"- 2", "1 -"};
  const auto shown = [&](int h, int w) {
    std::vector<std::string> names;
    const EliminateGridBackground* tile = PageOf(board).gridsBackground[h][w];
    for (const Node* piece : tile->edgeRoot->Children()) {
      if (piece->IsActiveSelf()) names.push_back(piece->name);
    }
    for (const Node* fill : {tile->fillBright.Get(), tile->fillDark.Get()}) {
      if (fill->IsActiveSelf()) names.push_back(fill->name);
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(shown(0, 0), (Names{"fillBright", "outBottomLeft", "outBottomRight", "outTopLeft"}));
  EXPECT_EQ(shown(1, 1), (Names{"fillBright", "outBottomRight", "outTopLeft", "outTopRight"}));
  EXPECT_EQ(shown(0, 1), (Names{"inTopLeft"}));
  EXPECT_EQ(shown(1, 0), (Names{"inBottomRight"}));
}

// A wafer broken from its corner: its cells go by their distance from there, a tenth of a second to a cell.
TEST(BoardFloorOrder, ABrokenWaferCrumblesOutwardFromTheCellThatBrokeIt) {
  Board board{"W W _", "W W _"};
  EliminateItem& wafer = *board.Item({0, 0})->itemController;
  Node* root = PageOf(board).GetNode()->Require("waferBiscuitsPathRoot");
  const auto masks = [&] {
    int count = 0;
    for (const Node* child : root->Children()) count += child->name == "e_waferbd_show" && !child->IsDestroyed();
    return count;
  };
  ASSERT_EQ(masks(), 0);
  for (EliminateItem* listener : wafer.itemListeners) listener->dying = listener == board.Item({1, 0});
  PageOf(board).DestroyOneWholeWaferBiscuits(&wafer, board.Item({1, 0}));

  EXPECT_EQ(masks(), 3) << "the cell that broke it goes at once";
  const struct {
    GridPosition place;
    float lock;
  } locks[] = {{{1, 0}, 0.3f}, {{1, 1}, 0.4f}, {{0, 0}, 0.4f}, {{0, 1}, 0.3f + 0.1f * std::sqrt(2.f)}};
  for (const auto& [place, lock] : locks) EXPECT_FLOAT_EQ(board.Grid(place)->GetFallLockCountDown(), lock);

  // Frame by frame, as the wave counts its time.
  std::vector<int> left;
  for (float time = Time::kStep; time < 0.2f; time += Time::kStep) {
    board.Step();
    left.push_back(masks());
  }
  std::vector<int> expected;
  for (float time = Time::kStep; time < 0.2f; time += Time::kStep) {
    expected.push_back(time < 0.1f ? 3 : time < 0.1f * std::sqrt(2.f) ? 1 : 0);
  }
  EXPECT_EQ(left, expected);
}

TEST(BoardFloorOrder, TheCrumblingPictureStaysUntilTheLastOfTwoWavesHasEnded) {
  Board board{"W W W' W' _"};
  EliminatePage& page = PageOf(board);
  const auto breakFrom = [&](GridPosition place) {
    EliminateItem& wafer = *board.Item(place)->itemController;
    page.DestroyOneWholeWaferBiscuits(&wafer, board.Item(place));
  };
  const auto pictureShown = [&] {
    const Node* picture = page.gridLayerRoots[size_t(EliminateLayer::Middle)]->Find("e_waferbd_merge");
    return picture && picture->IsActiveSelf();
  };
  // Each wave takes a tenth of a second to reach its far cell, and ends in the frame after.
  int waveFrames = 0;
  for (float time = 0; time < 0.1f; time += Time::kStep) ++waveFrames;
  ++waveFrames;

  breakFrom({0, 0});
  board.Step(3);
  breakFrom({0, 3});
  EXPECT_TRUE(pictureShown());
  board.Step(waveFrames - 3);
  EXPECT_TRUE(pictureShown()) << "the first wave is over, the second is not";
  board.Step(2);
  EXPECT_TRUE(pictureShown());
  board.Step();
  EXPECT_FALSE(pictureShown());
}

}  // namespace
}  // namespace EliminateModule
