#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Boosters appear best first, each kind keeping its own cell and two of a kind in the order given, one every 0.2 s.
// A kind that is no prop is left out.
TEST(PlacedPropOrder, BoostersAppearBestFirstOneEveryFifthOfASecond) {
  Board board{"1 2 1 2 3"};
  const GridPosition a{0, 0}, b{0, 2}, c{0, 4}, notAProp{0, 1};
  board.Reactions().StartRoutine(board.Reactions().SetPreProps(
      {board.Grid(a), board.Grid(b), board.Grid(c), board.Grid(notAProp)}, {Missle, Bomb, Missle, Match3}, false));
  std::vector<std::pair<int, GridPosition>> arrivals;
  for (int frame = 0; frame <= 60; ++frame) {
    if (frame > 0) board.Step();
    for (const GridPosition place : {a, b, c}) {
      const bool isNew =
          std::none_of(arrivals.begin(), arrivals.end(), [&](auto& seen) { return seen.second == place; });
      if (isNew && IsProp(board.At(place.h, place.w))) arrivals.emplace_back(frame, place);
    }
  }
  ASSERT_EQ(arrivals.size(), 3u);
  EXPECT_EQ(arrivals[0].second, b);
  EXPECT_EQ(board.At(b.h, b.w), Bomb);
  EXPECT_EQ(arrivals[1].second, a);
  EXPECT_EQ(arrivals[2].second, c);
  EXPECT_EQ(board.At(a.h, a.w), Missle);
  EXPECT_EQ(board.At(c.h, c.w), Missle);
  EXPECT_EQ(board.At(notAProp.h, notAProp.w), Match2);
  const int gap = arrivals[0].first;
  EXPECT_THAT(gap, testing::AllOf(testing::Ge(12), testing::Le(13)));
  EXPECT_EQ(arrivals[1].first, 2 * gap);
  EXPECT_EQ(arrivals[2].first, 3 * gap);
}

}  // namespace
}  // namespace EliminateModule
