#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// Which neighbour a virus or a plasticine takes: the free cells one step from it are listed row by row from the
// bottom, and a draw r from 0 to twice their number less one takes candidate r mod n.

namespace EliminateModule {
namespace {

using enum EliminateItemType;

TEST(CreepingDraws, TheDrawModuloTheCandidatesPicksTheCell) {
  for (const char* kind : {"vi", "pl"}) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      Board board({.seed = seed}, {"x5 1 x5", "2 " + std::string(kind) + " 3", "x5 4 x5"});
      // Row by row from the bottom: below, left, right, above.
      const GridPosition candidates[] = {{0, 1}, {1, 0}, {1, 2}, {2, 1}};
      RandomStream random = Random::Game();
      const int n = 4, draw = random.Range(0, 2 * n);
      EliminateReact& reactions = board.Reactions();
      const EliminateGrid* taken =
          kind == std::string_view("vi") ? reactions.VirusSpread() : reactions.PlasticineSpread();
      ASSERT_NE(taken, nullptr);
      EXPECT_EQ(taken->Place(), candidates[draw % n]) << kind << " seed " << seed;
      EXPECT_EQ(Random::Game().Next(), random.Next()) << "one draw only";
    }
  }
}

}  // namespace
}  // namespace EliminateModule
