/*
 * Builds small nodes from JSON in a test world, moves time on in fixed steps and compares poses,
 * states, signals and completions with times worked out by hand. Animators, particles and sounds
 * move with the world's frames, while the skeletons here are set to move only when a test advances
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;

// Records the signals that reach its node, in the order of their arrival, so that a test can check
// order and number together.
class SignalLog : public Component {
 public:
  bool OnSignal(std::string_view name) override {
    heard.emplace_back(name);
    return true;
  }
  std::vector<std::string> heard;
};
// The registration lets the JSON in the tests name the component.
REGISTER_COMPONENT(SignalLog);

// `idle` loops every .5 s and signals at the start of each lap. `hop` has no transition of its
// own: the trigger reaches the state by its name. `left` needs both its trigger and the right
// direction.
constexpr const char* kHopper = R"({"SignalLog": {}, "children": {"show": {"Animator": {"controller": {
  "states": {
    "idle": {"clip": "resting", "loop": true, "length": 0.5, "events": [[0, "lap"]]},
    "hop": {"next": "idle", "tracks": {"body:y": [[0, 0], [0.5, 10]]}, "events": [[0.5, "landed"]]},
    "left": {"tracks": {"body:x": -1}}},
  "transitions": [{"trigger": "turn", "when": {"direction": 2}, "to": "left"}]}},
  "children": {"body": {"position": [0, 3]}}}}})";

TEST(Animator, ATriggerPlaysAStateWhichSignalsAndGivesBackWhatItMoved) {
  TestWorld world;
  Node* node = world.Build(kHopper);
  auto* animator = node->Require<Animator>("show");
  animator->SetTrigger("hop");
  world.Run(.25f);
  // Halfway through the .5 s hop, y is halfway from 0 to 10. The track replaces the 3 from the
  // layout; added to it, the result would be 8.
  EXPECT_NEAR(node->Require("body")->Position().y, 5, 1e-3);

  // The second spent disabled is longer than the .25 s left of the hop, so a clock that kept
  // running would show as a change of clip.
  animator->SetEnabled(false);
  world.Run(1);
  EXPECT_EQ(animator->CurrentClipName(), "hop");
  animator->SetEnabled(true);
  world.Run(1);
  EXPECT_EQ(animator->CurrentClipName(), "resting");
  EXPECT_EQ(node->Require("body")->Position().y, 3);
  // Of the last second, .25 s finish the hop and .75 s go to `idle`, which laps at 0 and at .5 s.
  // No lap comes first, because the trigger was set before the first frame.
  EXPECT_THAT(node->GetComponent<SignalLog>()->heard, ElementsAre("landed", "lap", "lap"));
}

TEST(Animator, ATriggerWaitsForItsConditionAndDeactivationStartsOver) {
  TestWorld world;
  Node* node = world.Build(kHopper);
  auto* animator = node->Require<Animator>("show");
  // The trigger is set while its condition fails and must stay pending: three frames change
  // nothing, and the first frame after the direction fits takes it.
  animator->SetTrigger("turn");
  world.Step(3);
  EXPECT_EQ(animator->CurrentStateName(), "idle");
  animator->SetInteger("direction", 2);
  world.Step();
  EXPECT_EQ(node->Require("body")->Position().x, -1);

  node->SetActive(false);
  node->SetActive(true);
  // No frame runs between switching the node off and on and these checks, so the state and the
  // pose have to be reset at once.
  EXPECT_EQ(animator->CurrentStateName(), "idle");
  EXPECT_EQ(node->Require("body")->Position().x, 0);
}

TEST(Skeleton, QueuedClipsCompleteOnTheirTracksAndAReloadDropsSubscribers) {
  TestWorld world;
  auto* skeleton = world
                       .Build(R"({"Skeleton": {"stepsItself": false, "data": {"clips": {
    "raise": {"tracks": {"arm:rotation": [[0, 0], [1, 90]]}}, "nod": {"length": 0.5}}}}, "children": {"arm": {}}})")
                       ->GetComponent<Skeleton>();
  std::vector<int> completed;
  skeleton->onComplete.Add(skeleton, [&](int track) { completed.push_back(track); });
  skeleton->SetClip(0, "raise", false);
  skeleton->QueueClip(1, "nod", true, 1);
  // With `stepsItself` off, five seconds of world time must not move the clips.
  world.Run(5);
  EXPECT_TRUE(completed.empty());
  for (int i = 0; i < 8; ++i) skeleton->Advance(.25f);
  // Eight steps of .25 s make 2 s. `raise` ends at 1 s on track 0; `nod` starts at 1 s on track 1
  // and completes a lap at 1.5 s and at 2 s.
  EXPECT_THAT(completed, ElementsAre(0, 1, 1));
  EXPECT_EQ(skeleton->GetNode()->Child(0)->LocalRotation(), 90);

  skeleton->Reload();
  EXPECT_EQ(skeleton->GetNode()->Child(0)->LocalRotation(), 0);
  EXPECT_TRUE(skeleton->onComplete.IsEmpty());
}

// Frame times summed in float fall a little short of whole seconds; a waiting clip must not lose a frame to that.
TEST(Skeleton, AQueuedClipStartsOnTheFrameItsDelayRunsOutAndTheOneBeforeStillEnds) {
  TestWorld world;
  Node* node = world.Build(R"({"SignalLog": {}, "Skeleton": {"stepsItself": false, "data": {"clips": {
    "wave": {"length": 1, "events": [[1, "waved"]]}, "rest": {"length": 5}, "nod": {"length": 0.5}}}}})");
  auto* skeleton = node->GetComponent<Skeleton>();
  std::vector<std::pair<int, int>> completed;
  int frame = 0;
  // `frame` is the loop's own counter, taken by reference, so each completion is noted with the
  // frame in which it came.
  skeleton->onComplete.Add(skeleton, [&](int track) { completed.emplace_back(frame, track); });
  skeleton->SetClip(0, "wave", false);
  skeleton->QueueClip(0, "rest", false, 1);
  skeleton->QueueClip(1, "nod", false, 2);
  int rests = -1, nods = -1;
  for (frame = 1; frame <= 150; ++frame) {
    skeleton->Advance(Time::kStep);
    if (rests < 0 && skeleton->CurrentClip(0) == "rest") rests = frame;
    if (nods < 0 && skeleton->CurrentClip(1) == "nod") nods = frame;
  }
  EXPECT_EQ(rests, 60);
  EXPECT_EQ(nods, 120);
  // `wave` ends in frame 60, just as `rest` takes over its track. `nod` starts in frame 120 and
  // takes 30 frames for its .5 s. `rest` lasts 5 s and is still playing.
  EXPECT_THAT(completed, ElementsAre(std::pair(60, 0), std::pair(150, 1)));
  EXPECT_THAT(node->GetComponent<SignalLog>()->heard, ElementsAre("waved"));
}

TEST(Playing, ParticlesLastAsLongWithAPictureAsWithout) {
  for (const bool draw : {false, true}) {
    TestWorld world({.draw = draw});
    const auto* system = world
                             .Build(R"({"ParticleSystem": {"style": {"burst": 3, "lifetime": 0.1}}, "children": {
      "late": {"ParticleSystem": {"style": {"delay": 0.2, "rate": 9, "duration": 0.3, "lifetime": [0.1, 0.49]}}}}})")
                             ->GetComponent<ParticleSystem>();
    // The child sends out particles until .2 + .3 = .5 s, and the last may live .49 s more. That
    // makes .99 s, between frame 59 (.983 s) and frame 60 (1 s). The parent's own burst is over
    // after .1 s, so its answer has to include the child.
    world.Step(59);
    EXPECT_TRUE(system->IsPlaying());
    world.Step();
    EXPECT_FALSE(system->IsPlaying());
  }
}

TEST(Playing, ASourceKeepsTimeWithoutASoundDevice) {
  TestWorld world;
  const AudioClip clip{"ping", .5f};
  auto* source = Node::Create("speaker")->AddComponent<AudioSource>();
  source->clip = &clip;
  source->Play();
  world.Run(.4f);
  EXPECT_TRUE(source->IsPlaying());
  world.Run(.2f);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
