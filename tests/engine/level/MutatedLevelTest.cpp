/*
 * Feeds damaged level texts to the engine and checks that each one either loads and plays until
 * the board settles, or is refused with LEVEL_DATA_ERROR. A test case compiles one map once, and
 * every round mutates that same sound text, so damage does not pile up. After either outcome the
 * world's fault count must still be 0.
 */
#include "engine/core/Eliminate.h"
#include "engine/level/EliminateLevelData.h"
#include "tests/engine/support/Board.h"
#include "tools/fuzz/Mutator.h"
#include "tools/level_compiler/LevelCompiler.h"

namespace EliminateModule {
namespace {

constexpr int kRounds = 400;

// Small, so that most changes land on something that matters.
constexpr const char* kMaps[] = {
    ". . . .\n. x1 . d\n. . - .\nportal a3 to d1\nfence right a1\nexit\nteach 6001 swap a1 b1",
    "Collector(1,3) Collector(1,3) .\nS> S> S>\nCollectRocketRedLeft(2) CollectRocketRedLeft(2) .",
    "IC IC L\nIC IC L\nK K W\nZ Z W",
    ". . .\n. . .\np> . .\ntrain a1 c1\nbelt a2 c2",
    ". vi .\n. ?1 j\nwind 60 left\ngenerate ?1 here B\ngoal 1:3\npage carry\nSL SL\nSL SL",
};

class MutatedLevel : public testing::TestWithParam<const char*> {};

TEST_P(MutatedLevel, EitherPlaysOrIsRefused) {
  const std::string sound =
      LevelCompiler::CompileMap(std::string("moves 9\ntargets 6:99\nnopreview\n") + GetParam()).text;
  Board board{"1 2"};
  Eliminate& engine = Eliminate::Instance();
  // The fixed seed gives the same mutations on every run, so a failing round can be repeated.
  std::mt19937_64 random(7);
  int shown = 0, refused = 0;
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    const std::string text = Mutator::Mutated(sound, random);
    SCOPED_TRACE(text);
    engine.Close();
    board.Step();
    engine.SetLoadLevelABData([text](const std::string&) { return text; });
    const LoadingState state = engine.Show(10, 1, LevelDifficulty::Normal);
    if (state == LoadingState::OK) {
      ++shown;
      board.Settle();
    } else {
      ++refused;
      EXPECT_EQ(state, LoadingState::LEVEL_DATA_ERROR);
    }
    EXPECT_EQ(World::Current().FaultCount(), 0);
  }
  // Without both counts the test would also pass with a mutator that changes nothing or one that
  // ruins every text.
  EXPECT_GT(shown, 0);
  EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, MutatedLevel, testing::ValuesIn(kMaps));

}  // namespace
}  // namespace EliminateModule
