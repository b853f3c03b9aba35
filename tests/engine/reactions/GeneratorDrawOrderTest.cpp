#include "engine/level/EliminateLevelData.h"
#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// What a generate rule throws when the game's stream is told its draws. Each optional piece draws its kind and then
// its cell, and the drawing stops once no cell is left.

namespace EliminateModule {
namespace {

struct DrawCase {
  const char* name;
  Board::Lines lines;
  std::vector<double> draws;
  Board::Lines after;
};

void PrintTo(const DrawCase& test, std::ostream* out) { *out << test.name; }

// Three optional pieces of Match1 or Match2, at 100 each: a kind's draw of 0 to 100 gives Match1, 101 to 200 Match2.
// Each script has one entry more than the rule may take.
// clang-format off
const DrawCase kDrawCases[] = {
    {"OneFreeCell", {"?1 _ x5", "generate ?1 may 3 1 2"}, {150, 0, 7}, {"x 2 x"}},
    {"TwoFreeCells", {"?1 _ _", "generate ?1 may 3 1 2"}, {150, 1, 30, 0, 7}, {"x 1 2"}},
    {"NoFreeCell", {"?1 x5 x5", "generate ?1 may 3 1 2"}, {7}, {"x x x"}},
};
// clang-format on

class GeneratorDraws : public testing::TestWithParam<DrawCase> {};

TEST_P(GeneratorDraws, EachOptionalPieceDrawsItsKindThenItsCellUntilNoCellIsLeft) {
  const DrawCase& test = GetParam();
  Board board({}, test.lines);
  Random::Game().Script(test.draws);
  board.Reactions().GenerateItemsOnDestroy(board.Item({0, 0}), board.Manager().currentLevelData->generateDatas);
  EXPECT_EQ(Random::Game().ScriptLeft(), 1);
  board.Run(2);
  EXPECT_EQ(board.Rows(), test.after);
}

INSTANTIATE_TEST_SUITE_P(Generators, GeneratorDraws, testing::ValuesIn(kDrawCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace EliminateModule
