#pragma once

#include <map>

#include "tools/level_compiler/Statement.h"

namespace LevelCompiler {

// One layer of a cell token, such as `Bulb(1,2,3)'`. Neighbouring cells with equal layers can form one big piece.
struct DrawnPiece {
  EliminateItemType kind = EliminateItemType::None;
  std::vector<int> arguments;
  int primes = 0;  // Only tells two touching pieces apart.

  bool operator==(const DrawnPiece&) const = default;
};

// A kind in a statement's list, such as `d:5,max=2`.
struct KindEntry {
  EliminateItemType kind = EliminateItemType::None;
  std::vector<int> numbers;          // What follows the colons.
  std::vector<std::string> options;  // What follows the commas.

  int NumberOr(size_t index, int fallback) const { return index < numbers.size() ? numbers[index] : fallback; }
};

// The weight of a kind that is listed without one.
inline constexpr int kDefaultWeight = 100;

// The short names of a map. Every kind also answers to its own name.
class Legend {
 public:
  // A file of nothing but definitions.
  static Legend Parse(std::string_view source, std::string_view fileName);

  static bool IsDefinition(const Statement& line);
  // `name = token`; a later definition replaces an earlier one.
  void Define(Statement line);

  std::vector<DrawnPiece> Pieces(std::string_view token, const Statement& line) const;
  // The first kind that `name` draws.
  EliminateItemType Kind(std::string_view name, const Statement& line) const;
  KindEntry TakeEntry(Statement& line) const;
  // At least one entry, up to the end of the line or one of `stopWords`.
  std::vector<KindEntry> TakeEntries(Statement& line, std::initializer_list<std::string_view> stopWords = {}) const;

 private:
  std::vector<DrawnPiece> Named(std::string_view name, const Statement& line) const;

  std::map<std::string, std::vector<DrawnPiece>, std::less<>> names_;
};

std::vector<EliminateItemType> KindsOf(const std::vector<KindEntry>& entries);
std::vector<int> WeightsOf(const std::vector<KindEntry>& entries);

}  // namespace LevelCompiler
