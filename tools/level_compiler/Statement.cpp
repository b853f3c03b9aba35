/*
 * Cuts the text of a map file into one list of words per line, then hands those words out from
 * left to right through the cursor `next_`. A Take that does not match leaves the cursor where it
 * was, so a parser can try one word after another on the same spot. Every complaint leaves as a
 * MapError that carries the place of its line.
 */
#include "tools/level_compiler/Statement.h"

#include <algorithm>
#include "platform/base/Parsing.h"

namespace LevelCompiler {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kDirectionWords[] = {"up", "down", "left", "right"};

}  // namespace

std::vector<Statement> Statement::Split(std::string_view source, std::string_view fileName) {
  std::vector<Statement> statements;
  int lineNumber = 0;
  for (std::string_view line : ::Split(source, '\n')) {
    Statement statement;
    // Set before the words are cut, because SplitWords can already Fail and needs the place.
    // Skipped lines are counted too, so the number agrees with the file.
    statement.place_ = fmt::format("{}:{}", fileName, ++lineNumber);
    statement.SplitWords(line);
    if (!statement.AtEnd()) statements.push_back(std::move(statement));
  }
  return statements;
}

void Statement::SplitWords(std::string_view line) {
  size_t start = line.find_first_not_of(kBlanks);
  while (start != line.npos && line[start] != '#') {
    const bool isQuoted = line[start] == '"';
    // `++start` steps past the opening quote. An unquoted last word has `end` at npos, which
    // substr cuts to the rest of the line.
    const size_t end = isQuoted ? line.find('"', ++start) : line.find_first_of(kBlanks, start);
    if (isQuoted && end == line.npos) Fail("the quoted text does not end");
    words_.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(kBlanks, end + isQuoted);
  }
}

bool Statement::Take(std::string_view word) {
  if (AtEnd() || Peek() != word) return false;
  ++next_;
  return true;
}

std::string Statement::Word(std::string_view what) {
  if (AtEnd()) Fail("{} is missing", what);
  return words_[next_++];
}

int Statement::Number(std::string_view what) { return ToNumber(Word(what)); }

int Statement::ToNumber(std::string_view text) const {
  const std::optional<int> number = ParseExactNumber<int>(text);
  if (!number || *number < 0) Fail("'{}' is not a number of 0 or more", text);
  return *number;
}

std::optional<EliminateDirection> Statement::TakeDirection() {
  // The number of a direction is its index in kDirectionWords, so the words must keep the order of
  // the enum.
  for (EliminateDirection side : EliminateModule::kSides) {
    if (Take(kDirectionWords[int(side)])) return side;
  }
  return std::nullopt;
}

EliminateDirection Statement::Direction() { return EliminateDirection(Choice(kDirectionWords)); }

int Statement::Choice(std::span<const std::string_view> choices) {
  const auto found = std::find(choices.begin(), choices.end(), Peek());
  if (found == choices.end()) Fail("expected one of: {}", fmt::join(choices, ", "));
  ++next_;
  return int(found - choices.begin());
}

void Statement::ExpectEnd() const {
  if (!AtEnd()) Fail("'{}' makes no sense here", Peek());
}

}  // namespace LevelCompiler
