#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// A bubble machine draws each bubble's piece and then its colour before it draws the next bubble's piece. The colour is
// the first positive weight that uses up a draw from 0 to the total and is not the piece's own; failing that, the first
// positive colour.

namespace EliminateModule {
namespace {

using enum EliminateItemType;

TEST(BubbleDraws, EachBubbleDrawsItsPieceThenAColourOtherThanThePiecesOwn) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Board board({.seed = seed}, {"BubbleMachine 1 2 3 4 5 1 2"});
    const std::array<int, 6> weights{1, 1, 1, 1, 1, 0};
    std::vector<GridPosition> candidates;
    for (int w = 1; w <= 7; ++w) candidates.push_back({0, w});

    RandomStream random = Random::Game();
    std::vector<std::pair<GridPosition, EliminateItemType>> expected;
    for (int bubble = 0; bubble < 3; ++bubble) {
      const size_t index = size_t(random.Range(0, int(candidates.size())));
      const GridPosition place = candidates[index];
      candidates.erase(candidates.begin() + ptrdiff_t(index));
      const EliminateItemType own = board.At(place.h, place.w);
      int draw = random.Range(0, 5 + 1);
      EliminateItemType colour = Match1;  // The first positive weight.
      for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        draw -= weights[i];
        if (draw <= 0 && Offset(Match1, int(i)) != own) {
          colour = Offset(Match1, int(i));
          break;
        }
      }
      expected.emplace_back(place, colour);
    }

    board.Reactions().GenerateItemsOnDestroy(board.Item({0, 0}), {});
    board.Run(4);
    int bubbles = 0;
    for (int w = 1; w <= 7; ++w) bubbles += board.Item({0, w})->ExistBubbleItem();
    EXPECT_EQ(bubbles, 3) << "seed " << seed;
    for (const auto& [place, colour] : expected) {
      const EliminateItem* carrier = board.Item(place);
      ASSERT_TRUE(carrier->ExistBubbleItem()) << "seed " << seed << " column " << place.w;
      EXPECT_EQ(carrier->bubbleItem->itemType, colour) << "seed " << seed << " column " << place.w;
    }
  }
}

}  // namespace
}  // namespace EliminateModule
