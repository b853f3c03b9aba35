#pragma once

#include <map>

#include "engine/level/EliminateTypes.h"

namespace EliminateModule {

// How strongly each kind of piece draws missiles unless the level says otherwise.
struct EliminateItemWeight {
  struct Weights {
    int plain = 0;
    int target = 0;  // When the level asks for the kind.
  };
  using Table = std::map<EliminateItemType, Weights>;

  // For the cell that a target doughnut falls into next, and for the doughnut's own cell when it is held there.
  static constexpr int targetFallPathWeight = 200;
  static constexpr int targetFallFreezeWeight = 100;
  static constexpr int targetCoverWeight = 100;
  static constexpr int targetWeight = 100;

  EliminateItemWeight();
  // Gives every variant of a piece the weights that the table holds for the head of its family.
  static void ShareWithSiblings(Table& table);

  Table itemWeights;
};

}  // namespace EliminateModule
