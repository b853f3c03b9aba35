#include "platform/base/Random.h"

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  return int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float RandomStream::Range(float min, float max) {
  constexpr uint32_t kLargest = (1 << 24) - 1;
  return min + (max - min) * (float(Next() & kLargest) / float(kLargest));
}
