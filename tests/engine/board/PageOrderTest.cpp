/*
 * Builds small boards from lines of text and checks what a page looks like once it is built, or
 * after a page change: where its roots stand, how its children are ordered, which pieces fill open
 * places and what it logs. Most tests go straight from the board to its page through PageOf and
 * read nodes, counts or draw orders there. The logging tests at the end share two helpers, one
 * that edits the preload list before the world is made and one that gathers log lines for the
 * lifetime of a board.
 */
#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Cells are 0.76 apart. Nine columns have their middle 4 cells from the first, so x is -4 * 0.76 =
// -3.04; twelve rows give -5.5 * 0.76 = -4.18, less a fixed drop of 0.5852, so y is -4.7652. In
// the third map the cells in use span columns 1 to 2 and rows 1 to 2, so both middles are 1.5 and
// x is -1.14: the empty border marked "-" does not take part in the centring.
TEST(PageOrder, TheCellsRootCentresTheCellsAndDropsBelowTheMiddle) {
  const Board::Lines full(12, "_ _ _ _ _ _ _ _ _");
  const struct {
    Board::Lines lines;
    Vec3 expected;
  } cases[] = {
      {full, {-3.04f, -4.7652f, 0}},
      {{"_ _"}, {-0.38f, -0.5852f, 0}},
      {{"- _ _", "- _ -", "- - -"}, {-1.14f, -1.7252f, 0}},
  };
  for (const auto& [lines, expected] : cases) {
    Board board({}, lines);
    const Vec3 at = PageOf(board).gridsRoot->LocalPosition();
    EXPECT_NEAR(at.x, expected.x, 1e-5f) << lines.size();
    EXPECT_NEAR(at.y, expected.y, 1e-5f) << lines.size();
    EXPECT_EQ(at.z, 0);
  }
}

TEST(PageOrder, BowlsCountAlikeWithAndWithoutTheirFishAndAMetGoalStaysMet) {
  Board board{"_ 2", "goal 2:1", "page", "_ 3"};
  EliminatePage& page = PageOf(board);
  // Counts are compared with this starting value, so whatever the page already holds does not
  // matter. Adding one bowl of each kind raises both readings by two, because the two kinds share
  // one count.
  const int before = page.GetItemCount(FishBowlEmpty3);
  page.AddItemCount(FishBowlWithFish3);
  page.AddItemCount(FishBowlEmpty3);
  EXPECT_EQ(page.GetItemCount(FishBowlEmpty3), before + 2);
  EXPECT_EQ(page.GetItemCount(FishBowlWithFish3), before + 2);
  page.MinusItemCount(FishBowlWithFish3);
  EXPECT_EQ(page.GetItemCount(FishBowlEmpty3), before + 1);

  EXPECT_FALSE(page.IsPageTargetFinished());
  page.FreshTarget(Match2, -1);
  EXPECT_TRUE(page.IsPageTargetFinished());
  // Raising the goal again after it was met must not reopen it. The type is still a target, yet
  // the page still reports itself finished.
  page.FreshTarget(Match2, 5);
  EXPECT_TRUE(page.IsTarget(Match2));
  EXPECT_TRUE(page.IsPageTargetFinished());
}

TEST(PageOrder, APageWithoutBeltsOrWindAnswersNoAndDyeMarkersSortByTheirCell) {
  Board board{"_ _ _", "_ _ _", "dye 3 at a1 c2 b2"};
  EliminatePage& page = PageOf(board);
  EXPECT_FALSE(page.Convey());
  EXPECT_FALSE(page.WindWave());
  std::vector<std::pair<Vec2, int>> markers;
  for (const Node* marker : page.gridDyeRoot->Children()) {
    markers.emplace_back(Vec2(marker->Position()), marker->Require<SpriteRenderer>("show")->sortingOrder);
  }
  // The draw order is column minus nine times row, so a lower row is drawn over the one above it.
  // The numbers in the map text count from the top: a1 is row 1, column 0 here and gets -9, while
  // b2 and c2 are in row 0 and get 1 and 2.
  const auto markerOf = [&](GridPosition place) {
    return std::pair(Vec2(board.Grid(place)->Position()), int(place.w - 9 * place.h));
  };
  // Laid out row by row from the bottom.
  EXPECT_EQ(markers, (std::vector{markerOf({0, 1}), markerOf({0, 2}), markerOf({1, 0})}));
}

TEST(PageOrder, ARandomPieceAvoidsTheLinesAndSquaresOfThosePlacedBeforeIt) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    // With two colours to choose from, each "." has one answer that makes no line or square, so
    // every seed must give the same row. The places are filled from left to right: the 3 put in
    // the fifth place is what rules out a 3 in the sixth.
    Board board({.waits = false, .seed = seed}, {"3 _ _ _ _ _ _", "3 _ _ _ _ _ _", ". _ 5 5 . . 3", "colours 3 5"});
    // Under two of a kind, beside two of a kind, and between the one placed just before and another.
    EXPECT_EQ(board.Rows(), (Board::Lines{"3 _ _ _ _ _ _", "3 _ _ _ _ _ _", "5 _ 5 5 3 5 3"})) << seed;
  }
}

TEST(PageOrder, OnlyTheFirstSpawnerOfAColumnFromTheBottomIsFedFromTheOldPage) {
  // The new column has a gap between two spawners. The lower one, a3, hands on the 3 from the
  // bottom of the old column; the upper one, a1, must make a fresh 1 or 2 and not continue with
  // the old 4.
  Board board({}, {"4 - - - - -", "3 - _ _ _ _", "spawner none", "goal 1:3", "nopreview", "page carry", "colours 1 2",
                   "gaps spawn", "spawner at a1 a3", "_", "-", "_"});
  MatchBeside(board);
  ASSERT_TRUE(board.RunUntil([&] { return PageOf(board).PageIndex() == 1; }));
  board.Settle();
  const Board::Lines rows = board.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[0], testing::AnyOf("1", "2"));
  EXPECT_EQ(rows[2], "3");
}

TEST(PageOrder, ThePageMakesItsRootsInOrderFloorFirst) {
  Board board{"_ _"};
  const auto namesUnder = [&](std::string_view path) {
    std::vector<std::string> names;
    // An empty path stands for the page's own node, so the same helper lists the top level and
    // what lies under a named root.
    Node* root = path.empty() ? PageOf(board).GetNode() : PageOf(board).GetNode()->Require(path);
    for (const Node* child : root->Children()) names.push_back(child->name);
    return names;
  };
  EXPECT_EQ(namesUnder(""),
            (std::vector<std::string>{"backgroundShow", "grids", "virusRoot", "virusPieceRoot", "plasticinePieceRoot",
                                      "grassPieceRoot", "trainPathRoot", "linkerPathRoot", "waferBiscuitsPathRoot",
                                      "jamPartRoot", "windRoot"}));
  EXPECT_EQ(namesUnder("backgroundShow"), (std::vector<std::string>{"plasticineRoot", "grassRoot", "gridDyeRoot",
                                                                    "jigsawRoot", "background", "e_bgpage"}));
}

// Jam laid by the level shows from the start, before any of it has been wiped.
TEST(PageOrder, JamThatTheLevelLaysIsDrawnWhenThePageIsBuilt) {
  Board board{"_+j _+j _", "_ _ _"};
  const std::vector<Node*> tiles = PageOf(board).GetNode()->Require("jamPartRoot")->Children();
  EXPECT_FALSE(tiles.empty());
  const auto shown = [](const Node* node) { return node->IsActiveSelf(); };
  EXPECT_TRUE(std::none_of(tiles.begin(), tiles.end(), shown)) << "the tiles are hidden once they are captured";
  const auto isJamPicture = [](const Node* node) { return node->name == "e_jam_merge" && node->IsActiveSelf(); };
  int pictures = 0;
  for (const Node* layer : PageOf(board).gridLayerRoots) {
    const std::vector<Node*> children = layer->Children();
    pictures += int(std::count_if(children.begin(), children.end(), isJamPicture));
  }
  // Two jam cells side by side share a single merged picture, so the count over the layers is one,
  // not two.
  EXPECT_EQ(pictures, 1);
}

// Takes one template out of the preload list.
std::function<void(TestWorld&)> Without(std::string name) {
  // The name is captured by value because the returned function runs after this call has ended.
  // The search text includes the closing quote, so a longer name that begins alike is not taken by
  // mistake. Erasing stops before the line break, which relies on each entry having a line of its
  // own.
  return [name](TestWorld& world) {
    std::string list = *Assets::FindText("eliminate/epreload.json");
    const size_t entry = list.find(fmt::format("{{\"name\": \"{}\"", name));
    ASSERT_NE(entry, std::string::npos);
    list.erase(entry, list.find('\n', entry) - entry);
    world.AddContent("eliminate/epreload.json", list);
  };
}

// The lines logged while a board is built that name the kind. `check` looks at the board that was built.
std::vector<std::string> LinesAbout(std::string_view kind, const Board::Options& options, const Board::Lines& map,
                                    const std::function<void(Board&)>& check = {}) {
  std::vector<std::string> lines;
  // The sink writes into a local vector, so it must be removed before the function returns. The
  // board lives in an inner scope, which means lines logged while it is torn down are gathered
  // too.
  Log::SetSink([&lines, kind](Log::Level, std::string_view line) {
    if (line.find(kind) != std::string_view::npos) lines.emplace_back(line);
  });
  {
    Board board(options, map);
    if (check) check(board);
  }
  Log::SetSink(nullptr);
  return lines;
}

// The pieces of a track have no place of their own to be named by.
TEST(PageOrder, ATrackPieceWithoutATemplateIsLoggedByItsKindAndName) {
  const auto lines = LinesAbout("TrainPathListener", {.prepareWorld = Without("e_trainpl")}, {". . . _", "train a1 c1"},
                                [](Board& board) {
                                  EXPECT_EQ(board.Item({0, 0})->itemType, Train);
                                });
  // A track of three cells asks for two such pieces, hence two equal lines. The train itself is
  // still placed, as the check inside shows.
  EXPECT_EQ(lines, std::vector<std::string>(2, "type=<color=orange>TrainPathListener</color> assetName=e_trainpl"));
}

// A piece that a cell's record lays is logged with its row and column.
TEST(PageOrder, ALaidPieceWithoutATemplateIsLoggedByItsCellKindAndName) {
  const auto lines = LinesAbout("DyeBag", {.prepareWorld = Without("e_dyebag")}, {"_ _ DyeBag", "1 2 3"});
  EXPECT_EQ(lines, std::vector<std::string>{"grid[1,2] type=<color=orange>DyeBag</color> assetName=e_dyebag"});
}

// A letter needs frosting over it to be freed; without any it is logged at its own cell and listens to nothing.
TEST(PageOrder, ALetterWithoutFrostingIsLoggedAtItsCellAndHasNoListeners) {
  // The frosting is removed from the page data before the board is built, since the map text lays
  // some under the letter. The rest of the cell's items are kept.
  const auto withoutFrosting = WithFirstPage("targets 6:999\nspawner none\n1 2 3\nL L 4", [](EliminatePageData& page) {
    for (EliminateGridData& cell : page.grids) {
      std::erase_if(cell.items, [](const EliminateItemData& item) {
        return IsOneOf(item.itemType, {UnderGrass1, UnderGrass2});
      });
    }
  });
  const auto lines = LinesAbout("没有覆盖的冰块", {.prepareEngine = withoutFrosting}, {"1 2 3"}, [](Board& board) {
    int letters = 0;
    for (const EliminateItem* item : PageOf(board).GetNode()->GetComponentsInChildren<EliminateItem>()) {
      if (item->itemType != Letter) continue;
      ++letters;
      EXPECT_THAT(item->GetListeners(), testing::IsEmpty());
    }
    EXPECT_EQ(letters, 1);
    for (int w : {0, 1}) {
      // The letter spans two cells, and neither may hold an item tied to a controller. Slots in
      // the list can be null, so that is tested first.
      for (const EliminateItem* item : board.Grid({0, w})->GetAllItems()) EXPECT_TRUE(!item || !item->itemController);
    }
  });
  EXPECT_EQ(lines, std::vector<std::string>{"<color=red>冰下果冻小熊[0,0]没有覆盖的冰块！</color>"});
}

}  // namespace
}  // namespace EliminateModule
