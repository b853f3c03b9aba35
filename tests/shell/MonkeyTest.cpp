/*
 * Plays the booted game with weighted random actions and fails on the first counted fault or on a
 * form that stays on top too long. The suite parameter is both the seed and the level reached
 * before the loop. After an action the loop steps a random number of frames, so that animations
 * and timers run between inputs, and then does both checks.
 */
#include "platform/base/Parsing.h"
#include "platform/scene/Time.h"
#include "platform/ui/Controls.h"
#include "shell/ui/EventTriggerListener.h"
#include "tests/shell/level/GameFixture.h"

namespace {

// Plays the whole game at random. A fault anywhere fails the test, and so does a screen that it cannot leave.
// TUMBLESWEET_MONKEY_MINUTES sets the game time of each run.
class Monkey : public GameFixture, public testing::WithParamInterface<int> {
 protected:
  static constexpr float kPatienceSeconds = 240;

  static float Minutes() {
    const char* minutes = std::getenv("TUMBLESWEET_MONKEY_MINUTES");
    return minutes ? ParseNumber<float>(minutes).value() : 4;
  }

  Vec2 AnyPoint() { return {random.Range(0.f, 539.f), random.Range(0.f, 959.f)}; }

  void TapAnyButton() {
    std::vector<const Node*> buttons;
    // Inactive and covered buttons are left out, since a finger could not press them.
    UIMgr::GetInstance()->CanvasRoot()->Walk([&buttons](const Node& node) {
      const bool isButton = node.GetComponent<Button>() || node.GetComponent<EventTriggerListener>();
      if (isButton && node.IsActiveInScene() && TestWorld::IsReachable(&node)) buttons.push_back(&node);
    });
    if (buttons.empty()) return world.Tap(AnyPoint());
    // The index needs an exclusive upper bound: with three buttons it must be 0 to 2.
    world.Tap(buttons[size_t(random.Range(0, int(buttons.size())))]);
  }

  void PlayAWhile() {
    if (!TopForm().empty()) return TapAnyButton();
    // The comma makes one player step and then answers whether a form has opened, which ends the
    // run early.
    world.RunUntil([this] { return player.Step(), !TopForm().empty(); }, 4);
  }

  void Disturb() {
    switch (random.Range(0, 4)) {
      // The clock may also jump backwards, by up to 30 hours.
      case 0: return PassTime(TimeSpan::FromHours(random.Range(-30.f, 60.f)));
      case 1: world.Get().SetPaused(true); return world.Get().SetPaused(false);
      case 2: GameData::GetInstance()->AddData(GameDataEnum::CION, 2000); return;
      default: StartGame::GetInstance()->Afresh(); UIMgr::GetInstance()->ShowUIForms(ProConst::LEVEL_LOAGING_UI_FROMS);
    }
  }

  void Act() {
    // The bounds add up: 45% play, 20% buttons, 15% taps, 10% drags, 8% back and 2% disturbance.
    const int roll = random.Range(0, 100);
    if (roll < 45) return PlayAWhile();
    if (roll < 65) return TapAnyButton();
    if (roll < 80) return world.Tap(AnyPoint());
    if (roll < 90) return world.Drag(AnyPoint(), AnyPoint());
    if (roll < 98) return PressBack();
    Disturb();
  }

  RandomStream random{uint64_t(GetParam())};
};

TEST_P(Monkey, FindsNoFaultAndNoDeadEnd) {
  Boot();
  ReachLevel(GetParam());
  std::string screen;
  float arrivedAt = 0;
  while (Time::Elapsed() < Minutes() * 60) {
    Act();
    world.Step(random.Range(1, 30));
    ASSERT_EQ(world.TakeFaults(), 0) << "on " << TopForm();
    // exchange gives the former name, so the timer restarts only when the name of the top form
    // differs.
    if (std::exchange(screen, TopForm()) != TopForm()) arrivedAt = Time::Elapsed();
    ASSERT_LT(Time::Elapsed() - arrivedAt, kPatienceSeconds) << "no way out of " << screen;
  }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, Monkey, testing::Values(1, 6, 14, 22, 59));

}  // namespace
