#pragma once

#include "engine/board/EliminatePage.h"
#include "engine/level/EliminateLevelData.h"
#include "tests/engine/support/Board.h"
#include "tools/level_compiler/LevelCompiler.h"

// Real moves that can be made again and again on a board that does not refill. Both use the last four cells of row 0,
// which the map leaves empty.
namespace EliminateModule {

inline EliminatePage& PageOf(const Board& board) { return *(*board.Manager().GetCurrentGrids()->begin())->parentPage; }

inline int FirstFreeColumn(const Board& board) {
  int last = kMaxGridWidth - 1;
  while (!PageOf(board).grids.At(0, last)) --last;
  return last - 3;
}

inline EliminateItem* Put(Board& board, GridPosition place, EliminateItemType type) {
  return PageOf(board).PutItem(*board.Grid(place), type, nullptr);
}

// Matches three of a colour in the first three of those cells.
inline void MatchBeside(Board& board, EliminateItemType color = EliminateItemType::Match1) {
  const int w = FirstFreeColumn(board);
  for (int i : {0, 1, 3}) Put(board, {0, w + i}, color);
  Put(board, {0, w + 2}, EliminateItemType::Match6);
  board.Drag({0, w + 3}, {0, w + 2});
  board.Settle();
}

// Fires a prop from the first of those cells; unless said, one that clears row 0.
inline void Fire(Board& board, EliminateItemType prop = EliminateItemType::Horizon) {
  const GridPosition place{0, FirstFreeColumn(board)};
  Put(board, place, prop);
  board.Tap(place);
  board.Settle();
}

// For `Board::Options::prepareEngine`: plays the map with a change to its first page that no map can draw.
inline std::function<void(Eliminate&)> WithFirstPage(std::string map, std::function<void(EliminatePageData&)> change) {
  return [map = std::move(map), change = std::move(change)](Eliminate& engine) {
    EliminateLevelCoverData cover = *EliminateLevelCoverData::ToCoverData(LevelCompiler::CompileMap(map).text);
    for (EliminateLevelData& level : cover.subLevels) change(level.pages.at(0));
    engine.SetLoadLevelABData(
        [text = EliminateLevelCoverData::ToCoverString(cover)](const std::string&) { return text; });
  };
}

}  // namespace EliminateModule
