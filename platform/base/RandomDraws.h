#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Random.h"

// How a weighted draw treats its edges.
struct WeightedDrawRules {
  // Weights of 0 or less are passed over. Otherwise a roll of 0 falls to the first entry, whatever its weight.
  bool skipsEmpty = false;
  // When the roll runs out on this entry, it passes on to the next one that is walked.
  std::optional<size_t> avoided;
};

// Rolls from 0 up to but not including `rolls`, then takes the weights from the roll in turn: the index of the one that
// brings it to 0 or below, or nothing when the weights run out first. With `rolls` the total of the weights, each entry
// has as many chances as its weight, except that a roll of 0 goes to the first; with the total and one, the first
// entry has one chance more than its weight.
std::optional<size_t> DrawWeighted(RandomStream& stream, std::span<const int> weights, int rolls,
                                   WeightedDrawRules rules = {});

// An entry drawn at random; the list must not be empty.
template <class List>
auto PickAtRandom(RandomStream& stream, const List& values) {
  return values.at(size_t(stream.Range(0, int(std::size(values)))));
}

// Takes an entry drawn at random out of the list, which keeps the others in their order; the list must not be empty.
template <class T>
T TakeAtRandom(RandomStream& stream, std::vector<T>& values) {
  const auto taken = values.begin() + stream.Range(0, int(values.size()));
  T value = *taken;
  values.erase(taken);
  return value;
}
