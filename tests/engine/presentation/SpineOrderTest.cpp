/*
 * Checks how a piece's state picks and times its skeleton clips: by life, as a sequence over
 * several tracks, and as a landing followed by a resting loop. Each test builds a spine from a few
 * JSON fields, sets it playing and steps the board, whose manager normally advances the skeleton.
 * Results are read from the clip on each track and from a string of completed track numbers. The
 * clip lengths differ, so a start or end frame shows which clip was waited for.
 */
#include "engine/presentation/EliminateSpine.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

// A piece's skeleton on a level in play, with clips of 1, 2, 3 and 4 seconds.
class PieceSkeleton : public testing::Test {
 protected:
  // The fields go into the component's JSON, where doubled braces are fmt's escape for single
  // ones. Clips are numbered in the order listed: die is 0, c0 is 1, c1 is 2 and c2 is 3. The
  // spine must get its manager through InitialSpine before use.
  EliminateSpine* Spine(std::string_view fields) {
    auto* spine = board.world
                      .Build(fmt::format(R"({{"EliminateSpine": {{{}}},
        "Skeleton": {{"data": {{"clips": {{"die": {{"length": 1}}, "c0": {{"length": 2}}, "c1": {{"length": 3}},
                                          "c2": {{"length": 4}}}}}}}}}})",
                                         fields))
                      ->Require<EliminateSpine>();
    spine->InitialSpine(&board.Manager());
    spine->AddOnCompleteEvent([this](int track) { completions += std::to_string(track); });
    return spine;
  }
  // When each track first plays something, in frames from now.
  std::vector<int> StartFrames(const Skeleton& skeleton, int tracks, int frames) {
    // A track that plays nothing in the whole span keeps -1. The check comes before the step, so a
    // clip that is already on counts as frame 0.
    std::vector<int> starts(size_t(tracks), -1);
    for (int frame = 0; frame <= frames; ++frame) {
      for (int track = 0; track < tracks; ++track) {
        if (starts[size_t(track)] < 0 && !skeleton.CurrentClip(track).empty()) starts[size_t(track)] = frame;
      }
      board.Step();
    }
    return starts;
  }

  Board board{"2 3 1 4", "1 1 2 1"};
  std::string completions;
};

TEST_F(PieceSkeleton, EachLifeShowsItsOwnClipAndTheLastPositionHasNone) {
  // Position 0 of the map is for dying and position life + 1 for a living piece: life 2 reads
  // position 3, clip 3, c2. Life 3 would read position 4, past the end of the map, and is refused.
  EliminateSpine* spine = Spine(R"("indexMap": [0, 1, 2, 3], "loopMap": [false, false, false, false])");
  const struct {
    int lifeIndex;
    bool isDying;
    std::string_view clip;
  } lives[] = {{2, false, "c2"}, {1, false, "c1"}, {0, false, "c0"}, {0, true, "die"}};
  for (const auto& [lifeIndex, isDying, clip] : lives) {
    ASSERT_TRUE(spine->LifeChanged(lifeIndex, isDying));
    EXPECT_EQ(spine->animator->CurrentClip(0), clip) << lifeIndex << isDying;
  }
  EXPECT_FALSE(spine->LifeChanged(3, false));
  EXPECT_EQ(spine->animator->CurrentClip(0), "die") << "the refused life leaves the clip playing";
}

TEST_F(PieceSkeleton, AMissingClipStillTakesItsLoopFlag) {
  // Life 0 reads position 1, where -1 is no clip, and life 1 reads position 2, where 9 is past the
  // four clips. Both calls return false, yet the loop flag at that position is taken over.
  EliminateSpine* spine = Spine(R"("indexMap": [0, -1, 9], "loopMap": [false, true, true])");
  EXPECT_FALSE(spine->LifeChanged(0, false));
  spine->ActiveAnimator(false);
  EXPECT_TRUE(spine->IsSpinePlaying());
  EXPECT_FALSE(spine->LifeChanged(1, false));
  EXPECT_TRUE(spine->enableLoop);
}

TEST_F(PieceSkeleton, ASequencePutsEachClipOnItsOwnTrackAfterTheOneBefore) {
  // The map has one entry but clips 0, 1 and 2 all play, so Play takes clip numbers directly and
  // not positions in the map.
  EliminateSpine* spine = Spine(R"("indexMap": [0], "loopMap": [false])");
  spine->Play({0, 1, 2}, {false, false, false});
  spine->ActiveAnimator(true);
  const std::vector<int> starts = StartFrames(*spine->animator, 3, 150);
  // Each waits for the length of the clip before it, counted from now: 1 s and then 2 s, not 3 s.
  EXPECT_EQ(starts[0], 0);
  EXPECT_EQ(starts[1], 60);
  EXPECT_EQ(starts[2], 120);
}

TEST_F(PieceSkeleton, OnlyAnActiveNodeOutsideAPageSlideIsAdvanced) {
  EliminateSpine* spine = Spine(R"("indexMap": [0, 1], "loopMap": [false, false])");
  ASSERT_TRUE(spine->LifeChanged(0, true));
  spine->ActiveAnimator(true);
  // Only 0.5 s of the 1 s clip has run by here. The 2 s inactive and the 2 s of page movement add
  // nothing, so the clip is at 0.95 s after the next 0.45 s and ends within the 0.1 s that
  // follows.
  board.Run(.5f);
  spine->GetNode()->SetActive(false);
  board.Run(2);
  spine->GetNode()->SetActive(true);
  board.Manager().isPageMove = true;
  board.Run(2);
  board.Manager().isPageMove = false;
  EXPECT_EQ(completions, "");
  board.Run(.45f);
  EXPECT_EQ(completions, "");
  board.Run(.1f);
  EXPECT_EQ(completions, "0");
  EXPECT_FALSE(spine->IsSpinePlaying());
}

TEST_F(PieceSkeleton, LandingNeedsBothItsClipAndTheRestingLoop) {
  // With no fallIdle set, FallFinish changes nothing: the clip on track 0 goes on and track 1
  // stays empty.
  EliminateSpine* spine = Spine(R"("fallFinish": 1)");
  spine->Play(0, false);
  spine->FallFinish();
  EXPECT_EQ(spine->animator->CurrentClip(0), "die");
  EXPECT_EQ(spine->animator->CurrentClip(1), "");
}

TEST_F(PieceSkeleton, ARestingLoopStepsTheSkeletonItselfOnceAFrame) {
  EliminateSpine* spine = Spine(R"("fallFinish": 1, "fallIdle": 0)");
  spine->InitializeFall();
  spine->ActiveAnimator(true);
  int laps = 0;
  spine->animator->onComplete.Add(spine, [&laps](int) { ++laps; });
  // The loop is the 1 s clip, so 3.1 s make 3 laps. If the manager and the spine both advanced it,
  // there would be about 6.
  board.Run(3.1f);
  EXPECT_EQ(laps, 3) << "the manager no longer ticks it";
  EXPECT_EQ(spine->animator->CurrentClip(0), "die");

  spine->FallFinish();
  EXPECT_EQ(spine->animator->CurrentClip(0), "c0");
  // The landing clip c0 lasts 2 s, so the loop comes in on track 1 at frame 120. A skeleton
  // advanced twice a frame would get there at 60.
  const std::vector<int> starts = StartFrames(*spine->animator, 2, 150);
  EXPECT_EQ(starts[1], 120) << "the resting loop follows the landing clip";
}

}  // namespace
}  // namespace EliminateModule
