#include "engine/core/EliminateItemFly.h"
#include "engine/core/EliminateMove.h"
#include "platform/render/Renderer.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using testing::ElementsAre;

// The orders of a flying copy's picture and of its shadow.
std::pair<int, int> OrdersOf(const Node* copy) {
  const auto* fly = copy->GetComponent<EliminateItemFly>();
  return {fly->baseShowSprite->sortingOrder, fly->otherShowSprites.at(0)->sortingOrder};
}

TEST(FlightOrder, LaterFlightsAreDrawnBelowEarlierOnesUntilTheBoardHasSettled) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  const auto copy = [&] { return manager.GetEffect("e_m1_fly", false); };
  const Vec3 start{0, -2, 0}, corner{2, 0, 0}, end{-1, 3, 0};
  const WindUpFlight windUp{.start = start, .corner = corner, .end = end};

  Node *arc = copy(), *waiting = copy(), *pop = copy(), *path = copy(), *plain = Node::Create("plain");
  manager.BesierMove(arc, {.start = start, .corner = corner, .end = end}, nullptr);
  // A flight takes its place in the order when its delay is over.
  manager.BesierMove(waiting, {.start = start, .corner = corner, .end = end, .delay = 0.1f}, nullptr);
  manager.BesierMove(plain, {.start = start, .corner = corner, .end = end}, nullptr);
  manager.PopFly(pop, windUp, nullptr);
  manager.SegmentMove(path, {{start, end}, SegmentMoveType::Normal, {0, 0}, {1, 1}, {Vec3(0), Vec3(0)}}, nullptr);
  EXPECT_EQ(OrdersOf(arc), std::pair(9000, 8999));
  EXPECT_EQ(OrdersOf(pop), std::pair(8999, 8998));
  EXPECT_EQ(OrdersOf(path), std::pair(8998, 8997));

  // The board is settled in every frame, so the next flight starts from the top again.
  board.Step(10);
  EXPECT_EQ(OrdersOf(waiting), std::pair(9000, 8999));
  Node* later = copy();
  manager.BesierMove(later, {.start = start, .corner = corner, .end = end}, nullptr);
  EXPECT_EQ(OrdersOf(later), std::pair(9000, 8999));
}

}  // namespace
}  // namespace EliminateModule
