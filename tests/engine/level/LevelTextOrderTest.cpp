#include <gmock/gmock.h>

#include "engine/level/EliminateLevelData.h"

// The order of the fields and list entries of each record's text, field by field, and the readings that a text written
// by the writers never shows.

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using Direction = EliminateDirection;
using testing::ElementsAre;
using testing::IsEmpty;

EliminatePageData SmallPage() {
  EliminatePageData page{.width = 3, .height = 2, .connectToPrePage = 1, .moveDirection = Direction::Right};
  page.grids = {{.wIndex = 1, .hIndex = 0}, {.wIndex = 2, .hIndex = 1}};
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
  const std::string cell = "~```~```~1~~~~~~0~0";
  const std::string listener = "124$0ba0$0$$$$$$0(0(0(0(0(0$$541147266";
  const std::string tail = "21$1ac1$0$$$$$$0(0(0(0(0(0$$541147266";
  const std::string controller =
      "123~0bc0~124~" + listener + "`~" + tail + "~ba~cc~3$5$2$1~1`2`3`4`5`6~4~77";  // The empty listener stays.
  const std::string page = "dc=ba" + cell + "|cb" + cell + "=" + controller +
                           "=1~0.25~04`2"        // wind
                           "=1`2~3`4"            // random rule
                           "=a`b```x`00aa4`0``"  // tutorial
                           "=12~4|2~9=1=3";
  EliminatePageData written = SmallPage();
  EXPECT_EQ(EliminatePageData::ToPageString(written, 4), page);

  EliminateLevelData level{.pages = {written}, .targets = {{Match1, 3}, {Match2, 4}}, .countDown = 7, .scores = {1, 2}};
  EXPECT_EQ(EliminateLevelData::ToLevelString(level), page + "_1=3+2=4_7_1+2__1_1+1+1+1+1+0___0___");

  written.itemControllers.pop_back();  // Controllers of no kind are not written.
  EXPECT_EQ(EliminatePageData::ToPageData(page, 4), written);
}

TEST(LevelTextOrder, AttachmentsWriteTheirFieldsInOrder) {
  const EliminateSpwanData spawner{{Bomb, Missle}, Direction::Up, {Match1, Match2}, {3, 4},        false,
                                   {0, 1},         {-1, 2},       {true, false},    {Missle, Bomb}};
  EXPECT_EQ(EliminateSpwanData::ToSpawnString(spawner, 8), "10(7$0$1(2$3(4$0$0(1$-1(2$10$7(10");
  EXPECT_EQ(EliminateSpwanData::ToSpawnData("10(7$0$1(2$3(4$0$0(1$-1(2$10$7(10", 8), spawner);
  EXPECT_EQ(EliminateExitData::ToExitString({Direction::Left, {Grass, Cookie2}}, 8), "2$12(25");
  EXPECT_EQ(EliminatePortalData::ToPortalString({Direction::Down, Direction::Left, 10, 3, true}), "12kd1");
  EXPECT_EQ(EliminateClapBoardData::ToClapboardString({Direction::Left, 3, 1, 3, 0}), "2dbda");  // Row first.
  const EliminateGenerateData rule{Bomb, {Match1, Match2}, {5}, {}, 3, {Missle}, {}};
  EXPECT_EQ(EliminateGenerateData::ToGenerateString(rule, 4), "10=1|2=5==3=7=");
  EXPECT_EQ(EliminateGenerateData::ToGenerateData("10=1|2=5==3=7=", 4), rule);
}

TEST(LevelTextOrder, ReadingsThatTheWritersNeverProduce) {
  // A spawner without kinds reads its flag and nothing after it.
  const EliminateSpwanData bare = EliminateSpwanData::ToSpawnData("3$2$$x$0$y$z$q$w", 8);
  EXPECT_EQ(bare, (EliminateSpwanData{{Match3}, Direction::Left, {}, {}, false}));
  // Only the first next cells of a direction are read; the column list may run on.
  const EliminateGridData cell = EliminateGridData::ToGridData("bb~ab```~aab```~1~~~~~~0", 6);
  EXPECT_THAT(cell.nextGridsH[0].nexts, ElementsAre(0, 1, -1));
  EXPECT_THAT(cell.nextGridsW[0].nexts, ElementsAre(0, 0, -1));
  EXPECT_EQ(cell.weight, 0);
  // A track's columns are read for its rows; any further column characters leave zeros.
  const EliminateItemData train = EliminateItemData::ToItemData("20$0aa0$0$$$bc$dez!$", 8);
  EXPECT_THAT(train.pathH, ElementsAre(1, 2));
  EXPECT_THAT(train.pathW, ElementsAre(3, 4, 0, 0));
  EXPECT_THAT(EliminateItemData::ToItemData("20$0aa0$0$$$$dez$", 8).pathW, IsEmpty());
}

}  // namespace
}  // namespace EliminateModule
