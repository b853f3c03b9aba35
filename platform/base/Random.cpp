/*
 * Serves draws from the script while it lasts, then from the seeded generator. Scripted draws
 * leave the generator's state alone, so the seeded sequence resumes exactly where it stopped.
 */
#include "platform/base/Random.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  if (IsScripted()) {
    const double offset = TakeScripted();
    // Range(3, 7) accepts offsets 0 to 3, and 2 gives 5. The width is taken in 64 bits, since max
    // - min can overflow an int.
    if (offset < 0 || offset >= double(int64_t(max) - min) || offset != std::floor(offset))
      throw std::out_of_range("a scripted draw of " + std::to_string(offset) + " does not fit the range [" +
                              std::to_string(min) + ", " + std::to_string(max) + ")");
    return int(min + int64_t(offset));
  }
  return int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float RandomStream::Range(float min, float max) {
  if (IsScripted()) {
    const double share = TakeScripted();
    if (share < 0 || share > 1)
      throw std::out_of_range("a scripted draw of " + std::to_string(share) + " is not a share from 0 to 1");
    return min + (max - min) * float(share);
  }
  // A float holds 24-bit integers exactly, and dividing by the largest makes 1 reachable.
  constexpr uint32_t kLargest = (1 << 24) - 1;
  return min + (max - min) * (float(Next() & kLargest) / float(kLargest));
}

void RandomStream::Script(std::vector<double> draws) {
  // Entries left from an earlier script are dropped.
  script_ = std::move(draws);
  scriptTaken_ = 0;
}

double RandomStream::TakeScripted() { return script_[scriptTaken_++]; }
