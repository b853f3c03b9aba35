#include "engine/presentation/ElementAnimations.h"
#include "engine/presentation/EliminateSpine.h"
#include "tests/engine/presentation/Effects.h"

namespace EliminateModule {
namespace {

class OnABoard : public testing::Test {
 protected:
  EliminateParticle* Effect(std::string_view json) { return BuildEffect(board, json); }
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

  Board board{"B 3 1 4", "1 1 2 1"};
  std::string completions;
};

TEST_F(OnABoard, ASkeletonPlaysItsLifesClipOnlyWhileActivated) {
  EliminateSpine* spine = Spine();
  ASSERT_TRUE(spine->LifeChanged(0, true));
  spine->ActiveAnimator(false);
  board.Run(2);
  EXPECT_EQ(completions, "");
  spine->ActiveAnimator(true);
  board.Run(1.1f);
  EXPECT_EQ(completions, "0");
  EXPECT_FALSE(spine->IsSpinePlaying());

  ASSERT_TRUE(spine->LifeChanged(0, false));
  spine->ActiveAnimator(false);
  board.Run(4.1f);
  EXPECT_EQ(completions, "000") << "a looping life goes on by itself";
  spine->OnRelease();
  board.Run(3);
  EXPECT_EQ(completions, "000");
}

TEST_F(OnABoard, ASkeletonIgnoresBadIndexesAndStopsAfterTheLastClipOfASequence) {
  EliminateSpine* spine = Spine();
  spine->Play({0, 1, 2}, {false, false, false});
  spine->ActiveAnimator(true);
  for (const int life : {-1, 2, 3}) EXPECT_FALSE(spine->LifeChanged(life, false));
  for (const int index : {-1, 0, 1}) spine->ChangeSkin(index);
  spine->Play(3);
  spine->Play(-1, true);
  spine->Play({0, 3}, {false, false});
  spine->Fall();
  spine->FallFinish();
  board.Run(4.9f);
  EXPECT_TRUE(spine->IsSpinePlaying());
  board.Run(.2f);
  EXPECT_FALSE(spine->IsSpinePlaying());
  EXPECT_EQ(completions, "012");
}

TEST_F(OnABoard, ABeamEffectEndsWhenBothHeadsHavePassedTheirLimits) {
  EliminateParticle* effect = Effect(R"({"children": {"a": {}, "b": {}}, "EliminateParticle": {
      "forwardTransform": "a", "forwardOriginPosition": ".", "oppositeTransform": "b", "oppositeOriginPosition": "."}})");
  effect->forwardTransform->SetLocalPosition(Vec2(2.5f, 0));
  effect->oppositeTransform->SetLocalPosition(Vec2(-2.5f, 0));
  board.Step();
  EXPECT_TRUE(effect->forwardTransform->IsActiveSelf());
  effect->SetDistance(2, 3);
  board.Step();
  EXPECT_TRUE(effect->IsLive() && !effect->forwardTransform->IsActiveSelf());
  effect->oppositeTransform->SetLocalPosition(Vec2(-3.1f, 0));
  board.Step();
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
  bomb->GetNode()->SetActive(false);
  board.Step();
  EXPECT_FALSE(effect->IsLive());
}

TEST_F(OnABoard, ReseedingKeepsSharedSeedsSharedAndALifeFaultKeepsTheWatchedSystem) {
  EliminateParticle* effect = Effect(R"({
      "EliminateParticle": {"lifeShowGOs": ["a", "b", "c"], "lifeMainParticles": ["a", "b"]},
      "children": {"a": {"ParticleSystem": {"seed": 70000}}, "b": {"ParticleSystem": {"seed": 70000}}, "c": {"ParticleSystem": {}}}})");
  const auto systems = effect->GetNode()->GetComponentsInChildren<ParticleSystem>();
  effect->ResetRandomSeed();
  EXPECT_LT(systems[0]->seed, 10000u);
  EXPECT_EQ(systems[0]->seed, systems[1]->seed);
  EXPECT_EQ(systems[2]->seed, 0u);

  effect->SetLife(1);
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
  panda->StateChanged();
  board.Run(6);
  EXPECT_EQ(claps, 0);
  board.Run(20);
  EXPECT_EQ(claps, 1);
  board.Run(1);
  EXPECT_EQ(claps, 2);
}

}  // namespace
}  // namespace EliminateModule
