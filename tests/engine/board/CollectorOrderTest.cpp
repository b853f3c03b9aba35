/*
 * Checks on small boards what collectors and collect rockets do in order: which cells they take
 * first, what each arrival answers, and when the shared material lets go of its picture. The tests
 * find the items through the page's table of collectors or a cell's controller and call
 * CollectDestroy directly, one call for one arrival. Row 0 is the bottom row, so the first line of
 * a board is its highest row.
 */
#include "engine/presentation/SmallComponents.h"
#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

TEST(CollectorOrder, FillsItsAreaRowByRowFromTheTopLeftAndSitsInItsMiddle) {
  Board board{"_ _ Collector(1,4) Collector(1,4) Collector(1,4) _",
              "_ _ Collector(1,4) Collector(1,4) Collector(1,4) _",
              "_ _ _ _ _ _",
              "_ _ _ _ _ _",
              "_ _ _ _ _ _",
              "_ _ _ _ _ _"};
  // Six lines make the first one row 5, and the collector is found under its top left cell, (5,
  // 2).
  const EliminateItem& collector = *PageOf(board).collectors.at(5).at(2);
  std::vector<GridPosition> places;
  for (const EliminateItem* placeHolder : collector.collectorPlaceHolders) {
    ASSERT_TRUE(placeHolder);
    EXPECT_EQ(placeHolder->itemType, CollectorPlaceHoder);
    places.push_back(placeHolder->parentGrid->Place());
  }
  EXPECT_EQ(places, (std::vector<GridPosition>{{5, 2}, {5, 3}, {5, 4}, {4, 2}, {4, 3}, {4, 4}}));
  // These two cells are opposite corners of the area, so half their sum is its centre: column 3,
  // midway between rows 5 and 4.
  const Vec3 middle = (board.Grid({5, 2})->Position() + board.Grid({4, 4})->Position()) * 0.5f;
  EXPECT_NEAR(collector.Position().x, middle.x, 1e-4f);
  EXPECT_NEAR(collector.Position().y, middle.y, 1e-4f);
  EXPECT_EQ(collector.Position().z, 0);
}

TEST(CollectorOrder, TheLastOfItsCountFoldsItAndLaterArrivalsAreTurnedAway) {
  Board board{"Collector(1,4) Collector(1,4) _ _", "Collector(1,4) Collector(1,4) _ _"};
  EliminateItem& collector = *PageOf(board).collectors.at(1).at(0);
  // The end of the test asks this Ref, because by then the plain reference may no longer name a
  // live item.
  const Ref<EliminateItem> kept = &collector;
  for (int arrival = 0; arrival < 3; ++arrival) {
    // False here means that the count of four is not yet used up: the first three arrivals bring
    // lifeIndex to 2, 1 and 0, and the fourth answers true.
    EXPECT_FALSE(collector.CollectDestroy(false)) << arrival;
    EXPECT_EQ(collector.lifeIndex, 2 - arrival);
  }
  EXPECT_TRUE(collector.CollectDestroy(false));
  EXPECT_TRUE(collector.dying && collector.animating);
  for (const EliminateItem* placeHolder : collector.collectorPlaceHolders) {
    EXPECT_TRUE(placeHolder->dying && placeHolder->animating);
  }
  EXPECT_FALSE(collector.CollectDestroy(false));
  EXPECT_EQ(collector.lifeIndex, 0);

  ASSERT_TRUE(board.RunUntil([&] { return board.Count(CollectorPlaceHoder) == 0; }, 5));
  board.Settle();
  EXPECT_FALSE(kept && kept->IsActive());
  EXPECT_EQ(PageOf(board).GetItemCount(Collector), 0);
}

TEST(CollectorOrder, ARocketTakesItsOwnCellFirstAndLaunchesOnItsLastArrival) {
  Board board{"_ _ CollectRocketGreenUp(2) _ _ _ CollectRocketGreenLeft(2) CollectRocketGreenLeft(2)",
              "_ _ CollectRocketGreenUp(2) _ _ _ _ _", "_ _ _ _ _ _ _ _", "_ _ _ _ _ _ _ _"};
  const auto cellsOf = [&](GridPosition place) {
    std::vector<GridPosition> cells;
    for (const EliminateGrid* cell : board.Item(place)->itemController->listenerGrids) cells.push_back(cell->Place());
    return cells;
  };
  EXPECT_EQ(cellsOf({3, 6}), (std::vector<GridPosition>{{3, 6}, {3, 7}}));
  EXPECT_EQ(cellsOf({3, 2}), (std::vector<GridPosition>{{3, 2}, {2, 2}}));

  EliminateItem& rocket = *board.Item({3, 6})->itemController;
  // With a count of 2 the first arrival leaves the rocket standing, the second answers true and a
  // third gets false again.
  EXPECT_FALSE(rocket.CollectDestroy(false));
  EXPECT_FALSE(rocket.dying);
  EXPECT_TRUE(rocket.CollectDestroy(false));
  EXPECT_FALSE(rocket.CollectDestroy(false));
}

// The decal of the collectors' area is a screen-sized capture in a material that outlives the board.
TEST(CollectorOrder, ABoardThatGoesTakesItsDecalOutOfTheCollectorsMaterial) {
  Board board{Board::Options{.draw = true}, {"Collector(1,4) Collector(1,4) _ _", "Collector(1,4) Collector(1,4) _ _"}};
  const MaterialPtr& material = Assets::FindTemplate("eliminate/tiles/e_coll_decal")
                                    ->GetComponent<EliminateMaterialHook>()
                                    ->collectorBlanketMaterial;
  const auto cover = [&material] {
    const TexturePtr* texture = material->textures.Find(EliminateMaterialHook::kCover);
    return texture ? *texture : nullptr;
  };
  // A weak pointer does not keep the texture alive itself. It must be live before the board
  // closes, or the expiry checked at the end would prove nothing.
  const std::weak_ptr<Texture> decal = cover();
  ASSERT_FALSE(decal.expired());
  Eliminate::Instance().Close();
  board.Step();
  EXPECT_EQ(cover(), nullptr);
  EXPECT_TRUE(decal.expired());
}

}  // namespace
}  // namespace EliminateModule
