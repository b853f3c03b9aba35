/*
 * Checks a level that has already been read and throws LevelFormatError at the first rule it
 * breaks; a normal return means the checks passed. ValidateLevel gives each page a PageValidator
 * of its own and then compares the list lengths of the generate rules. Within a page, Run first
 * records in hasCell_ where cells exist, and the later checks on links, pieces, controllers and
 * tutorial steps look places up there. Nothing in the level is changed.
 */
#include <fmt/format.h>

#include "engine/level/EliminateLevelData.h"

// A level text can come from a download, and the board uses its numbers as indexes. Only what could not be built or
// played is refused: an odd or unwinnable level is still a level.
namespace EliminateModule {
namespace {

// Every life has an entry in each of a piece's per-life lists.
constexpr int kMaxLifeCount = 9999;

void Require(bool condition, std::string_view complaint) {
  if (!condition) throw LevelFormatError(std::string(complaint));
}

bool IsSide(EliminateDirection direction) { return int(direction) >= 0 && int(direction) < kSideCount; }

// The lists are parallel, entry i of one belonging to entry i of the other; three kinds with two
// rates are refused, two empty lists pass.
template <class Kinds, class Values>
void RequireOneEach(const Kinds& kinds, const Values& values, std::string_view what) {
  if (kinds.size() != values.size()) throw LevelFormatError(fmt::format("the lists of {} differ in length", what));
}

// Keeps a reference to the page, which must outlive it, and serves one Run: hasCell_ is never
// cleared, so a second Run would report the first cell as a duplicate.
class PageValidator {
 public:
  explicit PageValidator(const EliminatePageData& page) : page_(page) {}

  void Run() {
    Require(page_.width <= kMaxGridWidth && page_.height <= kMaxGridHeight, "a page is larger than the board");
    Require(IsSide(page_.moveDirection) || page_.moveDirection == EliminateDirection::None, "a page slides nowhere");
    RequireOneEach(page_.randomItem.randomTypes, page_.randomItem.randomRates, "the random pieces");
    // All cells are recorded before the first is checked, because a link, portal or track may name
    // a cell that stands later in the list.
    for (const EliminateGridData& cell : page_.grids) AddCell({cell.hIndex, cell.wIndex});
    for (const EliminateGridData& cell : page_.grids) CheckCell(cell);
    for (const EliminateItemData& controller : page_.itemControllers) CheckController(controller);
    if (page_.wind.existWind) CheckWind();
    for (const auto& step : page_.tutoralData.waves) CheckTutorialStep(step);
  }

 private:
  static void RequireOnBoard(GridPosition at, std::string_view what) {
    if (!IsOnBoard(at.h, at.w)) throw LevelFormatError(fmt::format("{} at [{},{}] is off the board", what, at.h, at.w));
  }

  // Stricter than RequireOnBoard: the place must also hold a cell. The bounds go first because the
  // numbers then index hasCell_.
  void RequireCell(GridPosition at, std::string_view what) const {
    RequireOnBoard(at, what);
    if (!hasCell_[at.h][at.w]) throw LevelFormatError(fmt::format("{} at [{},{}] has no cell", what, at.h, at.w));
  }

  void RequireCells(const std::vector<int>& rows, const std::vector<int>& columns, std::string_view what) const {
    RequireOneEach(rows, columns, what);
    for (size_t i = 0; i < rows.size(); ++i) RequireCell({rows[i], columns[i]}, what);
  }

  // Holes in the board are accepted here, unlike in RequireCells.
  static void RequireAllOnBoard(const std::vector<int>& rows, const std::vector<int>& columns, std::string_view what) {
    RequireOneEach(rows, columns, what);
    for (size_t i = 0; i < rows.size(); ++i) RequireOnBoard({rows[i], columns[i]}, what);
  }

  void AddCell(GridPosition at) {
    RequireOnBoard(at, "a cell");
    Require(!hasCell_[at.h][at.w], "two cells share a place");
    hasCell_[at.h][at.w] = true;
  }

  void CheckCell(const EliminateGridData& cell) const {
    Require(IsSide(cell.direction), "a cell has no gravity");
    for (int side = 0; side < kSideCount; ++side) {
      CheckNextCells(cell, side);
      CheckSpawner(cell.spawners[side]);
      const EliminateClapBoardData& fence = cell.clapBoards[side];
      if (fence.direction == EliminateDirection::None) continue;
      Require(fence.gridH == cell.hIndex && fence.gridW == cell.wIndex, "a fence names a cell other than its own");
    }
    if (cell.portal.direction != EliminateDirection::None) {
      RequireCell({cell.portal.outterGridH, cell.portal.outterGridW}, "a portal's far end");
    }
    for (const EliminateItemData& item : cell.items) CheckPiece(item, {cell.hIndex, cell.wIndex});
  }

  void CheckNextCells(const EliminateGridData& cell, int side) const {
    for (size_t k = 0; k < cell.nextGridsH[side].nexts.size(); ++k) {
      const GridPosition next{cell.nextGridsH[side].nexts[k], cell.nextGridsW[side].nexts[k]};
      // A -1 in either number marks a link that leads nowhere.
      if (next.h == -1 || next.w == -1) continue;
      RequireOnBoard(next, "a next cell");
      // The larger of the two distances must be 1, so diagonals count as neighbours. From [3,3],
      // [4,4] passes, while [3,5] gives 2 and the cell itself 0.
      Require(std::max(std::abs(next.h - cell.hIndex), std::abs(next.w - cell.wIndex)) == 1,
              "a next cell is not a neighbour");
      // Falling skips a link into a hole; the wind's wave follows every link.
      if (page_.wind.existWind) RequireCell(next, "a next cell");
    }
  }

  // Threshold lists shorter than the kinds stand for no thresholds, as older texts have them. The flags that go with
  // a full list of upper thresholds are read kind by kind.
  static void CheckSpawner(const EliminateSpwanData& spawner) {
    RequireOneEach(spawner.itemTypes, spawner.rates, "a spawner");
    // With four kinds, three thresholds end the check here, while four thresholds call for at
    // least four flags.
    if (spawner.sameTimeThresholds.size() < spawner.itemTypes.size()) return;
    Require(spawner.lessThanTargetCounts.size() >= spawner.itemTypes.size(), "a spawner lacks a target flag");
  }

  void CheckPiece(const EliminateItemData& item, GridPosition at) const {
    const EliminateItemType type = item.itemType;
    Require(item.lifeCount <= kMaxLifeCount || type == EliminateItemType::PiggyBank, "a piece has too many lives");
    if (type == EliminateItemType::Train) RequireCells(item.pathH, item.pathW, "a train's track");
    if (type == EliminateItemType::ConveyerBelt && !item.pathH.empty()) {
      RequireCell({item.gridH, item.gridW}, "a conveyor belt");
      RequireCells(item.pathH, item.pathW, "a conveyor belt");
    }
    if (IsPhonograph(type)) RequireAllOnBoard(item.pathH, item.pathW, "a phonograph's line");
    if (IsLetterShape(type)) {
      // The shape reaches down and right from its cell, which AddCell has found on the board, so
      // one far corner settles the whole rectangle. Letter2x4 at [5,2] is four rows by two columns
      // and ends at [2,3].
      RequireOnBoard({at.h - LetterSize(type).h + 1, at.w + LetterSize(type).w - 1}, "a letter's far corner");
    }
    if (IsStripeHead(type)) {
      Require(item.lifeCount >= 0, "a candy stripe has no length");
      RequireCell({item.gridH, item.gridW}, "a candy stripe");
      const GridPosition step = StepToward(PointingDirection(type));
      // Here lifeCount is the number of cells beyond the head: CandyStripeHardLeft at [4,5] with 2
      // needs [4,4] and [4,3], and with 0 nothing more.
      for (int i = 1; i <= item.lifeCount; ++i) RequireCell(at + step * i, "a candy stripe");
    }
    CheckCollector(item, at);
  }

  void CheckCollector(const EliminateItemData& item, GridPosition at) const {
    const EliminateCollectData& collect = item.collectData;
    if (collect.collectType == EliminateItemType::None) return;
    RequireCell({item.gridH, item.gridW}, "a collector");
    Require(collect.count >= 1, "a collector asks for nothing");
    // The second cell lies below an upright rocket and to the right of a level one:
    // CollectRocketRedUp at [4,4] adds [3,4], CollectRocketRedLeft adds [4,5].
    if (IsCollectRocket(item.itemType)) RequireOnBoard(at + RocketTailStep(item.itemType), "a rocket's second cell");
    if (item.itemType != EliminateItemType::Collector) return;
    Require(collect.width >= 1 && collect.width <= kMaxGridWidth && collect.height >= 1, "a collector has no area");
    // Height has no upper limit above because this corner supplies it: from row 5 a height of 7
    // leads to row -1 and is refused.
    RequireCell({at.h - collect.height + 1, at.w + collect.width - 1}, "a collector's far corner");
  }

  void CheckController(const EliminateItemData& controller) const {
    if (controller.itemType == EliminateItemType::None) return;
    Require(!controller.itemListeners.empty(), "a multi-cell piece has no cells");
    for (const EliminateItemData& listener : controller.itemListeners) {
      RequireCell({listener.gridH, listener.gridW}, "a cell of a multi-cell piece");
    }
    // A jigsaw is held to the places of its listeners alone, not to a position of its own.
    if (controller.itemType == EliminateItemType::Jigsaw) return;
    RequireCell({controller.gridH, controller.gridW}, "a multi-cell piece");
    CheckCollector(controller, {controller.gridH, controller.gridW});
  }

  void CheckWind() const {
    const std::vector<EliminateWaveWidth>& rows = page_.wind.H0;
    Require(!rows.empty() && rows.size() <= kMaxGridHeight, "the wind's rows do not fit the board");
    for (const EliminateWaveWidth& row : rows) {
      Require(row.W.size() <= rows.front().W.size() && row.W.size() <= kMaxGridWidth, "a row of wind is too long");
    }
    for (const EliminateGridData& cell : page_.grids) {
      // The row test must come first, as the second half indexes rows with it. Negative numbers
      // cannot occur, since AddCell has refused them.
      Require(cell.hIndex < std::ssize(rows) && cell.wIndex < std::ssize(rows[cell.hIndex].W),
              "the wind misses a cell");
      // A wind that is only shown may leave None at a cell; otherwise the cell needs one of the
      // four sides.
      Require(page_.wind.isJustShow || IsSide(rows[cell.hIndex].W[cell.wIndex]), "the wind leaves a cell no gravity");
    }
  }

  void CheckTutorialStep(const EliminateTutoralData::TutoralWave& step) const {
    RequireCells(step.interactGridsH, step.interactGridsW, "a tutorial's touched cells");
    RequireAllOnBoard(step.showGridsH, step.showGridsW, "a tutorial's shown cells");
    RequireAllOnBoard(step.missleGridH, step.missleGridW, "a tutorial's missile cells");
    // ReadStep makes the prop from a single digit, so a value above None, such as 7, can turn up
    // here.
    Require(step.uiProp <= PropType::None, "a tutorial names no prop of the HUD");
  }

  const EliminatePageData& page_;
  bool hasCell_[kMaxGridHeight][kMaxGridWidth]{};
};

}  // namespace

void ValidateLevel(const EliminateLevelData& level) {
  Require(!level.pages.empty(), "a level has no page");
  for (const EliminatePageData& page : level.pages) PageValidator(page).Run();
  // These rules belong to the level, not to a page, and are checked by list length alone.
  for (const EliminateGenerateData& rule : level.generateDatas) {
    RequireOneEach(rule.samePlaceTypes, rule.samePlaceRates, "a generate rule");
    RequireOneEach(rule.mayTypes, rule.mayRates, "a generate rule");
  }
}

}  // namespace EliminateModule
