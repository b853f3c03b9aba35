#pragma once

#include <cstdint>

// A uniform source that gives the same numbers for the same seed on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  // From `min` up to but not including `max`; an empty range gives `min`.
  int Range(int min, int max);
  // Both bounds included.
  float Range(float min, float max);
  float Value() { return Range(0.f, 1.f); }

 private:
  uint64_t state_;
};
