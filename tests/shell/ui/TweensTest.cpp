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
  world.Step(30);
  EXPECT_NEAR(node->LocalPosition().x, 45, 2);
  EXPECT_EQ(node->LocalRotation(), 720);
  world.Step(40);
  EXPECT_EQ(node->LocalPosition().x, 90.1f);
  EXPECT_EQ(calls, "a");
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

}  // namespace
