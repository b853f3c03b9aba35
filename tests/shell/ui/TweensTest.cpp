#include "tests/shell/support/ShellFixture.h"

namespace {

using namespace ToolsAnimation;

class Tweens : public ShellFixture {
 protected:
  Handler<> Note(char name) {
    return {&owner, [this, name] { calls += name; }};
  }

  Ref<Node> node = Node::Create("target");
  Object owner;
  std::string calls;
};

TEST_F(Tweens, MoveAtConstantSpeedAndEndExactly) {
  DOLocalMove(node, {90.1f, 0, 0}, 1)->SetCallback(Note('a'));
  DORotate(node, 720, 0);
  // Already there: it goes nowhere, but takes its time.
  DOLocalScale(node, 1, .5f)->SetCallback(Note('s'));
  world.Step(30);
  EXPECT_NEAR(node->LocalPosition().x, 45, 2);
  EXPECT_EQ(node->LocalRotation(), 720);
  EXPECT_EQ(calls, "s");
  world.Step(40);
  EXPECT_EQ(node->LocalPosition().x, 90.1f);
  EXPECT_EQ(node->LocalScale(), Vec3(1));
  EXPECT_EQ(calls, "sa");
}

TEST_F(Tweens, FollowACurveAndCountInWholeNumbers) {
  Text* label = node->AddComponent<Text>();
  label->text = "10";
  DOScrollText(label, 2'000'000'001, 1);
  DOLocalCurveMove(node, {{50, 100, 0}, {100, 0, 0}}, 1);
  world.Step(30);
  EXPECT_NEAR(node->LocalPosition().y, 50, 1);
  world.Step(40);
  EXPECT_EQ(node->LocalPosition(), Vec3(100, 0, 0));
  EXPECT_EQ(label->text, "2000000001");
}

TEST_F(Tweens, ACallbackMayRemoveOthersAndALostTargetEndsThemSilently) {
  const Tween removed = DOLocalScale(node, 2, 0);
  removed->SetCallback(Note('x'));
  DOLocalScale(node, 2, 0)->SetCallback(Note('b'));
  DOLocalScale(node, 2, 0)->SetCallback({&owner, [&] { AnimationMrg::GetInstance()->RemoveAnimation(removed); }});
  DOLocalScale(node, 2, 0)->SetCallback(Note('a'));
  DOLocalScale(node, 2, 1)->SetCallback(Note('x'));
  SequenceAnimation::Create(&owner)->AppendInterval(.5f).Append(DOLocalScale(node, 3, .1f)).OnComplete(Note('x'));
  world.Step(3);
  node->Destroy();
  world.Run(2);
  EXPECT_EQ(calls, "ab");
}

TEST_F(Tweens, ASequenceMeasuresEachStepWhenItGetsThereAndLoopsUntilKilled) {
  const Sequence sequence = SequenceAnimation::Create(&owner);
  sequence->Append(DOLocalMove(node, {100, 0, 0}, .5f)).AppendCallback(Note('a'));
  sequence->Append(DOLocalMove(node, {}, .5f)).OnComplete(Note('z')).Loop();
  world.Run(.75f);
  EXPECT_NEAR(node->LocalPosition().x, 50, 8);
  world.Run(1);
  sequence->Kill();
  world.Run(2);
  EXPECT_EQ(calls, "aza");
}

TEST_F(Tweens, ALoopedSequenceKeepsTheFirstStartDistanceFrameByFrame) {
  // Made at 6, the first step measures 4 to its end: 40 a second, 2/3 a frame for its six frames. The second is
  // measured at 10 when the sequence gets there: 1 2/3 a frame down to 0. On the second pass the first step starts at 0
  // and, keeping its 4, ends at 4: it does not jump to 10; the second, measured again, takes 2/3 a frame back to 0.
  node->SetLocalPosition({6, 0, 0});
  const Sequence sequence = SequenceAnimation::Create(&owner);
  sequence->Append(DOLocalMove(node, {10, 0, 0}, .1f)).Append(DOLocalMove(node, {}, .1f)).Loop();
  constexpr float kThird = 1.f / 3;
  const std::vector<float> firstPass{6 + 2 * kThird, 7 + kThird,     8, 8 + 2 * kThird, 9 + kThird,     10,
                                     8 + kThird,     6 + 2 * kThird, 5, 3 + kThird,     1 + 2 * kThird, 0};
  const std::vector<float> laterPass{2 * kThird, 1 + kThird,     2, 2 + 2 * kThird, 3 + kThird, 4,
                                     3 + kThird, 2 + 2 * kThird, 2, 1 + kThird,     2 * kThird, 0};
  for (int frame = 1; frame <= 60; ++frame) {
    world.Step();
    const float expected = frame <= 12 ? firstPass[size_t(frame - 1)] : laterPass[size_t((frame - 13) % 12)];
    ASSERT_NEAR(node->LocalPosition().x, expected, 1e-4f) << "frame " << frame;
  }
}

TEST_F(Tweens, AValueMovedByOthersIsNotPulledToTheEnd) {
  Text* label = node->AddComponent<Text>();
  label->text = "0";
  DOLocalMove(node, {60, 0, 0}, .5f)->SetCallback(Note('m'));
  float driven = 0;
  DO(node, {&owner, [&](float value) { driven = value; }}, 0, 3, .5f);
  world.Step(11);
  node->SetLocalPosition(Vec3{});
  world.Step(30);
  // 120 a second for half a second from the frame it was set back to 0: 19 of the 30 frames remained.
  EXPECT_NEAR(node->LocalPosition().x, 120.f * 19 / 60, 1e-3f);
  EXPECT_EQ(driven, 3);
  EXPECT_EQ(calls, "m");
}

TEST_F(Tweens, LoopedCountersAndCurvesStayAtTheirEndOnLaterPasses) {
  // The counter and the curve time are the tween's own: a second pass has no way left to go.
  Text* label = node->AddComponent<Text>();
  label->text = "10";
  float driven = -1;
  const Sequence sequence = SequenceAnimation::Create(&owner);
  sequence->Append(DOScrollText(label, 15, .25f)).Append(DO(node, {&owner, [&](float v) { driven = v; }}, 1, 2, .25f));
  sequence->Append(DOLocalCurveMove(node, {{0, 10, 0}}, .25f)).Loop();
  std::vector<std::string> texts;
  for (int frame = 0; frame < 100; ++frame) {
    world.Step();
    if (texts.empty() || texts.back() != label->text) texts.push_back(label->text);
  }
  EXPECT_THAT(texts, testing::ElementsAre("10", "11", "12", "13", "14", "15"));
  EXPECT_EQ(driven, 2);
  EXPECT_EQ(node->LocalPosition(), Vec3(0, 10, 0));
}

}  // namespace
