#include "engine/core/EliminateConstant.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/reactions/EliminateReact.h"
#include "engine/reactions/UnCoverMap.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// A cell that is less covered takes the slot of the most covered one kept so far, so the slots need not stay in the
// cells' order; that order is the order in which the moves become props.
TEST(BonusTimeOrder, ForcedCellsReplaceTheEarliestMostCoveredSlot) {
  Board board{"1 2 3 4", "2 3 4 1"};
  BoardMap<bool> bottomRow{};
  for (int w = 0; w < 4; ++w) bottomRow[0][w] = true;
  UnCoverMap map(*board.Manager().GetCurrentGrids(), bottomRow);
  map.SetUnCoverMap(Missle, {1, 0});  // Covers (0, 0) once.
  EXPECT_EQ(map.ForceGetGridFromUnCoverMap(2), (std::vector{board.Grid({0, 2}), board.Grid({0, 1})}));
  EXPECT_EQ(map.ForceGetGridFromUnCoverMap(5).size(), 4u) << "only the allowed cells";
  map.SetUnCoverMap(Horizon, {0, 3});
  EXPECT_EQ(map.GetGridFromUnCoverMap(), nullptr) << "the row is covered";
  EXPECT_EQ(map.ForceGetGridFromUnCoverMap(2), (std::vector{board.Grid({0, 2}), board.Grid({0, 1})}));
}

struct CoinFlights {
  int takenAtOnce = 0;
  std::vector<int> setOut;  // The frames in which each copy showed, counted from the blast.
  int bonus = 0;
};

CoinFlights FireBombInBonusTime(Board& board, GridPosition bomb) {
  const std::string name(EliminateConstant::GetFlyItemName(Coin, None, false));
  EliminateManager& manager = board.Manager();
  manager.isWin = true;
  const int bonusBefore = manager.gamingUI->BonusCount();
  board.Reactions().PropReactions({manager.Combine(board.Item(bomb), nullptr)}, -1, nullptr);
  CoinFlights flights;
  std::set<const Node*> shown;
  for (int frame = 0; frame <= 240; ++frame) {
    if (frame > 0) board.Step();
    for (const Node* node : manager.GetEffectRoot()->Children()) {
      if (node->name != name) continue;
      flights.takenAtOnce += frame == 0;
      if (node->IsActiveSelf() && shown.insert(node).second) flights.setOut.push_back(frame);
    }
  }
  flights.bonus = manager.gamingUI->BonusCount() - bonusBefore;
  return flights;
}

// The copies are taken as the bomb goes off and set out at 0.05, 0.15 and 0.25 s.
TEST(BonusTimeOrder, ABombInBonusTimeSendsThreeCoinsATenthApart) {
  Board board{"1 B 2 3", "3 1 4 5"};
  const CoinFlights flights = FireBombInBonusTime(board, {1, 1});
  EXPECT_EQ(flights.takenAtOnce, 3);
  ASSERT_EQ(flights.setOut.size(), 3u);
  EXPECT_EQ(flights.setOut[0], 3);
  for (const int i : {1, 2}) {
    EXPECT_THAT(flights.setOut[i] - flights.setOut[i - 1], testing::AllOf(testing::Ge(6), testing::Le(7))) << i;
  }
  EXPECT_EQ(flights.bonus, 3);
}

TEST(BonusTimeOrder, ABombOnACoinLevelSendsNoCoins) {
  Board board{"$ 1 2 3 B 4", "3 1 4 5 1 2", "targets $"};
  const CoinFlights flights = FireBombInBonusTime(board, {1, 4});
  EXPECT_EQ(flights.takenAtOnce, 0);
  EXPECT_TRUE(flights.setOut.empty());
  EXPECT_EQ(flights.bonus, 0);
}

// Prop i of n waits on its cell 0.3 n + 0.1 i - 0.3 (i + 1) + 0.2 s, so with three the first waits 0.8 s, then 0.6 and
// 0.4: they fire a tenth of a second apart, less the time of their own flights.
TEST(BonusTimeOrder, MovePropsFireInTheOrderTheyLeftTheCounter) {
  Board board{". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "moves 3"};
  BoardMap<bool> everywhere{};
  for (auto& row : everywhere) row.fill(true);
  board.Manager().isWin = true;
  board.Reactions().SetInteractionToProps(everywhere);
  struct Stay {
    const EliminateItem* prop;
    int landed, fired = -1;
  };
  std::vector<Stay> stays;
  for (int frame = 1; frame <= 240; ++frame) {
    board.Step();
    for (const EliminateGrid* grid : *board.Manager().GetCurrentGrids()) {
      const EliminateItem* item = grid->GetMatchItem();
      const bool isKnown =
          std::any_of(stays.begin(), stays.end(), [item](const Stay& stay) { return stay.prop == item; });
      if (item && IsProp(item->itemType) && !item->dying && !isKnown) stays.push_back({item, frame});
    }
    for (Stay& stay : stays) {
      if (stay.fired < 0 && stay.prop->dying) stay.fired = frame;
    }
  }
  ASSERT_EQ(stays.size(), 3u);
  const float waits[] = {.8f, .6f, .4f};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(stays[i].fired - stays[i].landed, RoundToInt(waits[i] * 60), 1) << i;
    if (i > 0) {
      EXPECT_GT(stays[i].landed, stays[i - 1].landed);
    }
  }
}

}  // namespace
}  // namespace EliminateModule
