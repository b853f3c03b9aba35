#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// Which neighbour a virus or a plasticine takes: the free cells one step from it, listed row by row from the bottom,
// and one draw over twice their number that wraps round to pick among them.

namespace EliminateModule {
namespace {

using enum EliminateItemType;

TEST(CreepingDraws, EachDrawPicksTheNeighbourAtItsPlaceRowByRowFromTheBottom) {
  struct Kind {
    const char* letters;
    EliminateItemType type;
    EliminateGrid* (EliminateReact::*spread)();
  };
  // Row by row from the bottom: below, left, right, above.
  const GridPosition candidates[] = {{0, 1}, {1, 0}, {1, 2}, {2, 1}};
  for (const Kind kind :
       {Kind{"vi", Virus, &EliminateReact::VirusSpread}, Kind{"pl", Plasticine, &EliminateReact::PlasticineSpread}}) {
    for (int draw = 0; draw < 8; ++draw) {
      SCOPED_TRACE(testing::Message() << kind.letters << " draw " << draw);
      Board board{"x5 1 x5", "2 " + std::string(kind.letters) + " 3", "x5 4 x5"};
      Random::Game().Script({double(draw), 0});
      const EliminateGrid* taken = (board.Reactions().*kind.spread)();
      ASSERT_NE(taken, nullptr);
      EXPECT_EQ(taken->Place(), candidates[draw % 4]);
      EXPECT_EQ(board.Count(kind.type), 2);
      EXPECT_EQ(Random::Game().ScriptLeft(), 1) << "one draw only";
    }
  }
}

}  // namespace
}  // namespace EliminateModule
