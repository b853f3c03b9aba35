#pragma once

#include <functional>
#include "engine/board/GridTable.h"

namespace EliminateModule {

class EliminateGridBackground;
class EliminateManager;

using CellMask = BoardMap<bool>;

// How a tile fills its own cell: in one piece, or in quarters that round off where the hole ends.
enum class HoleBody { Whole, Quarters };

// Lays out the tiles that cut `cells` out of a darkened screen. `takeTile` answers a shown tile with no part showing.
void LayOutHoleTiles(const CellMask& cells, HoleBody body, EliminateManager& manager,
                     const std::function<EliminateGridBackground*()>& takeTile);

}  // namespace EliminateModule
