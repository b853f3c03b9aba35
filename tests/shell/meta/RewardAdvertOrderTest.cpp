#include "platform/agents/Agents.h"
#include "shell/foundation/ObjectPoolMgr.h"
#include "shell/meta/rewards/RewardChestUIForm.h"
#include "shell/meta/rewards/RewardUIForm.h"
#include "tests/shell/meta/RewardFixture.h"

using namespace ProConst;
using testing::ElementsAre;

namespace {

// Writes down what the game asks of the advert and the analytics agents, in one list. Every advert is ready, and
// none ever plays.
class CallLog : public Agent {
 public:
  CallLog(std::vector<std::string>& calls, std::string prefix) : calls_(calls), prefix_(std::move(prefix)) {}

  std::string Call(std::string_view method, std::span<const std::string> arguments) override {
    if (method.starts_with("Is")) return Agents::FlagText(true);
    if (method == "trackEvent" && !arguments.empty() && arguments[0] != TRACK_AD_CLICK_BUTTON) return "";
    calls_.push_back(prefix_ + std::string(method == "trackEvent" ? arguments[0] : std::string(method)));
    return "";
  }

 private:
  std::vector<std::string>& calls_;
  std::string prefix_;
};

class RewardAdvertOrder : public RewardFixture {
 protected:
  void SetUp() override {
    Launch();
    ShowCounters();
    world.Run(5);  // The adverts load.
  }

  void RecordCalls() {
    Agents::Set(AgentKind::Adverts, std::make_unique<CallLog>(calls, "advert "));
    Agents::Set(AgentKind::Analytics, std::make_unique<CallLog>(calls, "event "));
  }

  // The frames until `shown` is visible.
  int FramesUntil(std::string_view path, int most = 600) {
    for (int frame = 1; frame <= most; ++frame) {
      world.Step();
      if (IsVisible(path)) return frame;
    }
    return -1;
  }

  std::vector<std::string> calls;
};

TEST_F(RewardAdvertOrder, TheRewardFormAsksForTheAdvertBeforeItTracksTheClick) {
  ShowForm<RewardUIForm>()->Init(kCoins, {}, AD_PAGE_LOGINDOUBLE);
  // The decline text comes half a second after the form was set up.
  EXPECT_NEAR(FramesUntil("RewardUIForm/NoThanks"), 30, 1);
  RecordCalls();
  Tap("RewardUIForm/ADBtn");
  EXPECT_THAT(calls, ElementsAre("advert ShowRewardedAd", "event ad_click_button"));
}

TEST_F(RewardAdvertOrder, TheChestTracksTheClickBeforeItAsksForTheAdvert) {
  ShowForm<RewardChestUIForm>()->Starbox(kMixed, AD_PAGE_STARREWARDS);
  ASSERT_GT(FramesUntil("RewardChestUIForm/Light"), 0);
  // Three cells leave the box a tenth of a second apart and take 0.3 s each: the button comes 0.6 s after the box
  // opened, and the hint at the shell clock's first tick half a second after that.
  EXPECT_NEAR(FramesUntil("RewardChestUIForm/ADBtn"), 36, 1);
  EXPECT_FALSE(IsVisible("RewardChestUIForm/CloseText"));
  const int hint = FramesUntil("RewardChestUIForm/CloseText");
  EXPECT_GE(hint, 30);
  EXPECT_LE(hint, 30 + 61);

  RecordCalls();
  Tap("RewardChestUIForm/ADBtn");
  EXPECT_THAT(calls, ElementsAre("event ad_click_button", "advert ShowRewardedAd"));
}

TEST_F(RewardAdvertOrder, TheLeanRevealGivesItsCellsBackFromTheLastToTheFirst) {
  ShowForm<RewardOptimizationUIForm>()->Giftbox(kMixed);
  ASSERT_GT(FramesUntil("RewardOptimizationUIForm/TapToContinue"), 0);
  std::vector<Node*> cells = Find("RewardOptimizationUIForm/Item")->Children();
  ASSERT_EQ(cells.size(), 3u);

  UIMgr::GetInstance()->CloseUIForms("RewardOptimizationUIForm");
  std::vector<Node*> handedOut;
  for (int taken = 0; handedOut.size() < 3 && taken < 100; ++taken) {
    Node* cell = ObjectPoolMgr::GetInstance()->TakePrefab(Reward_Item, Find("Counters/Wall"));
    if (std::ranges::count(cells, cell) > 0) handedOut.push_back(cell);
  }
  EXPECT_THAT(handedOut, ElementsAre(cells[2], cells[1], cells[0]));
}

}  // namespace
