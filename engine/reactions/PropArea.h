#pragma once

#include <vector>

#include "engine/level/EliminateTypes.h"

namespace EliminateModule {

// One cell that a prop reaches.
struct AreaCell {
  GridPosition offset;        // From the prop.
  float delay = 0;            // Until the cell is hit.
  float wave = 0;             // How hard its pieces shake.
  bool includeGrass = false;  // Grass spreads to the cell.
};

// The shapes of the props' blasts. Cells are hit in the order listed here whenever their delays agree.
namespace PropArea {

using Area = std::vector<AreaCell>;

Area Plus(float delay);
Area SingleCell();
Area Bomb();
Area BigBomb();
Area Splash();
// One side of a line prop's sweep, outward from the centre's neighbour and long enough to cross any board.
Area Ray(EliminateDirection direction);
// What a missile, a line or a bomb clears when nothing stops it. Empty for any other kind.
Area Reach(EliminateItemType prop);
Area WithGrass(Area area, bool spreadsGrass);

}  // namespace PropArea
}  // namespace EliminateModule
