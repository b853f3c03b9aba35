/*
 * Picks an index by one roll: 4 over weights 2 and 3 leaves 2, then -1, so index 1 is taken.
 */
#include "platform/base/RandomDraws.h"

std::optional<size_t> DrawWeighted(RandomStream& stream, std::span<const int> weights, int rolls,
                                   WeightedDrawRules rules) {
  int roll = stream.Range(0, rolls);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (rules.skipsEmpty && weights[i] <= 0) continue;
    roll -= weights[i];
    if (roll <= 0 && i != rules.avoided) return i;
  }
  return std::nullopt;
}
