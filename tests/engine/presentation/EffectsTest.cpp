/*
 * Checks the skeletons, effects and animated pieces of a board by running it for set times and
 * comparing what has played, shown or ended. Two fixtures each own a board and build their objects
 * from template text, while the animator tests need only a bare world. Skeleton tests gather the
 * tracks of completed clips in a string, so that both the number and the order of completions can
 * be compared. Run times mostly stop a little before or after an expected moment, which tells a
 * right delay from one slightly off.
 */
#include "engine/presentation/ElementAnimations.h"
#include "engine/presentation/EliminateAnimator.h"
#include "engine/presentation/EliminateSpine.h"
#include "platform/ui/Text.h"
#include "tests/engine/presentation/Effects.h"

namespace EliminateModule {
namespace {

class OnABoard : public testing::Test {
 protected:
  EliminateParticle* Effect(std::string_view json) { return BuildEffect(board, json); }
  // The maps hold bad entries on purpose: the skeleton has three clips, so the 9 at index 3 names
  // none, nor does the template give it a skin 5. The clips last 1, 2 and 3 seconds, so the time
  // of a completion tells which one played.
  EliminateSpine* Spine() {
    auto* spine = board.world
                      .Build(R"({
        "EliminateSpine": {"indexMap": [0, 1, 2, 9], "loopMap": [false, true, false, false], "skinMap": [5], "falling": 7},
        "Skeleton": {"data": {"clips": {"die": {"length": 1}, "weak": {"length": 2}, "hit": {"length": 3}}}}})")
                      ->Require<EliminateSpine>();
    spine->InitialSpine(&board.Manager());
    spine->AddOnCompleteEvent([this](int track) { completions += std::to_string(track); });
    return spine;
  }

  // Its idle is the skeleton's two-second clip.
  static void AddPiggyBank(EliminateSpine& spine, float idleThreshold) {
    auto* piggy = spine.GetNode()->AddComponent<EliminatePiggyBankAnimation>();
    piggy->idleIndex = 1;
    piggy->idleThreshold = idleThreshold;
    // The threshold is set first, so that the countdown renewed here runs from it.
    piggy->RefreshCD();
  }

  // Rows are written from the top and cells given as height and width from the bottom left, so {1,
  // 0} is the B and {0, 0} the 1 below it.
  Board board{"B 3 1 4", "1 1 2 1"};
  std::string completions;
};

TEST_F(OnABoard, ASkeletonPlaysItsLifesClipOnlyWhileActivated) {
  EliminateSpine* spine = Spine();
  ASSERT_TRUE(spine->LifeChanged(0, true));
  spine->ActiveAnimator(false);
  // Twice the length of the one-second clip: had it been running while deactivated, it would have
  // completed by now.
  board.Run(2);
  EXPECT_EQ(completions, "");
  spine->ActiveAnimator(true);
  board.Run(1.1f);
  EXPECT_EQ(completions, "0");
  EXPECT_FALSE(spine->IsSpinePlaying());

  ASSERT_TRUE(spine->LifeChanged(0, false));
  spine->ActiveAnimator(false);
  // Life 0 without the flag plays the two-second looping clip, which completes twice in 4.1
  // seconds and adds two zeros to the one from before, although the animator was deactivated.
  board.Run(4.1f);
  EXPECT_EQ(completions, "000") << "a looping life goes on by itself";
  spine->OnRelease();
  // Longer than a round of the two-second loop, so a loop that survived the release would add
  // another zero.
  board.Run(3);
  EXPECT_EQ(completions, "000");
}

TEST_F(OnABoard, ASkeletonIgnoresBadIndexesAndStopsAfterTheLastClipOfASequence) {
  EliminateSpine* spine = Spine();
  spine->Play({0, 1, 2}, {false, false, false});
  spine->ActiveAnimator(true);
  for (const int life : {-1, 2, 3}) EXPECT_FALSE(spine->LifeChanged(life, false));
  // Skin index 0 is within the map but leads to 5; -1 and 1 lie outside it.
  for (const int index : {-1, 0, 1}) spine->ChangeSkin(index);
  spine->Play(3);
  spine->Play(-1, true);
  // A single bad entry voids the whole list: its good first clip must not disturb the sequence
  // already started.
  spine->Play({0, 3}, {false, false});
  spine->Fall();
  spine->FallFinish();
  // The last clip is three seconds long and ends about 5 seconds in, so it starts at about 2, not
  // at the 3 that playing the clips strictly end to end would give.
  board.Run(4.9f);
  EXPECT_TRUE(spine->IsSpinePlaying());
  board.Run(.2f);
  EXPECT_FALSE(spine->IsSpinePlaying());
  EXPECT_EQ(completions, "012");
}

TEST_F(OnABoard, ABeamEffectEndsWhenBothHeadsHavePassedTheirLimits) {
  EliminateParticle* effect = Effect(R"({"children": {"a": {}, "b": {}}, "EliminateParticle": {
      "forwardTransform": "a", "forwardOriginPosition": ".", "oppositeTransform": "b", "oppositeOriginPosition": "."}})");
  // Both origins are the effect's own node, so these local positions are the distances covered:
  // 2.5 each way.
  effect->forwardTransform->SetLocalPosition(Vec2(2.5f, 0));
  effect->oppositeTransform->SetLocalPosition(Vec2(-2.5f, 0));
  board.Step();
  EXPECT_TRUE(effect->forwardTransform->IsActiveSelf());
  // The limits are 2 forward and 3 opposite. At 2.5 the forward head is past its own and hidden,
  // while the other is still short, which keeps the effect alive.
  effect->SetDistance(2, 3);
  board.Step();
  EXPECT_TRUE(effect->IsLive() && !effect->forwardTransform->IsActiveSelf());
  effect->oppositeTransform->SetLocalPosition(Vec2(-3.1f, 0));
  board.Step();
  // The end of the effect also shows the hidden forward head again, so that a later use does not
  // start without it.
  EXPECT_TRUE(!effect->IsLive() && effect->forwardTransform->IsActiveSelf());
}

TEST_F(OnABoard, APropIsHiddenAndLockedUntilItsEffectEndsAndTakesTheEffectWithIt) {
  EliminateItem* bomb = board.Item({1, 0});
  const auto* picture = bomb->GetNode()->Require<SpriteRenderer>("wave/show");
  EliminateParticle* effect = Effect(R"({"EliminateParticle": {}})");
  effect->HidePropPart(bomb);
  EXPECT_TRUE(bomb->animating && !picture->IsEnabled());
  effect->OnAnimationDone();
  EXPECT_TRUE(!bomb->animating && picture->IsEnabled());

  effect = Effect(R"({"EliminateParticle": {}})");
  effect->HidePropPart(bomb);
  // The effect is tied to the piece it hides: once the piece's node is inactive, the next frame
  // ends the effect, with no animation having finished.
  bomb->GetNode()->SetActive(false);
  board.Step();
  EXPECT_FALSE(effect->IsLive());
}

TEST_F(OnABoard, ReseedingKeepsSharedSeedsSharedAndALifeFaultKeepsTheWatchedSystem) {
  EliminateParticle* effect = Effect(R"({
      "EliminateParticle": {"lifeShowGOs": ["a", "b", "c"], "lifeMainParticles": ["a", "b"]},
      "children": {"a": {"ParticleSystem": {"seed": 70000}}, "b": {"ParticleSystem": {"seed": 70000}}, "c": {"ParticleSystem": {}}}})");
  const auto systems = effect->GetNode()->GetComponentsInChildren<ParticleSystem>();
  // The old seed of 70000 lies above the new range, so a value below 10000 proves that it was
  // replaced. The two systems that shared it must get the same new one, while the system without a
  // seed stays at 0.
  effect->ResetRandomSeed();
  EXPECT_LT(systems[0]->seed, 10000u);
  EXPECT_EQ(systems[0]->seed, systems[1]->seed);
  EXPECT_EQ(systems[2]->seed, 0u);

  effect->SetLife(1);
  // Life 2 has a node to show but no entry among the two main particles, so the system chosen for
  // life 1 stays the watched one.
  effect->SetLife(2);
  EXPECT_EQ(effect->particle.Get(), systems[1]);
  EXPECT_TRUE(effect->lifeShowGOs[2]->IsActiveSelf() && !effect->lifeShowGOs[1]->IsActiveSelf());
}

TEST_F(OnABoard, APandaClapsAfterFiveSecondsAndThenEveryTwenty) {
  auto* panda = board.world
                    .Build(R"({"EliminatePanda": {"animator": "."},
      "Skeleton": {"data": {"clips": {"idle": {"length": 1}, "clap": {"length": 1.7}}}}})")
                    ->Require<EliminatePanda>();
  panda->Initialize(board.Item({0, 0}));
  int claps = 0;
  panda->animator->onComplete.Add(panda, [&claps](int track) { claps += track == 0; });
  board.Run(4);
  // The change of state starts the five seconds again. Otherwise the clap would begin at 5, end at
  // 6.7 and be counted by the check at 10; now it begins at 9 and is still playing then.
  panda->StateChanged();
  board.Run(6);
  EXPECT_EQ(claps, 0);
  // The first clap ends at about 10.7. The second begins twenty seconds after the first began, at
  // 29, and ends at 30.7, between the checks at 30 and 31.
  board.Run(20);
  EXPECT_EQ(claps, 1);
  board.Run(1);
  EXPECT_EQ(claps, 2);
}

TEST(PieceAnimatorOrder, ADelayedDestructionFiresOnTheFrameItsTimeIsUsedUp) {
  TestWorld world;
  auto* animator = world.Build(R"({"Animator": {"controller": {"states": {"idle": {}}}}})")->Require<Animator>();
  EliminateAnimator piece;
  piece.InitialAnimator(nullptr, animator);
  animator->StartRoutine(piece.DelayNormalDestroy(0));
  EXPECT_TRUE(animator->GetBool("destroy")) << "no delay fires when started";

  // Takes back the destroy flag, so that the half-second delay is measured from a clean start.
  piece.InitialAnimator(nullptr, animator);
  animator->StartRoutine(piece.DelayNormalDestroy(.5f));
  // The starting step counts, so the thirtieth sixtieth of a second is used up 29 steps later.
  world.Step(28);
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
  // The ordinary birth comes first and raises born, so the check below can tell that the bonus
  // birth neither cleared it nor raised propborn.
  piece.Born(false, false);
  piece.Born(true, true);
  EXPECT_TRUE(animator->GetBool("born") && !animator->GetBool("propborn"));
  EXPECT_EQ(animator->CurrentStateName(), "bonus_time_prop_show");

  animator->Play("idle");
  piece.SetEnable(false);
  piece.PlaySwitchFail(EliminateDirection::None);
  EXPECT_TRUE(animator->IsEnabled());
  EXPECT_EQ(animator->CurrentStateName(), "idle");

  piece.SetSpeed(3);
  piece.ShineShake();
  piece.StartFall(true);
  // Whatever the calls above left behind must not reach the next piece that uses this animator:
  // flags go down and the speed returns from 3 to 1.
  piece.InitialAnimator(nullptr, animator);
  for (const char* name : {"born", "fall", "spawn", "shineShake"}) EXPECT_FALSE(animator->GetBool(name)) << name;
  EXPECT_EQ(animator->speed, 1);
}

class EffectOnABoard : public testing::Test {
 protected:
  EliminateParticle* Effect(std::string_view json) { return BuildEffect(board, json); }
  // How many frames are stepped before the node is active: 0 when it already is, -1 when it is not within the limit.
  int FramesUntilShown(const Node& node, int limit) {
    for (int frame = 0; frame <= limit; ++frame) {
      if (node.IsActiveSelf()) return frame;
      board.Step();
    }
    return -1;
  }

  // The swaps below use the B at {0, 0}, the 1 above it at {1, 0} and the 2 to its right at {0,
  // 1}. They are different pieces, so exchanged pictures would show.
  Board board{"2 3 1 4", "1 1 2 1", "B 2 3 1"};
};

// The clip list plays index 1 first, so b with its half second comes before a.
constexpr std::string_view kDelayedSkeleton = R"({"EliminateParticle": {"spineAnimator": "spine", "spineDelay": %s,
    "spinePlayClips": [1, 0]}, "children": {"spine": {"active": false,
    "Skeleton": {"data": {"clips": {"a": {"length": 1}, "b": {"length": 0.5}}}}}}})";

std::string DelayedSkeleton(std::string_view delay) {
  std::string json(kDelayedSkeleton);
  // The delay goes in without quotes, so it has to be text that reads as a JSON number.
  return json.replace(json.find("%s"), 2, delay);
}

TEST_F(EffectOnABoard, AnEffectsSkeletonStartsWhenItsDelayIsUsedUp) {
  EliminateParticle* effect = Effect(DelayedSkeleton("0.4"));
  const Node& spine = *effect->spineAnimator->GetNode();
  // The skeleton starts in the frame after the one that uses the last of the delay up.
  EXPECT_EQ(FramesUntilShown(spine, 60), 24 + 1);
  EXPECT_EQ(effect->spineAnimator->CurrentClip(0), "b");
  EXPECT_EQ(effect->spineAnimator->CurrentClip(1), "");
  // A skeleton that was never active first steps in the next frame, so half a second of its first clip ends 30 on.
  int frames = 0;
  for (; frames <= 60 && effect->spineAnimator->CurrentClip(1).empty(); ++frames) board.Step();
  EXPECT_EQ(frames, 30) << "queued after the clip before it";
  EXPECT_EQ(effect->spineAnimator->CurrentClip(1), "a");

  effect = Effect(DelayedSkeleton("-1"));
  // The expected 1, not 0, shows that even a negative delay waits for the first step.
  EXPECT_EQ(FramesUntilShown(*effect->spineAnimator->GetNode(), 60), 1);
}

// Released in its first frame, it would otherwise play the skeleton of its next use on its way into the pool.
TEST_F(EffectOnABoard, AnEffectReleasedInItsFirstFramePlaysItsSkeletonOnItsNextUse) {
  EliminateParticle* effect = Effect(R"({"EliminateParticle": {"particle": "sparks", "spineAnimator": "spine",
      "spinePlayClips": [0]}, "children": {"sparks": {"ParticleSystem": {"playOnEnable": false}}, "spine": {
      "active": false, "Skeleton": {"data": {"clips": {"a": {"length": 1}}}}}}})");
  // The sparks do not play on enable, so the effect finds its watched system silent and ends at
  // once, with the skeleton's start still pending.
  board.Step();
  EXPECT_FALSE(effect->IsLive());
  EXPECT_FALSE(effect->spineAnimator->GetNode()->IsActiveSelf());

  // These steps take the part of the pool handing the effect out again; the silent system is
  // dropped because it would end this use as quickly as the first.
  effect->SetManager(&board.Manager());
  effect->particle = nullptr;
  effect->GetNode()->SetActive(true);
  EXPECT_EQ(FramesUntilShown(*effect->spineAnimator->GetNode(), 5), 1);
}

TEST_F(EffectOnABoard, ADelayedPartShowsOnTheFrameItsCountdownDropsBelowZero) {
  EliminateParticle* effect = Effect(
      R"({"EliminateParticle": {"particleDelayGO": "late", "particleDelayTime": 0.3}, "children": {"late": {}}})");
  effect->SetRightNowOrDelay(false);
  EXPECT_FALSE(effect->particleDelayGO->IsActiveSelf());
  // The frames take .3 s down by 1/60 each; the eighteenth leaves it just below zero.
  EXPECT_EQ(FramesUntilShown(*effect->particleDelayGO, 60), 18);
  // Asking for the part right now shows it without a step, whatever the delay.
  effect->SetRightNowOrDelay(true);
  EXPECT_TRUE(effect->particleDelayGO->IsActiveSelf());
}

TEST_F(EffectOnABoard, APopUpShowsTheCountOfItsKindAndNoneForOthers) {
  auto* effect = board.Manager().GetEffect("ef_mppop", true)->Require<EliminateParticle>();
  effect->SetPop(3, EliminateItemType::Vertical);
  for (size_t i = 0; i < effect->pops.size(); ++i) EXPECT_EQ(effect->pops[i]->IsActiveSelf(), i == 8) << i;
  EXPECT_EQ(effect->pops[8]->Require<Text>("count")->text, "3");
  EXPECT_EQ(effect->pops[8]->Require<Animator>()->CurrentStateName(), "pop");
  // With no picture for this kind, all must be hidden, including the one at index 8 that the call
  // before showed.
  effect->SetPop(3, EliminateItemType::Match6);
  for (const auto& pop : effect->pops) EXPECT_FALSE(pop->IsActiveSelf());
}

TEST_F(EffectOnABoard, ALineWithBombTurnsToTheSwapAndKeepsItsPicturesUpright) {
  auto* effect = board.Manager().GetEffect("ef_lbomb", true)->Require<EliminateParticle>();
  const struct {
    GridPosition from, to;
    float rootAngle;
  } swaps[] = {{{1, 0}, {0, 0}, -90}, {{0, 0}, {1, 0}, 90}, {{0, 1}, {0, 0}, 180}, {{0, 0}, {0, 1}, 0}};
  for (const auto& [from, to, rootAngle] : swaps) {
    effect->LineBombRotate(board.Grid(from), board.Grid(to));
    EXPECT_EQ(effect->lineBombRotateRoot->LocalRotation(), rootAngle);
    EXPECT_EQ(effect->lineBombLeftGOs[0]->LocalRotation(), -rootAngle);
    EXPECT_EQ(effect->lineBombLeftGOs[0]->Require<SpriteRenderer>()->sprite, board.Item(from)->GetMaxSprite());
    EXPECT_EQ(effect->lineBombRightGOs[0]->Require<SpriteRenderer>()->sprite, board.Item(to)->GetMaxSprite());
  }
}

TEST_F(OnABoard, APiggyBankWhoseSkeletonIsBusySkipsItsIdleAndTriesAgainLater) {
  EliminateSpine* spine = Spine();
  AddPiggyBank(*spine, 2);
  spine->ActiveAnimator(true);
  // The two-second countdown runs out within this time while the skeleton counts as busy, so that
  // idle is dropped.
  board.Run(2.5f);
  EXPECT_NE(spine->animator->CurrentClip(), "weak");
  spine->ActiveAnimator(false);
  // This makes 3.9 seconds in all. A skeleton set free does not catch up on the skipped idle but
  // waits for the next countdown, which ends at 4.
  board.Run(1.4f);
  EXPECT_NE(spine->animator->CurrentClip(), "weak");
  board.Run(.2f);
  EXPECT_EQ(spine->animator->CurrentClip(), "weak") << "two seconds after the skipped idle";
  EXPECT_TRUE(spine->IsSpinePlaying());
}

TEST_F(OnABoard, APiggyBankIdlesAgainEachTimeItsCountdownRunsOut) {
  EliminateSpine* spine = Spine();
  AddPiggyBank(*spine, 3);
  board.Run(3.1f);
  EXPECT_TRUE(spine->IsSpinePlaying()) << "the two-second idle";
  // The idle runs from second 3 to 5, so at 5.2 it is over. The next is due at 6, three seconds
  // after the last one began, not after it ended.
  board.Run(2.1f);
  EXPECT_FALSE(spine->IsSpinePlaying()) << "the idle has ended";
  board.Run(1);
  EXPECT_TRUE(spine->IsSpinePlaying()) << "the next idle";
}

TEST_F(OnABoard, NeighbouringFishBowlsAlternateTheirOrderAndGetTheirPartsBack) {
  Node* display = board.world.Build(R"({"children": {"fish": {"position": [0.2, 0.1]}},
      "EliminateFishBowl": {"animateFollowers": ["fish"], "renderers": ["."]},
      "SpriteRenderer": {"sprite": "level/hud/coin", "sortingOrder": 4}})");
  auto* bowl = display->Require<EliminateFishBowl>();
  const auto* picture = display->Require<SpriteRenderer>();
  // Cells whose height and width add up to an odd number are drawn one above the template's order
  // of 4: 2 + 3 gives 5, 7 + 7 stays at 4. The same bowl takes all four cells, so the extra one
  // must not pile up.
  const std::tuple<int, int, int> kCellAndOrder[] = {{2, 3, 5}, {2, 2, 4}, {0, 1, 5}, {7, 7, 4}};
  for (const auto& [h, w, order] : kCellAndOrder) {
    bowl->Initialize(h, w, nullptr);
    EXPECT_EQ(picture->sortingOrder, order) << h << "," << w;
    EXPECT_EQ(Vec2(display->Require("fish")->LocalPosition()), Vec2(.2f, .1f));
    // Moves the fish away, so that the next round passes only if initialising puts it back at its
    // template position.
    display->Require("fish")->SetLocalPosition(Vec2(3, 3));
  }
}

}  // namespace
}  // namespace EliminateModule
