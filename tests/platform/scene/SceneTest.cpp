/*
 * Checks the order in which nodes, components, routines, events, signals and touches do their
 * work, frame by frame. Small components write a word into a journal when they are called; a test
 * steps the world and then takes the journal, which empties it, so an expectation covers what
 * happened since the one before. Building a node or starting a routine can write entries before
 * any step. Destruction, posted calls and queued input wait for a step, so a test has to step
 * before it looks for their effect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/BoxCollider.h"
#include "platform/scene/Input.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;
// The journal belongs to the current world, so a test needs a TestWorld before it notes anything,
// and a new world starts with an empty one.
void Note(std::string entry) { PerWorld<Journal>().push_back(std::move(entry)); }
Journal TakeJournal() { return std::exchange(PerWorld<Journal>(), {}); }

// Notes the calls that a component gets in its life, and has two fields for the test of copying
// and restoring.
class Witness : public Component {
 public:
  int lives = 3;
  Ref<Node> buddy;
  // Fields listed here can be set from JSON, and cloning and restoring take care of them.
  FIELDS_OF(Component, lives, buddy)

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void Animate() override { Note("animate"); }
  void LateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
};
// Registration lets the JSON name this component. Actor goes without it, since the tests add it in
// code.
REGISTER_COMPONENT(Witness);

class Actor : public Component {
 public:
  // The name is taken by value because a coroutine outlives the call that started it, and a
  // reference to a temporary would dangle after the first wait.
  Routine Count(std::string name, int steps, Action inEachStep = {}) {
    for (int step = 1; step <= steps; ++step) {
      // The action comes before the note. One that throws leaves no entry for its step, while one
      // that stops the routine still does.
      if (inEachStep) inEachStep();
      Note(name + std::to_string(step));
      // The last step waits as well, so a caller goes on in the frame after it.
      co_await NextFrame();
    }
  }
  Routine Outer(Action inEachStep = {}) {
    co_await Count("inner", 2, inEachStep);
    Note("outer");
    co_await WaitSeconds(.04f);
    Note("waited");
  }
  void Hear(int) { Note("heard"); }
  void Wave() { Note("wave"); }
};

// The node owns the actor, so the pointer is good until the node or the component is destroyed.
Actor* NewActor() { return Node::Create("actor")->AddComponent<Actor>(); }

// Answers one signal itself and passes another on to a listener.
class Switchboard : public Component {
 public:
  Ref<Actor> listener;

  bool OnSignal(std::string_view name) override {
    static constexpr SignalRoute<Switchboard> kOwn[] = {{"Ring", &Switchboard::Ring}};
    static constexpr SignalRoute<Actor> kPassedOn[] = {{"Wave", &Actor::Wave}};
    // The second table is tried only when the first has no such name. A name in either one counts
    // as taken, even when the listener is gone.
    return RouteSignal(name, kOwn, this) || RouteSignal(name, kPassedOn, listener);
  }
  void Ring() { Note("ring"); }
};

TEST(Scene, AFrameRunsItsPhasesInOrder) {
  TestWorld world;
  Node* node = world.Build(R"({"Witness": {}})");
  node->AddComponent<Actor>()->StartRoutine(node->GetComponent<Actor>()->Count("routine", 9));
  world.Get().Post([] { Note("posted"); });
  // Creating and enabling happen while the node is built, and a routine runs up to its first wait
  // when it is started. Start and the posted call wait for the step.
  EXPECT_THAT(TakeJournal(), ElementsAre("create", "enable", "routine1"));
  world.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("posted", "start", "update", "routine2", "animate", "late"));

  node->SetActive(false);
  node->SetActive(true);
  world.Step();
  // Switching the node off ended the routine, so there is no routine3, and start does not come a
  // second time.
  EXPECT_THAT(TakeJournal(), ElementsAre("disable", "enable", "update", "animate", "late"));
}

TEST(Scene, AnInactiveNodeIsCreatedAndDestroyedButNeverEnabled) {
  TestWorld world;
  const Ref<Node> node = world.Build(R"({"active": false, "children": {"inner": {"Witness": {}}}})");
  EXPECT_TRUE(node->Child(0)->IsActiveSelf());
  EXPECT_FALSE(node->Child(0)->IsActiveInScene());
  node->Destroy();
  // Destroy only marks the node; the handle turns null in the next step. No disable is noted,
  // because the component was never enabled.
  EXPECT_TRUE(node);
  world.Step();
  EXPECT_FALSE(node);
  EXPECT_THAT(TakeJournal(), ElementsAre("create", "destroy"));
}

TEST(Scene, AStaleHandleStaysNullWhenItsSlotIsReusedAndThrowsWhenUsed) {
  TestWorld world;
  const Ref<Node> old = Node::Create("old");
  old->Destroy();
  world.Step();
  const Ref<Node> fresh = Node::Create("fresh");
  // The test means something only if the slot really is shared. The old handle must then be told
  // apart by more than its index.
  ASSERT_EQ(fresh.Id().index, old.Id().index);
  EXPECT_FALSE(old);

  // Using the null handle throws inside the posted call. The fault is counted and the next posted
  // call still runs.
  world.Get().Post([old] { old->SetActive(false); });
  world.Get().Post([] { Note("goes on"); });
  world.Step();
  EXPECT_EQ(world.TakeFaults(), 1);
  EXPECT_THAT(TakeJournal(), ElementsAre("goes on"));
}

TEST(Scene, AChildTakenOutOfADestroyedParentSurvivesAndKeepsItsPlace) {
  TestWorld world;
  Node* parent =
      world.Build(R"({"position": [1, 0], "rotation": 90, "scale": 2, "children": {"c": {"position": [1, 0]}}})");
  const Ref<Node> child = parent->Child(0);
  parent->Destroy();
  // The child leaves after Destroy but before the step that carries it out, which is early enough
  // to save it.
  child->SetParent(nullptr, Keep::World);
  world.Step();
  ASSERT_TRUE(child);
  // The child's (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 0),
  // which gives (1, 2). With no parent left, its local values are those of the world.
  EXPECT_LT(Distance(child->Position(), Vec3(1, 2, 0)), 1e-5);
  EXPECT_EQ(child->LocalRotation(), 90);
  EXPECT_EQ(child->LocalScale().x, 2);
}

TEST(Scene, CopiesPointAtTheirOwnPartsAndCanBeRestored) {
  TestWorld world;
  Node* copy = world.Build(R"({"Witness": {"lives": 5, "buddy": "pal"}, "children": {"pal": {"scale": 2}}})")->Clone();
  auto* witness = copy->GetComponent<Witness>();
  Node* pal = copy->Find("pal");
  // The reference was given as the path "pal" and must lead to the copy's child, not to that of
  // the original.
  EXPECT_EQ(witness->buddy, pal);

  witness->lives = 0;
  witness->buddy = nullptr;
  pal->SetLocalScale(7);
  pal->SetActive(false);
  copy->RestoreTemplate();
  EXPECT_EQ(witness->lives, 5);
  EXPECT_EQ(witness->buddy, pal);
  EXPECT_EQ(pal->LocalScale().x, 2);
  EXPECT_TRUE(pal->IsActiveInScene());
}

TEST(Scene, OverlapQueriesChooseByLayer) {
  TestWorld world;
  Node* cell = world.Build(R"({"layer": "Cells", "position": [3, 0], "scale": 2, "BoxCollider": {}})");
  // Scale 2 makes the box reach from x = 2 to x = 4, so 3.9 is inside and 4.1 outside.
  EXPECT_TRUE(BoxCollider::OverlapPoint({3.9, 0}, LayerMask::Named("Cells")));
  EXPECT_FALSE(BoxCollider::OverlapPoint({4.1, 0}, LayerMask::Named("Cells")));
  EXPECT_FALSE(BoxCollider::OverlapPoint({3, 0}, LayerMask::Default()));
  cell->SetActive(false);
  EXPECT_FALSE(BoxCollider::OverlapPoint({3, 0}, LayerMask::Everything()));
}

TEST(Routines, ANestedOneRunsInsideItsCallerAndNoneRunsTwiceInAFrame) {
  TestWorld world;
  Actor* actor = NewActor();
  // Posting starts the routine early in a frame, before that frame's routines have their turn. It
  // must not run again in it, so the first journal holds inner1 alone.
  world.Get().Post([actor] { actor->StartRoutine(actor->Outer()); });
  // The inner routine's last wait ends in the third frame, and the outer one goes on in that same
  // frame. The wait of .04 seconds then lasts into the third frame after it.
  for (const Journal& expected : std::vector<Journal>{{"inner1"}, {"inner2"}, {"outer"}, {}, {}, {"waited"}}) {
    world.Step();
    EXPECT_EQ(TakeJournal(), expected);
  }
}

TEST(Routines, OneStoppedFromInsideFinishesItsStep) {
  const std::function<void(Actor&)> ways[] = {[](Actor& actor) { actor.StopAllRoutines(); },
                                              [](Actor& actor) { actor.GetNode()->Destroy(); },
                                              [](Actor& actor) {
                                                // Switching off is enough to stop the routine, and
                                                // switching on again must not revive it.
                                                actor.GetNode()->SetActive(false);
                                                actor.GetNode()->SetActive(true);
                                              }};
  for (const auto& stop : ways) {
    TestWorld world;
    Actor* actor = NewActor();
    // The action runs within StartRoutine, so the routine is stopped while it is on the stack. It
    // still notes inner1, reaches its wait and is not resumed.
    const RoutineHandle handle = actor->StartRoutine(actor->Outer([&] { stop(*actor); }));
    world.Step(9);
    EXPECT_THAT(TakeJournal(), ElementsAre("inner1"));
    // The handle may be asked even after the actor is gone, as it is in the second way.
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST(Routines, AFaultEndsOnlyTheRoutineThatThrew) {
  TestWorld world;
  Actor* actor = NewActor();
  // The throw comes before the first wait, yet it does not reach the caller of StartRoutine.
  actor->StartRoutine(actor->Outer([] { throw std::runtime_error("expected by the test"); }));
  const RoutineHandle other = actor->StartRoutine(actor->Count("other", 9));
  world.Step();
  other.Stop();
  world.Step(5);
  EXPECT_EQ(world.TakeFaults(), 1);
  EXPECT_THAT(TakeJournal(), ElementsAre("other1", "other2"));
}

TEST(Events, ADispatchWalksASnapshotAndSkipsOwnersThatAreGone) {
  TestWorld world;
  Actor *first = NewActor(), *second = NewActor();
  Event<int> event;
  // The callback removes itself and changes the list while the event is walking it. The first
  // dispatch still calls both Hear entries, and the new one waits for the second.
  event.Add(first, [&] {
    event.RemoveAll(first);
    event.Remove(second, &Actor::Hear);
    event.Add(first, [] { Note("added"); });
  });
  event.Add(second, &Actor::Hear);
  event.Add(second, &Actor::Hear);
  event(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("heard", "heard"));
  event(2);
  // Remove took away one of the two equal entries, so one is heard.
  EXPECT_THAT(TakeJournal(), ElementsAre("heard", "added"));

  // One owner goes as a component, the other with its whole node. Neither is taken out of the
  // event by hand.
  first->Destroy();
  second->GetNode()->Destroy();
  world.Step();
  event(3);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST(Signals, ARouteRunsItsOperationAndStillTakesTheSignalOnceItsReceiverIsGone) {
  TestWorld world;
  Node* board = Node::Create("board");
  Node* button = Node::Create("button", board);
  Actor* actor = NewActor();
  board->AddComponent<Switchboard>()->listener = actor;

  // The signal is sent from the button and taken by its parent, the board.
  EXPECT_TRUE(button->SendSignal("Ring"));
  EXPECT_TRUE(button->SendSignal("Wave"));
  EXPECT_FALSE(button->SendSignal("Shout"));
  EXPECT_THAT(TakeJournal(), ElementsAre("ring", "wave"));

  actor->GetNode()->Destroy();
  world.Step();
  EXPECT_TRUE(button->SendSignal("Wave"));
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST(Input, AQuickClickIsSpreadOverTwoFrames) {
  TestWorld world;
  Input& input = Input::Current();
  input.QueueMove({1, 1});
  input.QueuePress({2, 2});
  input.QueueRelease({5, 2});
  world.Step();
  EXPECT_EQ(input.GetTouch()->phase, TouchPhase::Began);
  world.Step();
  EXPECT_EQ(input.GetTouch()->phase, TouchPhase::Ended);
  // The delta of the release is measured from the press: 5 - 2 = 3. The move before the press
  // leaves no touch behind.
  EXPECT_EQ(input.GetTouch()->delta, Vec2(3, 0));
  world.Step();
  EXPECT_FALSE(input.GetTouch());
}

// Phases and ids of the touches of one frame, in the list's order.
std::vector<std::pair<int, TouchPhase>> TouchesNow() {
  std::vector<std::pair<int, TouchPhase>> touches;
  for (const Touch& touch : Input::Current().Touches()) touches.emplace_back(touch.fingerId, touch.phase);
  return touches;
}

TEST(Input, TouchesAreListedInTheOrderTheyWentDownAndEachTakesOneEventAFrame) {
  using enum TouchPhase;
  using Touches = std::vector<std::pair<int, TouchPhase>>;
  TestWorld world;
  Input& input = Input::Current();
  // Finger 2 goes down and up before the others are queued, and a call without a number means
  // finger 0. Its second event waits a frame, but it does not hold back finger 1, whose press was
  // queued last.
  input.QueuePress({10, 10}, 2);
  input.QueueRelease({10, 10}, 2);
  input.QueuePress({50, 50});
  input.QueueMove({60, 50});
  input.QueuePress({90, 90}, 1);
  world.Step();
  EXPECT_EQ(TouchesNow(), (Touches{{2, Began}, {0, Began}, {1, Began}}));
  // The pointer follows the touch that went down first.
  EXPECT_EQ(input.GetTouch()->fingerId, 2);
  world.Step();
  EXPECT_EQ(TouchesNow(), (Touches{{2, Ended}, {0, Moved}, {1, Stationary}}));
  EXPECT_EQ(input.Touches()[1].delta, Vec2(10, 0));
  EXPECT_EQ(input.GetTouch()->phase, Ended);
  input.QueueMove({70, 50});
  world.Step();
  EXPECT_EQ(TouchesNow(), (Touches{{0, Moved}, {1, Stationary}}));
  // Nobody leads until every touch is up again.
  EXPECT_FALSE(input.GetTouch());
  // One cancel ends all touches that are down. After they are gone the next finger to press leads
  // again.
  input.QueueCancel();
  world.Step();
  EXPECT_EQ(TouchesNow(), (Touches{{0, Canceled}, {1, Canceled}}));
  world.Step();
  EXPECT_THAT(TouchesNow(), IsEmpty());
  input.QueuePress({5, 5}, 1);
  world.Step();
  EXPECT_EQ(input.GetTouch()->fingerId, 1);
}

}  // namespace
