// The shipped levels as a whole. How hard they are is measured with tools/playtest, not here.

#include "platform/base/Parsing.h"
#include "platform/io/Files.h"
#include "tools/level_compiler/LevelCompiler.h"
#include "tools/playtest/Game.h"

namespace {

using namespace EliminateModule;
using Playtest::Outcome;

constexpr std::string_view kCoinLevelType = "4";
constexpr int kLastBeginnerLevel = 10;
// Enough to get through any lesson, and to see pieces spawn, fall and spread.
constexpr int kOpeningMoves = 3;
constexpr int kShards = 4;

// What follows the id in each row of a sheet.
std::map<int, std::string> RowsOf(const std::string& sheet) {
  const std::string text = ReadFile(ProgramFolder() / "../data/Excel" / (sheet + "_Sheet1.csv")).value();
  std::map<int, std::string> rows;
  for (const std::string_view line : Split(text, '\n')) {
    const size_t comma = line.find(',');
    if (const auto id = ParseNumber<int>(line.substr(0, comma))) rows[*id] = line.substr(comma + 1);
  }
  return rows;
}

std::map<int, EliminateLevelCoverData> DrawnLevels() {
  std::map<int, EliminateLevelCoverData> levels;
  for (const auto& file : std::filesystem::directory_iterator(LevelCompiler::ShippedLevelsFolder())) {
    if (file.path().extension() != ".map") continue;
    for (auto& level : LevelCompiler::CompileFile(file.path(), LevelCompiler::ShippedLegend())) {
      levels[level.number] = std::move(level.cover);
    }
  }
  return levels;
}

bool WantsCoins(const EliminateLevelData& level) {
  return std::any_of(level.targets.begin(), level.targets.end(),
                     [](const EliminateTargetData& target) { return target.targetType == EliminateItemType::Coin; });
}

TEST(Campaign, TheSheetAndTheMapsAgreeAndLeaveNoGap) {
  const auto types = RowsOf("Level");
  const auto levels = DrawnLevels();
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.rbegin()->first, int(levels.size()));
  EXPECT_EQ(types.size(), levels.size());
  for (const auto& [number, cover] : levels) {
    ASSERT_TRUE(types.contains(number)) << "level " << number;
    for (const EliminateLevelData& level : cover.subLevels) {
      EXPECT_EQ(WantsCoins(level), types.at(number) == kCoinLevelType) << "level " << number;
    }
  }
}

TEST(Campaign, EveryLessonNamesATextOfTheLanguageSheets) {
  const auto texts = RowsOf("LanguageEN");
  for (const auto& [number, cover] : DrawnLevels()) {
    for (const EliminateLevelData& level : cover.subLevels) {
      for (const EliminatePageData& page : level.pages) {
        for (const auto& step : page.tutoralData.waves) {
          EXPECT_TRUE(step.info.empty() || texts.contains(ParseNumber<int>(step.info).value_or(-1)))
              << "level " << number << " says " << step.info;
        }
      }
    }
  }
}

TEST(Campaign, ABeginnerWinsTheFirstLevelsWithoutHelp) {
  Playtest::Table table(false);
  for (int level = 1; level <= kLastBeginnerLevel; ++level) {
    // A second try, so that a change in the order of random draws cannot fail this by bad luck.
    const auto wins = [&](uint64_t seed) { return table.Play({.level = level, .seed = seed}).outcome == Outcome::Won; };
    EXPECT_TRUE(wins(1) || wins(2)) << "level " << level;
  }
}

class CampaignOpenings : public testing::TestWithParam<int> {};

TEST_P(CampaignOpenings, LoadAndPlayWithoutAStallOrAFault) {
  const int lastLevel = int(RowsOf("Level").size());
  Playtest::Table table(false);
  for (int level = 1 + GetParam(); level <= lastLevel; level += kShards) {
    const Playtest::GameResult result = table.Play({.level = level, .moves = kOpeningMoves});
    EXPECT_THAT(result.outcome, testing::AnyOf(Outcome::Won, Outcome::Lost)) << "level " << level;
    EXPECT_GT(result.movesMade, 0) << "level " << level;
    EXPECT_EQ(result.faults, 0) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, CampaignOpenings, testing::Range(0, kShards));

}  // namespace
