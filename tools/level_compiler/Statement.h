#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/level/EliminateTypes.h"

namespace LevelCompiler {

using EliminateModule::EliminateDirection;
using EliminateModule::EliminateItemType;
using EliminateModule::GridPosition;

// Its text is "file:line: what is wrong".
struct MapError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One line of a map file, read word by word. Whatever is wrong with it is reported with its place.
class Statement {
 public:
  // Leaves out comments and blank lines. A text in double quotes is one word.
  static std::vector<Statement> Split(std::string_view source, std::string_view fileName);

  const std::vector<std::string>& Words() const { return words_; }
  bool AtEnd() const { return next_ == words_.size(); }
  // Empty at the end of the line.
  std::string_view Peek() const { return AtEnd() ? std::string_view() : words_[next_]; }
  // Steps over the next word if it is `word`.
  bool Take(std::string_view word);
  std::string Word(std::string_view what);
  int Number(std::string_view what);
  std::optional<EliminateDirection> TakeDirection();
  EliminateDirection Direction();
  // The position of the next word among `choices`.
  int Choice(std::span<const std::string_view> choices);
  void ExpectEnd() const;

  int ToNumber(std::string_view text) const;

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    throw MapError(place_ + ": " + fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  void SplitWords(std::string_view line);

  std::string place_;
  std::vector<std::string> words_;
  size_t next_ = 0;
};

}  // namespace LevelCompiler
