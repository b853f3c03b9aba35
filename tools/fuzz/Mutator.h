#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Damaged copies of good inputs, for readers that must refuse what they cannot read and survive it.
//
// Input `index` depends on the seed and the index alone, so a single input that broke a reader can be made again
// without the millions before it.
class Mutator {
 public:
  struct Input {
    std::string bytes;
    size_t sample = 0;  // The good input that it started from.
  };

  // `openers` are what the format nests with; a deep nesting repeats one of them.
  Mutator(std::vector<std::string> samples, std::vector<std::string> openers, uint64_t seed)
      : samples_(std::move(samples)), openers_(std::move(openers)), seed_(seed) {}

  Input Make(uint64_t index) const {
    Random random(Mix(seed_ ^ Mix(index)));
    Input input{.sample = Pick(random, samples_.size())};
    input.bytes = samples_[input.sample];
    for (int changes = 1 + int(Pick(random, 4)); changes > 0; --changes) Change(input.bytes, random);
    return input;
  }

  // The same kind of changes to bytes that came from elsewhere, made from `seed` alone: what a coverage-guided fuzzer
  // adds to its own.
  void Damage(std::string& bytes, uint64_t seed) const {
    Random random(Mix(seed_ ^ Mix(seed)));
    for (int changes = 1 + int(Pick(random, 4)); changes > 0; --changes) Change(bytes, random);
  }

  // A few changes to one text, each one that keeps the characters' classes as likely as all the others together:
  // those get furthest into a text reader.
  static std::string Mutated(std::string text, std::mt19937_64& random) {
    for (int changes = 1 + int(Pick(random, 3)); changes > 0; --changes) {
      Pick(random, 2) ? KeepClass(text, random) : Change(text, random, {}, {});
    }
    return text;
  }

 private:
  using Random = std::mt19937_64;

  static constexpr size_t kMaxLength = size_t(1) << 20;
  static constexpr std::array<int64_t, 16> kNumbers = {
      0,         1,          -1,       7, 127, 128, 255, 256, 32767, 65535, 65536, INT32_MAX, int64_t(INT32_MAX) + 1,
      INT32_MIN, UINT32_MAX, INT64_MAX};
  static constexpr std::array<const char*, 9> kNumberTexts = {
      "-0",    "-2147483649", "4294967296", "9223372036854775808", "-9223372036854775809", "99999999999999999999999",
      "1e309", "0.5",         "nan"};
  static constexpr std::array<size_t, 4> kDepths = {8, 64, 1000, 100000};

  // The finaliser of SplitMix64, so that neighbouring indexes give unrelated inputs.
  static uint64_t Mix(uint64_t value) {
    value += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
  }
  // Below `count`, or 0 when it is 0.
  static size_t Pick(Random& random, size_t count) { return count == 0 ? 0 : size_t(random() % count); }
  // Mostly short runs, now and then a long one.
  static size_t RunLength(Random& random, size_t left) {
    const size_t longest = std::min(left, size_t(1) << Pick(random, 8));
    return longest == 0 ? 0 : 1 + Pick(random, longest);
  }

  void Change(std::string& bytes, Random& random) const { Change(bytes, random, samples_, openers_); }

  static void Change(std::string& bytes, Random& random, const std::vector<std::string>& samples,
                     const std::vector<std::string>& openers) {
    const size_t at = Pick(random, bytes.size() + 1);
    const size_t length = RunLength(random, bytes.size() - at);
    switch (Pick(random, 9)) {
      case 0:
        if (!bytes.empty()) bytes[std::min(at, bytes.size() - 1)] ^= char(1 << Pick(random, 8));
        break;
      case 1: bytes.insert(at, RandomBytes(random, 1 + Pick(random, 16))); break;
      case 2: bytes.erase(at, length); break;
      case 3: bytes.insert(Pick(random, bytes.size() + 1), bytes.substr(at, length)); break;
      case 4:
        if (!samples.empty()) Splice(bytes, samples[Pick(random, samples.size())], random);
        break;
      case 5: bytes.resize(Pick(random, bytes.size() + 1)); break;
      case 6: InterestingNumber(bytes, random); break;
      case 7: Nest(bytes, at, openers, random); break;
      default: bytes.insert(at, bytes.substr(at, length)); break;
    }
    if (bytes.size() > kMaxLength) bytes.resize(kMaxLength);
  }

  static std::string RandomBytes(Random& random, size_t count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = char(random());
    return bytes;
  }

  // The front of one input on the back of another.
  static void Splice(std::string& bytes, const std::string& other, Random& random) {
    bytes = bytes.substr(0, Pick(random, bytes.size() + 1)) + other.substr(Pick(random, other.size() + 1));
  }

  // Into a number written as digits, when there is one there, or over bytes as a binary integer.
  static void InterestingNumber(std::string& bytes, Random& random) {
    const int64_t number = kNumbers[Pick(random, kNumbers.size())];
    const size_t digit = bytes.find_first_of("0123456789", Pick(random, bytes.size() + 1));
    if (digit != bytes.npos && Pick(random, 4) > 0) {
      const size_t end = std::min(bytes.find_first_not_of("0123456789", digit), bytes.size());
      const std::string text =
          Pick(random, 3) ? std::to_string(number) : kNumberTexts[Pick(random, kNumberTexts.size())];
      bytes.replace(digit, end - digit, text);
      return;
    }
    const size_t width = size_t(1) << Pick(random, 4);
    if (bytes.size() < width) return;
    const size_t at = Pick(random, bytes.size() - width + 1);
    const bool isBigEndian = Pick(random, 2);
    for (size_t i = 0; i < width; ++i)
      bytes[at + (isBigEndian ? width - 1 - i : i)] = char(uint64_t(number) >> (8 * i));
  }

  static void Nest(std::string& bytes, size_t at, const std::vector<std::string>& openers, Random& random) {
    const std::string opener = openers.empty() ? bytes.substr(at, 1) : openers[Pick(random, openers.size())];
    std::string run;
    for (size_t depth = kDepths[Pick(random, kDepths.size())]; depth > 0 && run.size() < kMaxLength; --depth)
      run += opener;
    bytes.insert(at, run);
  }

  // A digit for a digit, a letter for a letter, or a character of the text itself.
  static void KeepClass(std::string& text, Random& random) {
    if (text.empty()) return;
    char& c = text[Pick(random, text.size())];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      c = char('0' + Pick(random, 10));
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      const char letter = char('a' + Pick(random, Pick(random, 2) ? 26 : 5));
      c = Pick(random, 2) ? letter : char(std::toupper(letter));
    } else {
      c = text[Pick(random, text.size())];
    }
  }

  std::vector<std::string> samples_, openers_;
  uint64_t seed_;
};
