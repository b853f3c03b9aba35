#include "tests/engine/rules/Spawns.h"

namespace EliminateModule {
namespace {

using Type = EliminateItemType;
using Types = std::vector<Type>;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

int CountOf(const Types& types, Type type) { return int(std::count(types.begin(), types.end(), type)); }

bool HasTriple(const Types& types) {
  for (size_t i = 2; i < types.size(); ++i) {
    if (types[i] == types[i - 1] && types[i] == types[i - 2]) return true;
  }
  return false;
}

TEST(Spawning, TheSequenceComesFirstAndThenNoColourThreeTimesRunning) {
  const Board board = Still({"_", "colours 1:1000 2:1", "sequence 3:3 B"});
  EXPECT_THAT(Spawned(board, 4), ElementsAre(Type::Match3, Type::Match3, Type::Match3, Type::Bomb));
  EXPECT_THAT(Spawned(board, 4), ElementsAre(Type::Match1, Type::Match1, Type::Match2, Type::Match1));
}

TEST(Spawning, TheFirstKindHasOneChanceMoreThanItsWeight) {
  const Board board = Still({"_", "colours 1:1 2:1 3:0 4:1", "triples"});
  const Types types = Spawned(board, 800);
  EXPECT_NEAR(CountOf(types, Type::Match1), 400, 45);
  EXPECT_NEAR(CountOf(types, Type::Match4), 200, 45);
  EXPECT_EQ(CountOf(types, Type::Match3), 0);
}

TEST(Spawning, ThresholdsCountWhatIsOnThePage) {
  const std::pair<Board::Lines, Types> cases[] = {
      {{"_ d", "spawn only 1 d:0,min=2"}, {Type::DoughNut}},
      {{"_ d", "spawn only 1 d:0,min=1"}, {Type::Match1}},
      {{"_ d", "spawn only d,max=2"}, {Type::DoughNut}},
      {{"_ d", "spawn only d,max=1,min=5"}, {}},
      {{"_ d", "spawn only d,needed", "targets d:2"}, {Type::DoughNut}},
      {{"_ d", "spawn only d,needed", "targets d:1"}, {}},
      {{"_ 2+i1", "spawn only i1,max=2 1"}, {Type::Match1, Type::CoverIce1}},
      {{"_ 2+i1", "spawn only i1,max=1 1"}, {Type::Match1}},
  };
  for (const auto& [lines, expected] : cases) EXPECT_EQ(Spawned(Still(lines), 1), expected) << lines[1];
}

TEST(Spawning, AfterAWinOnlyTheFiveBonusColoursCome) {
  const Board board = Still({"_", "spawn only d i1", "sequence B"});
  board.Manager().isWin = true;
  const Types types = Spawned(board, 60);
  EXPECT_THAT(std::set(types.begin(), types.end()),
              ElementsAre(Type::Match1, Type::Match2, Type::Match3, Type::Match4, Type::Match5));
}

TEST(Spawning, PiecesCarriedOverComeAfterTheSequenceWithTheirCovers) {
  Board board{"4+i1 5 3 2", "x1 x1 1 x1", "1 1 3 x1", "goal 1:3",      "spawner none", "page carry",
              "_",          "_",          "_",        "spawn only c1", "sequence 2"};
  board.Drag({1, 2}, {0, 2});
  ASSERT_TRUE(board.RunUntil([&] { return board.Manager().IsLastPage(); }));
  board.Settle();
  EXPECT_THAT(board.Rows(), ElementsAre("x", "4", "2"));
  EXPECT_EQ(board.At(1, 0, EliminateLayer::Up1), Type::CoverIce1);
  EXPECT_EQ(board.Manager().GetItemCount(Type::Match4), 1);
}

TEST(Spawning, ASpawnerShowsItsSpecialKindsUprightOnAnySide) {
  const Board board = Still({"1", "2", "gravity left", "spawn d at a1", "spawn d B at a2"});
  const EliminateSpawn &one = *board.Grid({1, 0})->GetSpawner(), &two = *board.Grid({0, 0})->GetSpawner();
  EXPECT_NE(one.onePropRenderer->sprite, nullptr);
  EXPECT_FLOAT_EQ(one.onePropRenderer->GetNode()->Rotation(), 0);
  EXPECT_FALSE(one.twoPropRenderers[0]->IsLive());
  EXPECT_FALSE(two.onePropRenderer->IsLive());
  EXPECT_EQ(two.twoPropRenderers[0]->sprite, one.onePropRenderer->sprite);
  EXPECT_NE(two.twoPropRenderers[1]->sprite, nullptr);
}

EliminateDynamicStrategy Strategy(std::string_view json) { return FromJson<EliminateDynamicStrategy>(json).value(); }

TEST(DynamicDifficulty, TheBiasRepeatsOrBarsTheLastColourNearTheMoveAndForAFewPieces) {
  const Board board = Still({"_ 1 2 _"});
  const EliminateDynamicStrategy data = Strategy(R"({
    "easy": [{"segments": [{"useStepRate": true, "radius": 2, "rate": 1}]}],
    "hard": [{"segments": [{"useStepRate": true, "rate": 0.000001}]}]})");
  EliminateManager& manager = board.Manager();
  EXPECT_EQ(manager.GetDynamicStrategySpawnSameTypeRate(nullptr), -1);

  manager.SetDynamicStrategy(DynamicStrategy::Easy, 5, &data);
  EXPECT_EQ(manager.dynamicStrategyLevel, 0) << "a tier that the data lacks becomes its last";
  const Types near = Spawned(board, 8);
  EXPECT_EQ(CountOf(near, near.front()), 7);
  EXPECT_FALSE(HasTriple(Spawned(board, 7, {0, 3})));

  manager.SetDynamicStrategy(DynamicStrategy::Hard, 0, &data);
  for (int move = 0; move < 10; ++move) {
    board.Grid({0, 0})->GetSpawner()->OnOneInteractionDone();
    const Types types = Spawned(board, 7);
    EXPECT_EQ(std::adjacent_find(types.begin(), types.end()), types.end());
  }
}

TEST(DynamicDifficulty, TheFirstSegmentThatHoldsDecides) {
  const EliminateDynamicStrategy data = Strategy(R"({
    "hard": [{"segments": [{"useStepLeft": true, "stepLeft": 5, "radius": 2, "rate": 0.5}, {"stepGap": 2, "rate": 0.25}]}],
    "almostWin": [{"segments": [{"targetRateStart": 0.2, "useStepRate": true, "rate": 0.75}]}]})");
  const auto hard = [&](int used, int distance) { return data.hard[0].RateAt({20 - used, used, 20}, distance); };
  EXPECT_EQ(hard(0, 0), -1);
  EXPECT_EQ(hard(3, 3), .25f);
  EXPECT_EQ(hard(4, 0), -1);
  EXPECT_EQ(hard(18, 2), .5f);
  EXPECT_EQ(hard(18, 3), -1);

  const auto almost = [&](int left, float total) {
    return data.almostWin[0].RateAt({9, 1, 10, left, left / total, 1 / total}, 0);
  };
  EXPECT_EQ(almost(2, 10), .75f);
  EXPECT_EQ(almost(3, 10), -1);
  EXPECT_EQ(almost(1, 4), .75f) << "the last target always counts as nearly there";
}

TEST(DynamicDifficulty, ASegmentQualifiesByRateGroupAndLevel) {
  EliminateDynamicStrategy data = Strategy(R"({"props": [
    {"qualification": {"strategyHardRate": 0.5, "branchBRate": 0.4, "useIncludeLevelNumber": true,
                       "includeLevelNumbers": [[3, 40]], "useExcludeLevelRate": true, "excludeLevelRates": [[0, 0.5]]}},
    {"qualification": {"strategyHardRate": 1, "branchBRate": 1}}]})");
  const auto qualifies = [&](float rate, DynamicStrategy type, PlayerType player, int level) {
    data.ResetPropsQualification(rate, type, player, level, 50);
    EXPECT_FALSE(data.props->at(1).isQualified) << "it includes no levels";
    return data.props->at(0).isQualified;
  };
  EXPECT_TRUE(qualifies(.4f, DynamicStrategy::Hard, PlayerType::B, 3));
  EXPECT_FALSE(qualifies(.45f, DynamicStrategy::Hard, PlayerType::B, 3));
  EXPECT_FALSE(qualifies(.4f, DynamicStrategy::Easy, PlayerType::B, 3));
  EXPECT_FALSE(qualifies(.4f, DynamicStrategy::Hard, PlayerType::A, 3));
  EXPECT_FALSE(qualifies(.4f, DynamicStrategy::Hard, PlayerType::B, 2));
  EXPECT_FALSE(qualifies(.4f, DynamicStrategy::Hard, PlayerType::B, 26));
}

TEST(DynamicDifficulty, AMoveTakesTheFirstSegmentWhosePropsAreOverdue) {
  Board board{"2 2 3 2 x1 4 4 5 4"};
  const std::string anywhere = R"("qualification": {"strategyNormalRate": 1, "branchMainRate": 1,
                                   "useIncludeLevelRate": true, "includeLevelRates": [[0, 1]]})";
  const EliminateDynamicStrategy data = Strategy(R"({"props": [{"name": "bomb", )" + anywhere + R"(,
      "condition": {"useTargetRate": true, "useStepRate": true, "noGenMissleStep": 9, "noGenBombUseOR": true, "noGenBombStep": 2},
      "generate": {"bombRange": [2.995, 3]}}]})");
  EliminateManager& manager = board.Manager();
  manager.SetDynamicStrategy(DynamicStrategy::None, 0, &data);

  board.Drag({0, 3}, {0, 2});
  board.Settle();
  EXPECT_THAT(manager.GetDynamicStrategyPropExcuteState(), IsEmpty());
  board.Drag({0, 8}, {0, 7});
  board.Settle();
  EXPECT_THAT(manager.GetDynamicStrategyPropExcuteState(), ElementsAre("bomb=0"));
  EXPECT_EQ(manager.dynamicStrategyGeneratePropInfor.GetPropCount(Type::Bomb), 3);
}

TEST(DynamicDifficulty, TheShippedDataHasATierOfEveryType) {
  const Board board = Still({"1"});
  const EliminateDynamicStrategy& data = board.Manager().dynamicStrategyData.value();
  EXPECT_THAT((std::array{data.hard.size(), data.easy.size(), data.almostWin.size()}), Each(testing::Gt(0u)));
}

}  // namespace
}  // namespace EliminateModule
