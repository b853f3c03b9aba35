/*
 * Fires props and tools on small boards drawn as text, then checks what survives, what is scored
 * and who is told. The table cases share one path: Blast splits a picture into the map that builds
 * the Board and the rows expected afterwards, then the test taps or drags, lets the board settle
 * and compares. The tests after the table cover what one picture cannot show, such as random
 * outcomes, lives left and hits still in flight, and several of them stop the board part-way to
 * look. Each test builds its own Board, so no state passes from one to the next.
 */
#include "engine/reactions/EliminateReact.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using Lines = Board::Lines;

// A map that shows its own outcome, one letter to a cell. `x` is a crate that must survive, `o` a crate that must be
// cleared, and `*` one of those that also draws missiles. Crates neither fall nor match, so nothing else happens.
// Anything else is a piece's short name, and must be gone. Lines with a space are passed on as they are.
struct Blast {
  // `map` can hold more lines than `outcome`, because weights and passed-on lines go only there.
  // `outcome` has one line for each row of cells, in the form that Board::Rows() gives.
  Lines map, outcome;

  explicit Blast(const Lines& picture) {
    for (const std::string& line : picture) {
      if (line.find(' ') != line.npos) {
        map.push_back(line);
        // Skipping the rest keeps this line out of `outcome`, whose size numbers the rows for the
        // weights below.
        continue;
      }
      std::string cells, left;
      for (size_t w = 0; w < line.size(); ++w) {
        const char letter = line[w];
        // Each crate gets a single life, so one hit is enough to tell `x` from `o`. The row "oHo"
        // becomes "x1 H x1 " here and "_ _ _" in `left`.
        cells += std::string_view("xo*").find(letter) == line.npos ? std::string{letter, ' '} : "x1 ";
        left += fmt::format("{}{}", w > 0 ? " " : "", letter == 'x' ? 'x' : '_');
        // Labels name the column by letter and count rows from the top, starting at 1. `outcome`
        // holds the rows already finished, so the star at w = 4 in the first row of the Missile
        // case gives "weight 9 at e1".
        if (letter == '*') map.push_back(fmt::format("weight 9 at {}{}", char('a' + w), outcome.size() + 1));
      }
      map.push_back(cells);
      outcome.push_back(left);
    }
  }
};

struct PropCase {
  const char* name;
  Lines picture;
  // Row first, then column, with rows counted from the bottom, unlike the labels in a map. The M
  // of the Missile case is on the third of four lines, in the second column, and so is {1, 1}.
  GridPosition from, to;  // The same for a tap.
  int score;
};

// clang-format off
const PropCase kPropCases[] = {
    {"Missile", {"xxxx*",
                 "xoxxx",
                 "oMoxx",
                 "xoxxx"}, {1, 1}, {1, 1}, 60},
    {"Row", {"xxxxx",
             "oHooo",
             "xxxxx"}, {1, 1}, {1, 1}, 60},
    {"Column", {"xox",
                "xox",
                "xVx",
                "xox"}, {1, 1}, {1, 1}, 60},
    {"Bomb", {"xxxxxxx",
              "xooooox",
              "xooooox",
              "xooBoox",
              "xooooox",
              "xooooox",
              "xxxxxxx"}, {3, 3}, {3, 3}, 90},
    {"BombInACorner", {"xxxx",
                       "ooox",
                       "ooox",
                       "Boox"}, {0, 0}, {0, 0}, 90},
    {"ColourBallHurtsNeighboursLikeAMatch", {"xxxxxxx",
                                             "xxoxxox",
                                             "Eo1oo1o"}, {0, 0}, {0, 0}, 90},
    {"SwappedColourBallHurtsNeighboursLikeAMatch", {"oxxo",
                                                    "E1o1"}, {0, 0}, {0, 1}, 90},
    {"TwoMissiles", {"*x*x*",
                     "xxoxx",
                     "xMMox",
                     "xxoxx"}, {1, 1}, {1, 2}, 180},
    {"MissileCarriesARow", {"ooo*o",
                            "xxoxx",
                            "xMHox",
                            "xxoxx"}, {1, 1}, {1, 2}, 180},
    {"MissileCarriesAColumn", {"xxxxx*",
                               "xxoxxo",
                               "xVMoxo",
                               "xxoxxo"}, {1, 1}, {1, 2}, 180},
    {"MissileCarriesABomb", {"xxxxooooo",
                             "xxxxooooo",
                             "xxxxoo*oo",
                             "xoxxooooo",
                             "MBoxooooo"}, {0, 0}, {0, 1}, 180},
    {"TwoLines", {"xxoxx",
                  "xxoxx",
                  "oHHoo",
                  "xxoxx"}, {1, 1}, {1, 2}, 300},
    {"LineAndBomb", {"xxoooxx",
                     "xxoooxx",
                     "ooooooo",
                     "ooVBooo",
                     "ooooooo",
                     "xxoooxx"}, {2, 2}, {2, 3}, 1000},
    {"LineAndBombOnTheEdge", {"ooxx",
                              "ooxx",
                              "Booo",
                              "Hooo"}, {1, 0}, {0, 0}, 1000},
    {"TwoBombs", {"xxxxxxx",
                  "oooooox",
                  "oooooox",
                  "oooooox",
                  "oooooox",
                  "BBoooox"}, {0, 0}, {0, 1}, 300},
    {"BallAndMissile", {"x*xxx*x",
                        "xxxxxxx",
                        "EMx1x1x"}, {0, 0}, {0, 1}, 2000},
    {"BallAndBomb", {"xxxxxxxxx",
                     "xxxoooooo",
                     "xxxoooooo",
                     "EBxoo1oo1"}, {0, 0}, {0, 1}, 2000},
    {"TwoBalls", {"ooooooooo",
                  "ooo1oo2oo",
                  "EEooooooo"}, {0, 0}, {0, 1}, 3000},
    // The second prop of a move scores double, the third treble.
    {"Chain", {"xxxxoxxx",
               "xxxxoxxx",
               "HoooVooo",
               "xxxxoxxx",
               "xxooooox",
               "xxooooox",
               "xxooBoox"}, {4, 0}, {4, 0}, 60 + 2 * 60 + 3 * 90},
};
// clang-format on

class FiredProp : public testing::TestWithParam<PropCase> {};

TEST_P(FiredProp, ClearsItsCellsAndScores) {
  const PropCase& test = GetParam();
  const Blast blast(test.picture);
  Board board({}, blast.map);
  test.from == test.to ? board.Tap(test.from) : board.Drag(test.from, test.to);
  board.Settle();
  // Whole rows are compared, so a crate cleared beyond the prop's reach fails the case just as one
  // left standing does.
  EXPECT_EQ(board.Rows(), blast.outcome);
  EXPECT_EQ(board.Score(), test.score);
  // A board starts with 20 moves. A tap and a swap of two props each cost one, however many props
  // go off in the chain.
  EXPECT_EQ(board.Moves(), 19);
}

// The case's name becomes part of the test's name, so names in the table must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Props, FiredProp, testing::ValuesIn(kPropCases),
                         [](const auto& test) { return test.param.name; });

TEST(Props, BallAndLineMakesRowsAndColumnsAtRandom) {
  std::set<Lines> outcomes;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    Board board({.seed = seed}, Blast({"xxxxx", "EHx1x"}).map);
    board.Drag({0, 0}, {0, 1});
    board.Settle();
    outcomes.insert(board.Rows());
    EXPECT_EQ(board.Score(), 2000);
  }
  // The single 1 turns into one line, which clears either the bottom row or column d. The set
  // drops repeats, so this needs both outcomes to turn up among the six seeds, and no third.
  EXPECT_EQ(outcomes, (std::set<Lines>{{"x x x x x", "_ _ _ _ _"}, {"x x x _ x", "_ _ x _ x"}}));
}

TEST(Props, ABallSwappedWithAColourTakesThatColourAndCreditsIt) {
  Board board{"E 2 1 2 1 3 1", "targets 2:5"};
  board.Drag({0, 0}, {0, 1});
  board.Settle();
  EXPECT_EQ(board.Rows(), Lines{"_ _ 1 _ 1 3 1"});
  // Two pieces count towards the target, the one swapped with the ball and the other 2 at column
  // 3: 5 - 2 = 3.
  EXPECT_EQ(board.TargetLeft(Match2), 3);
}

TEST(Props, ABallShootsACoveredPieceOnceAndEnds) {
  Board board{"1 2 1 2 1 2 1 2 1", "2 1 2 1 2 1 2 1 2", "1 3 1 3 1 3 1 3 1", "E 1+r2 3 1 3 1 3 1 3"};
  board.Tap({0, 0});
  ASSERT_TRUE(board.RunUntil([&] { return board.Count(Match1) == 1; }, 5));
  // `lifeIndex` counts from zero, so a cover of two lives that was hit once stands at 0. A second
  // shot would have removed it.
  EXPECT_EQ(board.Item({0, 1}, EliminateLayer::Up2)->lifeIndex, 0);
}

TEST(Props, ALineSwappedIntoAMatchFiresAndTheMatchCountsDouble) {
  Board board{"x1 x1 x1 x1 x1", "1  1  H  1  x1", "x1 x1 x1 x1 x1"};
  board.Drag({1, 3}, {1, 2});
  board.Settle();
  EXPECT_EQ(board.Rows(), (Lines{"_ _ _ x x", "_ _ _ _ _", "_ _ _ x x"}));
  // The line scores 60 as the first reaction, and the match of three, worth 30, counts double as
  // the second.
  EXPECT_EQ(board.Score(), 60 + 60);
}

TEST(Props, AJewelStopsALineAndIsHitItself) {
  Board board{"x1 H x1 s2 x1"};
  board.Tap({0, 1});
  board.Settle();
  // The jewel shows as `x` too. It keeps its cell with one life left, and the crate behind it is
  // untouched.
  EXPECT_EQ(board.Rows(), Lines{"_ _ _ x x"});
  EXPECT_EQ(board.Item({0, 3})->lifeIndex, 0);
}

TEST(Props, ABlastTakesOneLifeFromACoverAndFromABigPiece) {
  Board board{"U U x3 1+r2", "U U B  x1"};
  board.Tap({0, 2});
  board.Settle();
  // The blast reaches two cells each way and so covers all four cells of the big piece, which
  // share one life count through `itemController`. It must still be hit only once.
  EXPECT_EQ(board.Item({0, 0})->itemController->lifeIndex, 3);
  EXPECT_EQ(board.Item({1, 2})->lifeIndex, 1);
  EXPECT_EQ(board.Item({1, 3}, EliminateLayer::Up2)->lifeIndex, 0);
  EXPECT_EQ(board.At(1, 3), Match1);
}

TEST(Props, AFenceBreaksOnlyWhenTheBlastCoversBothItsSides) {
  Board board{"B x1 x1 x1 x1", "fence right b1", "fence right c1"};
  board.Tap({0, 0});
  board.Settle();
  // From column 0 the blast reaches column 2. The fence between columns 1 and 2 has both sides
  // inside it, while the one between 2 and 3 has only its left side.
  EXPECT_FALSE(board.Grid({0, 1})->ExistClapBoard(EliminateDirection::Right));
  EXPECT_TRUE(board.Grid({0, 2})->ExistClapBoard(EliminateDirection::Right));
}

TEST(Props, AHitOnItsWaySparesAPieceThatWasPooledAndIsInPlayAgain) {
  for (const char* prop : {"B", "E"}) {
    Board board{fmt::format("{} _ 1 - - _", prop)};
    EliminateItem* doomed = board.Item({0, 2});
    bool hasReported = false;
    board.Reactions().PropReactions({board.Manager().Combine(board.Item({0, 0}), nullptr)}, -1,
                                    [&] { hasReported = true; });
    board.Step(6);
    doomed->ForceDestroy(-1, -1);
    board.Reactions().GenerateOneItem(Match1, None, {board.Grid({0, 5})});
    // The rest of the test means something only if the pool handed back the same object, now in a
    // new life on a cell beyond the bomb's reach. The hit still under way holds a pointer to it
    // and must not land.
    ASSERT_EQ(board.Item({0, 5}), doomed);
    doomed->AnimationDone();
    board.Run(3);
    EXPECT_EQ(board.At(0, 5), Match1) << prop;
    EXPECT_TRUE(hasReported);
  }
}

TEST(Props, AMissileChangesCourseWhenItsTargetIsGone) {
  Board board{"M x1 - - - - - x1 x1", "weight 9 at i1"};
  board.Tap({0, 0});
  ASSERT_TRUE(board.Grid({0, 8})->IsMissleLock());
  // The hammer takes the locked crate while the missile is in the air. The launch clears the crate
  // beside it, so the one at h1 is left for the missile to turn to.
  board.Manager().HammerButtonEvent(board.Grid({0, 8}));
  board.Settle();
  EXPECT_EQ(board.Count(ObstacleOne), 0);
}

// A missile that leaves from grass grows it on the bomb's cell as it sets the bomb off.
TEST(Props, AMissileFromGrassGrowsItWhereItSetsABombOff) {
  Board board{"M+Grass - B"};
  ASSERT_TRUE(board.Grid({0, 0})->ExistGrass());
  board.Tap({0, 0});
  board.Settle();
  EXPECT_EQ(board.At(0, 2), None);
  EXPECT_TRUE(board.Grid({0, 2})->ExistGrass());
}

// It is seen to strike the saucer in the middle, whichever of its cells it chose.
TEST(Props, AMissileAimedAtASaucerFliesToItsMiddle) {
  Board board{"U U -", "U U M", "weight 9 at a1"};
  const EliminateItem* saucer = board.Item({0, 0})->itemController;
  board.Tap({0, 2});
  const Node* marker = nullptr;
  for (const Node* effect : board.Manager().GetEffectRoot()->Children()) {
    if (effect->IsActiveSelf() && effect->name == "ef_misst") marker = effect;
  }
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->Position(), saucer->Position());
  // Guards the check above, which would prove nothing if the saucer's own position were that of
  // the weighted corner cell.
  EXPECT_NE(marker->Position(), board.Grid({0, 0})->Position());
}

// The bomb is set off in place of losing a life, and as the second reaction of the move it scores double.
TEST(Props, AMissileSetsOffTheBombItLandsOn) {
  Board board{"M - B"};
  board.Tap({0, 0});
  board.Settle();
  EXPECT_EQ(board.Rows(), Lines{"_ - _"});
  EXPECT_EQ(board.Score(), 60 + 2 * 90);
}

// The missiles that a colour ball makes fly without the launch that a missile of the player's own shows.
TEST(Props, MissilesMadeByAColourBallLaunchUnseen) {
  Board board{"x1 x1 x1 x1 x1 x1", "E  M  1  x1 1  x1"};
  board.Drag({0, 0}, {0, 1});
  std::set<std::string> shown;
  // Effects come and go, so names are gathered frame by frame, starting before the first step to
  // catch what the drag shows at once. At 60 frames a second this is five seconds.
  for (int frame = 0; frame < 300; ++frame) {
    for (const Node* effect : board.Manager().GetEffectRoot()->Children()) {
      if (effect->IsActiveSelf()) shown.insert(effect->name);
    }
    board.Step();
  }
  EXPECT_TRUE(shown.contains("ef_misst")) << "the missiles flew";
  EXPECT_FALSE(shown.contains("ef_missle"));
}

TEST(Props, AMissileWithNowhereToGoStillReports) {
  Board board{"M x1"};
  // The reaction is worked out before the rules are taken away. The report is then expected within
  // the call itself, as no frame is run.
  const EliminateReactInfo react = board.Manager().Combine(board.Item({0, 0}), nullptr);
  board.Manager().rules = nullptr;
  bool hasReported = false;
  board.Reactions().PropReactions({react}, -1, [&] { hasReported = true; });
  EXPECT_TRUE(hasReported);
}

TEST(Tools, TheHammerFiresAPropOnceAndForNoScore) {
  for (const char* prop : {"B", "H"}) {
    Board board{fmt::format("x3 {} x3", prop)};
    board.Manager().HammerButtonEvent(board.Grid({0, 1}));
    board.Run(2);
    EXPECT_EQ(board.Rows(), Lines{"x _ x"});
    // Three lives stand at index 2, so 1 means a single hit. A prop that fired twice would leave
    // 0.
    EXPECT_EQ(board.Item({0, 0})->lifeIndex, 1);
    EXPECT_EQ(board.Score(), 0);
    EXPECT_EQ(board.Moves(), 20);
  }
}

TEST(Tools, TheBrushAndTheCannonTakeOneLifeFromEachCellInTurn) {
  Board board({}, Blast({"xxxxx", "xxxxx", "xxxxx"}).map);
  int reports = 0;
  board.Manager().HorizonButtonEvent(board.Grid({1, 3}), [&] { ++reports; });
  // The brush starts at the left end of the row, not at the chosen cell in column 3. Stopping as
  // soon as the first crate is gone shows that the last is still there, and so that the cells are
  // hit in turn.
  ASSERT_TRUE(board.RunUntil([&] { return board.At(1, 0) == None; }, 3));
  EXPECT_EQ(board.At(1, 4), ObstacleOne);
  board.Run(3);
  board.Manager().VerticalButtonEvent(board.Grid({2, 1}), [&] { ++reports; });
  board.Run(3);
  EXPECT_EQ(board.Rows(), (Lines{"x _ x x x", "_ _ _ _ _", "x _ x x x"}));
  EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace EliminateModule
