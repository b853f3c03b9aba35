#include <limits>

#include "engine/presentation/EliminateParticle.h"
#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

// How far a row clearer's beam reaches on each side: to the board's edge without a limit, or to the piece that stops
// it, which it hits, one cell short of it.

namespace EliminateModule {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::max();

struct BeamCase {
  const char* name;
  std::string row;
  int column;  // Of the row clearer.
  float right, left;
};

const BeamCase kBeamCases[] = {
    {"FromTheEdgeBothUnlimited", "H x1 x1 x1 x1 x1 x1 x1 x1", 0, kNoLimit, kNoLimit},
    {"StopperTwoToTheRight", "x1 x1 x1 H x1 s2 x1 x1 x1", 3, kGridSideSize, kNoLimit},
    {"StopperNextToTheLeft", "x1 x1 s2 H x1 x1 x1 x1 x1", 3, kNoLimit, 0},
};

class LineBeam : public testing::TestWithParam<BeamCase> {};

TEST_P(LineBeam, ReachesTheEdgeOrStopsOneCellShortOfAStopper) {
  const BeamCase& test = GetParam();
  Board board{test.row};
  board.Reactions().PropReactions({board.Manager().Combine(board.Item({0, test.column}), nullptr)}, -1, nullptr);
  std::vector<const EliminateParticle*> beams;
  for (const EliminateParticle* effect :
       board.Manager().GetEffectRoot()->GetComponentsInChildren<EliminateParticle>()) {
    if (effect->GetNode()->name.starts_with("ef_line_hor") && effect->GetNode()->IsActiveInScene())
      beams.push_back(effect);
  }
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_FLOAT_EQ(beams[0]->distance, test.right);
  EXPECT_FLOAT_EQ(beams[0]->oppositeDistance, test.left);
  EXPECT_EQ(beams[0]->GetNode()->Position(), board.Grid({0, test.column})->Position());
}

INSTANTIATE_TEST_SUITE_P(Lines, LineBeam, testing::ValuesIn(kBeamCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace EliminateModule
