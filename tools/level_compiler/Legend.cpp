/*
 * Turns the short names of a map into pieces and reads the lists of kinds that statements carry.
 * Definitions fill one table of names; cell tokens and list entries are both resolved through it,
 * falling back on a kind's own name. A meaning is resolved when it is defined, so a name must be
 * defined before another definition uses it, and redefining it later leaves the other as it was.
 */
#include "tools/level_compiler/Legend.h"

#include <algorithm>

#include "platform/base/Parsing.h"

namespace LevelCompiler {

Legend Legend::Parse(std::string_view source, std::string_view fileName) {
  Legend legend;
  for (const Statement& line : Statement::Split(source, fileName)) {
    if (!IsDefinition(line)) line.Fail("expected 'name = pieces'");
    legend.Define(line);
  }
  return legend;
}

bool Legend::IsDefinition(const Statement& line) { return line.Words().size() > 1 && line.Words()[1] == "="; }

void Legend::Define(Statement line) {
  const std::string name = line.Word("the name");
  // These characters have a meaning inside a token or an entry, and a lone '-' is no piece in a
  // map row, so a name with them could not be read back.
  if (name == "-" || name.find_first_of("+(),:'") != name.npos) line.Fail("'{}' cannot be a name", name);
  line.Take("=");
  std::vector<DrawnPiece> pieces = Pieces(line.Word("the meaning"), line);
  line.ExpectEnd();
  names_[name] = std::move(pieces);
}

std::vector<DrawnPiece> Legend::Named(std::string_view name, const Statement& line) const {
  // The table is asked first, so a definition can take over a kind's own name.
  if (const auto found = names_.find(name); found != names_.end()) return found->second;
  if (const auto kind = EliminateModule::ItemTypeFromName(name)) return {{*kind}};
  line.Fail("'{}' is neither a piece nor a statement", name);
}

std::vector<DrawnPiece> Legend::Pieces(std::string_view token, const Statement& line) const {
  std::vector<DrawnPiece> pieces;
  for (std::string_view layer : Split(token, '+')) {
    int primes = 0;
    for (; layer.ends_with('\''); layer.remove_suffix(1)) ++primes;

    const size_t open = layer.find('(');
    std::vector<DrawnPiece> named = Named(layer.substr(0, open), line);
    // Primes and arguments go to the first piece of a name that stands for several. `Bulb(1,2)''`
    // is read from its end: two primes come off, then the brackets give the arguments 1 and 2.
    // Primes add to those of the definition, while arguments replace its own.
    named.front().primes += primes;
    if (open != layer.npos) {
      if (!layer.ends_with(')')) line.Fail("'{}' lacks its closing bracket", layer);
      named.front().arguments.clear();
      for (std::string_view argument : Split(layer.substr(open + 1, layer.size() - open - 2), ',')) {
        const bool isNumber = argument.find_first_not_of("0123456789") == argument.npos;
        named.front().arguments.push_back(isNumber ? line.ToNumber(argument) : int(Kind(argument, line)));
      }
    }
    pieces.insert(pieces.end(), named.begin(), named.end());
  }
  return pieces;
}

EliminateItemType Legend::Kind(std::string_view name, const Statement& line) const {
  return Named(name, line).front().kind;
}

KindEntry Legend::TakeEntry(Statement& line) const {
  const std::string word = line.Word("a piece");
  const std::vector<std::string_view> options = Split(word, ',');
  const std::vector<std::string_view> numbers = Split(options.front(), ':');
  // `d:5,max=2` is cut at the commas first, into `d:5` and `max=2`, and then its first part at the
  // colon. That gives the kind of `d`, the number 5 and the option `max=2`.
  KindEntry entry{Kind(numbers.front(), line), {}, {options.begin() + 1, options.end()}};
  for (std::string_view number : std::span(numbers).subspan(1)) entry.numbers.push_back(line.ToNumber(number));
  return entry;
}

std::vector<KindEntry> Legend::TakeEntries(Statement& line, std::initializer_list<std::string_view> stopWords) const {
  std::vector<KindEntry> entries;
  do {
    entries.push_back(TakeEntry(line));
  } while (!line.AtEnd() && std::find(stopWords.begin(), stopWords.end(), line.Peek()) == stopWords.end());
  return entries;
}

std::vector<EliminateItemType> KindsOf(const std::vector<KindEntry>& entries) {
  std::vector<EliminateItemType> kinds;
  for (const KindEntry& entry : entries) kinds.push_back(entry.kind);
  return kinds;
}

std::vector<int> WeightsOf(const std::vector<KindEntry>& entries) {
  std::vector<int> weights;
  for (const KindEntry& entry : entries) weights.push_back(entry.NumberOr(0, kDefaultWeight));
  return weights;
}

}  // namespace LevelCompiler
