/*
 * Tests how a spawner chooses its pieces and how dynamic difficulty bends that choice. Most spawn
 * tests build a board with Still and ask it through Spawned, which empties the cell after each
 * answer while the spawner keeps its history of the last colours. Where exact draws matter, the
 * game's stream is scripted once the board is ready, and what is left of the script tells how many
 * draws were made. The difficulty tests parse JSON into a strategy, give it to the manager or ask
 * its segments directly, and check rates, chosen segments, log lines and prop counts.
 */
#include <vector>

#include "engine/board/EliminatePage.h"
#include "engine/rules/EliminateSpawn.h"
#include "platform/base/Log.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

// A board whose spawners stay and which returns straight after showing, so that a test asks for each spawn itself.
Board Still(const Board::Lines& lines) { return Board({.refills = true, .waits = false}, lines); }

// Asks the spawner of an empty cell `count` times, and takes each answer off the board again.
std::vector<EliminateItemType> Spawned(const Board& board, int count, GridPosition place = {0, 0}) {
  std::vector<EliminateItemType> types;
  EliminateGrid* grid = board.Grid(place);
  for (int i = 0; i < count; ++i) {
    // One spawn can give two items, the piece and then the cover over it, so the result may be
    // longer than `count`; it is empty when no kind may come.
    for (EliminateItem* item : grid->Spawn(grid)) {
      types.push_back(item->itemType);
      // The item leaves the cell before it is released, and the cell is empty again for the next
      // spawn.
      grid->RemoveItem(item, true);
      board.Manager().ReleaseItemInstance(item->GetNode(), item, item->itemType);
    }
  }
  return types;
}

using Type = EliminateItemType;
using Types = std::vector<Type>;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

int CountOf(const Types& types, Type type) { return int(std::count(types.begin(), types.end(), type)); }

bool HasTriple(const Types& types) {
  // Starts at the third entry, so a list of fewer than three has no triple.
  for (size_t i = 2; i < types.size(); ++i) {
    if (types[i] == types[i - 1] && types[i] == types[i - 2]) return true;
  }
  return false;
}

// A sequence may give three of a colour running; the bar holds for drawn pieces only. After two
// Match1 only Match2 is free, whatever its weight. Elsewhere Match2 comes only on a draw of 1001
// out of 0 to 1001, so the expected order is all but certain.
TEST(Spawning, TheSequenceComesFirstAndThenNoColourThreeTimesRunning) {
  const Board board = Still({"_", "colours 1:1000 2:1", "sequence 3:3 B"});
  EXPECT_THAT(Spawned(board, 4), ElementsAre(Type::Match3, Type::Match3, Type::Match3, Type::Bomb));
  EXPECT_THAT(Spawned(board, 4), ElementsAre(Type::Match1, Type::Match1, Type::Match2, Type::Match1));
}

// The weights add up to 3, so the draw has four values: 0 and 1 give Match1, 2 gives Match2 and 3
// gives Match4. Match3 adds nothing to the running weight and can never be the first to reach a
// draw. Of 800 pieces that makes about 400, 200, 0 and 200.
TEST(Spawning, TheFirstKindHasOneChanceMoreThanItsWeight) {
  const Board board = Still({"_", "colours 1:1 2:1 3:0 4:1", "triples"});
  const Types types = Spawned(board, 800);
  // The spread of these counts is about 14 for Match1 and 12 for Match4, so 45 leaves more than
  // three times that on either side.
  EXPECT_NEAR(CountOf(types, Type::Match1), 400, 45);
  EXPECT_NEAR(CountOf(types, Type::Match4), 200, 45);
  EXPECT_EQ(CountOf(types, Type::Match3), 0);
}

// The page holds one doughnut, or one ice in the last two cases. A minimum not yet reached brings
// a kind even at weight 0, and a maximum already reached bars it even below its minimum. "needed"
// lets a kind come only while the page holds fewer than the target asks. A barred cover leaves the
// piece to come alone.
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

// A win sets aside both the list of allowed kinds and the sequence that was still waiting.
TEST(Spawning, AfterAWinOnlyTheFiveBonusColoursCome) {
  const Board board = Still({"_", "spawn only d i1", "sequence B"});
  board.Manager().isWin = true;
  // With five equal chances, 60 pieces miss a given colour about 1.5 times in a million. The set
  // drops the repeats and sorts what is left in the order of the enum.
  const Types types = Spawned(board, 60);
  EXPECT_THAT(std::set(types.begin(), types.end()),
              ElementsAre(Type::Match1, Type::Match2, Type::Match3, Type::Match4, Type::Match5));
}

TEST(Spawning, PiecesCarriedOverComeAfterTheSequenceWithTheirCovers) {
  Board board{"4+i1 5 3 2", "x1 x1 1 x1", "1 1 3 x1", "goal 1:3",      "spawner none", "page carry",
              "_",          "_",          "_",        "spawn only c1", "sequence 2"};
  // Row 0 is the bottom one. The swap puts the 1 between its row's other two and the wall, making
  // the three that the goal asks for, and the board moves on to its last page.
  board.Drag({1, 2}, {0, 2});
  ASSERT_TRUE(board.RunUntil([&] { return board.Manager().IsLastPage(); }));
  board.Settle();
  // The sequence's Match2 came first and fell to the bottom, and the carried Match4 landed on it
  // with its ice still on.
  EXPECT_THAT(board.Rows(), ElementsAre("x", "4", "2"));
  EXPECT_EQ(board.At(1, 0, EliminateLayer::Up1), Type::CoverIce1);
  // Counts the carried piece once, so moving it to the new page neither loses nor doubles it.
  EXPECT_EQ(board.Manager().GetItemCount(Type::Match4), 1);
}

// One special kind uses the single renderer and two kinds use the pair, with the other renderers
// off. Gravity to the left puts the spawners at the side, yet the picture is not turned with them.
TEST(Spawning, ASpawnerShowsItsSpecialKindsUprightOnAnySide) {
  const Board board = Still({"1", "2", "gravity left", "spawn d at a1", "spawn d B at a2"});
  const EliminateSpawn &one = *board.Grid({1, 0})->GetSpawner(), &two = *board.Grid({0, 0})->GetSpawner();
  EXPECT_NE(one.onePropRenderer->sprite, nullptr);
  EXPECT_FLOAT_EQ(one.onePropRenderer->GetNode()->Rotation(), 0);
  EXPECT_FALSE(one.twoPropRenderers[0]->IsLive());
  EXPECT_FALSE(two.onePropRenderer->IsLive());
  // Both spawners list the doughnut, so they must show the same sprite for it.
  EXPECT_EQ(two.twoPropRenderers[0]->sprite, one.onePropRenderer->sprite);
  EXPECT_NE(two.twoPropRenderers[1]->sprite, nullptr);
}

// A spawner that feeds a column counts columns from the last move, and one that feeds a row counts rows.
TEST(Spawning, TheDistanceToTheLastMoveRunsAcrossTheWayThePiecesCome) {
  const std::tuple<Board::Lines, GridPosition, int> cases[] = {
      {{"_ _ _", "_ _ _"}, {1, 2}, 3},
      {{"_ _", "_ _", "_ _", "_ _", "_ _", "_ _", "_ _", "_ _", "gravity left"}, {3, 1}, 4},
  };
  for (const auto& [lines, spawnCell, distance] : cases) {
    const Board board = Still(lines);
    // The move is at row 7, column 5. The spawner in column 2 that feeds its column is 5 - 2 = 3
    // away, and the one in row 3 that feeds its row is 7 - 3 = 4 away. The move may lie outside
    // the board.
    board.Manager().SetInteractionIndex(7, 5);
    EXPECT_EQ(board.Grid(spawnCell)->GetSpawner()->DistanceToInteractionLine(), distance) << lines.back();
  }
}

// A running tutorial step holds the pieces carried over, and draws in their place.
TEST(Spawning, ATutorialStepKeepsCarriedPiecesWaiting) {
  const Board board = Still({"_ 1", "colours 2:1", "teach 1 tap b1"});
  ASSERT_TRUE(board.Manager().ShouldTutoral());
  EliminateGrid& grid = *board.Grid({0, 0});
  EliminateItem* carried = board.Manager().GetCurrentPage()->TakeItem(Type::Match5, {0, 0});
  grid.AddPrePageItems({{carried, nullptr}}, EliminateDirection::Down);
  // Match2 is the only colour that can be drawn, so a Match5 here would be the carried piece. Two
  // spawns stay below the bar on a third of one colour.
  EXPECT_THAT(Spawned(board, 2), ElementsAre(Type::Match2, Type::Match2));
  EXPECT_EQ(grid.GetSpawner()->prePageItems.size(), 1u);
}

EliminateDynamicStrategy Strategy(std::string_view json) { return FromJson<EliminateDynamicStrategy>(json).value(); }

// A qualification that every level and player meets.
const std::string kAnywhere = R"("qualification": {"strategyNormalRate": 1, "branchMainRate": 1,
                                 "useIncludeLevelRate": true, "includeLevelRates": [[0, 1]]})";

// The rate is the chance that the last colour comes again: 1 repeats it and a rate close to 0 bars
// it. The bias reaches seven pieces of a spawner and starts anew after each move.
TEST(DynamicDifficulty, TheBiasRepeatsOrBarsTheLastColourNearTheMoveAndForAFewPieces) {
  const Board board = Still({"_ 1 2 _"});
  const EliminateDynamicStrategy data = Strategy(R"({
    "easy": [{"segments": [{"useStepRate": true, "radius": 2, "rate": 1}]}],
    "hard": [{"segments": [{"useStepRate": true, "rate": 0.000001}]}]})");
  EliminateManager& manager = board.Manager();
  // -1 stands for no bias, which leaves the normal draw and its bar on triples in force.
  EXPECT_EQ(manager.GetDynamicStrategySpawnSameTypeRate(nullptr), -1);

  manager.SetDynamicStrategy(DynamicStrategy::Easy, 5, &data);
  EXPECT_EQ(manager.dynamicStrategyLevel, 0) << "a tier that the data lacks becomes its last";
  const Types near = Spawned(board, 8);
  // The first seven share a colour, against the usual bar on triples. With the eighth the bias has
  // run out and the bar is back, so that piece must differ.
  EXPECT_EQ(CountOf(near, near.front()), 7);
  // This spawner is farther from the move than the radius of 2, so its pieces follow the normal
  // rule.
  EXPECT_FALSE(HasTriple(Spawned(board, 7, {0, 3})));

  manager.SetDynamicStrategy(DynamicStrategy::Hard, 0, &data);
  for (int move = 0; move < 10; ++move) {
    // Without this the seven pieces of the first round would use up the bias and later rounds
    // could repeat a colour.
    board.Grid({0, 0})->GetSpawner()->OnOneInteractionDone();
    const Types types = Spawned(board, 7);
    EXPECT_EQ(std::adjacent_find(types.begin(), types.end()), types.end());
  }
}

// The first segment whose conditions hold decides, even when its radius then refuses. A later one
// is not tried in its place.
TEST(DynamicDifficulty, TheFirstSegmentThatHoldsDecides) {
  const EliminateDynamicStrategy data = Strategy(R"({
    "hard": [{"segments": [{"useStepLeft": true, "stepLeft": 5, "radius": 2, "rate": 0.5}, {"stepGap": 2, "rate": 0.25}]}],
    "almostWin": [{"segments": [{"targetRateStart": 0.2, "useStepRate": true, "rate": 0.75}]}]})");
  // The numbers are moves left, moves used and moves in all.
  const auto hard = [&](int used, int distance) { return data.hard[0].RateAt({20 - used, used, 20}, distance); };
  EXPECT_EQ(hard(0, 0), -1);
  // Three used moves are a multiple of the gap of 2 plus one, and this segment sets no radius, so
  // distance 3 is no bar.
  EXPECT_EQ(hard(3, 3), .25f);
  EXPECT_EQ(hard(4, 0), -1);
  EXPECT_EQ(hard(18, 2), .5f);
  // With 2 moves left the first segment holds, but 3 is beyond its radius. The gap segment would
  // also hold at 18 used moves and give 0.25, yet the answer is no bias.
  EXPECT_EQ(hard(18, 3), -1);

  const auto almost = [&](int left, float total) {
    // After the three move counts come the targets left, their share of the total and the share of
    // a single target.
    return data.almostWin[0].RateAt({9, 1, 10, left, left / total, 1 / total}, 0);
  };
  // A share of 2 / 10 just meets the limit of 0.2, and 3 / 10 is over it.
  EXPECT_EQ(almost(2, 10), .75f);
  EXPECT_EQ(almost(3, 10), -1);
  // One of four is a share of 0.25, over the limit, but it is no more than the share of a single
  // target.
  EXPECT_EQ(almost(1, 4), .75f) << "the last target always counts as nearly there";
}

// A gap segment applies on the used moves that are multiples of its gap + 1, a negative one as well; -1 would divide by
// zero and applies on every move.
TEST(DynamicDifficulty, AGapSegmentAppliesOnTheMultiplesOfItsGapPlusOne) {
  const std::pair<int, std::vector<int>> cases[] = {
      {2, {3, 6, 9}}, {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {-3, {2, 4, 6, 8}}, {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}};
  for (const auto& [gap, applies] : cases) {
    EliminateDynamicStrategy::Segment segment;
    segment.stepGap = gap;
    std::vector<int> used;
    // Starts from 0 to show that no gap applies before the first move, though 0 is a multiple of
    // everything. A gap of -3 gives -2, which picks the even moves.
    for (int moves = 0; moves <= 9; ++moves) {
      if (segment.Holds({20 - moves, moves, 20})) used.push_back(moves);
    }
    EXPECT_EQ(used, applies) << "gap " << gap;
  }
}

// A segment needs its strategy rate and its branch rate both to be at least the given rate, and
// the level to be included and not excluded. A strategy or branch that the data does not name does
// not qualify.
TEST(DynamicDifficulty, ASegmentQualifiesByRateGroupAndLevel) {
  EliminateDynamicStrategy data = Strategy(R"({"props": [
    {"qualification": {"strategyHardRate": 0.5, "branchBRate": 0.4, "useIncludeLevelNumber": true,
                       "includeLevelNumbers": [[3, 40]], "useExcludeLevelRate": true, "excludeLevelRates": [[0, 0.5]]}},
    {"qualification": {"strategyHardRate": 1, "branchBRate": 1}}]})");
  const auto qualifies = [&](float rate, DynamicStrategy type, PlayerType player, int level) {
    // Each call sets the qualification of every segment anew, so the cases do not depend on their
    // order.
    data.ResetPropsQualification(rate, type, player, level, 50);
    EXPECT_FALSE(data.props->at(1).isQualified) << "it includes no levels";
    return data.props->at(0).isQualified;
  };
  EXPECT_TRUE(qualifies(.4f, DynamicStrategy::Hard, PlayerType::B, 3));
  // 0.45 is within the strategy's 0.5 but over the branch's 0.4, so the lower of the two decides.
  EXPECT_FALSE(qualifies(.45f, DynamicStrategy::Hard, PlayerType::B, 3));
  EXPECT_FALSE(qualifies(.4f, DynamicStrategy::Easy, PlayerType::B, 3));
  EXPECT_FALSE(qualifies(.4f, DynamicStrategy::Hard, PlayerType::A, 3));
  EXPECT_FALSE(qualifies(.4f, DynamicStrategy::Hard, PlayerType::B, 2));
  // Level 26 is within 3 to 40, but of 50 levels it falls in the excluded rates 0 to 0.5, and
  // level 3 does not. The excluded half is the later one.
  EXPECT_FALSE(qualifies(.4f, DynamicStrategy::Hard, PlayerType::B, 26));
}

// Two separate matches in one row give two moves. After the first the bomb has been missing for
// too short a time. After the second its OR term of 2 is met and lets the segment in, although the
// missile's 9 is far off.
TEST(DynamicDifficulty, AMoveTakesTheFirstSegmentWhosePropsAreOverdue) {
  Board board{"2 2 3 2 x1 4 4 5 4"};
  const EliminateDynamicStrategy data = Strategy(R"({"props": [{"name": "bomb", )" + kAnywhere + R"(,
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
  // The range from 2.995 to 3 leaves one count, because its lower end is turned into 3 and not cut
  // to 2.
  EXPECT_EQ(manager.dynamicStrategyGeneratePropInfor.GetPropCount(Type::Bomb), 3);
}

// The lines logged while it lives.
struct LoggedLines : std::vector<std::string> {
  LoggedLines() {
    // The sink keeps a pointer to this object, so it must stay where it was made until it is
    // destroyed.
    Log::SetSink([this](Log::Level, std::string_view line) { emplace_back(line); });
  }
  // Clears the sink before the lines themselves go. An earlier sink is not put back, so two of
  // these must not overlap: the first to go would silence the other.
  ~LoggedLines() { Log::SetSink(nullptr); }
};

// A tier counts from 0, so it has to be below the length of its list: 5 with three hard tiers
// becomes 2. Bringing it back logs two lines, the failed setting and the new tier, and not the
// name of the tier. With None there is no list, and 7 stays as it is.
TEST(DynamicDifficulty, ATierBeyondItsListIsBroughtBackToTheLastAndSaysSo) {
  const Board board = Still({"1"});
  EliminateManager& manager = board.Manager();
  const EliminateDynamicStrategy data = Strategy(R"({"hard": [{}, {}, {"name": "h2"}], "easy": [{"name": "e0"}],
      "almostWin": [{}, {"name": "a1"}]})");
  const struct {
    DynamicStrategy type;
    int tier, clamped;
    std::vector<std::string> lines;
  } kCases[] = {
      {DynamicStrategy::Hard,
       5,
       2,
       {"<color=red>【消除关卡内】升难设置失败，升难档次下标越界 升难档5 升难总数3</color> （档位需要小于总数值）",
        "<color=red>【消除关卡内】升难档被自动调回2</color>"}},
      {DynamicStrategy::Easy,
       1,
       0,
       {"<color=red>【消除关卡内】降难设置失败，降难档次下标越界 降难档1 降难总数1</color>（档位需要小于总数值）",
        "<color=red>【消除关卡内】降难档被自动调回0</color>"}},
      {DynamicStrategy::AlmostWin,
       2,
       1,
       {"<color=red>【消除关卡内】惜败设置失败，惜败档次下标越界 惜败档2 惜败总数2</color>（档位需要小于总数值）",
        "<color=red>【消除关卡内】惜败档被自动调回1</color>"}},
      {DynamicStrategy::Hard, 2, 2, {"<color=orange>【消除关卡内】设置动态难度：</color>h2"}},
      {DynamicStrategy::None, 7, 7, {"<color=red>【消除关卡内】默认难度，无升降难</color>"}},
  };
  for (const auto& [type, tier, clamped, lines] : kCases) {
    // Made anew for each case, so that a case compares only its own lines.
    const LoggedLines logged;
    // The call succeeds even when the tier had to be brought back.
    EXPECT_TRUE(manager.SetDynamicStrategy(type, tier, &data));
    EXPECT_EQ(logged, lines);
    const Eliminate::DynamicStratrgyInfo info = Eliminate::Instance().GetDynamicStratrgyInfo();
    EXPECT_EQ(info.dynamicStrategy, type);
    EXPECT_EQ(info.strategyLevel, clamped);
  }

  const LoggedLines logged;
  // Null data is accepted: the log first says that local data is used and then names the tier set.
  // That name, e0, is the one that easy tier 0 has in the data above.
  manager.SetDynamicStrategy(DynamicStrategy::Easy, 0, nullptr);
  EXPECT_THAT(logged, ElementsAre("<color=orange>【消除关卡内】设置动态难度：</color>未设置热更数据，用本地数据",
                                  "<color=orange>【消除关卡内】设置动态难度：</color>e0"));
}

// The list is logged as one entry with a line for each segment. To qualify is not to be chosen:
// "near" is listed as qualified, yet the call returns no segment.
TEST(DynamicDifficulty, TheLevelsQualificationIsListedWhenLogging) {
  const Board board = Still({"1"});
  EliminateManager& manager = board.Manager();
  const EliminateDynamicStrategy data =
      Strategy(R"({"props": [{"name": "near", )" + kAnywhere + R"(}, {"name": "far"}]})");
  manager.SetDynamicStrategy(DynamicStrategy::None, 0, &data);
  manager.enableLog = true;
  manager.dynamicStrategyPropGenerateRate = .5f;
  // Set up after the strategy, so that the lines logged by setting it are not caught.
  const LoggedLines logged;
  EXPECT_EQ(manager.GetOneDynamicStrategyPropSegment(true), nullptr);
  EXPECT_THAT(logged, ElementsAre("道具生成策略资格列表(此次关卡随机概率=0.5)：\n<color=green>near</color> 有资格\n"
                                  "<color=red>far</color> 没资格\n"));
}

// One OR term that is met is enough by itself; otherwise every term without OR has to be met. Each
// reset without a prop adds one to the moves that the props have been missing.
TEST(DynamicDifficulty, PropsOverdueByAnOrTermOrByEveryOtherTermLetASegmentIn) {
  const auto segment = [](std::string_view condition) {
    // Doubled braces stand for single ones in the format, and the pair in the middle takes the
    // condition. The return type is deduced by value, so the segment is copied before the parsed
    // data goes away.
    return Strategy(fmt::format(R"({{"props": [{{"condition": {{{}}}}}]}})", condition)).props->front();
  };
  DynamicStrategyGeneratePropInfor infor;
  EXPECT_TRUE(infor.IsEnoughStepNotGenerateProp(segment(""))) << "nothing asked";
  EXPECT_FALSE(infor.IsEnoughStepNotGenerateProp(segment(R"("noGenBombStep": 1)")));
  // Two moves without props: enough for a bomb step of 2, not for a missile step of 9.
  infor.ResetInfor(nullptr);
  infor.ResetInfor(nullptr);
  const auto orBomb = segment(R"("noGenBombUseOR": true, "noGenBombStep": 2, "noGenMissleStep": 9)");
  EXPECT_TRUE(infor.IsEnoughStepNotGenerateProp(orBomb)) << "the bomb is overdue, the missile is not";
  // The same steps without OR: the missile's 9 is unmet, so the bomb alone no longer suffices.
  EXPECT_FALSE(infor.IsEnoughStepNotGenerateProp(segment(R"("noGenBombStep": 2, "noGenMissleStep": 9)")));
  // Neither the bomb nor the missile has waited 9 moves, but with all five props as OR terms no
  // term is left that must be met.
  EXPECT_TRUE(infor.IsEnoughStepNotGenerateProp(segment(R"("noGenBombUseOR": true, "noGenBombStep": 9,
      "noGenMissleUseOR": true, "noGenMissleStep": 9, "noGenExchangeUseOR": true, "noGenHorizonUseOR": true,
      "noGenVerticalUseOR": true)")))
      << "all OR terms";
  // A change of the bomb's count means that one was made and starts its wait again. The missile's
  // term still fails, so nothing lets the segment in.
  infor.ChangePropCount(Type::Bomb, -1);
  EXPECT_FALSE(infor.IsEnoughStepNotGenerateProp(orBomb)) << "a bomb was just made";
  // A colour is not a prop, so its change is ignored and its count stays 0.
  infor.ChangePropCount(Type::Match2, 4);
  EXPECT_EQ(infor.GetPropCount(Type::Match2), 0);

  int state = 5;
  std::string name = "x";
  // Both arguments are overwritten even though no segment is in force, so the caller gets 0 and an
  // empty name and not its old values.
  infor.GetRoundExecuteState(state, name);
  EXPECT_TRUE(state == 0 && name.empty() && !infor.enable);
  // A value just short of a whole number is not cut down to the one below, and infinity, which no
  // int can hold, comes out as the lowest int.
  EXPECT_EQ(DynamicStrategyGeneratePropInfor::FloatToInt(2.995f), 3);
  EXPECT_EQ(DynamicStrategyGeneratePropInfor::FloatToInt(-.5f), 0);
  EXPECT_EQ(DynamicStrategyGeneratePropInfor::FloatToInt(std::numeric_limits<float>::infinity()),
            std::numeric_limits<int>::min());
}

// A tier out of range is brought back to the last of its list, which needs a list with at least
// one entry.
TEST(DynamicDifficulty, TheShippedDataHasATierOfEveryType) {
  const Board board = Still({"1"});
  const EliminateDynamicStrategy& data = board.Manager().dynamicStrategyData.value();
  EXPECT_THAT((std::array{data.hard.size(), data.easy.size(), data.almostWin.size()}), Each(testing::Gt(0u)));
}

// Which pieces each spawn gives when the game's stream is told its next draws. A weighted draw runs from 0 to the total
// of the free kinds' weights, both included, and gives the first kind whose running weight reaches it.
struct DrawCase {
  const char* name;
  Board::Lines lines;
  // Given in the order in which the spawns use them, the piece's draw before its cover's.
  std::vector<double> draws;
  // One list for each spawn: the piece, then the cover if there is one.
  std::vector<Types> spawns;
};

// The test library finds this by the type's namespace and prints the name instead of the raw
// bytes.
void PrintTo(const DrawCase& test, std::ostream* out) { *out << test.name; }

class SpawnDraws : public testing::TestWithParam<DrawCase> {};

TEST_P(SpawnDraws, EachDrawGivesTheKindsThatItsRunningWeightsReach) {
  const DrawCase& test = GetParam();
  const Board board = Still(test.lines);
  // Scripted after the board is built, so that building it cannot use up the draws.
  Random::Game().Script(test.draws);
  for (size_t spawn = 0; spawn < test.spawns.size(); ++spawn) {
    EXPECT_EQ(Spawned(board, 1), test.spawns[spawn]) << "spawn " << spawn;
  }
  EXPECT_EQ(Random::Game().ScriptLeft(), 0) << "one draw for each piece and each cover";
}

// clang-format off
const DrawCase kDrawCases[] = {
    // Weights 10, 10, 10 share the draws 0 to 30: 0 to 10 give Match1, 11 to 20 Match2, 21 to 30 Match3.
    {"RunningWeights", {"_", "colours 1:10 2:10 3:10", "triples"}, {0, 10, 11, 20, 21, 30},
     {{Type::Match1}, {Type::Match1}, {Type::Match2}, {Type::Match2}, {Type::Match3}, {Type::Match3}}},
    // After two of one colour the draw runs over the other two, 0 to 10 for the first of them and 11 to 20 for the
    // second; a colour given once stays in.
    {"NoThirdOfAColour", {"_", "colours 1:10 2:10 3:10"}, {5, 5, 5, 15, 20, 20},
     {{Type::Match1}, {Type::Match1}, {Type::Match2}, {Type::Match2}, {Type::Match3}, {Type::Match2}}},
    // The piece is drawn first and then the ice over it, each over its own kinds.
    {"PieceThenCover", {"_", "spawn only 1:1 2:1 i1:1 i2:1", "triples"}, {1, 2, 2, 0},
     {{Type::Match1, Type::CoverIce2}, {Type::Match2, Type::CoverIce1}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Spawning, SpawnDraws, testing::ValuesIn(kDrawCases),
                         [](const auto& test) { return test.param.name; });

// With Match1 barred, Match2 and Match3 share the draws 0 to 20. A 21 would be a valid draw for
// all three colours, so its refusal shows that the weight has left the total too.
TEST(SpawnOrder, AColourLeftOutOfTheDrawTakesItsWeightWithIt) {
  const Board board = Still({"_", "colours 1:10 2:10 3:10"});
  Random::Game().Script({0, 0});
  ASSERT_THAT(Spawned(board, 2), ElementsAre(Type::Match1, Type::Match1));
  Random::Game().Script({21});
  EXPECT_THROW(Spawned(board, 1), std::out_of_range) << "the draw runs from 0 to 20";
  Random::Game().Script({20});
  // Over three colours a 20 would give Match2. Match3 shows that Match1 is still barred after the
  // draw that failed.
  EXPECT_THAT(Spawned(board, 1), ElementsAre(Type::Match3));
}

// The colours are listed with Match3 first, so that a draw of 0 tells whether Match3 is still barred after bonus time.
TEST(SpawnOrder, InBonusTimeAColourGivenTwiceIsLeftOutAndTheHistoryStands) {
  struct Case {
    const char* sequence;
    std::vector<double> draws;
    Types bonus;
    Type after;
  };
  const Case cases[] = {
      {"sequence 3:2", {0, 1, 2, 3}, {Type::Match1, Type::Match2, Type::Match4, Type::Match5}, Type::Match1},
      {"sequence 3 1",
       {0, 1, 2, 3, 4},
       {Type::Match1, Type::Match2, Type::Match3, Type::Match4, Type::Match5},
       Type::Match3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sequence);
    const Board board = Still({"_", "colours 3:10 1:10 2:10", c.sequence});
    // Takes the whole sequence before the win, so that its two pieces are the history that bonus
    // time finds.
    Spawned(board, 2);
    board.Manager().isWin = true;
    // In bonus time a draw is a place among the colours left. With Match3 out, 2 means Match4;
    // with all five in, it means Match3.
    Random::Game().Script(c.draws);
    EXPECT_EQ(Spawned(board, int(c.bonus.size())), c.bonus);
    EXPECT_EQ(Random::Game().ScriptLeft(), 0);
    board.Manager().isWin = false;
    // A 0 gives the first free kind: Match1 while Match3 is barred, Match3 otherwise. Bonus pieces
    // entering the history would have lifted the bar.
    Random::Game().Script({0});
    EXPECT_THAT(Spawned(board, 1), ElementsAre(c.after));
  }
}

TEST(DynamicDifficultyOrder, AMoveDrawsTheFivePropsThenMatchesThenTheFiveInnerCounts) {
  const Board board = Still({"1"});
  const EliminateDynamicStrategy data = Strategy(R"({"props": [{"name": "all", "generate": {
      "exchangeRange": [0, 9], "bombRange": [10, 19], "horizonRange": [20, 29], "verticalRange": [30, 39],
      "missileRange": [40, 49], "matchRange": [0, 99], "interExchangeRange": [0, 3], "interBombRange": [0, 3],
      "interHorizonRange": [0, 3], "interVerticalRange": [0, 3], "interMissileRange": [0, 3]}}]})");
  DynamicStrategyGeneratePropInfor& infor = board.Manager().dynamicStrategyGeneratePropInfor;

  // Only the match count's range takes 90, and only an inner count's range is too small for it; the last entry is
  // one more than the move draws.
  Random::Game().Script({3, 1, 4, 1, 5, 90, 2, 0, 3, 1, 2, 7});
  infor.ResetInfor(&data.props->front());
  EXPECT_EQ(infor.GetPropCount(Type::Exchange), 3);
  EXPECT_EQ(infor.GetPropCount(Type::Bomb), 11);
  EXPECT_EQ(infor.GetPropCount(Type::Horizon), 24);
  EXPECT_EQ(infor.GetPropCount(Type::Vertical), 31);
  EXPECT_EQ(infor.GetPropCount(Type::Missle), 45);
  EXPECT_EQ(Random::Game().ScriptLeft(), 1) << "eleven draws in all";

  // One number that must still be there afterwards.
  Random::Game().Script({5});
  infor.ResetInfor(nullptr);
  EXPECT_EQ(infor.GetPropCount(Type::Bomb), 0);
  EXPECT_EQ(Random::Game().ScriptLeft(), 1) << "no draws without a segment";
}

TEST(DynamicDifficultyOrder, TheListenerHearsTheChosenSegmentOrThatThereIsNoData) {
  const Board board = Still({"1"});
  EliminateManager& manager = board.Manager();
  std::vector<std::string> heard;
  // Registers through the game instance, not on the manager, and hears the manager's choice all
  // the same.
  Eliminate::Instance().AddOnDynamicStrategyPropInforChangeListener(
      [&](const std::string& name, bool isPlanned, int state) {
        heard.push_back(fmt::format("{} {} {}", name, isPlanned, state));
      });
  const std::string always = R"("condition": {"useTargetRate": true, "targetRateEnd": -1, "useStepLeft": true,
                                "stepLeftMax": 1000})";
  const EliminateDynamicStrategy data =
      Strategy(R"({"props": [{"name": "never", )" + always + "}, {\"name\": \"later\", " + kAnywhere +
               R"(, "condition": {"stepGap": 1000}}, {"name": "now", )" + kAnywhere + ", " + always + "}]}");
  manager.SetDynamicStrategy(DynamicStrategy::None, 0, &data);
  ASSERT_NE(manager.GetOneDynamicStrategyPropSegment(false), nullptr);
  EXPECT_EQ(manager.GetOneDynamicStrategyPropSegment(false)->name, "now");
  // One entry for each of the two calls above. "never" lacks a qualification and "later" waits for
  // its gap, so neither is heard.
  EXPECT_THAT(heard, ElementsAre("now false 0", "now false 0"));

  heard.clear();
  const EliminateDynamicStrategy quiet = Strategy(R"({"props": [{"name": "never"}]})");
  manager.SetDynamicStrategy(DynamicStrategy::None, 0, &quiet);
  EXPECT_EQ(manager.GetOneDynamicStrategyPropSegment(false), nullptr);
  EXPECT_THAT(heard, IsEmpty()) << "no segment passes";

  const EliminateDynamicStrategy none = Strategy("{}");
  manager.SetDynamicStrategy(DynamicStrategy::None, 0, &none);
  EXPECT_EQ(manager.GetOneDynamicStrategyPropSegment(false), nullptr);
  // An empty name with -2 means that the data has no props at all; props that merely fail to pass
  // are met with silence.
  EXPECT_THAT(heard, ElementsAre(" false -2"));
}

// A name keeps the place of its first entry and the highest state given to it. The 3 under an
// empty name leaves no trace.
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
