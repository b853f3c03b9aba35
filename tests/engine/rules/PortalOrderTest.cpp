/*
 * Steps a Board frame by frame to check how a piece crosses a portal. The first test records the
 * piece's position while it falls, splits that path where it comes out, and checks each leg
 * against cell positions from the manager. The second compares a portal's points before and after
 * the wind turns its cell.
 */
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

// The marker that an instance of `name` makes on a cell, if any.
const Node* MarkerOn(const Board& board, GridPosition place, std::string_view name) {
  for (const auto& child : board.Grid(place)->GetNode()->Children()) {
    if (child->name == name) return child;
  }
  return nullptr;
}

// Folds a rotation into -180 to 180, so that 360 compares as 0 and 450 as 90.
float Angle(float degrees) { return std::remainder(degrees, 360.f); }

// The inner cell falls down, the outer one to the right: the way in is below the inner cell, the way out left of the
// outer one, and each marker sits 0.1 inside its cell on that side.
TEST(PortalOrder, APiecePassesDownToThePortalThenFromTheStationOnThroughTheOuterCellFrameByFrame) {
  // The layout's a3 and c3 count lines from the top, but GridPosition counts rows from the bottom:
  // they are {0, 0} and {0, 2}.
  Board board({.waits = false}, {"3 - - -", "2 - - -", "1 - _ _", "gravity right at c3:d3", "portal a3 to c3"});
  const EliminateManager& manager = board.Manager();
  const Vec3 inner = board.Grid({0, 0})->Position(), outer = board.Grid({0, 2})->Position();
  const Vec3 last = board.Grid({0, 3})->Position();
  const Vec3 portal = manager.GetGridPosition(-1, 0), station = manager.GetGridPosition(0, 1);

  const Node* in = MarkerOn(board, {0, 0}, "e_porin");
  const Node* out = MarkerOn(board, {0, 2}, "e_porout");
  ASSERT_TRUE(in && out);
  EXPECT_TRUE(in->IsActiveInScene() && out->IsActiveInScene());
  EXPECT_LT(Distance(in->Position(), inner + Vec3(0, -.1f, 0)), .001f);
  EXPECT_LT(Distance(out->Position(), outer + Vec3(-.1f, 0, 0)), .001f);
  EXPECT_FLOAT_EQ(Angle(in->Rotation()), 0);
  EXPECT_FLOAT_EQ(Angle(out->Rotation()), 90);

  const EliminateItem* piece = board.Item({0, 0});
  ASSERT_TRUE(board.RunUntil([&] { return piece->falling; }, 5));
  std::vector<Vec3> way;
  // Each position is taken before its step, so the resting place is not in the list and is checked
  // at the end.
  for (; piece->falling; board.Step()) way.push_back(piece->Position());
  // The second leg starts at the first sample right of the inner column and near its row. One
  // drifting sideways lower down stays in the first leg and fails its x check.
  const auto through =
      std::find_if(way.begin(), way.end(), [&](Vec3 at) { return at.y > inner.y - .3f && at.x > inner.x + .01f; });
  ASSERT_NE(through, way.begin());
  ASSERT_NE(through, way.end()) << "the piece never came out at the station";
  for (auto at = way.begin(); at != through; ++at) {
    EXPECT_FLOAT_EQ(at->x, inner.x);
    EXPECT_LE(at->y, inner.y);
    EXPECT_GE(at->y, portal.y - .001f);
    if (at != way.begin()) {
      EXPECT_LT(at->y, (at - 1)->y);
    }
  }
  for (auto at = through; at != way.end(); ++at) {
    EXPECT_FLOAT_EQ(at->y, station.y);
    EXPECT_GT(at->x, station.x);
    EXPECT_LE(at->x, last.x + .001f);
    if (at != through) {
      EXPECT_GT(at->x, (at - 1)->x);
    }
  }
  EXPECT_EQ(piece->parentGrid.Get(), board.Grid({0, 3}));
  EXPECT_LT(Distance(piece->Position(), last), .001f);
}

TEST(PortalOrder, AHiddenPortalHasNoMarkersAndTheWindDoesNotMoveItsPoints) {
  Board board({.waits = false}, {"1", "2", "-", "_", "wind 1 up", "gaps pass"});
  const EliminateGrid::PortalInfo before = board.Grid({2, 0})->ExistPortal().value();
  EXPECT_FALSE(MarkerOn(board, {2, 0}, "e_porin"));
  EXPECT_FALSE(MarkerOn(board, {0, 0}, "e_porout"));
  // Points worked out from the current direction would now lie above the cell instead of below it.
  ASSERT_TRUE(board.RunUntil([&] { return board.Grid({2, 0})->direction == EliminateDirection::Up; }, 3));
  const EliminateGrid::PortalInfo after = board.Grid({2, 0})->ExistPortal().value();
  EXPECT_EQ(after.portalPosition, before.portalPosition);
  EXPECT_EQ(after.freightPosition, before.freightPosition);
  EXPECT_EQ(after.outterGrid, before.outterGrid);
}

}  // namespace
}  // namespace EliminateModule
