/*
 * Pins down the text format of levels: what the writers produce, what the readers accept, and
 * which texts or boards are refused. FullLevel fills the records with values that differ from
 * their defaults, and tests write it, read it back or spoil a fresh copy. Reading throws
 * LevelFormatError for a malformed text, while ValidateLevel looks at data that has already been
 * read and finds cells or lists that do not fit together. Many reader and writer calls take a
 * nesting depth that selects the separators: 4 for a page, 6 for a cell and 8 for a piece inside a
 * cell.
 */
#include <gmock/gmock.h>

#include "engine/core/Eliminate.h"
#include "engine/level/EliminateLevelData.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using Direction = EliminateDirection;
using testing::ElementsAre;
using testing::IsEmpty;

// Three columns by three rows, with something in every field the format has.
EliminateLevelData FullLevel() {
  EliminatePageData page{.width = 9, .height = 12, .connectToPrePage = 1, .moveDirection = Direction::Left};
  for (int h = 0; h < 3; ++h) {
    for (int w = 0; w < 3; ++w) {
      EliminateGridData& cell =
          page.grids.emplace_back(EliminateGridData{.wIndex = w, .hIndex = h, .direction = Direction::Down});
      // Row 0 is the bottom row, and nothing lies below it for a piece to fall to.
      if (h == 0) continue;
      // The direction is the index of the slot: with Down = 1, the entry for grids[5] becomes
      // "`a``" for row 0, and its column "`c``".
      cell.nextGridsH[int(Direction::Down)].nexts[0] = h - 1;
      cell.nextGridsW[int(Direction::Down)].nexts[0] = w;
    }
  }
  EliminateGridData& first = page.grids[0];
  // A track is two lists read in parallel, rows and columns: this one runs through (0, 2) and (0,
  // 1).
  first.items = {{.itemType = Train, .isFilthy = true, .pathH = {0, 0}, .pathW = {2, 1}},
                 {.isRandomItem = true, .itemType = UnderIce, .lifeCount = 3}};
  first.spawners[int(Direction::Left)] = {{Bomb}, Direction::Left, {Match1, Match2}, {3, 4},  false,
                                          {0, 1}, {-1, 2},         {false, true},    {Missle}};
  first.exits[int(Direction::Down)] = {Direction::Down, {Grass, Cookie2}};
  first.portal = {Direction::Up, Direction::Right, 2, 1, true};
  first.clapBoards[int(Direction::Right)] = {Direction::Right, 0, 0, 0, 1};
  first.varyType = DyeBag;
  first.weight = -7;
  page.grids[7].items = {{.itemType = Collector, .gridH = 2, .gridW = 1, .collectData = {Match3, 5, 2, 1}}};
  page.itemControllers = {{.itemType = Slots,
                           .gridH = 1,
                           .controllerType = Slots,
                           .itemListeners = {{.itemType = SlotsListener, .gridH = 1}},
                           .tails = {{.itemType = TrainTail, .gridW = 2}},
                           .slotRates = {1, 2, 3, 4, 5, 6},
                           .typeState = 77}};
  page.wind = {true, false, 2.5f, {3, {{Direction::Up, Direction::Down, Direction::Right}}}};
  page.randomItem = {{Match1, Match2}, {1, 2}};
  page.tutoralData.waves = {{{0, 1}, {1, 1}, {2}, {0}, "6001", true, false, 3, 4, PropType::Hammer, 2, {1}, {2}}, {}};
  page.targets = {{Grass, 4}};
  // The two pages are equal, so a test can spoil the second and leave an intact one before it.
  return {{page, page},
          {{Match1, 20}, {Train, 1}},
          25,
          {100, 200},
          {{MysteryBag1, {Bomb}, {1}, {Match1, Match2}, 2, {Missle}, {9}}},
          false,
          {1, 2, 3, 4, 5, 6},
          {Virus},
          {50},
          true,
          {Coin},
          {8},
          {60}};
}

TEST(LevelText, ReadsBackWhatWasWritten) {
  EliminateLevelCoverData cover{{FullLevel(), FullLevel()}, {2, 30}, {1, 0}};
  const std::string text = EliminateLevelCoverData::ToCoverString(cover);
  // The cover ends with play counts and variant positions, one letter per number: 2 and 30 give
  // "cE", 1 and 0 give "ba".
  EXPECT_THAT(text, testing::EndsWith("_25_100+200_221=10=1=1|2=2=7=9_0_1+2+3+4+5+6_14_50_1_159_8_60*cE*ba"));
  EXPECT_EQ(EliminateLevelCoverData::ToCoverData(text), cover);
}

TEST(LevelText, WritesTheStoredFormOfEachRecord) {
  const EliminatePageData page = FullLevel().pages[0];
  // A cell writes column before row, a piece row before column. Spawners, exits and fences carry
  // their direction in their own text, so unused ones are left out: the single spawner starts with
  // "10$2", kind 10 to the Left. The life count of the train is unset and stays empty before
  // 541147266, while the ice writes its 3.
  EXPECT_EQ(EliminateGridData::ToGridString(page.grids[0], 6),
            "aa~```~```~1~20$0aa1$0$$$aa$cb$$0(0(0(0(0(0$$541147266`29$1aa0$0$$$$$$0(0(0(0(0(0$3$541147266"
            "~10$2$1(2$3(4$0$0(1$-1(2$01$7~1$12(25~03cb1~3aaab~75~-7");
  EXPECT_EQ(EliminateGridData::ToGridString(page.grids[5], 6), "cb~`a``~`c``~1~~~~~~0~0");
  // A new record is all zeros, so its gravity is Up.
  EXPECT_EQ(EliminateGridData::ToGridString({}, 6), "aa~```~```~0~~~~~~0~0");
  // Only the second flag is in the text; the first is true again after reading because there is a
  // wind at all. Directions are digits here, not letters.
  EXPECT_EQ(EliminateWindData::ToWindString(page.wind, 6), "0~2.5~013`013`013");
  // The block "10ed0" packs two flags, two positions and the prop. The positions appear as 4, then
  // 3, the reverse of the order in which the record lists them. An unset target stays empty, while
  // a target of 0 is written as "0".
  EXPECT_EQ(EliminateTutoralData::ToTutoralString(page.tutoralData, 6), "ab`bb`c`a`6001`10ed0`2`b`c~`````00aa4```");
  // Separator characters inside a lesson's text are dropped, as they would split the record on
  // reading.
  EXPECT_EQ(EliminateTutoralData::ToTutoralString({{{.info = "a$b_c"}}}, 6), "````abc`00aa4```");
}

TEST(LevelText, FieldsThatOlderTextsLackTakeTheirDefaults) {
  // The text stops after the generate rules, and its cell has no weight field.
  const auto level = EliminateLevelData::ToLevelData("jm=aa~~~1~1$0aa0$0$$$$$~~~~~0=======__5_1_");
  EXPECT_TRUE(level.preView);
  EXPECT_THAT(level.dyeRates, ElementsAre(1, 1, 1, 1, 1, 1));
  // The piece text "1$0aa0$0" equals a new EliminateItemData, whose kind is therefore Match1 and
  // not None.
  EXPECT_EQ(level.pages.at(0).grids.at(0),
            (EliminateGridData{.direction = Direction::Down, .items = {EliminateItemData{}}}));

  const auto missiles = EliminateLevelData::ToLevelData("jm========__5_1___2+3_14+12_5+6");
  // A list that is present but short is filled with 0, unlike a missing list, which gives 1 for
  // all six.
  EXPECT_THAT(missiles.dyeRates, ElementsAre(2, 3, 0, 0, 0, 0));
  // Two missile targets are named without these weights, so each of them gets 100.
  EXPECT_THAT(missiles.missleHitTargetWeights, ElementsAre(100, 100));
}

TEST(LevelText, KeepsTheOdditiesThatStoredLevelsRelyOn) {
  EXPECT_TRUE(EliminateExitData::ToExitData("1$5", 8).outTypes.empty());
  // '0' has code 48, and 48 - 39 = 9: where a letter is expected, a digit still reads as a number.
  EXPECT_EQ(WordToNumber('0'), 9);

  EliminateLevelData level{.pages = {{}}, .scores = {1}, .generateDatas = {{}}};
  const auto reread = EliminateLevelData::ToLevelData(EliminateLevelData::ToLevelString(level));
  // A new level writes "1+1+1+1+1+0", so the last rate comes back as 0; six ones appear only if
  // the field is missing.
  EXPECT_THAT(reread.dyeRates, ElementsAre(1, 1, 1, 1, 1, 0));
  EXPECT_TRUE(reread.generateDatas.empty());

  // Parentheses make this twenty copies of the level. Twenty variants can be written; with one
  // more the writer returns an empty string and does not throw.
  EliminateLevelCoverData cover{std::vector(20, level)};
  EXPECT_THAT(EliminateLevelCoverData::ToCoverString(cover), testing::EndsWith("**"));
  cover.subLevels.push_back(level);
  EXPECT_EQ(EliminateLevelCoverData::ToCoverString(cover), "");
}

// The small fixed-position fields, and the optional tail fields of a piece, one reading at a time.
TEST(LevelText, ReadsLettersAttachmentsAndShortPiecesAsTheirTablesSay) {
  // Small letters stand for 0 to 25 and capitals for 26 to 51.
  EXPECT_EQ(std::string({NumberToWord(0), NumberToWord(25), NumberToWord(26), NumberToWord(51)}), "azAZ");
  EXPECT_EQ(WordToNumber('['), 52);
  EXPECT_EQ(EliminatePortalData::ToPortalData("03ab1"),
            (EliminatePortalData{Direction::Up, Direction::Right, 0, 1, true}));
  EXPECT_THAT(EliminateWaveWidth::ToWaveWidthData("0113").W,
              ElementsAre(Direction::Up, Direction::Down, Direction::Down, Direction::Right));
  const EliminateExitData exit{Direction::Down, {Cookie2, Grass}};
  EXPECT_EQ(EliminateExitData::ToExitData(EliminateExitData::ToExitString(exit, 8), 8), exit);

  // The life count is the tenth field and the type state the eleventh; each may be missing, but
  // only from the end.
  const EliminateItemData tenFields = EliminateItemData::ToItemData("1$0aa0$0$$$$$$0(0(0(0(0(0$5", 8);
  EXPECT_EQ(tenFields.typeState, 541147266);
  EXPECT_EQ(tenFields.lifeCount, 5);
  const EliminateItemData nineFields = EliminateItemData::ToItemData("1$0aa0$0$$$$$$1(2", 8);
  EXPECT_EQ(nineFields.lifeCount, -1);
  EXPECT_THAT(nineFields.slotRates, ElementsAre(1, 2, 0, 0, 0, 0));
  EXPECT_THAT(EliminateItemData::ToItemData("1$0aa0$0$$$$$", 8).slotRates, ElementsAre(0, 0, 0, 0, 0, 0));
  // A single field is too little for a piece and reads as no piece, even though it names a kind.
  EXPECT_EQ(EliminateItemData::ToItemData("1", 8), (EliminateItemData{.itemType = None}));

  // Two values get lost in writing: a life count of 0 is left empty and reads as -1, and collector
  // data without a kind is left out, so its 4, 3, 3 come back as the defaults 1, 2, 2.
  const EliminateItemData lifeless{.itemType = Match2, .collectData = {None, 4, 3, 3}, .lifeCount = 0};
  const std::string written = EliminateItemData::ToItemString(lifeless, 8);
  EXPECT_EQ(written, "2$0aa0$0$$$$$$0(0(0(0(0(0$$541147266");
  const EliminateItemData reread = EliminateItemData::ToItemData(written, 8);
  EXPECT_EQ(reread.lifeCount, -1);
  EXPECT_EQ(reread.collectData, (EliminateCollectData{None, 1, 2, 2}));
}

TEST(LevelText, RefusesTextsThatBreakTheFormat) {
  // Fewer than ten characters count as no level and give nullopt; from ten on, a bad text throws.
  EXPECT_EQ(EliminateLevelCoverData::ToCoverData("123456789"), std::nullopt);
  // In order: no structure, one part too few after the level, a page of eight fields, a size of
  // one letter, a number with a trailing x, no scores, a number too large for int, a target
  // without a count, seven dye rates and a wind of two fields.
  for (const char* text : {"1234567890", "jm========__5_1_*", "jm=======__5_1_**", "j========__5_1_**",
                           "jm========__5x_1_**", "jm========__5__**", "jm========__99999999999_1_**",
                           "jm========_7_5_1_**", "jm========__5_1___1+1+1+1+1+1+1**", "jm===0~1=====__5_1_**"}) {
    EXPECT_THROW(EliminateLevelCoverData::ToCoverData(text), LevelFormatError) << text;
  }
  // In order: nine fields where ten are the least, four next cells for three slots, more rows than
  // columns, two directions in place of four, an exit direction above 3, a spawner kind without a
  // rate and a portal cut short.
  for (const char* cell : {"aa~~~1~~~~~", "aa~abab```~abab```~1~~~~~~0", "aa~ab```~a```~1~~~~~~0", "aa~a`~a`~1~~~~~~0",
                           "aa~~~1~~~4$12~~~0", "aa~~~1~~$1$1$$1$0$0$0~~~~0", "aa~~~1~~~~03a~~0"}) {
    EXPECT_THROW(EliminateGridData::ToGridData(cell, 6), LevelFormatError) << cell;
  }
  // The same fields separated by '$' are a valid piece at depth 8.
  EXPECT_THROW(EliminateItemData::ToItemData("1>0aa0>0>>>>>", 16), LevelFormatError);
}

// Found by damaging the shipped levels: a character below the letters and digits was read as a negative number, which
// the writer then gave back as a separator or another letter.
TEST(LevelText, RefusesCharactersThatStandForNoNumber) {
  const std::string level = "jm=aa~~~1~1$0aa0$0$$$$$~~~~~0=======__5_1_";
  // The undamaged text has to read, or the damaged ones could throw for some other reason.
  ASSERT_NO_THROW(EliminateLevelData::ToLevelData(level));
  // The places are the page width, a cell's column, and a piece's row and column. '%' has code 37
  // and would give 37 - 39 = -2.
  for (const auto& [at, character] : {std::pair{0, '\xf0'}, {3, '%'}, {13, '\xd3'}, {14, ' '}}) {
    std::string damaged = level;
    damaged[size_t(at)] = character;
    EXPECT_THROW(EliminateLevelData::ToLevelData(damaged), LevelFormatError) << damaged;
  }
  // Next cells are checked as well, although -1 has a meaning there as the mark of an unused slot.
  EXPECT_THROW(EliminateGridData::ToGridData("aa~`a!``~`aa``~1~~~~~~0", 6), LevelFormatError);
}

// Play counts and variant positions are no cells: every character there is a letter, its code less 39 unless it is
// "a" to "z". So the line break that ends a saved file only adds positions that no play count reaches.
TEST(LevelText, ALevelFileThatEndsInALineBreakStillReads) {
  const std::string level = "jm=aa~~~1~1$0aa0$0$$$$$~~~~~0=======__5_1_";
  const std::string saved = level + "#" + level + "*c*b";  // Play 2 picks the second variant.
  const struct {
    const char* ending;
    std::vector<int> index;
  } files[] = {{"", {1}}, {"\n", {1, -29}}, {"\r\n", {1, -26, -29}}, {"\n\n", {1, -29, -29}}};
  // A line feed is 10 - 39 = -29 and a carriage return 13 - 39 = -26. Both land after the 1 that
  // belongs to play count 2, so the lookup still finds variant 1.
  for (const auto& [ending, index] : files) {
    const std::optional<EliminateLevelCoverData> cover = EliminateLevelCoverData::ToCoverData(saved + ending);
    ASSERT_TRUE(cover) << testing::PrintToString(ending);
    EXPECT_THAT(cover->times, ElementsAre(2));
    EXPECT_EQ(cover->index, index);
    EXPECT_EQ(cover->SubLevelIndexFor(2), 1);
    EXPECT_EQ(cover->SubLevelIndexFor(3), 0);
    EXPECT_EQ(Eliminate::ProblemOfLevelText(saved + ending), "");  // What a download is checked with.
  }
  // A play count that a line break stands for still has to name a variant.
  EXPECT_THROW(EliminateLevelCoverData::ToCoverData(level + "*\n*")->SubLevelIndexFor(-29), LevelFormatError);
}

TEST(LevelText, ThePlayCountPicksTheFirstVariantListedForIt) {
  // The braces with 3 and a level make three copies, as 3 is no level itself. That leaves 0 to 2
  // as valid variants.
  const EliminateLevelCoverData cover{{3, EliminateLevelData{}}, {2, 2, 3, 4, 5}, {1, 2, 2, 3}};
  // A play count that is not listed gets variant 0.
  EXPECT_EQ(cover.SubLevelIndexFor(1), 0);
  EXPECT_EQ(cover.SubLevelIndexFor(2), 1);
  EXPECT_EQ(cover.SubLevelIndexFor(3), 2);
  // Play count 4 points to variant 3, which does not exist, and 5 has no position at all.
  EXPECT_THROW(cover.SubLevelIndexFor(4), LevelFormatError);
  EXPECT_THROW(cover.SubLevelIndexFor(5), LevelFormatError);
}

TEST(LevelValidation, RefusesWhatWouldLeaveTheBoardOrMissACell) {
  EXPECT_NO_THROW(ValidateLevel(FullLevel()));
  EliminateLevelData fewThresholds = FullLevel();
  EliminateSpwanData& spawner = fewThresholds.pages[1].grids[0].spawners[2];
  // The spawner has two kinds, so one entry per list is short. All three are cut together here;
  // cutting the flags alone beside full thresholds is one of the faults below.
  spawner.mustExistThresholds = {-1};
  spawner.sameTimeThresholds = {-1};
  spawner.lessThanTargetCounts = {false};
  EXPECT_NO_THROW(ValidateLevel(fewThresholds)) << "short threshold lists mean no thresholds";
  using Page = EliminatePageData;
  // Each entry breaks one rule of an otherwise valid page. Some depend on the board of FullLevel:
  // grids[6] is in row 2, so a next cell in row 0 skips a row; a stripe going up from row 2 with
  // one more cell needs row 3; a collector three wide from column 1 needs column 3; and a pushed
  // default cell doubles (0, 0).
  const std::pair<const char*, void (*)(Page&)> faults[] = {
      {"wide page", [](Page& p) { p.width = 10; }},
      {"cell off the board", [](Page& p) { p.grids.push_back({.wIndex = 9}); }},
      {"doubled cell", [](Page& p) { p.grids.push_back({}); }},
      {"no gravity", [](Page& p) { p.grids[1].direction = Direction::None; }},
      {"far next cell", [](Page& p) { p.grids[6].nextGridsH[1].nexts[0] = 0; }},
      {"portal into a hole", [](Page& p) { p.grids[0].portal.outterGridH = 5; }},
      {"track over a hole", [](Page& p) { p.grids[0].items[0].pathW[0] = 3; }},
      {"fence of a missing cell", [](Page& p) { p.grids[0].clapBoards[3].gridH = 7; }},
      {"spawner rates", [](Page& p) { p.grids[0].spawners[2].rates.pop_back(); }},
      {"spawner target flags", [](Page& p) { p.grids[0].spawners[2].lessThanTargetCounts.pop_back(); }},
      {"random rates", [](Page& p) { p.randomItem.randomRates.push_back(1); }},
      {"collector over a hole", [](Page& p) { p.grids[7].items[0].collectData.width = 3; }},
      {"letter below the board", [](Page& p) { p.grids[7].items[0] = {.itemType = Letter2x4}; }},
      {"stripe over a hole", [](Page& p) { p.grids[7].items[0] = {.itemType = CandyStripeSoftUp, .lifeCount = 1}; }},
      {"listener in a hole", [](Page& p) { p.itemControllers[0].itemListeners[0].gridW = 4; }},
      {"no listeners", [](Page& p) { p.itemControllers[0].itemListeners.clear(); }},
      {"short wind", [](Page& p) { p.wind.H0.pop_back(); }},
      {"tutorial in a hole", [](Page& p) { p.tutoralData.waves[0].interactGridsH[0] = 8; }},
  };
  for (const auto& [name, spoil] : faults) {
    EliminateLevelData level = FullLevel();
    // Spoiling the second page shows that the check does not stop at the first. The level is built
    // anew for each entry, so faults do not add up.
    spoil(level.pages[1]);
    EXPECT_THROW(ValidateLevel(level), LevelFormatError) << name;
  }
}

// Small enough for its whole text to be written out below. Rows and columns mostly differ, so a
// swapped pair changes the text. It serves the text tests only and is not passed to ValidateLevel.
EliminatePageData SmallPage() {
  EliminatePageData page{.width = 3, .height = 2, .connectToPrePage = 1, .moveDirection = Direction::Right};
  page.grids = {{.wIndex = 1, .hIndex = 0, .direction = Direction::Down},
                {.wIndex = 2, .hIndex = 1, .direction = Direction::Down}};
  page.itemControllers = {{.itemType = Slots,
                           .gridH = 1,
                           .gridW = 2,
                           .controllerType = SlotsListener,
                           .itemListeners = {{.itemType = SlotsListener, .gridH = 1}, {.itemType = None}},
                           .tails = {{.isRandomItem = true, .itemType = TrainTail, .gridW = 2, .isFilthy = true}},
                           .pathH = {1, 0},
                           .pathW = {2, 2},
                           .collectData = {Match3, 5, 2, 1},
                           .slotRates = {1, 2, 3, 4, 5, 6},
                           .lifeCount = 4,
                           .typeState = 77},
                          {.itemType = None}};
  page.wind = {true, true, 0.25f, {{{Direction::Up, Direction::None}}, {{Direction::Left}}}};
  page.randomItem = {{Match1, Match2}, {3, 4}};
  page.tutoralData.waves = {{.interactGridsH = {0}, .interactGridsW = {1}, .info = "x", .target = 0}};
  page.targets = {{Grass, 4}, {Match2, 9}};
  return page;
}

TEST(LevelTextOrder, APageWritesItsNineFieldsAndEveryChildInOrder) {
  // Both cells are equal after their position, so they share this ending.
  const std::string cell = "~```~```~1~~~~~~0~0";
  const std::string listener = "124$0ba0$0$$$$$$0(0(0(0(0(0$$541147266";
  const std::string tail = "21$1ac1$0$$$$$$0(0(0(0(0(0$$541147266";
  // A controller has the same eleven fields as a piece but sits directly in the page, so its
  // fields are split by '~' and those of its listeners and tails by '$'.
  const std::string controller =
      "123~0bc0~124~" + listener + "`~" + tail + "~ba~cc~3$5$2$1~1`2`3`4`5`6~4~77";  // The empty listener stays.
  // The size is 3 by 2, "dc". The last two fields are the link to the page before and the move
  // direction, 3 for Right.
  const std::string page = "dc=ba" + cell + "|cb" + cell + "=" + controller +
                           "=1~0.25~04`2"        // wind
                           "=1`2~3`4"            // random rule
                           "=a`b```x`00aa4`0``"  // tutorial
                           "=12~4|2~9=1=3";
  EliminatePageData written = SmallPage();
  EXPECT_EQ(EliminatePageData::ToPageString(written, 4), page);

  EliminateLevelData level{.pages = {written}, .targets = {{Match1, 3}, {Match2, 4}}, .countDown = 7, .scores = {1, 2}};
  // A target is "1=3" in the level but "12~4" in the page, because the separators depend on the
  // depth.
  EXPECT_EQ(EliminateLevelData::ToLevelString(level), page + "_1=3+2=4_7_1+2__1_1+1+1+1+1+0___0___");

  // This has to come after the writing, so that the text is made from a page that still has the
  // empty controller.
  written.itemControllers.pop_back();  // Controllers of no kind are not written.
  EXPECT_EQ(EliminatePageData::ToPageData(page, 4), written);
}

TEST(LevelTextOrder, AttachmentsWriteTheirFieldsInOrder) {
  const EliminateSpwanData spawner{{Bomb, Missle}, Direction::Up, {Match1, Match2}, {3, 4},        false,
                                   {0, 1},         {-1, 2},       {true, false},    {Missle, Bomb}};
  // The "10" near the end is two flags, true and false, written without a separator; the "10" at
  // the start is the kind Bomb.
  EXPECT_EQ(EliminateSpwanData::ToSpawnString(spawner, 8), "10(7$0$1(2$3(4$0$0(1$-1(2$10$7(10");
  EXPECT_EQ(EliminateSpwanData::ToSpawnData("10(7$0$1(2$3(4$0$0(1$-1(2$10$7(10", 8), spawner);
  EXPECT_EQ(EliminateExitData::ToExitString({Direction::Left, {Grass, Cookie2}}, 8), "2$12(25");
  EXPECT_EQ(EliminatePortalData::ToPortalString({Direction::Down, Direction::Left, 10, 3, true}), "12kd1");
  EXPECT_EQ(EliminateClapBoardData::ToClapboardString({Direction::Left, 3, 1, 3, 0}), "2dbda");  // Row first.
  const EliminateGenerateData rule{Bomb, {Match1, Match2}, {5}, {}, 3, {Missle}, {}};
  // Empty lists keep their place between the separators, so 3 stays the fifth of seven fields.
  EXPECT_EQ(EliminateGenerateData::ToGenerateString(rule, 4), "10=1|2=5==3=7=");
  EXPECT_EQ(EliminateGenerateData::ToGenerateData("10=1|2=5==3=7=", 4), rule);
}

TEST(LevelTextOrder, ReadingsThatTheWritersNeverProduce) {
  // A spawner without kinds reads its flag and nothing after it.
  const EliminateSpwanData bare = EliminateSpwanData::ToSpawnData("3$2$$x$0$y$z$q$w", 8);
  // The letters x, y, z, q and w would not pass as numbers, so this reading shows that those
  // fields are skipped.
  EXPECT_EQ(bare, (EliminateSpwanData{{Match3}, Direction::Left, {}, {}, false}));
  // Only the first next cells of a direction are read; the column list may run on.
  const EliminateGridData cell = EliminateGridData::ToGridData("bb~ab```~aab```~1~~~~~~0", 6);
  // The rows decide how many are read: "ab" gives two, and the third column in "aab" is ignored.
  // The remaining slot stays -1.
  EXPECT_THAT(cell.nextGridsH[0].nexts, ElementsAre(0, 1, -1));
  EXPECT_THAT(cell.nextGridsW[0].nexts, ElementsAre(0, 0, -1));
  EXPECT_EQ(cell.weight, 0);
  // A track's columns are read for its rows; any further column characters leave zeros.
  const EliminateItemData train = EliminateItemData::ToItemData("20$0aa0$0$$$bc$dez!$", 8);
  EXPECT_THAT(train.pathH, ElementsAre(1, 2));
  // Two rows take d and e as 3 and 4. The z and even the '!' are not decoded but still lengthen
  // the list.
  EXPECT_THAT(train.pathW, ElementsAre(3, 4, 0, 0));
  // Without rows the columns are dropped altogether.
  EXPECT_THAT(EliminateItemData::ToItemData("20$0aa0$0$$$$dez$", 8).pathW, IsEmpty());
}

}  // namespace
}  // namespace EliminateModule
