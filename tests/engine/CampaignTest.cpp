// The shipped levels as a whole. How hard they are is measured with tools/playtest, not here.

#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateResource.h"
#include "engine/rules/EliminateRule.h"
#include "platform/assets/Assets.h"
#include "platform/base/Parsing.h"
#include "platform/io/Files.h"
#include "tests/support/TestWorld.h"
#include "tools/level_compiler/LevelCompiler.h"
#include "tools/level_compiler/PieceTraits.h"
#include "tools/playtest/Game.h"

namespace {

using namespace EliminateModule;
using Playtest::Outcome;

// Compared as text with the whole rest of a Level row, so with any further column in that sheet no
// row would equal it.
constexpr std::string_view kCoinLevelType = "4";
constexpr int kLastBeginnerLevel = 10;
// Enough to get through any lesson, and to see pieces spawn, fall and spread.
constexpr int kOpeningMoves = 3;
// Each shard starts at its own level and steps by this number: shard 1 plays levels 2, 6, 10 and
// so on.
constexpr int kShards = 4;

// What follows the id in each row of a sheet.
std::map<int, std::string> RowsOf(const std::string& sheet) {
  // The text stays in a local because the loop below reads it through string views.
  const std::string text = ReadFile(ProgramFolder() / "../data/Excel" / (sheet + "_Sheet1.csv")).value();
  std::map<int, std::string> rows;
  for (const std::string_view line : Split(text, '\n')) {
    // Without a comma this is npos: the whole line is tried as the id, and npos + 1 wraps to 0, so
    // a line "7" is stored as 7 with the text "7".
    const size_t comma = line.find(',');
    // Lines that don't start with a number, such as a heading, are dropped. If an id comes twice,
    // the later row wins.
    if (const auto id = ParseNumber<int>(line.substr(0, comma))) rows[*id] = line.substr(comma + 1);
  }
  return rows;
}

// Keyed by level number, because a directory is listed in no fixed order and one map file may hold
// several levels. Of two levels with the same number only the one read last is kept.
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

// Looks at the targets of the level itself, not at those of its pages.
bool WantsCoins(const EliminateLevelData& level) {
  return std::any_of(level.targets.begin(), level.targets.end(),
                     [](const EliminateTargetData& target) { return target.targetType == EliminateItemType::Coin; });
}

TEST(Campaign, TheSheetAndTheMapsAgreeAndLeaveNoGap) {
  const auto types = RowsOf("Level");
  const auto levels = DrawnLevels();
  // Must stop the test here, since rbegin() of an empty map may not be read.
  ASSERT_FALSE(levels.empty());
  // With distinct numbers from 1 up, the last one equals the count only if none is left out: 1, 2,
  // 4 ends at 4 but has three entries.
  EXPECT_EQ(levels.rbegin()->first, int(levels.size()));
  EXPECT_EQ(types.size(), levels.size());
  for (const auto& [number, cover] : levels) {
    // An assertion, because at() below throws for a number that the sheet lacks. Together with the
    // equal sizes it proves that both sides hold the same numbers.
    ASSERT_TRUE(types.contains(number)) << "level " << number;
    for (const EliminateLevelData& level : cover.subLevels) {
      // Holds in both directions and for each sub-level: a coin level asks for coins in all of
      // them, any other level in none.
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
          // A step may stay silent. Text that is no number becomes -1 and is looked up like any
          // id, so it fails unless the sheet has such a row.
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
    // The second seed is played only if the first game isn't won.
    EXPECT_TRUE(wins(1) || wins(2)) << "level " << level;
  }
}

// What the campaign puts in front of the player, gathered from every variant of every level.
struct Showcase {
  std::set<EliminateItemType> kinds;  // Placed, spawned or generated.
  std::set<std::string> mechanics;
  std::set<EliminateItemType> targets;

  // Goes down through the listeners of a piece and their own listeners, so it relies on them
  // forming a tree: a loop among them would never end.
  void AddPiece(const EliminateItemData& piece) {
    // One piece can show three kinds: its own, that of its controller and the one it collects.
    kinds.insert({piece.itemType, piece.controllerType, piece.collectData.collectType});
    if (IsPhonograph(piece.itemType)) mechanics.insert("phonographs");
    if (piece.itemType == EliminateItemType::ConveyerBelt) mechanics.insert("belts");
    if (piece.itemType == EliminateItemType::Jigsaw) mechanics.insert("jigsaws");
    if (piece.itemType == EliminateItemType::Train) mechanics.insert("trains");
    if (piece.itemType == EliminateItemType::Collector) mechanics.insert("collectors");
    for (const EliminateItemData& part : piece.itemListeners) AddPiece(part);
  }

  void AddCell(const EliminateGridData& cell) {
    for (const EliminateItemData& piece : cell.items) AddPiece(piece);
    // Kinds that a spawner can drop count as shown, even if no cell holds them at the start.
    for (const EliminateSpwanData& spawner : cell.spawners) {
      kinds.insert(spawner.itemTypes.begin(), spawner.itemTypes.end());
      kinds.insert(spawner.centernTypes.begin(), spawner.centernTypes.end());
    }
    // Generic because exits and fences need share nothing but a direction. Entries whose direction
    // is None are empty slots and don't count.
    const auto present = [](const auto& sides) {
      return std::any_of(sides.begin(), sides.end(),
                         [](const auto& side) { return side.direction != EliminateDirection::None; });
    };
    if (present(cell.exits)) mechanics.insert("exits");
    if (present(cell.clapBoards)) mechanics.insert("fences");
    if (cell.portal.direction != EliminateDirection::None) mechanics.insert("portals");
    if (cell.direction != EliminateDirection::Down) mechanics.insert("other gravities");
  }

  void AddLevel(const EliminateLevelData& level) {
    if (level.pages.size() > 1) mechanics.insert("several pages");
    if (!level.generateDatas.empty()) mechanics.insert("generators");
    for (const EliminateGenerateData& rule : level.generateDatas) {
      // Pointers, so that the three lists are walked without being copied into the braces.
      for (const auto* list : {&rule.samePlaceTypes, &rule.mustTypes, &rule.mayTypes}) {
        kinds.insert(list->begin(), list->end());
      }
    }
    for (const EliminateTargetData& target : level.targets) targets.insert(target.targetType);
    for (const EliminatePageData& page : level.pages) {
      // Wind that is only displayed doesn't count as a mechanic.
      if (page.wind.existWind && !page.wind.isJustShow) mechanics.insert("wind");
      kinds.insert(page.randomItem.randomTypes.begin(), page.randomItem.randomTypes.end());
      for (const EliminateTargetData& target : page.targets) targets.insert(target.targetType);
      for (const EliminateItemData& controller : page.itemControllers) AddPiece(controller);
      for (const EliminateGridData& cell : page.grids) AddCell(cell);
    }
  }
};

// Kinds fall into families by what their templates share: the template itself (a rocket of any colour), the picture
// series that their lives are drawn from (a crate of any strength), the target icon (a painted box of any colour), or
// the big piece whose cells they fill. Each family is named by its first kind.
class Families {
 public:
  // Climbs from kind to kind until one leads to itself. A kind that was never joined is its own
  // family. The climb ends because Join only ever links a head to a smaller one.
  EliminateItemType Of(EliminateItemType kind) {
    while (heads_.contains(kind) && heads_[kind] != kind) kind = heads_[kind];
    return kind;
  }
  // The first kind to bring a mark is remembered, and each later one is joined to it. Template
  // names, picture series and icons share this one table, so equal text from two sources joins
  // kinds as well.
  void Join(EliminateItemType kind, const std::string& mark) {
    const auto [found, isNew] = byMark_.try_emplace(mark, kind);
    if (!isNew) Join(kind, found->second);
  }
  void Join(EliminateItemType a, EliminateItemType b) {
    heads_.try_emplace(a, a);
    heads_.try_emplace(b, b);
    const EliminateItemType headA = Of(a), headB = Of(b);
    // Links the heads, not the two kinds, so that whole families merge. With families 3, 7 and 5,
    // 9, joining 7 and 9 sets 5 under 3, and 9 then leads over 5 to 3. The smaller head wins,
    // which keeps the first kind as the name.
    heads_[std::max(headA, headB)] = std::min(headA, headB);
  }

 private:
  std::map<EliminateItemType, EliminateItemType> heads_;
  std::map<std::string, EliminateItemType> byMark_;
};

// A picture's name without the life number at its end.
std::string SeriesOf(const Sprite* picture) {
  const std::string& name = picture->name;
  // Only the digits at the very end go: "box2_13" becomes "box2_". For a name of digits alone npos
  // + 1 wraps to 0 and nothing is left.
  return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

// Whether levels may set the kind down themselves: not a prop, a mini-game badge, or a part without a look of its own
// that the engine puts beside another piece.
bool IsLaidByLevels(EliminateItemType kind, const EliminateItem& piece) {
  if (IsProp(kind) || EliminateRule::IsMiniGameItemType(kind)) return false;
  // Having no life pictures isn't enough to be a part: the piece must also loop its lives or have
  // no destroy restrictions.
  const bool isPart = piece.lifeSprites.empty() && (piece.enableLifeLoop || piece.destroyRestrictType.empty());
  return !isPart || LevelCompiler::LeavesMiddleFree(kind);
}

// Every family with a piece template, by the kinds in it.
std::map<EliminateItemType, std::set<EliminateItemType>> PieceFamilies() {
  // The transparent comparison lets find() take an asset name without building a std::string
  // first.
  std::map<std::string, std::string, std::less<>> paths;
  const std::string list = fmt::format("eliminate/{}", EliminateConstant::PreloadList);
  for (const auto& info : Assets::LoadRecord<EliminateResource::ResourcesInfoCover>(list).resInfos) {
    paths[info.name] = info.path;
  }
  Families families;
  // Grouped only after the loop, since a later join can still give an earlier kind a new head.
  // Kinds that levels don't lay down are left out here, yet their joins still tie families
  // together.
  std::vector<EliminateItemType> laid;
  for (int value = 0; value < kItemTypeCount; ++value) {
    const auto kind = EliminateItemType(value);
    const auto path = paths.find(EliminateConstant::GetItemAssetName(kind, false));
    const Node* found = path == paths.end() ? nullptr : Assets::FindTemplate(path->second);
    const EliminateItem* piece = found ? found->GetComponent<EliminateItem>() : nullptr;
    if (!piece) continue;
    families.Join(kind, path->first);
    if (!piece->lifeSprites.empty() && piece->lifeSprites.front()) {
      families.Join(kind, SeriesOf(piece->lifeSprites.front()));
    }
    // An empty icon must not become a mark, or all kinds without an icon would end up in one
    // family.
    if (const std::string icon = LevelCompiler::TargetIconOf(kind); !icon.empty()) families.Join(kind, icon);
    if (const auto* big = LevelCompiler::FindBigPiece(kind); big && big->listener != EliminateItemType::None) {
      families.Join(kind, big->listener);
    }
    if (IsLaidByLevels(kind, *piece)) laid.push_back(kind);
  }
  std::map<EliminateItemType, std::set<EliminateItemType>> byFamily;
  for (EliminateItemType kind : laid) byFamily[families.Of(kind)].insert(kind);
  return byFamily;
}

TEST(Campaign, ShowsEveryFamilyAndEveryMechanicAndOnlyTargetsWithIcons) {
  TestWorld world;
  Showcase shown;
  for (const auto& [number, cover] : DrawnLevels()) {
    for (const EliminateLevelData& level : cover.subLevels) shown.AddLevel(level);
    if (cover.subLevels.size() > 1) shown.mechanics.insert("several sub-levels");
  }

  std::vector<std::string> missing;
  for (const auto& [head, kinds] : PieceFamilies()) {
    const auto isShown = [&](EliminateItemType kind) { return shown.kinds.contains(kind); };
    // One shown kind is enough for its family. The head only names the family in the message and
    // need not be a kind that levels lay down.
    if (std::none_of(kinds.begin(), kinds.end(), isShown)) missing.emplace_back(ItemTypeName(head));
  }
  // These names must be spelled exactly as Showcase and the loop above insert them.
  for (const char* mechanic :
       {"portals", "exits", "fences", "wind", "other gravities", "belts", "phonographs", "jigsaws", "trains",
        "collectors", "generators", "several pages", "several sub-levels"}) {
    if (!shown.mechanics.contains(mechanic)) missing.emplace_back(mechanic);
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << "no level shows these";

  for (EliminateItemType target : shown.targets) {
    EXPECT_NE(EliminateConstant::TargetPath(target, false), "") << ItemTypeName(target) << " has no icon";
  }
}

// The parameter is the shard, from 0 to kShards - 1.
class CampaignOpenings : public testing::TestWithParam<int> {};

TEST_P(CampaignOpenings, LoadAndPlayWithoutAStallOrAFault) {
  // Takes the row count for the last level number, which holds as long as the sheet has no gap.
  const int lastLevel = int(RowsOf("Level").size());
  Playtest::Table table(false);
  for (int level = 1 + GetParam(); level <= lastLevel; level += kShards) {
    const Playtest::GameResult result = table.Play({.level = level, .moves = kOpeningMoves});
    // Running out of the few moves may count as lost. Any outcome besides these two is a failure.
    EXPECT_THAT(result.outcome, testing::AnyOf(Outcome::Won, Outcome::Lost)) << "level " << level;
    EXPECT_GT(result.movesMade, 0) << "level " << level;
    EXPECT_EQ(result.faults, 0) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, CampaignOpenings, testing::Range(0, kShards));

}  // namespace
