#pragma once

#include <vector>

#include "engine/level/EliminateTypes.h"

namespace EliminateModule {
class EliminateManager;
}

namespace Playtest {

// A swap, or a tap when both places are the same.
struct Move {
  EliminateModule::GridPosition from, to;

  bool operator==(const Move&) const = default;
};

struct RatedMove {
  Move move;
  float worth = 0;
};

// Every move that the page in play allows, rated as an attentive player sees it: by what it hits and what it makes,
// with no foresight of cascades. It changes nothing, and draws nothing from the game's random stream.
std::vector<RatedMove> FindMoves(const EliminateModule::EliminateManager& manager);

}  // namespace Playtest
