/*
 * Plays real moves on small boards and checks how each kind of piece takes hits, changes and pays
 * into its goal. Pieces that merely wear down share one parameterised test driven by a table;
 * those with rules of their own have separate tests further down. Moves come from MatchBeside,
 * which makes a match next to the piece, and Fire, which sends a prop at it. Results are read back
 * as rows, lives and goals left, often after some extra running time so that delayed effects can
 * land.
 */
#include "engine/board/EliminateGridBackground.h"
#include "engine/presentation/ElementAnimations.h"
#include "platform/animation/Animator.h"
#include "tests/engine/board/Hits.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Match pieces are worn down by matches next to them. PropOnly pieces must first shrug off such a
// match and are then worn down with props.
enum class HitBy { Match, PropOnly };

// A piece that simply wears down. It is drawn to the left of the cells that the moves use.
struct Family {
  const char* name;
  std::string token;
  int columns, rows;
  HitBy hitBy;
  int hits;
  // None means that no goal is written into the map and none is checked at the end.
  EliminateItemType target = None;
  // How far the goal falls when the piece is used up. It is independent of the hits: the wafer
  // takes 2 hits but credits 6, the soda fridge takes 7 and credits 6.
  int credits = 1;
};
// The test framework finds this by its name and uses the text as the suffix of the test's name, so
// family names must be unique and made of letters and digits.
void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

// The piece fills the left columns and the bottom row has four open cells beside it for the moves.
// A wafer of 3 by 2 gives "W W W - - - -" above "W W W _ _ _ _"; a piece one row high gets no
// upper lines, as the count is then zero.
Board::Lines MapOf(const Family& family) {
  std::string cells;
  for (int w = 0; w < family.columns; ++w) cells += family.token + " ";
  Board::Lines lines(size_t(family.rows - 1), cells + "- - - -");
  lines.push_back(cells + "_ _ _ _");
  if (family.target != None) lines.push_back(fmt::format("targets {}:50", ItemTypeName(family.target)));
  return lines;
}

class WearingDown : public testing::TestWithParam<Family> {};

TEST_P(WearingDown, TakesItsHitsAndThenCountsForItsTarget) {
  const Family& family = GetParam();
  Board board({}, MapOf(family));
  const EliminateItem* piece = board.Item({0, family.columns - 1});
  ASSERT_TRUE(piece);
  // A big piece is spread over several cells whose items point to one controller, and the lives
  // are kept there.
  if (piece->itemController) piece = piece->itemController;
  // A change in this count is how the test sees that the piece has gone; the pointer alone would
  // not tell.
  const int use = piece->UseCount();

  if (family.hitBy == HitBy::PropOnly) {
    MatchBeside(board);
    // The life index starts at the number of lives less one and counts down, so this says the
    // match took nothing.
    ASSERT_EQ(piece->lifeIndex, piece->totalLifeCount - 1);
  }
  for (int hit = 0; hit < family.hits; ++hit) {
    // Checked before every hit, so a piece that breaks one hit early fails here and one that
    // breaks late fails after the loop.
    ASSERT_EQ(piece->UseCount(), use) << "gone after " << hit << " hits";
    family.hitBy == HitBy::Match ? MatchBeside(board) : Fire(board);
  }
  EXPECT_NE(piece->UseCount(), use);
  // Rows count from the bottom, so this reads the top row that the piece filled.
  for (int w = 0; w < family.columns; ++w) EXPECT_EQ(board.At(family.rows - 1, w), None);
  if (family.target != None) {
    EXPECT_EQ(board.TargetLeft(family.target), 50 - family.credits);
  }
}

const Family kFamilies[] = {
    {"Cookie", "c3", 1, 1, HitBy::Match, 3, Cookie2},
    {"Coconut", "n2", 1, 1, HitBy::PropOnly, 2, Coconut1},
    {"Shell", "sh", 1, 1, HitBy::Match, 3, Shell},
    {"ShellWithLivesFromTheLevel", "sh(5)", 1, 1, HitBy::Match, 5},
    {"Acorn", "ac", 1, 1, HitBy::Match, 2, Acorn},
    {"FishBiscuit", "fb", 1, 1, HitBy::Match, 1, FishBiscuit},
    {"Parcel", "MoveBox4", 1, 1, HitBy::Match, 4},
    {"Kennel", "DogBox2", 1, 1, HitBy::Match, 2},
    {"Popgun", "ShooterUp4", 1, 1, HitBy::Match, 4},
    {"Crate", "x5", 1, 1, HitBy::Match, 5, ObstacleFive},
    {"PaintedBox", "R3", 1, 1, HitBy::Match, 3, ObstacleColor},
    {"PaintedBoxOfAnotherColor", "G2", 1, 1, HitBy::PropOnly, 2, ObstacleColor},
    {"Jewel", "s2", 1, 1, HitBy::PropOnly, 2, GemStone1},
    {"Flower", "fl", 1, 1, HitBy::Match, 2, Flower},
    {"JamJar", "jar", 1, 1, HitBy::Match, 2, JamJar},
    {"Potion", "MagicBottle", 1, 1, HitBy::Match, 2},
    {"FishBowl", "FishBowlWithFish3", 1, 1, HitBy::Match, 3},
    {"Virus", "vi", 1, 1, HitBy::Match, 1},
    {"MilkShelf", "BO", 2, 2, HitBy::Match, 8, Bottles, 8},
    {"HoneyShelf", "HB", 2, 2, HitBy::PropOnly, 4, HardBottles, 4},
    {"SodaFridge", "CO", 2, 2, HitBy::PropOnly, 7, Coke, 6},
    {"IceCream", "IC(1)", 2, 2, HitBy::Match, 6, Icecream, 6},
    {"IceCreamOfAnotherColor", "IC(2,3)", 2, 2, HitBy::PropOnly, 6, Icecream, 6},
    {"Lamps", "BU(1)", 3, 3, HitBy::Match, 6, Bulb, 6},
    {"Saucer", "U", 2, 2, HitBy::Match, 5, UFO},
    {"Freezer", "IG", 2, 2, HitBy::Match, 5, IceGenerator},
    {"Bakery", "BG", 2, 2, HitBy::Match, 5, BearGenerator},
    {"Wafer", "W", 3, 2, HitBy::Match, 2, WaferBiscuits, 6},
    {"Turf", "GrassPackHorizon2", 2, 1, HitBy::Match, 2},
};
INSTANTIATE_TEST_SUITE_P(Pieces, WearingDown, testing::ValuesIn(kFamilies), testing::PrintToStringParamName());

TEST(Tins, ThrowThreeCookiesWhenTheyBreak) {
  Board board{"_ - _ - _", "- - - - -", "box _ _ _ _"};
  for (int hit = 0; hit < 3; ++hit) MatchBeside(board);
  EXPECT_EQ(board.Count(CookieBox), 0);
  EXPECT_EQ(board.Count(Cookie2), 3);
}

TEST(Nappies, APackBreaksIntoTwoSingleOnes) {
  Board board{"Diaper2 - - - -", "Diaper2 _ _ _ _"};
  MatchBeside(board);
  EXPECT_EQ(board.Count(Diaper1), 2);
}

TEST(TheGingerbreadMan, IsSafeWhileHeDucks) {
  Board board{"DevilAngel _ _ _ _"};
  const EliminateItem* man = board.Item({0, 0});
  const auto waitUntil = [&](bool isOut) {
    return board.RunUntil([&] { return man->EnableDestroy(Match1) == isOut; }, 5);
  };
  // Seeing him out and then down puts the next match at the start of a duck. Waiting just for
  // "down" could catch him at the end of one, and he might be up again when the match lands.
  ASSERT_TRUE(waitUntil(true) && waitUntil(false));
  MatchBeside(board);
  EXPECT_EQ(board.At(0, 0), DevilAngel);
  ASSERT_TRUE(waitUntil(true));
  MatchBeside(board);
  EXPECT_EQ(board.At(0, 0), None);
}

// Four shots in turn: two use up the ice and bring its goal from 9 to 8, the third takes the piece
// and leaves the frosting, the fourth brings the frosting's goal from 9 to 8. The cell can be
// switched again as soon as the ice is gone.
TEST(Covers, TakeTheHitsMeantForThePieceAndTheFloor) {
  Board board{"2+i2+g2 _ _ _ _", "targets i1:9 g1:9"};
  EXPECT_FALSE(board.Grid({0, 0})->CanSwitch());
  Fire(board);
  Fire(board);
  EXPECT_EQ(board.At(0, 0), Match2);
  EXPECT_EQ(board.TargetLeft(CoverIce1), 8);
  EXPECT_TRUE(board.Grid({0, 0})->CanSwitch());
  Fire(board);
  EXPECT_EQ(board.At(0, 0), None);
  EXPECT_EQ(board.Count(UnderGrass2), 1);
  Fire(board);
  EXPECT_EQ(board.TargetLeft(UnderGrass1), 8);
}

TEST(Covers, ARopeHoldsItsPieceButLetsItMatchWhileAHedgeHidesIt) {
  Board board{"3+r1 - - - - - -", "_ 1+h1 1+r2 _ _ _ _"};
  EXPECT_EQ(board.At(1, 0), Match3);
  MatchBeside(board);  // With the roped piece this is four in a row.
  EXPECT_EQ(board.At(0, 2), Match1);
  // The match costs the rope one of its two lives, index 1 to 0, and the piece under it stays.
  EXPECT_EQ(board.Grid({0, 2})->GetTopCoverItem()->lifeIndex, 0);
  // The hedge is hit as a neighbour of the match. It opens and shows the 1 beneath, which took no
  // part in the match although it stood in line.
  EXPECT_EQ(board.At(0, 1), Match1);
}

TEST(Floors, ALetterIsFreedWhenAllItsFrostingIsGone) {
  Board board{"_+L+g2 _+L _ _ _ _", "targets Letter:5"};
  Fire(board);
  EXPECT_EQ(board.TargetLeft(Letter), 5);
  Fire(board);
  EXPECT_EQ(board.TargetLeft(Letter), 4);
  EXPECT_EQ(PageOf(board).GetItemCount(Letter), 0);
}

TEST(Floors, AMatchOnGrassSpreadsItAndAMatchOnJamClearsIt) {
  Board board{"_+Grass _ _+j _", "targets j:5"};
  MatchBeside(board);
  // New grass grows its piece three tenths of a second after it spreads, so half a second is
  // enough to count all three.
  board.Run(0.5f);
  EXPECT_EQ(board.Count(Grass), 3);
  EXPECT_EQ(board.TargetLeft(Jam), 4);
  // The flash of a cell shows above its grass.
  const EliminatePage& page = PageOf(board);
  const Renderer* grass = page.GetGrassShowRoot()->Children().at(0)->Require<Renderer>();
  EXPECT_LT(grass->sortingOrder, page.gridsBackground[0][0]->effect->Require<Renderer>()->sortingOrder);
}

TEST(MoveByMove, ARingBoxCanOnlyBeHitEveryOtherMove) {
  Board board{"ScallopFold _ _ _ _", "targets ring:5"};
  MatchBeside(board);
  EXPECT_EQ(board.At(0, 0), ScallopFold);
  // A closed shell opens 0.6 s after the move's reactions, so the second match has to wait for
  // that.
  board.Run(1);
  MatchBeside(board);
  EXPECT_EQ(board.TargetLeft(Scallop), 4);
}

TEST(MoveByMove, AFlowerBloomsAgainAfterAMoveThatMissesIt) {
  // The gap marked "-" keeps matches away from the flower while a shot along the row still reaches
  // it. That is how the second move can miss.
  Board board{"fl - _ _ _ _"};
  Fire(board);
  EXPECT_EQ(board.Item({0, 0})->lifeIndex, 0);
  MatchBeside(board);
  EXPECT_EQ(board.Item({0, 0})->lifeIndex, 1);
}

TEST(MoveByMove, LampsChangeColorOnceAMoveAndTakeOnlyTheLitOne) {
  Board board{"BU(1,2,3) BU(1,2,3) BU(1,2,3) - - - -", "BU(1,2,3) BU(1,2,3) BU(1,2,3) - - - -",
              "BU(1,2,3) BU(1,2,3) BU(1,2,3) _ _ _ _"};
  EliminateItem& bulb = *board.Item({0, 0})->itemController;
  // A match of a colour that is not lit takes no lamp, but the move still passes the light on to
  // the next colour, 2. The match of 2s then takes one, index 5 to 4.
  MatchBeside(board, Match3);
  board.Run(1);
  EXPECT_EQ(bulb.lifeIndex, 5);
  EXPECT_EQ(bulb.LitBulbType(), Match2);
  MatchBeside(board, Match2);
  EXPECT_EQ(bulb.lifeIndex, 4);

  bulb.SetBulbTypes(0);
  MatchBeside(board, Match1);
  EXPECT_EQ(bulb.LitBulbType(), None);
  EXPECT_EQ(bulb.lifeIndex, 4);
}

TEST(EndlessPieces, PopcornPaysForEveryHitAndGoesWhenItsTargetIsMet) {
  // The goal of nine 5s stays open, so meeting the popcorn goal does not complete the whole set.
  // The piece fills two cells, hence a count of two until it goes.
  Board board{"pop - - - -", "pop _ _ _ _", "targets pop:2 5:9"};
  MatchBeside(board);
  EXPECT_EQ(board.TargetLeft(Popcorn), 1);
  EXPECT_EQ(board.Count(Popcorn), 2);
  MatchBeside(board);
  EXPECT_EQ(board.Count(Popcorn), 0);
}

TEST(EndlessPieces, APiggyBankPaysUntilItsTargetIsMet) {
  Board board{"pig _ _ _ _", "targets pig:2 5:9"};
  MatchBeside(board);
  EXPECT_EQ(board.TargetLeft(PiggyBank), 1);
  MatchBeside(board);
  board.Run(2);
  EXPECT_EQ(board.TargetLeft(PiggyBank), 0);
  // Unlike popcorn, the bank stays on the board once its goal is met and just stops taking hits.
  EXPECT_FALSE(board.Item({0, 0})->CanDestroy(All));
}

TEST(Gifts, AStopwatchGivesMovesAndACoinCountsUp) {
  Board board{"$ Step3 _ _ _ _", "targets $", "moves 10"};
  Fire(board);
  EXPECT_EQ(board.Moves(), 12);
  // The coin goal is given without a number, so its figure rises from zero instead of falling.
  EXPECT_EQ(board.TargetLeft(Coin), 1);
}

TEST(Dye, AnEggTakesTheColorOfTheMatchBesideItButNotOfAProp) {
  Board board{"DyeOnlyBag DyeOnlyBag _ _ _ _"};
  MatchBeside(board, Match4);
  EXPECT_EQ(board.Item({0, 1})->GetItemType(), Match4);
  EXPECT_EQ(board.Item({0, 1})->TargetType(), DyeOnlyBag4);

  EliminateItem& other = *board.Item({0, 0});
  // Both lives are opened to any kind of hit, so the bomb is let through and the check is about
  // the colour alone: the egg loses a life and remains undyed.
  other.destroyRestrictType.assign(2, All);
  EXPECT_TRUE(other.NormalDestroy(false, -1, false, Bomb, 0));
  EXPECT_EQ(other.lifeIndex, 0);
  EXPECT_EQ(other.GetItemType(), DyeOnlyBag);
}

TEST(BigPieces, OneBlastTakesOneLifeUnlessEveryCellCounts) {
  Board board{"BO BO HB HB - - - -", "BO BO HB HB _ _ _ _"};
  Fire(board);
  // The shot crosses two cells of each shelf. The first shelf loses a life for each cell, index 7
  // to 5; the second counts the blast once, 3 to 2.
  EXPECT_EQ(board.Item({0, 0})->itemController->lifeIndex, 5);
  EXPECT_EQ(board.Item({0, 2})->itemController->lifeIndex, 2);
  EXPECT_TRUE(board.Item({0, 2})->itemController->oneRoundControllerDestroyReactionMap.empty());
}

TEST(BigPieces, ALinkersCellsComeFreeTogether) {
  Board board{"K K _ _ _ _", "targets K:9"};
  MatchBeside(board);
  MatchBeside(board);
  // One half has already been credited, 9 to 8, yet its cell stays taken until the other half is
  // done as well.
  EXPECT_NE(board.At(0, 1), None);
  EXPECT_EQ(board.TargetLeft(Linker), 8);
  Fire(board);
  EXPECT_EQ(board.Rows(), Board::Lines{"_ _ _ _ _ _"});
  EXPECT_EQ(board.TargetLeft(Linker), 7);
}

TEST(BigPieces, ACartonBreaksIntoHalvesAndThoseIntoBiscuits) {
  Board board{"FB FB - - - -", "FB FB _ _ _ _", "targets fb:9", "noslide"};
  for (int hit = 0; hit < 4; ++hit) Fire(board);
  // The carton may split either way, so the two kinds of half are added together.
  EXPECT_EQ(PageOf(board).GetItemCount(FishBiscuitBoxHorizon) + PageOf(board).GetItemCount(FishBiscuitBoxVertical), 2);
  EliminateItem* half = nullptr;
  for (const EliminateGrid* cell : PageOf(board).grids) {
    if (cell->GetMatchItem() && cell->GetMatchItem()->itemController) half = cell->GetMatchItem();
  }
  ASSERT_TRUE(half);
  board.Run(1);  // A half cannot be hit while it is being born.
  // A big piece counts one reaction number once, so the two hits need different numbers to take
  // two lives.
  for (int reaction : {1000, 1001}) EXPECT_TRUE(half->PropDestroy(false, reaction, Bomb));
  board.Run(3);
  EXPECT_EQ(board.Count(FishBiscuit), 2);
}

TEST(CandyStripes, KeepTheirLengthOnAPageThatWasHidden) {
  Board board{"S> S> S>", "goal 1:3", "page", "1 2 3"};
  ASSERT_TRUE(board.RunUntil([&] { return !board.Manager().isPageMove; }));
  EXPECT_EQ(board.Item({0, 0})->itemController->candyStripeAnimator->CurrentStateName(), "idle3");
}

TEST(CandyStripes, ShortenFromTheFarEndAndCountOnce) {
  Board board{"S> S> S> _ _ _ _", "targets CandyStripeSoft:5"};
  MatchBeside(board);
  board.Run(1);
  EXPECT_EQ(board.Rows(), Board::Lines{"x x _ _ _ _ 6"});
  Fire(board);
  board.Run(1);
  EXPECT_EQ(board.Rows(), Board::Lines{"_ _ _ _ _ _ _"});
  // The stripe lost its cells in two moves but is credited once, when the last of it goes.
  EXPECT_EQ(board.TargetLeft(CandyStripeSoft), 4);
}

TEST(Collectors, ABlanketFoldsAwayWhenItIsFull) {
  Board board{"2+Collector(1,4) 3+Collector(1,4) 4+Collector(1,4) - _ _ _ _"};
  EXPECT_FALSE(board.Grid({0, 0})->CanSwitch());
  // The blanket wants four 1s. The 2s add nothing, the first match of 1s brings three and leaves
  // it lying, and the second fills it.
  MatchBeside(board, Match2);
  MatchBeside(board);
  EXPECT_EQ(board.Count(CollectorPlaceHoder), 3);
  MatchBeside(board);
  board.Run(1);
  EXPECT_EQ(board.Count(CollectorPlaceHoder), 0);
  EXPECT_EQ(PageOf(board).GetItemCount(Collector), 0);
  EXPECT_TRUE(board.Grid({0, 0})->CanSwitch());
}

TEST(Collectors, AFullRocketClearsItsLine) {
  Board board{"x5 CollectRocketRedLeft(4) CollectRocketRedLeft(4) _ _ _ _"};
  MatchBeside(board);
  EXPECT_EQ(board.Count(CollectRocketListener), 2);
  MatchBeside(board);
  // The crate at the far end would take five matches, but the rocket clears it in one go.
  EXPECT_EQ(board.Rows(), Board::Lines{"_ _ _ _ _ _ 6"});
}

TEST(Fish, FleesToTheNextBowlAndIsCaughtInTheLast) {
  Board board{"FishBowlEmpty1 FishBowlWithFish1 _ _ _ _"};
  MatchBeside(board);
  board.Run(1);
  ASSERT_TRUE(board.Item({0, 0})->ExistFish());
  const Ref<EliminateFish> fish = board.Item({0, 0})->fish;
  EXPECT_LT(Distance(Vec2(fish->GetNode()->Position()), Vec2(board.Grid({0, 0})->Position())), 0.1f);
  Fire(board);
  board.Run(2);
  // A bowl placed here afterwards must come without a fish, so none may be left showing on a piece
  // that is used again.
  EXPECT_FALSE(Put(board, {0, 0}, FishBowlEmpty1)->GetNode()->GetComponentInChildren<EliminateFish>(Inactive::Skip));
}

TEST(Bubbles, SwapTheirTwoPiecesFromTheMoveAfterTheyAreBlown) {
  Board board{"2 - _ _ _ _"};
  EliminateItem* shown = board.Item({0, 0});
  EliminateItem* hidden = PageOf(board).TakeItem(Match3, {0, 0});
  hidden->InitialItem(board.Grid({0, 0}));
  shown->SetBubbleItem(board.Manager().GetInstance("e_bmb", true), hidden, true);
  // Each piece gets a bubble and the other as its partner, and the flag tells which of them is in
  // view. The hidden one is switched off last, once both are linked.
  hidden->SetBubbleItem(board.Manager().GetInstance("e_bmb", true), shown, false);
  hidden->GetNode()->SetActive(false);
  // The first move ends with the 2 still in view, as the swapping starts one move later; the next
  // two moves show 3 and then 2 again.
  for (EliminateItemType expected : {Match2, Match3, Match2}) {
    MatchBeside(board);
    board.Run(0.5f);
    EXPECT_EQ(board.At(0, 0), expected);
  }
  EXPECT_EQ(shown->showGO->LocalScale().x, 1);
  Fire(board);
  EXPECT_EQ(PageOf(board).GetItemCount(Match2) + PageOf(board).GetItemCount(Match3), 0);
}

TEST(Machines, ThreeWinningReelsGiveSixProps) {
  const std::string slots = "SL(0,0,0,1,0,0) SL(0,0,0,1,0,0) ";
  Board board{"1 2 3 4 2 3 4", "3 4 2 3 4 2 5", "x5 x5 x5 x5 x5 x5 x5", slots + "- - - - -", slots + "- _ _ _ _"};
  Fire(board);
  // The wait succeeds at a moment when exactly six bombs are on the board together, so they need
  // not all remain afterwards.
  EXPECT_TRUE(board.RunUntil([&] { return board.Count(Bomb) == 6; }, 8));
}

TEST(Machines, ATrainStepsOnceForEachHitAndCountsAtTheEndOfItsTrack) {
  Board board{". . . _ _ _ _", "train a1 c1", "targets Train:5"};
  MatchBeside(board);
  EXPECT_EQ(board.At(0, 1), Train);
  EXPECT_EQ(board.At(0, 0), None);
  MatchBeside(board);
  // Three cells of track mean two steps. The second brings the train to the last cell, where it
  // leaves the board and the goal falls from 5 to 4.
  EXPECT_EQ(board.Count(Train), 0);
  EXPECT_EQ(board.TargetLeft(Train), 4);
}

}  // namespace
}  // namespace EliminateModule
