#include "engine/presentation/EliminateParticle.h"
#include "engine/presentation/EliminateSound.h"
#include "engine/reactions/EliminateReact.h"
#include "engine/reactions/EliminateScore.h"
#include "platform/ui/Text.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using Lines = Board::Lines;

// Steps until the piece has started dying, and answers in which frame that was.
int FrameItDies(Board& board, const EliminateItem* item, int most = 200) {
  for (int frame = 0; frame <= most; ++frame) {
    if (frame > 0) board.Step();
    if (item->dying) return frame;
  }
  return -1;
}

// Nothing in its area but empty cells and holes.
TEST(PropReactionOrder, ABlastThatFindsNothingToBreakStillReportsOnce) {
  Board board{"_ _ _ _ _ _ _", "2 - _ _ _ - 1", "1 _ _ B _ _ 2", "noslide"};
  int reports = 0;
  board.Reactions().PropReactions({board.Manager().Combine(board.Item({0, 3}), nullptr)}, -1, [&] { ++reports; });
  EXPECT_EQ(reports, 1) << "at once";
  board.Settle();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(board.Rows(), (Lines{"_ _ _ _ _ _ _", "2 - _ _ _ - 1", "1 _ _ _ _ _ 2"}));
}

TEST(PropReactionOrder, APropWithNothingToFireReportsAtOnceAndAnEmptyListToo) {
  Board board{"1 2 B"};
  int reports = 0;
  board.Reactions().PropReactions({}, -1, [&] { ++reports; });
  EXPECT_EQ(reports, 1);
  EliminateReactInfo bomb = board.Manager().Combine(board.Item({0, 2}), nullptr);
  board.Item({0, 2})->ForceDestroy(-1, -1);
  board.Reactions().PropReactions({bomb}, 2, [&] { ++reports; });
  EXPECT_EQ(reports, 2);
}

// Each prop draws its wait in the list's order, from 0 to the stagger of 2 s, and fires in the frame in which that wait
// has run out.
TEST(PropReactionOrder, StaggeredPropsDrawTheirWaitsInTheListsOrder) {
  Board board{"B 1 2 1 2 1 2 1 B", "2 1 2 1 2 1 2 1 2"};
  EliminateItem *first = board.Item({1, 8}), *second = board.Item({1, 0});
  Random::Game().Script({.25, .1});  // Half a second for the first, a fifth for the second.
  board.Reactions().PropReactions({board.Manager().Combine(first, nullptr), board.Manager().Combine(second, nullptr)},
                                  2, nullptr);
  EXPECT_EQ(Random::Game().ScriptLeft(), 0);
  const int secondDies = FrameItDies(board, second);
  EXPECT_EQ(secondDies, 13);
  EXPECT_EQ(secondDies + FrameItDies(board, first), 30);
}

// A bomb next to a bomb fires when the first blast's delay for its cell, 0.16 s, has run out, and scores as the
// second prop of the move.
TEST(PropReactionOrder, ABombInABlastFiresWhenTheBlastReachesItsCell) {
  Board board{"1 2 1 2 1", "2 1 B B 2", "1 2 1 2 1"};
  EliminateItem* chained = board.Item({1, 3});
  EliminateScore& score = board.Manager().score;
  score.ResetCounter();
  const int scoreBefore = board.Score();
  board.Reactions().PropReactions({board.Manager().Combine(board.Item({1, 2}), nullptr)}, -1, nullptr);
  EXPECT_EQ(board.Score(), scoreBefore + 90);
  EXPECT_EQ(FrameItDies(board, chained), 10);
  EXPECT_EQ(board.Score(), scoreBefore + 90 + 2 * 90);
}

// A line and a bomb sweep three rows and three columns through the line's cell, all at once after 0.56 s, and only
// then is the pair scored.
TEST(PropReactionOrder, ALineAndABombSweepThreeRowsAndColumnsAfterTheirWait) {
  Board board{"1 2 3 4 5 6", "2 3 4 5 6 1", "3 4 5 6 1 2", "4 H B 1 2 3", "5 6 1 2 3 4", "6 1 2 3 4 5", "noslide"};
  EliminateReactInfo pair = board.Manager().Combine(board.Item({2, 1}), board.Item({2, 2}));
  ASSERT_EQ(pair.reactType, EliminateReactType::lineBomb);
  board.Manager().score.ResetCounter();
  const int scoreBefore = board.Score();
  board.Reactions().PropReactions({pair}, -1, nullptr);
  const int wait = 34;
  board.Step(wait - 1);
  EXPECT_EQ(board.Score(), scoreBefore);
  for (const EliminateGrid* grid : *board.Manager().GetCurrentGrids()) {
    const EliminateItem* item = grid->GetMatchItem();
    if (item && !IsProp(item->itemType)) {
      EXPECT_FALSE(item->dying) << grid->hIndex << grid->wIndex;
    }
  }
  board.Step();
  EXPECT_EQ(board.Score(), scoreBefore + 1000);
  board.Settle();
  EXPECT_EQ(board.Rows(),
            (Lines{"_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ 4 5 6", "_ _ _ 5 6 1", "_ _ _ 3 4 5"}));
}

// The clips the level has started, oldest first.
std::vector<std::string> ClipsPlaying(const Board& board) {
  std::vector<std::string> clips;
  for (AudioSource* source : board.Manager().sounds->GetNode()->GetComponentsInChildren<AudioSource>()) {
    if (source->IsPlaying()) clips.push_back(source->clip->name);
  }
  return clips;
}

// The fence at the bomb's own cell breaks in the blast's first moment, and the bomb is heard after it.
TEST(PropReactionOrder, ABombIsHeardAfterTheFenceAtItsCellBreaks) {
  Board board{"1 2 3", "2 B 1", "3 1 2", "fence right b2"};
  ASSERT_TRUE(board.Grid({1, 1})->ExistClapBoard(EliminateDirection::Right));
  board.Step(30);
  ASSERT_THAT(ClipsPlaying(board), testing::IsEmpty());
  board.Reactions().PropReactions({board.Manager().Combine(board.Item({1, 1}), nullptr)}, -1, nullptr);
  board.Step();
  EXPECT_FALSE(board.Grid({1, 1})->ExistClapBoard(EliminateDirection::Right));
  EXPECT_THAT(ClipsPlaying(board), testing::ElementsAre("level/Clapboard", "level/Bomb"));
}

// With no page in play the bomb still goes off on screen, but it hits nothing, never reports, and takes no reaction
// number beyond the one its own destruction took.
TEST(PropReactionOrder, ABombWithoutAPageTakesNoReactionNumberForItsBlast) {
  Board board{"1 2 3", "2 B 1", "3 1 2"};
  const EliminateReactInfo bomb = board.Manager().Combine(board.Item({1, 1}), nullptr);
  const int before = board.Reactions().ReactionCount();
  const Ref<EliminatePage> page = board.Manager().currentPage;
  board.Manager().currentPage = {};
  bool hasReported = false;
  board.Reactions().PropReactions({bomb}, -1, [&] { hasReported = true; });
  board.Manager().currentPage = page;
  EXPECT_EQ(board.Reactions().ReactionCount(), before + 2);
  board.world.TakeFaults();
  board.Step(60);
  EXPECT_FALSE(hasReported);
  EXPECT_EQ(board.Rows(), (Lines{"1 _ 3", "2 2 1", "3 1 2"})) << "only the bomb is gone";
}

// A blast bursts an open dye bag as a colour drawn at random when its delay for the bag's cell, 0.16 s or ten frames,
// has run out. A bag under ice keeps its lives: the blast is spent on the ice.
TEST(PropReactionOrder, ABlastBurstsAnOpenDyeBagButNotOneUnderACover) {
  Board board{"1 2 1 2 1", "2 DyeBag B DyeBag+i1 2", "1 2 1 2 1", "noslide"};
  EliminateItem *open = board.Item({1, 1}), *covered = board.Item({1, 3});
  const int lives = open->lifeIndex;
  ASSERT_EQ(covered->lifeIndex, lives);
  board.Reactions().PropReactions({board.Manager().Combine(board.Item({1, 2}), nullptr)}, -1, nullptr);
  int burstOn = -1;
  for (int frame = 0; frame <= 30 && burstOn < 0; ++frame) {
    if (frame > 0) board.Step();
    if (open->lifeIndex != lives) burstOn = frame;
  }
  EXPECT_EQ(burstOn, 10);
  board.Settle();
  EXPECT_EQ(open->lifeIndex, lives - 1);
  EXPECT_EQ(covered->lifeIndex, lives);
  EXPECT_EQ(board.Count(CoverIce1), 0);
}

// Equal kinds that one bomb destroys are counted together in one pop-up at the bomb, kinds without one are left out.
TEST(PropReactionOrder, ABlastShowsOneCountPopForEachKindAtTheBomb) {
  Board board{"1 2 1", "3 B 4", "4 1 3", "noslide"};
  const std::vector<EliminateItemType> shownBefore = board.Manager().syntheticPopPropTypes;
  board.Manager().SetShowSyntheticPop({Match1, Match2});
  const Vec3 bombAt = board.Grid({1, 1})->Position();
  bool hasReported = false;
  board.Reactions().PropReactions({board.Manager().Combine(board.Item({1, 1}), nullptr)}, -1,
                                  [&] { hasReported = true; });
  ASSERT_TRUE(board.RunUntil([&] { return hasReported; }, 2));
  std::map<std::string, int> pops;  // Its count, by the kind's picture.
  board.Manager().effectRoot->Walk([&](Node& node) {
    if (node.name != "ef_mppop" || !node.IsActiveSelf()) return;
    EXPECT_EQ(Vec2(node.Position()), Vec2(bombAt));
    for (const auto& pop : node.Require<EliminateParticle>()->pops) {
      if (pop->IsActiveSelf()) pops[pop->name] = std::stoi(pop->Require<Text>("count")->text);
    }
  });
  board.Manager().SetShowSyntheticPop(shownBefore);
  EXPECT_EQ(pops.size(), 2u);
  std::vector<int> counts;
  for (const auto& [name, count] : pops) counts.push_back(count);
  EXPECT_THAT(counts, testing::UnorderedElementsAre(3, 1));
}

}  // namespace
}  // namespace EliminateModule
