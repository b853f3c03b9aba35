/*
 * Compiles small map texts with the level compiler and checks the result after the engine's own
 * reader has turned the text back into data, so a mistake in either half shows. The helpers pick
 * one page, cell or spawner list out of that data, and the tests compare it with positions given
 * as row, then column. Rows of the data count up from the bottom, while the positions in a map
 * text, such as b6, count down from the top line. The last test feeds faulty maps and checks the
 * message, which begins with file and line.
 */
#include <gmock/gmock.h>

#include "tests/engine/support/Board.h"
#include "tools/level_compiler/LevelCompiler.h"

namespace {

using namespace EliminateModule;
using LevelCompiler::CompileMap;
using Type = EliminateItemType;
using Side = EliminateDirection;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Places = std::vector<GridPosition>;

// As the game reads it.
EliminateLevelCoverData Read(std::string_view map) {
  return *EliminateLevelCoverData::ToCoverData(CompileMap(map).text);
}
// Returns a copy, since the level it is taken from is gone when the call ends.
EliminatePageData Page(std::string_view map) { return Read(map).subLevels.at(0).pages.at(0); }

// The result points into `page`, so keep the page in a variable for as long as the cell is used.
const EliminateGridData& Cell(const EliminatePageData& page, GridPosition place) {
  for (const EliminateGridData& cell : page.grids) {
    // A cell stores its column before its row, a GridPosition the row first: {2, 1} is row 2,
    // column 1.
    if (GridPosition{cell.hIndex, cell.wIndex} == place) return cell;
  }
  throw std::out_of_range("no such cell");
}

Places Nexts(const EliminateGridData& cell, Side gravity) {
  Places nexts;
  const auto &rows = cell.nextGridsH[int(gravity)].nexts, &columns = cell.nextGridsW[int(gravity)].nexts;
  // Unused slots hold -1, so the first negative row ends the list.
  for (size_t i = 0; i < rows.size() && rows[i] >= 0; ++i) nexts.push_back({rows[i], columns[i]});
  return nexts;
}

Places Spawners(const EliminatePageData& page, Side side) {
  Places places;
  for (const EliminateGridData& cell : page.grids) {
    // A cell has one spawner entry per direction; an entry counts as present only if it names the
    // direction of its own slot.
    if (cell.spawners[int(side)].direction == side) places.push_back({cell.hIndex, cell.wIndex});
  }
  return places;
}

std::vector<Type> Kinds(const EliminateGridData& cell) {
  std::vector<Type> kinds;
  for (const EliminateItemData& item : cell.items) kinds.push_back(item.itemType);
  return kinds;
}

// Two pages and a second variant that together use the directives the round trip should cover.
// With six drawn rows on the first page, g4 is the `egg` token in the fourth line and becomes row
// 2 of the data, counted from the bottom.
constexpr std::string_view kEverything = R"(
egg = DyeOnlyBag
level 9
moves 31
targets x1 d:3 L BU
stars 1 2 3 4 5 6
nopreview
dyerates 1 2 3 4 5 0
missile x1:70 j:5:9
bottle B:2 E
generate ?1 here B:3 M must 1:2 may 2 H V:50
colours 1:60 2 3
.   .   .   .   .   .   .
BU  BU  BU  IC  IC  L   p<
BU  BU  BU  IC  IC  L   ?1
BU  BU  BU  SL  SL  x2  egg
S>  S>  S>  SL  SL  K   K
W   W   Z   Z'  .   .   .
goal x1
train e6 g6
belt a1 c1
fence left a1
fence below d1
portal a6 to g1
exit 1 at b6
dye egg at g4
weight 4 at c6
spawn d:5,min=1,max=2,needed i1,max=3 at a1:b1
sequence 1:2 B at a1
teach "Swap these, please" swap d1 e1 show f1 missiles f4
teach 6001 button hammer
page left carry
Collector(2,5)  Collector(2,5)  .
CollectRocketBlueLeft(4)  CollectRocketBlueLeft(4)  .
wind 5 up at c1:c2
variant 2 5
moves 12
targets 1:9
. . .
)";

// Checks both directions: the text must read as the data the compiler held, and that data must
// write the same text again. It returns void because ASSERT_TRUE leaves the function with a plain
// return.
void ExpectRoundTrip(const LevelCompiler::CompiledLevel& level) {
  // One call runs for many levels, so a failure has to name the level.
  SCOPED_TRACE(level.number);
  std::optional<EliminateLevelCoverData> read = EliminateLevelCoverData::ToCoverData(level.text);
  ASSERT_TRUE(read);
  EXPECT_TRUE(*read == level.cover);
  EXPECT_EQ(EliminateLevelCoverData::ToCoverString(*read), level.text);
}

TEST(LevelCompiler, EveryTextReadsAndWritesBackByteForByte) {
  ExpectRoundTrip(CompileMap(kEverything));
  int shipped = 0;
  for (const auto& file : std::filesystem::directory_iterator(LevelCompiler::ShippedLevelsFolder())) {
    if (file.path().extension() != ".map") continue;
    for (const auto& level : LevelCompiler::CompileFile(file, LevelCompiler::ShippedLegend())) {
      ExpectRoundTrip(level);
      ++shipped;
    }
  }
  // Without a lower limit, a folder with no maps in it would let the test pass unchecked.
  EXPECT_GE(shipped, 3);
}

TEST(LevelCompiler, PagesAndVariantsInheritWhatTheyDoNotSay) {
  const EliminateLevelCoverData cover = Read(kEverything);
  EXPECT_EQ(cover.SubLevelIndexFor(5), 1);
  EXPECT_EQ(cover.SubLevelIndexFor(3), 0);
  const EliminateLevelData &first = cover.subLevels.at(0), &second = cover.subLevels.at(1);
  // Targets without a count get one from the board: the two L cells are one Letter, so 1, while
  // the one bulb counts as 6.
  EXPECT_EQ(first.targets, (std::vector<EliminateTargetData>{
                               {Type::ObstacleOne, 1}, {Type::DoughNut, 3}, {Type::Letter, 1}, {Type::Bulb, 6}}));
  // The line `page left carry` sets fields of two pages: the direction goes to the page before it,
  // the carry flag to the page after it.
  EXPECT_EQ(first.pages.at(0).moveDirection, Side::Left);
  EXPECT_EQ(first.pages.at(1).connectToPrePage, 1);
  // A colour without a rate gets 100. The second page names no colours and takes those of the
  // first.
  EXPECT_THAT(first.pages.at(1).randomItem.randomRates, ElementsAre(60, 100, 100));
  EXPECT_EQ(second.countDown, 12);
  EXPECT_EQ(second.generateDatas, first.generateDatas);
  EXPECT_EQ(second.pages.at(0).randomItem, first.pages.at(0).randomItem);
}

TEST(LevelCompiler, FloorsAndCoversGetARandomPieceUnlessTheTokenSaysOtherwise) {
  const EliminatePageData page = Page("i1 2+i1 _+j _");
  // Items keep the order of the token, and the added random piece comes last.
  EXPECT_THAT(Kinds(Cell(page, {0, 0})), ElementsAre(Type::CoverIce1, Type::Random));
  EXPECT_THAT(Kinds(Cell(page, {0, 1})), ElementsAre(Type::Match2, Type::CoverIce1));
  EXPECT_THAT(Kinds(Cell(page, {0, 2})), ElementsAre(Type::Jam));
  EXPECT_THAT(Kinds(Cell(page, {0, 3})), IsEmpty());
}

TEST(LevelCompiler, BigPiecesHaveAListenerInEveryCellAndStripesAHeadAtTheirStart) {
  const EliminatePageData page = Page(
      "U U U U S^ W\n"
      "U U U U S^ W\n"
      "W W W' W' S^ W");
  std::vector<size_t> sizes;
  for (const EliminateItemData& controller : page.itemControllers) sizes.push_back(controller.itemListeners.size());
  // Controllers follow the reading order of their top left cells: two UFOs, the W column of three
  // at the right, then W W and W' W'. The prime keeps the last two apart, as four W in a row would
  // not show where one piece ends.
  EXPECT_THAT(sizes, ElementsAre(4, 4, 3, 2, 2));
  const EliminateItemData& head = Cell(page, {0, 4}).items.at(0);
  EXPECT_EQ(head.itemType, Type::CandyStripeSoftUp);
  // The life count is the number of cells beyond the head: three drawn cells give 2. The other two
  // hold no items.
  EXPECT_EQ(head.lifeCount, 2);
  EXPECT_THAT(Kinds(Cell(page, {2, 4})), IsEmpty());
}

TEST(LevelCompiler, ScoopAndLampColoursArePackedAsTheGameUnpacksThem) {
  // Compares with the engine's constant, which ties scoops 1, 3 and 4 to the default state.
  EXPECT_EQ(Page("I = IC(1,3,4)\nI I\nI I").itemControllers.at(0).typeState, kIcecreamDefaultState);
  EXPECT_EQ(Page("b = BU(1,2)\nb b b\nb b b\nb b b").itemControllers.at(0).typeState, 16 + 8 * 32);
}

TEST(LevelCompiler, AHoleIsCrossedSpawnedBelowOrSlidRound) {
  const std::string map = ". . .\n. - .\n. . .\n";
  const EliminatePageData crossed = Page(map);
  EXPECT_EQ(Spawners(crossed, Side::Down), (Places{{2, 0}, {2, 1}, {2, 2}}));
  // The cell above the hole leads straight to row 0, column 1, the cell below it.
  EXPECT_EQ(Cell(crossed, {2, 1}).portal, (EliminatePortalData{Side::Down, Side::Down, 0, 1, false}));

  const EliminatePageData spawned = Page(map + "gaps spawn");
  // The cell below the hole gets its own spawner, so its neighbours need no way into it.
  EXPECT_EQ(Spawners(spawned, Side::Down), (Places{{0, 1}, {2, 0}, {2, 1}, {2, 2}}));
  EXPECT_EQ(Nexts(Cell(spawned, {1, 0}), Side::Down), (Places{{0, 0}}));

  const EliminatePageData slid = Page(map + "gaps slide");
  EXPECT_EQ(Spawners(slid, Side::Down).size(), 3u);
  // No spawner is added here, so the left neighbour lists the cell under the hole as a second
  // choice after the one straight below.
  EXPECT_EQ(Nexts(Cell(slid, {1, 0}), Side::Down), (Places{{0, 0}, {0, 1}}));
}

TEST(LevelCompiler, OnlyTheSourceOfACurrentSpawnsAndOnlyItsEndHasTheExit) {
  const EliminatePageData page = Page(". . .\n. . .\ngravity right at a2:b2\ngravity up at c1:c2\nexit");
  // The current runs down columns a and b, right along the bottom row and up column c. The lower
  // cells are fed by their neighbours, so just the two top cells with downward gravity spawn.
  EXPECT_EQ(Spawners(page, Side::Down), (Places{{1, 0}, {1, 1}}));
  EXPECT_THAT(Spawners(page, Side::Right), IsEmpty());
  EXPECT_THAT(Spawners(page, Side::Up), IsEmpty());
  EXPECT_EQ(Nexts(Cell(page, {0, 1}), Side::Right), (Places{{0, 2}}));
  EXPECT_THAT(Cell(page, {1, 2}).exits[int(Side::Up)].outTypes, ElementsAre(Type::DoughNut));
  EXPECT_THAT(Cell(page, {0, 0}).exits[int(Side::Right)].outTypes, IsEmpty());
}

// The bubble is about two rows tall: it stands two rows from what it must not hide, above where there is room.
TEST(LevelCompiler, ALessonBubbleStandsClearOfTheShownCellsAndOfThePropsOnThePage) {
  // Nine rows are drawn, so b6 is row 3 of the data and the third line is row 6.
  const auto bubbleRow = [](std::string_view thirdRow, std::string_view lesson) {
    const std::string map =
        fmt::format(". . . . .\n. . . . .\n{}\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n{}",
                    thirdRow, lesson);
    return Page(map).tutoralData.waves.at(0).infoH;
  };
  EXPECT_EQ(bubbleRow(". . . . .", "teach 6011 swap b6 c6"), 5);
  // Row 5 would be one row under the pinwheels in row 6, so the bubble moves to 8, two rows above
  // them.
  EXPECT_EQ(bubbleRow(". M M . .", "teach 6011 swap b6 c6"), 8) << "above the pinwheels";
  EXPECT_EQ(bubbleRow(". . . . .", "teach 6011 swap b2 c2"), 4) << "no room above";
  EXPECT_EQ(bubbleRow(". . B . .", "teach 6011 swap b1 c1"), 4) << "below the bomb too";
  EXPECT_EQ(bubbleRow(". . B . .", "teach 6011 swap b3 c3"), 8) << "clear of its own cells";
}

TEST(LevelCompiler, AFaultyMapIsRefusedWithItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {". . .\ntargets vi:3", "bad.map:2: Virus has no icon"},
      {"\n. . .\npage\n. . .", "bad.map:2: every page but the last needs a 'goal'"},
      {". . .\nmvoes 3", "bad.map:2: 'mvoes' is neither"},
      {". . .\n. .", "bad.map:2: this row has 2 cells"},
      {". . . . . . . . . .", "bad.map:1: a map has at most 9 columns"},
      {". U U\n. U .", "bad.map:1: the UFO at b1 must be drawn 2 wide and 2 high"},
      {"L L L", "bad.map:1: the Letter at a1 must be"},
      {"1+x1", "bad.map:1: a cell holds one piece"},
      {"Hat", "bad.map:1: there is no piece of kind Hat"},
      {". - .\nfence below b1", "bad.map:2: there is no cell at b1"},
      {". .\n. .\nbelt a1 b2", "bad.map:3: b2 is not in line with a1"},
      {". x1 .\ntrain a1 c1", "bad.map:2: the track is blocked at b1"},
      {".\n.\nportal a2 to a1", "bad.map:1: pieces would fall in a circle"},
      {".\n.\nspawn d at a2", "bad.map:3: there is no spawner there"},
      {". .\ntargets x1", "bad.map:2: the target ObstacleOne needs a count"},
      {"level 4\ntargets 1:5\n. .", "bad.map:1: the level needs 'moves'"},
  };
  for (const auto& [map, message] : cases) {
    EXPECT_THAT([&] { LevelCompiler::Compile(map, "bad.map", LevelCompiler::ShippedLegend()); },
                testing::ThrowsMessage<LevelCompiler::MapError>(HasSubstr(message)));
  }
}

}  // namespace
