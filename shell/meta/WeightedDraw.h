#pragma once

#include <numeric>
#include <span>

#include "platform/base/RandomDraws.h"
#include "platform/scene/Time.h"

// The slot, from 1, whose running sum of weights first reaches a roll from 0 to the total less one. So a roll of 0 is
// the first slot's whatever its weight.
inline int WeightedDraw(std::span<const int> weights) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  return int(DrawWeighted(Random::Game(), weights, total).value_or(0)) + 1;
}
