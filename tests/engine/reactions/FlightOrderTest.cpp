#include "engine/core/EliminateConstant.h"
#include "engine/reactions/EliminateReact.h"
#include "platform/render/Renderer.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Of the collectors that still want a kind, the one in the highest row takes it; within a row, the leftmost.
TEST(FlightOrder, TheHighestCollectorAndThenTheLeftmostTakesAPiece) {
  Board board{"3 Collector(1,3) 4 Collector(1,3)", "4 5 6 5", "Collector(1,3) 2 3 2", "targets 1:9"};
  EliminateReact& player = board.Reactions();
  std::vector<GridPosition> chosen;
  for (int i = 0; i < 3; ++i) {
    EliminateItem* collector = player.GetTypeCollector(Match1);
    ASSERT_TRUE(collector) << i;
    chosen.push_back(collector->parentGrid->Place());
    collector->ForceDestroy(-1, -1);
  }
  EXPECT_EQ(chosen, (std::vector<GridPosition>{{2, 1}, {2, 3}, {0, 0}}));
  EXPECT_EQ(player.GetTypeCollector(Match1), nullptr);
  EXPECT_EQ(player.GetTypeCollector(None), nullptr);
}

// Each copy that flies to the moves counter is drawn below the one before it, its parts above one another.
TEST(FlightOrder, CopiesFlyingToTheMovesCounterTakeTheNextSortingOrders) {
  Board board{"1 2 3"};
  const std::string name(EliminateConstant::GetFlyItemName(Step3, None, false));
  std::vector<int> shown;
  for (int i = 0; i < 2; ++i) {
    board.Reactions().StepAddFlyReaction(board.Grid({0, 0})->Position(), Step3, 3);
    const Node* copy = nullptr;
    for (const Node* node : board.Manager().GetEffectRoot()->Children()) {
      if (node->name == name) copy = node;  // It waits out of sight at first; the newest is last.
    }
    ASSERT_TRUE(copy);
    int offset = 0;
    for (const std::string_view part : {"show", "shine", "number"}) {
      if (const Node* found = copy->Find(part)) {
        const auto* renderer = found->GetComponent<Renderer>();
        ASSERT_TRUE(renderer) << part;
        if (part == "show") shown.push_back(renderer->sortingOrder);
        EXPECT_EQ(renderer->sortingOrder, 18000 - 5 * i + offset) << part;
      }
      ++offset;
    }
  }
  EXPECT_EQ(shown, (std::vector{18000, 17995}));
  board.Settle();
  EXPECT_EQ(board.Moves(), 26);
}

// A copy first heads for its corner: half a cell to the left, except in the first column, and a cell down, a tenth of a
// cell lower for each earlier copy of a staggered batch.
TEST(FlightOrder, ACopysFirstStepHeadsForItsCornerBelowAndToTheLeft) {
  Board board{"1 2 1 2 1 3", "targets 1:9"};
  const std::string name(EliminateConstant::GetFlyItemName(Match1, None, false));
  const auto fly = [&](std::initializer_list<int> columns, bool gradientCorner) {
    EliminateReact::FlyList flights;
    for (const int w : columns) {
      flights.push_back(EliminateReact::FlyInfo().SetFlyInfo(board.Grid({0, w})->Position(), Vec3(1), 0, Match1,
                                                             EliminateFlyType::TargetNormal, -1));
    }
    board.Reactions().TargetFlyReaction(flights, gradientCorner);
  };
  const auto headingFrom = [&](int w) {
    const Vec3 start = board.Grid({0, w})->Position();
    for (const Node* copy : board.Manager().GetEffectRoot()->Children()) {
      const Vec3 step = copy->Position() - start;
      if (copy->name == name && copy->IsActiveSelf() && Length(step) < .2f && Length(step) > 0) return step;
    }
    ADD_FAILURE() << "no copy has left column " << w;
    return Vec3();
  };

  fly({2, 4, 0}, true);
  fly({1}, false);
  EXPECT_NEAR(headingFrom(2).y / headingFrom(2).x, 2, 1e-3f);
  EXPECT_NEAR(headingFrom(4).y / headingFrom(4).x, 2.2f, 1e-3f);
  EXPECT_NEAR(headingFrom(0).x, 0, 1e-5f);
  EXPECT_LT(headingFrom(0).y, 0);
  EXPECT_LT(headingFrom(1).x, 0) << "the second column lies just far enough in";
  EXPECT_NEAR(headingFrom(1).y / headingFrom(1).x, 2, 1e-3f);
}

}  // namespace
}  // namespace EliminateModule
