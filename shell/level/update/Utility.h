#pragma once

#include <bit>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"

namespace MatchGame {

// A running reflected CRC-32.
class CRC32 {
 public:
  static constexpr uint32_t kDefaultPolynomial = 0xEDB88320;
  static constexpr uint32_t kDefaultSeed = 0xFFFFFFFF;
  static constexpr int HashSize = 32;

  explicit CRC32(uint32_t polynomial = kDefaultPolynomial, uint32_t seed = kDefaultSeed)
      : polynomial_(polynomial), seed_(seed), value_(seed) {
    // The text form takes the value's bytes most significant first, as a little-endian processor holds them.
    if constexpr (std::endian::native == std::endian::big)
      throw std::runtime_error("Not supported on Big Endian processors");
  }

  void Initialize() { value_ = seed_; }
  void Feed(std::string_view bytes);
  uint32_t Final() const { return ~value_; }

  static uint32_t Compute(std::string_view bytes) { return Compute(kDefaultSeed, bytes); }
  static uint32_t Compute(uint32_t seed, std::string_view bytes) { return Compute(kDefaultPolynomial, seed, bytes); }
  static uint32_t Compute(uint32_t polynomial, uint32_t seed, std::string_view bytes);

 private:
  uint32_t polynomial_, seed_, value_;
};

// Digests as lower-case hexadecimal text, of bytes or of what is left of a stream. Safe on any thread.
namespace Utility {

uint32_t GetCrc(std::string_view bytes);
std::string GetCRC32Hash(std::string_view bytes);
std::string GetCRC32Hash(std::istream& stream);
std::string GetMD5Hash(std::string_view bytes);
std::string GetMD5Hash(std::istream& stream);
std::string ToHash(std::string_view bytes);

// Both ignore letter case.
bool VerifyCrc32Hash(std::string_view a, std::string_view b);
bool VerifyMd5Hash(std::string_view a, std::string_view b);

// Milliseconds since 1970 UTC. Main thread only.
int64_t GetTimeStamp(DateTime localTime);

}  // namespace Utility
}  // namespace MatchGame
