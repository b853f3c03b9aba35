#pragma once

#include <array>
#include <functional>
#include "engine/level/EliminateTypes.h"
#include "platform/base/Math.h"

namespace EliminateModule {

class EliminateGridBackground;
class EliminateManager;

// One flag per board position, by row and column.
using CellMask = std::array<std::array<bool, kMaxGridWidth>, kMaxGridHeight>;

// How a tile fills its own cell: in one piece, or in quarters that round off where the hole ends.
enum class HoleBody { Whole, Quarters };

// Lays out the tiles that cut `cells` out of a darkened screen. `takeTile` answers a shown tile with no part showing.
void LayOutHoleTiles(const CellMask& cells, HoleBody body, EliminateManager& manager,
                     const std::function<EliminateGridBackground*()>& takeTile);

}  // namespace EliminateModule
