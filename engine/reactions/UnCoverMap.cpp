/*
 * Keeps a weight for each eligible cell, raised by one for each placed prop whose unobstructed
 * blast covers it. The two pickers only read, so a pick counts once SetUnCoverMap has been called
 * for it. That call also drops the prop's own cell, so the same cell is not offered again.
 */
#include "engine/reactions/UnCoverMap.h"

#include "engine/reactions/ReactionSupport.h"

namespace EliminateModule {

UnCoverMap::UnCoverMap(const GridTable& grids, const BoardMap<bool>& canGenerateMap) {
  for (EliminateGrid* grid : grids) {
    if (canGenerateMap[grid->hIndex][grid->wIndex]) cells_.push_back({grid});
  }
}

EliminateGrid* UnCoverMap::GetGridFromUnCoverMap() const {
  std::vector<EliminateGrid*> free;
  for (const Cell& cell : cells_) {
    if (cell.weight == 0) free.push_back(cell.grid);
  }
  return free.empty() ? nullptr : PickAtRandom(free);
}

void UnCoverMap::SetUnCoverMap(EliminateItemType prop, GridPosition center) {
  std::erase_if(cells_, [center](const Cell& cell) { return cell.grid->Place() == center; });
  for (const AreaCell& reached : PropArea::Reach(prop)) {
    for (Cell& cell : cells_) cell.weight += cell.grid->Place() == center + reached.offset;
  }
}

std::vector<EliminateGrid*> UnCoverMap::ForceGetGridFromUnCoverMap(size_t count) const {
  std::vector<Cell> kept;
  for (const Cell& cell : cells_) {
    const auto heaviest =
        std::max_element(kept.begin(), kept.end(), [](const Cell& a, const Cell& b) { return a.weight < b.weight; });
    // The result is not sorted. With a count of 2, weights 2, 0, 1 first fill it as 2, 0; then 1
    // takes the place of the 2.
    if (kept.size() < count) {
      kept.push_back(cell);
    } else if (heaviest != kept.end() && cell.weight < heaviest->weight) {
      *heaviest = cell;
    }
  }
  std::vector<EliminateGrid*> grids;
  for (const Cell& cell : kept) grids.push_back(cell.grid);
  return grids;
}

}  // namespace EliminateModule
