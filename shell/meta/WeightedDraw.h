#pragma once

#include <numeric>
#include <span>

#include "platform/scene/Time.h"

// The slot, from 1, whose running sum of weights first reaches a roll from 0 to the total less one. So a roll of 0 is
// the first slot's whatever its weight.
inline int WeightedDraw(std::span<const int> weights) {
  int roll = Random::Game().Range(0, std::accumulate(weights.begin(), weights.end(), 0));
  for (size_t i = 0; i < weights.size(); ++i) {
    roll -= weights[i];
    if (roll <= 0) return int(i) + 1;
  }
  return 1;
}
