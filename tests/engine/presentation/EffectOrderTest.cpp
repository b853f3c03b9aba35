/*
 * Pins down the exact frame in which delayed steps of pieces and effects take place, and what a
 * piece's animator keeps or loses between calls. The animator tests run in a bare world; the rest
 * share a fixture whose board supplies the manager and steps the time. Effects are built from
 * template text or taken from the manager, and then a node's active flag, a clip name or a sprite
 * is compared with what is expected. The frames for the delays of 0.5, 0.4 and 0.3 seconds are
 * computed, not written out as figures.
 */
#include "engine/presentation/EliminateAnimator.h"
#include "platform/ui/Text.h"
#include "tests/engine/presentation/Effects.h"

namespace EliminateModule {
namespace {

TEST(PieceAnimatorOrder, ADelayedDestructionFiresOnTheFrameItsTimeIsUsedUp) {
  TestWorld world;
  auto* animator = world.Build(R"({"Animator": {"controller": {"states": {"idle": {}}}}})")->Require<Animator>();
  EliminateAnimator piece;
  piece.InitialAnimator(nullptr, animator);
  // Starting a routine runs it up to its first wait, so a zero delay has to raise the flag without
  // a single step of the world.
  animator->StartRoutine(piece.DelayNormalDestroy(0));
  EXPECT_TRUE(animator->GetBool("destroy")) << "no delay fires when started";

  // Initialising again clears the flag raised above; otherwise the check one frame before the end
  // would already find it set.
  piece.InitialAnimator(nullptr, animator);
  animator->StartRoutine(piece.DelayNormalDestroy(.5f));
  const int frames = FramesToCountDown(.5f);
  world.Step(frames - 1);
  EXPECT_FALSE(animator->GetBool("destroy"));
  world.Step();
  EXPECT_TRUE(animator->GetBool("destroy"));
}

TEST(PieceAnimatorOrder, BonusBirthAndANudgeWithoutDirectionLeaveTheParametersAlone) {
  TestWorld world;
  auto* animator = world
                       .Build(R"({"Animator": {"controller": {"states": {
      "idle": {"clip": "item_idle"}, "bonus_time_prop_show": {"length": 9}}}}})")
                       ->Require<Animator>();
  EliminateAnimator piece;
  piece.InitialAnimator(nullptr, animator);
  piece.Born(false, false);
  // The bonus birth goes straight to its own state, so propborn stays down while born keeps the
  // value of the ordinary birth.
  piece.Born(true, true);
  EXPECT_TRUE(animator->GetBool("born") && !animator->GetBool("propborn"));
  EXPECT_EQ(animator->CurrentStateName(), "bonus_time_prop_show");

  animator->Play("idle");
  piece.SetEnable(false);
  // Without a direction there is no nudge to play, yet the call still leaves the animator enabled
  // after it was switched off.
  piece.PlaySwitchFail(EliminateDirection::None);
  EXPECT_TRUE(animator->IsEnabled());
  EXPECT_EQ(animator->CurrentStateName(), "idle");

  piece.SetSpeed(3);
  piece.ShineShake();
  piece.StartFall(true);
  // A piece's animator is used again, so initialising has to undo the flags and the speed of 3 set
  // just before.
  piece.InitialAnimator(nullptr, animator);
  for (const char* name : {"born", "fall", "spawn", "shineShake"}) EXPECT_FALSE(animator->GetBool(name)) << name;
  EXPECT_EQ(animator->speed, 1);
}

class EffectOnABoard : public testing::Test {
 protected:
  EliminateParticle* Effect(std::string_view json) { return BuildEffect(board, json); }
  // The frame, from now, in which the node first becomes active.
  int FramesUntilShown(const Node& node, int limit) {
    // The node is looked at before each step, so 0 means it is already active, and the board
    // stands at the very frame returned when the caller goes on to check clips.
    for (int frame = 0; frame <= limit; ++frame) {
      if (node.IsActiveSelf()) return frame;
      board.Step();
    }
    return -1;
  }

  Board board{"2 3 1 4", "1 1 2 1", "B 2 3 1"};
};

constexpr std::string_view kDelayedSkeleton = R"({"EliminateParticle": {"spineAnimator": "spine", "spineDelay": %s,
    "spinePlayClips": [1, 0]}, "children": {"spine": {"active": false,
    "Skeleton": {"data": {"clips": {"a": {"length": 1}, "b": {"length": 0.5}}}}}}})";

std::string DelayedSkeleton(std::string_view delay) {
  std::string json(kDelayedSkeleton);
  return json.replace(json.find("%s"), 2, delay);
}

TEST_F(EffectOnABoard, AnEffectsSkeletonStartsWhenItsDelayIsUsedUp) {
  EliminateParticle* effect = Effect(DelayedSkeleton("0.4"));
  const Node& spine = *effect->spineAnimator->GetNode();
  // The one extra frame is there because the skeleton starts in the frame after the one that uses
  // up the delay.
  EXPECT_EQ(FramesUntilShown(spine, 60), FramesToCountDown(.4f) + 1);
  EXPECT_EQ(effect->spineAnimator->CurrentClip(0), "b");
  EXPECT_EQ(effect->spineAnimator->CurrentClip(1), "");
  // A skeleton that was never active first steps in the next frame, so half a second of its first clip ends 30 on.
  int frames = 0;
  for (; frames <= 60 && effect->spineAnimator->CurrentClip(1).empty(); ++frames) board.Step();
  EXPECT_EQ(frames, 30) << "queued after the clip before it";
  EXPECT_EQ(effect->spineAnimator->CurrentClip(1), "a");

  // A delay below zero does not start the skeleton while the effect is being built: it still takes
  // one step.
  effect = Effect(DelayedSkeleton("-1"));
  EXPECT_EQ(FramesUntilShown(*effect->spineAnimator->GetNode(), 60), 1);
}

// Released in its first frame, it would otherwise play the skeleton of its next use on its way into the pool.
TEST_F(EffectOnABoard, AnEffectReleasedInItsFirstFramePlaysItsSkeletonOnItsNextUse) {
  EliminateParticle* effect = Effect(R"({"EliminateParticle": {"particle": "sparks", "spineAnimator": "spine",
      "spinePlayClips": [0]}, "children": {"sparks": {"ParticleSystem": {"playOnEnable": false}}, "spine": {
      "active": false, "Skeleton": {"data": {"clips": {"a": {"length": 1}}}}}}})");
  board.Step();
  EXPECT_FALSE(effect->IsLive());
  EXPECT_FALSE(effect->spineAnimator->GetNode()->IsActiveSelf());

  effect->SetManager(&board.Manager());
  // The silent system ended the first use within a frame; without it the second use lives long
  // enough to start the skeleton.
  effect->particle = nullptr;
  effect->GetNode()->SetActive(true);
  EXPECT_EQ(FramesUntilShown(*effect->spineAnimator->GetNode(), 5), 1);
}

TEST_F(EffectOnABoard, ADelayedPartShowsOnTheFrameItsCountdownDropsBelowZero) {
  EliminateParticle* effect = Effect(
      R"({"EliminateParticle": {"particleDelayGO": "late", "particleDelayTime": 0.3}, "children": {"late": {}}})");
  effect->SetRightNowOrDelay(false);
  EXPECT_FALSE(effect->particleDelayGO->IsActiveSelf());
  int frames = 0;
  // Repeats the subtraction in floats instead of dividing: .3 less eighteen sixtieths is zero on
  // paper, and only rounding decides whether that frame already falls below zero.
  for (float left = .3f; left >= 0; left -= Time::kStep) ++frames;
  EXPECT_EQ(FramesUntilShown(*effect->particleDelayGO, 60), frames);
  effect->SetRightNowOrDelay(true);
  EXPECT_TRUE(effect->particleDelayGO->IsActiveSelf());
}

TEST_F(EffectOnABoard, APopUpShowsTheCountOfItsKindAndNoneForOthers) {
  auto* effect = board.Manager().GetEffect("ef_mppop", true)->Require<EliminateParticle>();
  effect->SetPop(3, EliminateItemType::Vertical);
  for (size_t i = 0; i < effect->pops.size(); ++i) EXPECT_EQ(effect->pops[i]->IsActiveSelf(), i == 8) << i;
  EXPECT_EQ(effect->pops[8]->Require<Text>("count")->text, "3");
  EXPECT_EQ(effect->pops[8]->Require<Animator>()->CurrentStateName(), "pop");
  // This kind has no picture of its own, so the one shown for the kind before must go as well.
  effect->SetPop(3, EliminateItemType::Match6);
  for (const auto& pop : effect->pops) EXPECT_FALSE(pop->IsActiveSelf());
}

TEST_F(EffectOnABoard, ALineWithBombTurnsToTheSwapAndKeepsItsPicturesUpright) {
  auto* effect = board.Manager().GetEffect("ef_lbomb", true)->Require<EliminateParticle>();
  const struct {
    GridPosition from, to;
    float rootAngle;
  } swaps[] = {{{1, 0}, {0, 0}, -90}, {{0, 0}, {1, 0}, 90}, {{0, 1}, {0, 0}, 180}, {{0, 0}, {0, 1}, 0}};
  // One effect takes all four swaps in turn, so each angle has to be set outright, not added to
  // the last.
  for (const auto& [from, to, rootAngle] : swaps) {
    effect->LineBombRotate(board.Grid(from), board.Grid(to));
    EXPECT_EQ(effect->lineBombRotateRoot->LocalRotation(), rootAngle);
    EXPECT_EQ(effect->lineBombLeftGOs[0]->LocalRotation(), -rootAngle);
    EXPECT_EQ(effect->lineBombLeftGOs[0]->Require<SpriteRenderer>()->sprite, board.Item(from)->GetMaxSprite());
    EXPECT_EQ(effect->lineBombRightGOs[0]->Require<SpriteRenderer>()->sprite, board.Item(to)->GetMaxSprite());
  }
}

}  // namespace
}  // namespace EliminateModule
