/*
 * Checks items that cover several cells and are run by one controller: ice creams, bulbs, linkers
 * and letters. Hits go straight into the controller's FromListenerDestroy with the listener that
 * was struck and a reaction number, so a test picks the colour and the reaction of each hit
 * without playing a move. The results are read from the controller's lives and from the nodes that
 * show its scoops, lamps or picture.
 */
#include "platform/render/Renderer.h"
#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using testing::Each;
using testing::FloatNear;

// Needs an item with a controller in that cell, since both pointers are followed directly.
EliminateItem& ControllerAt(const Board& board, GridPosition place) { return *board.Item(place)->itemController; }

TEST(ControllerOrder, AnIceCreamLosesTheFirstScoopThatFitsAndAnIgnoredHitStillUsesUpItsReaction) {
  Board board{"IC(1,2) IC(1,2) _ _", "IC(1,2) IC(1,2) _ _"};
  EliminateItem& iceCream = ControllerAt(board, {0, 0});
  EliminateItem* listener = board.Item({0, 0});
  const auto shownScoops = [&] {
    std::vector<int> shown;
    for (size_t i = 0; i < iceCream.icecreamShowGOs.size(); ++i)
      shown.push_back(iceCream.icecreamShowGOs[i]->IsActiveSelf());
    return shown;
  };
  ASSERT_EQ(shownScoops(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
  const int lives = iceCream.lifeIndex;

  // Reaction 7 is spent by this miss, so the Bomb after it does nothing, although a Bomb in a
  // fresh reaction does take a scoop further down. All takes none even in a reaction of its own.
  iceCream.FromListenerDestroy(Match3, listener, 7);  // No scoop of that colour.
  iceCream.FromListenerDestroy(Bomb, listener, 7);    // The same reaction again.
  EXPECT_EQ(iceCream.lifeIndex, lives);
  iceCream.FromListenerDestroy(All, listener, 8);
  EXPECT_EQ(iceCream.lifeIndex, lives);

  // Match2 skips scoop 0 and takes scoop 1. The Bomb fits whatever comes first and takes scoop 0,
  // so Match1 then finds scoop 2. Three scoops gone are three lives.
  iceCream.FromListenerDestroy(Match2, listener, 9);
  EXPECT_EQ(shownScoops(), (std::vector<int>{1, 0, 1, 1, 1, 1}));
  iceCream.FromListenerDestroy(Bomb, listener, 10);
  EXPECT_EQ(shownScoops(), (std::vector<int>{0, 0, 1, 1, 1, 1}));
  iceCream.FromListenerDestroy(Match1, listener, 11);
  EXPECT_EQ(shownScoops(), (std::vector<int>{0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(iceCream.lifeIndex, lives - 3);
}

TEST(ControllerOrder, ABulbReadsItsColoursFromTheLowBitsUntilAGroupIsNotOneColour) {
  Board board{"BU(1) BU(1) BU(1) _", "BU(1) BU(1) BU(1) _", "BU(1) BU(1) BU(1) _"};
  EliminateItem& bulb = ControllerAt(board, {0, 0});
  // Each group is five bits wide, the lowest first, and one set bit names a colour: 16 is Match1,
  // 8 Match2, 4 Match3, 2 Match4 and 1 Match5. So 16 + 8 * 32 reads Match1, then Match2, and stops
  // at the empty third group. In the last case the second group has two bits set, which ends the
  // reading before the valid third group.
  const struct {
    int state;
    std::vector<EliminateItemType> colors;
  } cases[] = {
      {16 + 8 * 32, {Match1, Match2}},
      {0, {}},
      {1 + 4 * 32 + 2 * 1024 + 8 * 32768 + 16 * 1048576, {Match5, Match3, Match4, Match2, Match1}},
      {16 + (8 + 4) * 32 + 2 * 1024, {Match1}},
  };
  for (const auto& [state, colors] : cases) {
    bulb.SetBulbTypes(state);
    EXPECT_EQ(bulb.bulbTypes, colors) << state;
  }
}

TEST(ControllerOrder, ABulbFadesToItsNextColourOverHalfASecondAndTakesItOnlyAtTheEnd) {
  Board board{"BU(1,2) BU(1,2) BU(1,2) _", "BU(1,2) BU(1,2) BU(1,2) _", "BU(1,2) BU(1,2) BU(1,2) _"};
  EliminateItem& bulb = ControllerAt(board, {0, 0});
  const auto alpha = [&](EliminateItemType color) {
    std::vector<float> alphas;
    for (const Node* lamp : bulb.bulbLifeGOs)
      alphas.push_back(lamp->Require<SpriteRenderer>(ItemTypeName(color))->color.a);
    return alphas;
  };
  ASSERT_EQ(bulb.LitBulbType(), Match1);
  // One picture of the colour for each of the six lamps.
  ASSERT_EQ(bulb.bulbTypeToSprite.at(Match2).size(), 6u);
  // A colour fades as one, from the alpha of its picture in the first lamp.
  bulb.bulbLifeGOs[3]->Require<SpriteRenderer>(ItemTypeName(Match1))->color.a = 0.5f;

  // One move, told to each of the nine cells.
  PageOf(board).SpreadOneInteractionDoneBeforeReactionEvent();
  PageOf(board).SpreadOneInteractionDoneAfterReactionEvent();
  // The next index moves as soon as the move is told, while LitBulbType keeps answering Match1
  // until the fade is over.
  EXPECT_EQ(bulb.bulbTypeNextIndex, 1);

  // Each frame, the first in the call, takes a thirtieth of the way: the new colour's alpha after frame k is (k + 1)
  // / 30.
  const struct {
    int frame;
    float next;
  } fades[] = {{0, 1 / 30.f}, {1, 2 / 30.f}, {9, 10 / 30.f}, {14, 0.5f}, {20, 21 / 30.f}, {28, 29 / 30.f}, {29, 1}};
  int frame = 0;
  for (const auto& [at, next] : fades) {
    // The table counts frames from the start of the fade, so only the difference is stepped. The
    // first row steps none and sees the thirtieth taken within the call above.
    board.Step(at - frame);
    frame = at;
    EXPECT_THAT(alpha(Match2), Each(FloatNear(next, 1e-5f))) << frame;
    EXPECT_THAT(alpha(Match1), Each(FloatNear(1 - next, 1e-5f))) << frame;
    EXPECT_EQ(bulb.LitBulbType(), Match1) << frame;
  }
  // At frame 29 the alphas have already arrived, but the bulb is still Match1. One more frame
  // makes it Match2 and switches the old picture off.
  board.Step();
  EXPECT_EQ(bulb.LitBulbType(), Match2);
  EXPECT_THAT(alpha(Match2), Each(1.f));
  EXPECT_THAT(alpha(Match1), Each(0.f));
  EXPECT_FALSE(bulb.bulbLifeGOs[0]->Require(ItemTypeName(Match1))->IsActiveSelf());
}

TEST(ControllerOrder, ALampGoesOutForEveryHitFromTheLastToTheFirst) {
  Board board{"BU(1) BU(1) BU(1) _", "BU(1) BU(1) BU(1) _", "BU(1) BU(1) BU(1) _", "targets Bulb:9"};
  EliminateItem& bulb = ControllerAt(board, {0, 0});
  const auto lit = [&] {
    std::string shown;
    for (const Node* lamp : bulb.bulbLifeGOs) shown += lamp->IsActiveSelf() ? '1' : '0';
    return shown;
  };
  ASSERT_EQ(lit(), "111111");
  for (const char* expected : {"111110", "111100", "111000", "110000", "100000", "000000"}) {
    // The two hits of a round share the same lifeIndex, as the wrong colour takes no lamp, so the
    // bases 100 and 200 keep their reactions apart.
    bulb.FromListenerDestroy(Match2, board.Item({0, 0}), 100 + bulb.lifeIndex);  // Not its colour.
    bulb.FromListenerDestroy(Match1, board.Item({1, 1}), 200 + bulb.lifeIndex);
    EXPECT_EQ(lit(), expected);
  }
  EXPECT_TRUE(bulb.dying);
  // Each lamp counts towards the target by itself: 9 less 6 leaves 3.
  EXPECT_EQ(board.TargetLeft(Bulb), 3);
}

TEST(ControllerOrder, AControllerTakesALifeForEveryRestrictionOfItsListenersThatIsNotNone) {
  Board board{"K K _ _"};
  EliminateItem& linker = ControllerAt(board, {0, 0});
  EliminateItem& cup = *board.Item({0, 0});
  // Only All counts in this list, so each of the two cups adds one life to the linker.
  ASSERT_EQ(cup.destroyRestrictType, (std::vector<EliminateItemType>{None, All}));
  EXPECT_EQ(linker.totalLifeCount, 2);

  // A list that runs past the listener's own lives counts in full.
  cup.destroyRestrictType = {All, None, All, All};
  ASSERT_EQ(cup.totalLifeCount, 2);
  EXPECT_EQ(cup.GetListenerLifeCount(), 3);
  // Setting the listeners again recounts the lives: 3 from the changed cup and 1 from the other
  // make 4, and lifeIndex starts one below the total.
  linker.SetItemListeners(linker.itemListeners, linker.itemType);
  EXPECT_EQ(linker.totalLifeCount, 4);
  EXPECT_EQ(linker.lifeIndex, 3);
}

TEST(ControllerOrder, ALetterSitsOverItsCellsByItsShape) {
  Board board{"L L L L _", "L L L L _", "_ _ _ _ _", "L L _ _ _", "L L _ _ _", "L L _ _ _", "L L _ _ _"};
  // Cells are 0.76 apart. The centre of a block four wide and two high lies 1.5 cells right of its
  // top left cell and half a cell below it, which gives 1.14 and -0.38. The upright block swaps
  // the two distances and needs no turn.
  const struct {
    GridPosition topLeft;
    float rotation, scale;
    Vec2 offset;
  } cases[] = {{{6, 0}, 90, 4, {1.14f, -0.38f}}, {{3, 0}, 0, 4, {0.38f, -1.14f}}};
  for (const auto& [topLeft, rotation, scale, offset] : cases) {
    const EliminateItem* found = nullptr;
    // The letter is reached through whichever item in the cell has it as controller; slots can be
    // empty and items can have no controller.
    for (const EliminateItem* item : board.Grid(topLeft)->items) {
      if (item && item->itemController && item->itemController->itemType == Letter) found = item->itemController;
    }
    ASSERT_TRUE(found);
    const EliminateItem& letter = *found;
    EXPECT_EQ(letter.parentGrid->Place(), topLeft);
    EXPECT_NEAR(letter.GetNode()->Rotation(), rotation, 1e-4f);
    EXPECT_EQ(letter.GetNode()->LocalScale(), Vec3(scale, scale, 1));
    const Vec2 shift = Vec2(letter.Position() - board.Grid(topLeft)->Position());
    EXPECT_NEAR(shift.x, offset.x, 1e-4f);
    EXPECT_NEAR(shift.y, offset.y, 1e-4f);
  }
}

}  // namespace
}  // namespace EliminateModule
