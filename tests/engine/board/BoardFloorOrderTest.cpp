#include <algorithm>

#include "engine/board/EliminateGridBackground.h"
#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// The tile's own speed and colours, set here: at 3 a second the flash takes twenty frames, a twentieth of its course
// each, from white through half-clear red to clear blue.
TEST(BoardFloorOrder, ACellFlashRunsThroughItsColoursOnceAFrameAndARepeatStartsOver) {
  Board board{"_ _ _"};
  EliminateGridBackground& tile = *PageOf(board).gridsBackground[0][1];
  const SpriteRenderer& flash = *tile.effect->Require<SpriteRenderer>();
  tile.effectSpeed = 3;
  tile.effectColors.keys = {{0, {1, 1, 1, 1}}, {0.5f, {1, 0, 0, 0.5f}}, {1, {0, 0, 1, 0}}};
  ASSERT_FALSE(flash.IsEnabled());

  tile.ShowGridEffect();
  board.Step(10);
  tile.ShowGridEffect();
  const struct {
    int frame;
    Color color;
  } seen[] = {
      {0, {1, 1, 1, 1}},     {1, {1, 0.9f, 0.9f, 0.95f}},  {5, {1, 0.5f, 0.5f, 0.75f}},
      {10, {1, 0, 0, 0.5f}}, {15, {0.5f, 0, 0.5f, 0.25f}}, {19, {0.1f, 0, 0.9f, 0.05f}},
  };
  int frame = 0;
  for (const auto& [at, color] : seen) {
    board.Step(at - frame);
    frame = at;
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    EXPECT_TRUE(flash.IsEnabled());
    EXPECT_NEAR(flash.color.r, color.r, 1e-4f);
    EXPECT_NEAR(flash.color.g, color.g, 1e-4f);
    EXPECT_NEAR(flash.color.b, color.b, 1e-4f);
    EXPECT_NEAR(flash.color.a, color.a, 1e-4f);
  }
  board.Step();
  EXPECT_FALSE(flash.IsEnabled()) << "over in the twentieth frame after the second start";
  EXPECT_EQ(flash.color, (Color{0, 0, 1, 0}));
  EXPECT_TRUE(tile.bgEffectRoutine.IsRunning()) << "it ends a frame later";
  board.Step();
  EXPECT_FALSE(tile.bgEffectRoutine.IsRunning());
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
// The board's picture stands in for the tiles' fills and rims, and the tiles come back when it goes.
TEST(BoardFloorOrder, ThePagesPictureReplacesTheStaticPiecesOfItsTiles) {
  Board board{"1 _", "- 2"};
  EliminatePage& page = PageOf(board);
  const auto texture = std::make_shared<Texture>();
  page.SetGridBackground(texture, 2, 3);
  page.HideBackgroundStaticPieces();
  const Node& picture = *page.pageGridBackgroundGO;
  EXPECT_EQ(picture.LocalScale(), Vec3(2, 3, 1));
  EXPECT_EQ(picture.Require<Renderer>()->OwnMaterial().textures.Find("_MainTex")->get(), texture.get());
  EXPECT_FALSE(picture.IsActiveSelf()) << "shown only while the screen shakes";

  const auto expectStatic = [&](bool shown) {
    EXPECT_EQ(page.gridDyeRoot->IsActiveSelf(), shown);
    for (GridPosition at : {GridPosition{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
      const EliminateGridBackground& tile = *page.gridsBackground[at.h][at.w];
      SCOPED_TRACE(testing::Message() << "tile " << at.h << "," << at.w << (shown ? " shown" : " hidden"));
      EXPECT_EQ(tile.edgeRoot->IsActiveSelf(), shown);
      for (const Node* piece : {tile.fillDark.Get(), tile.fillBright.Get(), tile.background.Get()}) {
        EXPECT_EQ(piece->Require<SpriteRenderer>()->IsEnabled(), shown) << piece->name;
      }
    }
  };
  expectStatic(false);
  page.ShowPageGridBackground(true);
  EXPECT_TRUE(picture.IsActiveSelf());
  page.ShowPageGridBackground(false);
  page.ShowBackgroundStaticPieces();
  expectStatic(true);
}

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

  // The wave's time is 0 in the call and a frame more at each step: the two cells a row or a column away go in the
  // sixth frame, when it reaches a tenth of a second, and the diagonal one (0.141 s) in the ninth.
  std::vector<int> left;
  for (int frame = 1; frame <= 12; ++frame) {
    board.Step();
    left.push_back(masks());
  }
  EXPECT_THAT(left, testing::ElementsAre(3, 3, 3, 3, 3, 1, 1, 1, 0, 0, 0, 0));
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
  // A two-cell wafer broken from its left cell: the right one goes in the sixth frame, when the wave's time reaches a
  // tenth of a second, and the wave ends in the seventh.
  breakFrom({0, 0});
  board.Step(3);
  breakFrom({0, 3});
  EXPECT_TRUE(pictureShown());
  board.Step(4);
  EXPECT_TRUE(pictureShown()) << "the first wave is over, the second is not";
  board.Step(2);
  EXPECT_TRUE(pictureShown());
  board.Step();
  EXPECT_FALSE(pictureShown()) << "the second wave ends seven frames after it began";
}

}  // namespace
}  // namespace EliminateModule
