#include <numeric>

#include "engine/level/EliminateItemData.h"
#include "engine/level/EliminateLevelData.h"
#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// The draws of the game's random stream that a generate rule makes, so that a seed replays the same game.

namespace EliminateModule {
namespace {

struct DrawCase {
  const char* name;
  Board::Lines lines;
  int freeCells;
};

// clang-format off
const DrawCase kDrawCases[] = {
    {"OneFreeCell", {"?1 _ x5", "generate ?1 may 3 1 2"}, 1},
    {"NoFreeCell", {"?1 x5 x5", "generate ?1 may 3 1 2"}, 0},
};
// clang-format on

class GeneratorDraws : public testing::TestWithParam<DrawCase> {};

// Each optional piece draws its kind and then its cell, and the drawing stops once no cell is left.
TEST_P(GeneratorDraws, OptionalPiecesStopDrawingWhenNoCellIsLeft) {
  const DrawCase& test = GetParam();
  Board board({}, test.lines);
  const std::vector<EliminateGenerateData>& rules = board.Manager().currentLevelData->generateDatas;
  ASSERT_EQ(rules.size(), 1u);
  const int total = std::accumulate(rules[0].mayRates.begin(), rules[0].mayRates.end(), 0);
  RandomStream expected = Random::Game();
  for (int cells = test.freeCells; cells > 0; --cells) {
    expected.Range(0, total + 1);
    expected.Range(0, cells);
  }
  board.Reactions().GenerateItemsOnDestroy(board.Item({0, 0}), rules);
  EXPECT_EQ(Random::Game().Next(), expected.Next());
}

INSTANTIATE_TEST_SUITE_P(Generators, GeneratorDraws, testing::ValuesIn(kDrawCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace EliminateModule
