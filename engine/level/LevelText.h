#pragma once

#include <array>
#include <stdexcept>

// What all records of a level text share.
//
// A record written at index s of the separator table joins its fields with entry s and the entries of its lists with
// entry s + 1; the records nested in it are written at s + 2. Empty fields are written too.
namespace EliminateModule {

inline constexpr std::array<char, 17> kSplitSymbol{'*', '#', '_', '+', '=', '|', '~', '`', '$',
                                                   '(', ')', '[', ']', '{', '}', '<', '>'};

// Thrown by every reader for a text that breaks the format, and by validation for a level that cannot be built.
struct LevelFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Rows, columns and sizes take one letter: 0 to 25 are "a" to "z", 26 to 51 are "A" to "Z".
constexpr char NumberToWord(int number) { return char(number < 26 ? 'a' + number : 'A' + number - 26); }
constexpr int WordToNumber(char word) { return word >= 'a' && word <= 'z' ? word - 'a' : word - 'A' + 26; }

}  // namespace EliminateModule
