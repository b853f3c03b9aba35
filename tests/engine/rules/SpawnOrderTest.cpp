/*
 * Checks spawned pieces and prop counts against draws worked out beside the engine. Most tests
 * copy the game's random stream, replay the expected draws on the copy and compare them with what
 * the engine gives from the original. The two agree only while the engine makes the same draws in
 * the same order, so one draw too many or too few upsets the comparisons after it. Drawn holds the
 * weighted rule of normal spawns, while bonus time picks evenly by index. The last two tests need
 * no copy: they look at what a listener hears and what the record keeps.
 */
#include "tests/engine/rules/Spawns.h"

// Which piece each spawn gives, draw by draw, and the draws that the dynamic difficulty makes for a move.

namespace EliminateModule {
namespace {

using Type = EliminateItemType;
using Types = std::vector<Type>;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The first of `kinds` whose running weight reaches a draw from 0 to the total, both included.
Type Drawn(RandomStream& random, const std::vector<std::pair<Type, int>>& kinds) {
  int total = 0;
  for (const auto& [type, weight] : kinds) total += weight;
  // Range leaves out its upper end, hence the + 1. Weights 10, 10 and 10 give draws from 0 to 30,
  // of which the first kind takes eleven, 0 to 10, and the others ten each.
  const int draw = random.Range(0, total + 1);
  int sum = 0;
  for (const auto& [type, weight] : kinds) {
    if ((sum += weight) >= draw) return type;
  }
  // Reached only when there are no kinds: with weights of 0 or more the last running weight equals
  // the total, which no draw exceeds.
  return Type::None;
}

// "triples" lifts the bar on a third piece of one colour, so each draw runs over all three
// weights.
TEST(SpawnOrder, EachPieceIsTheFirstKindWhoseRunningWeightReachesTheDraw) {
  const Board board = Still({"_", "colours 1:10 2:10 3:10", "triples"});
  RandomStream random = Random::Game();
  for (int spawn = 0; spawn < 30; ++spawn) {
    const Type expected = Drawn(random, {{Type::Match1, 10}, {Type::Match2, 10}, {Type::Match3, 10}});
    ASSERT_THAT(Spawned(board, 1), ElementsAre(expected)) << "spawn " << spawn;
  }
}

TEST(SpawnOrder, AColourGivenTwiceDropsOutOfTheNextDrawAndItsWeightWithIt) {
  const Board board = Still({"_", "colours 1:10 2:10 3:10"});
  RandomStream random = Random::Game();
  std::array<Type, 2> lastTwo{};
  for (int spawn = 0; spawn < 40; ++spawn) {
    std::vector<std::pair<Type, int>> free;
    for (Type type : {Type::Match1, Type::Match2, Type::Match3}) {
      // One slot alone does not bar a colour. When both hold it, two kinds remain and the draw
      // runs from 0 to 20 instead of 30.
      if (lastTwo[0] != type || lastTwo[1] != type) free.emplace_back(type, 10);
    }
    const Type expected = Drawn(random, free);
    ASSERT_THAT(Spawned(board, 1), ElementsAre(expected)) << "spawn " << spawn;
    // Newest first, so the older of the two slots is the one that drops out.
    lastTwo = {expected, lastTwo[0]};
  }
}

TEST(SpawnOrder, TheCoverIsDrawnAfterThePieceUnderIt) {
  const Board board = Still({"_", "spawn only 1:1 2:1 i1:1 i2:1", "triples"});
  RandomStream random = Random::Game();
  for (int spawn = 0; spawn < 20; ++spawn) {
    // Piece and cover take one draw each. Swapping these two lines would pair the draws with the
    // wrong kinds.
    const Type piece = Drawn(random, {{Type::Match1, 1}, {Type::Match2, 1}});
    const Type cover = Drawn(random, {{Type::CoverIce1, 1}, {Type::CoverIce2, 1}});
    ASSERT_THAT(Spawned(board, 1), ElementsAre(piece, cover)) << "spawn " << spawn;
  }
}

// The sequence fills the history before the win. "3:2" leaves Match3 given twice, so four choices
// remain; "3 1" leaves no colour given twice, so all five do.
TEST(SpawnOrder, InBonusTimeAColourGivenTwiceIsLeftOutAndTheHistoryStands) {
  const std::pair<std::string, Types> cases[] = {
      {"sequence 3:2", {Type::Match1, Type::Match2, Type::Match4, Type::Match5}},
      {"sequence 3 1", {Type::Match1, Type::Match2, Type::Match3, Type::Match4, Type::Match5}},
  };
  for (const auto& [sequence, choices] : cases) {
    SCOPED_TRACE(sequence);
    const Board board = Still({"_", "colours 1:10 2:10 3:10", sequence});
    Spawned(board, 1);
    Spawned(board, 1);
    board.Manager().isWin = true;
    // Copied after the two pieces of the sequence, so it makes no difference whether those took
    // draws.
    RandomStream random = Random::Game();
    // The choices stay the same for all twelve pieces, which holds only if bonus pieces do not
    // enter the history.
    for (int spawn = 0; spawn < 12; ++spawn) {
      ASSERT_THAT(Spawned(board, 1), ElementsAre(choices[random.Range(0, int(choices.size()))]));
    }
    board.Manager().isWin = false;
    // The two pieces of the sequence are still the last two given.
    const bool isTripled = choices.size() == 4;
    std::vector<std::pair<Type, int>> free{{Type::Match1, 10}, {Type::Match2, 10}};
    if (!isTripled) free.emplace_back(Type::Match3, 10);
    EXPECT_THAT(Spawned(board, 1), ElementsAre(Drawn(random, free)));
  }
}

EliminateDynamicStrategy Strategy(std::string_view json) { return FromJson<EliminateDynamicStrategy>(json).value(); }

TEST(DynamicDifficultyOrder, AMoveDrawsTheFivePropsThenMatchesThenTheFiveInnerCounts) {
  const Board board = Still({"1"});
  const EliminateDynamicStrategy data = Strategy(R"({"props": [{"name": "all", "generate": {
      "exchangeRange": [0, 9], "bombRange": [10, 19], "horizonRange": [20, 29], "verticalRange": [30, 39],
      "missileRange": [40, 49], "matchRange": [0, 99], "interExchangeRange": [0, 3], "interBombRange": [0, 3],
      "interHorizonRange": [0, 3], "interVerticalRange": [0, 3], "interMissileRange": [0, 3]}}]})");
  DynamicStrategyGeneratePropInfor& infor = board.Manager().dynamicStrategyGeneratePropInfor;

  RandomStream random = Random::Game();
  infor.ResetInfor(&data.props->front());
  // The data's ranges include both ends, so 10 to 19 becomes Range(10, 20). The order of this list
  // is the order of the draws.
  for (const auto& [prop, least] : {std::pair{Type::Exchange, 0},
                                    {Type::Bomb, 10},
                                    {Type::Horizon, 20},
                                    {Type::Vertical, 30},
                                    {Type::Missle, 40}}) {
    EXPECT_EQ(infor.GetPropCount(prop), random.Range(least, least + 10)) << int(prop);
  }
  // Steps over the match count and the five inner counts, whose values are not compared here. If
  // the next numbers then agree, the move took 5 + 6 = 11 draws.
  for (int inner = 0; inner < 6; ++inner) random.Next();
  EXPECT_EQ(Random::Game().Next(), random.Next()) << "eleven draws in all";

  // A fresh copy, to show that a reset without a segment leaves the stream where it was.
  random = Random::Game();
  infor.ResetInfor(nullptr);
  EXPECT_EQ(infor.GetPropCount(Type::Bomb), 0);
  EXPECT_EQ(Random::Game().Next(), random.Next()) << "no draws without a segment";
}

// "never" has no qualification, and "later" qualifies but its gap of 1000 is not met before any
// move, so the choice falls to "now".
TEST(DynamicDifficultyOrder, TheListenerHearsTheChosenSegmentOrThatThereIsNoData) {
  const Board board = Still({"1"});
  EliminateManager& manager = board.Manager();
  std::vector<std::string> heard;
  manager.OnDynamicStrategyPropInforChanged = [&](const std::string& name, bool isPlanned, int state) {
    heard.push_back(fmt::format("{} {} {}", name, isPlanned, state));
  };
  const std::string anywhere = R"("qualification": {"strategyNormalRate": 1, "branchMainRate": 1,
                                   "useIncludeLevelRate": true, "includeLevelRates": [[0, 1]]})";
  const std::string always = R"("condition": {"useTargetRate": true, "targetRateEnd": -1, "useStepLeft": true,
                                "stepLeftMax": 1000})";
  const EliminateDynamicStrategy data =
      Strategy(R"({"props": [{"name": "never", )" + always + "}, {\"name\": \"later\", " + anywhere +
               R"(, "condition": {"stepGap": 1000}}, {"name": "now", )" + anywhere + ", " + always + "}]}");
  manager.SetDynamicStrategy(DynamicStrategy::None, 0, &data);
  ASSERT_NE(manager.GetOneDynamicStrategyPropSegment(false), nullptr);
  EXPECT_EQ(manager.GetOneDynamicStrategyPropSegment(false)->name, "now");
  // Two entries because the segment was asked for twice above; each call that finds one tells the
  // listener.
  EXPECT_THAT(heard, ElementsAre("now false 0", "now false 0"));

  heard.clear();
  const EliminateDynamicStrategy quiet = Strategy(R"({"props": [{"name": "never"}]})");
  manager.SetDynamicStrategy(DynamicStrategy::None, 0, &quiet);
  EXPECT_EQ(manager.GetOneDynamicStrategyPropSegment(false), nullptr);
  EXPECT_THAT(heard, IsEmpty()) << "no segment passes";

  const EliminateDynamicStrategy none = Strategy("{}");
  manager.SetDynamicStrategy(DynamicStrategy::None, 0, &none);
  EXPECT_EQ(manager.GetOneDynamicStrategyPropSegment(false), nullptr);
  // Data without props is reported with an empty name and -2, unlike props of which none passes,
  // where the listener hears nothing.
  EXPECT_THAT(heard, ElementsAre(" false -2"));
}

// "zeta" comes first because it was met first, not by name. Its later 0 does not lower its 1,
// alpha's 2 replaces its 0, and the empty name is not recorded.
TEST(DynamicDifficultyOrder, TheRecordListsSegmentsAsFirstMetWithTheirHighestState) {
  const Board board = Still({"1"});
  EliminateManager& manager = board.Manager();
  manager.AddDynamicStrategyPropExecuteInfor(1, "zeta");
  manager.AddDynamicStrategyPropExecuteInfor(0, "alpha");
  manager.AddDynamicStrategyPropExecuteInfor(0, "zeta");
  manager.AddDynamicStrategyPropExecuteInfor(3, "");
  manager.AddDynamicStrategyPropExecuteInfor(2, "alpha");
  EXPECT_THAT(manager.GetDynamicStrategyPropExcuteState(), ElementsAre("zeta=1", "alpha=2"));
}

}  // namespace
}  // namespace EliminateModule
