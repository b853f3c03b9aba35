#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/board/GridTable.h"
#include "engine/core/EliminateReactInfo.h"
#include "engine/rules/EliminateItemWeight.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

class EliminateItem;
class EliminateManager;
struct EliminateHintInfo;
struct EliminateReactInfo;
struct EliminateRefreshInfo;
struct MatchInfo;

// One mask for each board row: bit w of entry h stands for the cell in row h and column w.
using RowStates = std::array<int, kMaxGridHeight>;

// Answers questions about the page in play. It reads cells and pieces and moves none of them.
class EliminateRule : public Component {
 public:
  using Reactions = std::vector<EliminateReactInfo>;

  EliminateRule* InitialRule(EliminateManager* manager);

  // Matches. No piece takes part in two matches of one search.
  // All matches of the page. With `forbidEmptyAndFalling` a plain three waits a moment, since it may yet grow.
  Reactions MatchSynthetic(bool forbidEmptyAndFalling);
  // All matches of the kind in that cell, after a swap; a prop is born in the cell if the match covers it.
  Reactions MatchSynthetic(EliminateGrid* matchGrid);
  static bool IsMiniGameItemType(EliminateItemType itemType);

  static constexpr std::array matchTypes{EliminateItemType::Match1, EliminateItemType::Match2,
                                         EliminateItemType::Match3, EliminateItemType::Match4,
                                         EliminateItemType::Match5, EliminateItemType::Match6};
  // The collectables of the mini game, which match only when a piece is swapped onto them.
  static constexpr std::array miniGameMatchTypes{
      EliminateItemType::MiniGameSoap,           EliminateItemType::MiniGameTowel,
      EliminateItemType::MiniGameCloth,          EliminateItemType::MiniGameUnicorn,
      EliminateItemType::MiniGameDiaper,         EliminateItemType::MiniGameBottle,
      EliminateItemType::MiniGameClothBearHat,   EliminateItemType::MiniGameClothBearBody,
      EliminateItemType::MiniGameClothBearSocks, EliminateItemType::MiniGameToyBear,
      EliminateItemType::MiniGameToyCar,         EliminateItemType::MiniGameToyDoughnut,
      EliminateItemType::MiniGameToyPanda,       EliminateItemType::MiniGameToyGiftBox,
      EliminateItemType::MiniGameToyRabbit};

  // Props. `fromItem` is null when one piece acts alone.
  EliminateReactInfo Combine(EliminateItem* toItem, EliminateItem* fromItem, bool isDoubleTap) const;
  // The colour with the most uncovered pieces; `None` when the page has no colours.
  EliminateItemType GetGridsMaxMatchType() const;

  // Hints and shuffles.
  std::optional<EliminateHintInfo> FindMostHint() const;
  // Plans a shuffle after which a swap makes a line of three. False, with an empty plan, when there is none.
  bool RefreshGrids(std::vector<EliminateRefreshInfo>& refreshInfos);

  // Missiles.
  void SetLevelMissleDestroyWeights(std::span<const EliminateItemType> missleDestroyTypes,
                                    std::span<const int> missleHitWeights, std::span<const int> missleHitTargetWeights);
  // The best cell for a missile that carries `missleType`, and its score; null when there is none.
  EliminateGrid* FindMostDestroyGrid(int& targetGridPriority, EliminateItemType missleType);
  // The present score of one cell on its own, whatever the missile carries.
  int CountOneGridPriority(EliminateGrid* grid, EliminateItemType missleType);

  // Props that the game gives. Both answer nothing without a page.
  std::optional<BoardMap<bool>> GetCanGenerateGrids() const;
  // At most `count` different cells that hold a colour piece, at random.
  std::vector<EliminateGrid*> GetCanGenerateGrids(int count) const;
  int CountGridsPropBonus() const;

 private:
  // Null without a page.
  const GridTable* Grids() const;

  // Pairs are kept under both orders; a prop that acts alone is kept under its own kind.
  void InitialCombineMap();
  void AddOneCombine(EliminateItemType itemType1, EliminateItemType itemType2, EliminateReactType reactType);
  // Everything but a colour ball's colour.
  EliminateReactInfo PairUp(EliminateItem* toItem, EliminateItem* fromItem) const;

  static std::vector<EliminateItemType> GetAllMatchItemTypes(const GridTable& grids, bool includeWaterBalloon);
  static RowStates InitialCanMatchStates(const GridTable& grids);
  static RowStates InitialMatchStates(const GridTable& grids, const RowStates& canMatch, EliminateItemType type);
  static void OneShapeMatchSynthetic(RowStates& states, const GridTable& grids, const MatchInfo& group,
                                     Reactions& matchResults, EliminateGrid* syntheticPoint);
  static void OneTypeMatchSynthetic(EliminateItemType type, const GridTable& grids, Reactions& matchResults,
                                    const RowStates& canMatch, EliminateGrid* syntheticPoint);
  void OneTypeMatchSyntheticWithForbid(EliminateItemType type, const GridTable& grids, Reactions& matchResults,
                                       const RowStates& canMatch);
  bool HasWaitedLongEnough(const EliminateReactInfo& three);
  float& WaitingSince(const EliminateItem* item);

  static RowStates GetCanSwitchArray(const GridTable& grids);
  static void FindOneTypeMatchHint(EliminateItemType type, const GridTable& grids, const RowStates& canSwitch,
                                   std::optional<EliminateHintInfo>& matchHint, size_t& shapePriority);
  static std::optional<EliminateHintInfo> FindPropHint(const GridTable& grids);

  // The score of the pieces of one cell; a target doughnut raises the entries of the cells it would fall into.
  int CountOneGridPriority(const EliminateGrid* grid, bool isTutoralLockedGrid, BoardMap<int>& priorities,
                           int& maxPriority);
  bool IsTarget(const EliminateItem& item) const;
  int WeightOf(EliminateItemType type, bool isTarget) const;
  void RaiseFallPath(const EliminateGrid& doughnutGrid, BoardMap<int>& priorities, int& maxPriority);
  bool AddCarriedPropReach(const GridTable& grids, EliminateItemType missleType);
  int LargestPriority() const;
  int& PriorityOf(const EliminateGrid& grid);

  Ref<EliminateManager> manager_;
  std::map<int, EliminateReactType> combineMap;
  std::set<EliminateItemType> matchTypeMap, miniGameMatchTypeMap;
  // When a waiting plain three was first seen in a cell; 0 for none.
  BoardMap<float> matchSyntheticTimeRecord{};
  EliminateItemWeight::Table missleHitWeights;
  EliminateItemWeight missleDefaultHitWeight;
  // The last search's scores of single cells, of five cells of a row and of five such sums of a column.
  BoardMap<int> gridPriority{};
  BoardMap<int> gridLinePriority{};
  BoardMap<int> gridAreaPriority{};
};

}  // namespace EliminateModule
