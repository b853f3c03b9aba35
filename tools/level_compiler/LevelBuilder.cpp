/*
 * Compiles one level in two phases. Add sorts the lines as they come: definitions go into the
 * level's own legend, level statements change the newest variant or page at once, and page
 * statements and map rows are merely stored. Build then runs a PageBuilder over the stored pages,
 * settles the targets, validates the variants and writes the cover text. Since a line acts on the
 * variant and page opened last, the order of lines matters.
 */
#include "tools/level_compiler/LevelBuilder.h"

#include <algorithm>

#include "tools/level_compiler/PieceTraits.h"

using namespace EliminateModule;

namespace LevelCompiler {
namespace {

using enum EliminateItemType;

constexpr int kDefaultMoves = 20;
constexpr size_t kStarCount = 6;
constexpr int kDefaultStarStep = 5000;
constexpr size_t kColourCount = 6;
constexpr size_t kMaxVariants = 20;
constexpr int kMaxPlayCount = 51;  // A play count is written as one letter.
constexpr int kTargetMissileBonus = 100;

std::vector<int> TakeNumbers(Statement& line, size_t count) {
  std::vector<int> numbers;
  while (!line.AtEnd()) numbers.push_back(line.Number("a number"));
  if (numbers.size() != count) line.Fail("expected {} numbers", count);
  return numbers;
}

}  // namespace

// The member copies the heading before the parameter's words are taken, so later faults can be
// reported against the whole line.
LevelBuilder::LevelBuilder(Statement heading, Legend legend) : heading_(heading), legend_(std::move(legend)) {
  if (heading.Take("level")) {
    number_ = heading.Number("the level's number");
    if (number_ == 0) heading.Fail("levels are numbered from 1");
    heading.ExpectEnd();
  }
  variants_.push_back({.pages = {{{heading_}}}});
  // A numbered level starts with 0 moves, which BuildVariant refuses, so it has to state its own.
  // A map without a `level` line gets 20.
  Settings().countDown = number_ == 0 ? kDefaultMoves : 0;
  // The defaults rise evenly: 5000, 10000 and so on up to 30000.
  for (size_t star = 1; star <= kStarCount; ++star) Settings().scores.push_back(int(star) * kDefaultStarStep);
}

void LevelBuilder::Add(Statement line) {
  static constexpr std::pair<std::string_view, void (LevelBuilder::*)(Statement&)> kHandlers[] = {
      {"variant", &LevelBuilder::ReadVariant},     {"page", &LevelBuilder::ReadPage},
      {"moves", &LevelBuilder::ReadMoves},         {"targets", &LevelBuilder::ReadTargets},
      {"goal", &LevelBuilder::ReadGoal},           {"stars", &LevelBuilder::ReadStars},
      {"nopreview", &LevelBuilder::ReadNoPreview}, {"dyerates", &LevelBuilder::ReadDyeRates},
      {"missile", &LevelBuilder::ReadMissile},     {"bottle", &LevelBuilder::ReadBottle},
      {"generate", &LevelBuilder::ReadGenerate},
  };
  // Definitions are tried before the keywords, so a name that equals a keyword can still be
  // defined. They change this builder's copy of the legend and do not reach the next level.
  if (Legend::IsDefinition(line)) return legend_.Define(line);
  for (const auto& [keyword, read] : kHandlers) {
    if (!line.Take(keyword)) continue;
    (this->*read)(line);
    return line.ExpectEnd();
  }
  PageSource& page = CurrentPage().source;
  // Page statements wait for Build, because the cells they name depend on the height of the
  // finished map.
  if (PageBuilder::IsStatement(line.Peek())) return page.statements.push_back(line);
  // A misspelt statement is better reported as such than as a row of the wrong length.
  if (line.Peek() != "-") legend_.Pieces(line.Peek(), line);
  page.rows.push_back(line);
}

void LevelBuilder::ReadVariant(Statement& line) {
  if (variants_.size() == kMaxVariants) line.Fail("a level has at most {} variants", kMaxVariants);
  // A variant starts from the first variant's settings and targets as they stand at this line, not
  // from those of the variant just before it. Pages are not copied, so it draws its own map.
  // Changes made after this line stay within the new variant.
  Variant variant{variants_.front().settings, variants_.front().targets, {{{line}}}};
  do {
    variant.plays.push_back(line.Number("the play count"));
    if (variant.plays.back() > kMaxPlayCount) line.Fail("a play count is at most {}", kMaxPlayCount);
  } while (!line.AtEnd());
  variants_.push_back(std::move(variant));
}

void LevelBuilder::ReadPage(Statement& line) {
  if (CurrentPage().source.rows.empty()) line.Fail("'page' stands between two maps");
  // The direction is stored with the page that ends here, while `carry` belongs to the page that
  // begins.
  CurrentPage().slide = line.TakeDirection().value_or(EliminateDirection::Up);
  variants_.back().pages.push_back({.source = {line}, .carries = line.Take("carry")});
}

void LevelBuilder::ReadMoves(Statement& line) { Settings().countDown = line.Number("the number of moves"); }

void LevelBuilder::ReadTargets(Statement& line) { variants_.back().targets = {line, legend_.TakeEntries(line)}; }

void LevelBuilder::ReadGoal(Statement& line) { CurrentPage().goal = {line, legend_.TakeEntries(line)}; }

void LevelBuilder::ReadStars(Statement& line) {
  const std::vector<int>& scores = Settings().scores = TakeNumbers(line, kStarCount);
  // Looks for a neighbour that is not higher than the one before, so two equal scores are refused
  // as well.
  if (std::adjacent_find(scores.begin(), scores.end(), std::greater_equal()) != scores.end()) {
    line.Fail("each star needs a higher score than the one before");
  }
}

void LevelBuilder::ReadNoPreview(Statement&) { Settings().preView = false; }

void LevelBuilder::ReadDyeRates(Statement& line) {
  Settings().dyeRates = TakeNumbers(line, kColourCount);
  Settings().useDyeRate = true;
}

void LevelBuilder::ReadMissile(Statement& line) {
  for (const KindEntry& entry : legend_.TakeEntries(line)) {
    const int weight = entry.NumberOr(0, kDefaultWeight);
    // These lists are appended to, so several `missile` lines add up, whereas a second `bottle`
    // line replaces the first.
    Settings().missleHitTypes.push_back(entry.kind);
    Settings().missleHitWeights.push_back(weight);
    // The first number is the plain weight and the second the weight as a target. `d:50` gives 50
    // and 150, `d:50:80` gives 50 and 80, and a bare `d` gives 100 and 200.
    Settings().missleHitTargetWeights.push_back(entry.NumberOr(1, weight + kTargetMissileBonus));
  }
}

void LevelBuilder::ReadBottle(Statement& line) {
  const std::vector<KindEntry> entries = legend_.TakeEntries(line);
  Settings().magicBottleTargetTypes = KindsOf(entries);
  Settings().magicBottleTargetWeights = WeightsOf(entries);
}

void LevelBuilder::ReadGenerate(Statement& line) {
  const auto takeEntries = [&] {
    // The three words end a list, so that the next part of the rule can begin without a separator.
    const std::vector<KindEntry> entries = legend_.TakeEntries(line, {"here", "must", "may"});
    for (const KindEntry& entry : entries) RequirePlaceable(entry.kind, line);
    return entries;
  };
  EliminateGenerateData rule{.destroyType = legend_.TakeEntry(line).kind};
  RequirePlaceable(rule.destroyType, line);
  // The parts may be left out but not reordered: a `here` after `must` stays unread and trips the
  // end-of-line check in Add.
  if (line.Take("here")) {
    const std::vector<KindEntry> entries = takeEntries();
    rule.samePlaceTypes = KindsOf(entries);
    rule.samePlaceRates = WeightsOf(entries);
  }
  if (line.Take("must")) {
    for (const KindEntry& entry : takeEntries()) {
      // Here the number is a count and not a weight: `d:3` enters the kind three times, and a bare
      // `d` once.
      rule.mustTypes.insert(rule.mustTypes.end(), entry.NumberOr(0, 1), entry.kind);
    }
  }
  if (line.Take("may")) {
    rule.mayCount = line.Number("the number of pieces");
    const std::vector<KindEntry> entries = takeEntries();
    rule.mayTypes = KindsOf(entries);
    rule.mayRates = WeightsOf(entries);
  }
  Settings().generateDatas.push_back(rule);
}

std::vector<EliminateTargetData> LevelBuilder::Resolve(const Targets& targets, std::span<const PageBuilder> pages) {
  std::vector<EliminateTargetData> resolved;
  for (const KindEntry& entry : targets.entries) {
    const std::string_view name = ItemTypeName(entry.kind);
    if (TargetIconOf(entry.kind).empty()) targets.line.Fail("{} has no icon, so it cannot be a target", name);
    int drawn = 0;
    // Without a figure the target asks for what the given pages hold together: 4 on one page and 3
    // on the next make 7.
    for (const PageBuilder& page : pages) drawn += page.CountOf(entry.kind);
    // Coins are gathered until the moves run out, so their target has no figure.
    const int count = entry.NumberOr(0, entry.kind == Coin ? 0 : drawn);
    if (count == 0 && entry.kind != Coin) targets.line.Fail("the target {} needs a count", name);
    resolved.push_back({TargetKindOf(entry.kind), count});
  }
  return resolved;
}

EliminateLevelData LevelBuilder::BuildVariant(const Variant& variant, std::vector<KindEntry>& colours) const {
  EliminateLevelData level = variant.settings;
  if (level.countDown == 0) heading_.Fail("the level needs 'moves'");
  if (number_ != 0 && !variant.targets) heading_.Fail("the level needs 'targets'");

  std::vector<PageBuilder> built;
  for (const Page& page : variant.pages) {
    // The first page begins with the colours handed in, and later pages with those of the page
    // before, so a page without its own `colours` line inherits them.
    built.push_back(PageBuilder(page.source, legend_, built.empty() ? colours : built.back().Colours()));
    EliminatePageData& record = level.pages.emplace_back(built.back().Record());
    record.connectToPrePage = page.carries;
    record.moveDirection = page.slide;
    if (page.goal) {
      // The span holds just the page built last, so a goal without a figure counts that page
      // alone.
      record.targets = Resolve(*page.goal, std::span(built).last(1));
    } else if (&page != &variant.pages.back()) {
      page.source.rows.front().Fail("every page but the last needs a 'goal'");
    }
  }
  if (variant.targets) level.targets = Resolve(*variant.targets, built);
  // The next variant starts from the first page's colours, even if a later page of this one
  // changed them.
  colours = built.front().Colours();
  return level;
}

CompiledLevel LevelBuilder::Build() const {
  CompiledLevel level{number_};
  std::vector<KindEntry> colours{{Match1}, {Match2}, {Match3}, {Match4}, {Match5}};
  for (const Variant& variant : variants_) {
    for (int play : variant.plays) {
      level.cover.times.push_back(play);
      // The size before the record is added is the index that the record will get. If the second
      // variant lists the plays 3 and 5, both point to index 1. The first variant has no plays, so
      // it adds a record but no times.
      level.cover.index.push_back(int(level.cover.subLevels.size()));
    }
    try {
      // The validator's own error names no map line, so it is turned into a fault of the heading.
      ValidateLevel(level.cover.subLevels.emplace_back(BuildVariant(variant, colours)));
    } catch (const LevelFormatError& error) {
      heading_.Fail("the game would refuse this level: {}", error.what());
    }
  }
  level.text = EliminateLevelCoverData::ToCoverString(level.cover);
  return level;
}

}  // namespace LevelCompiler
