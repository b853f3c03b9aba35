/*
 * Drives the consent form by taps and the back key, and the utility agent's callbacks by hand. The
 * first test reads the player's answer back in a second launch, which shows that it was kept in
 * the saves. The second collects log lines and handler calls in one list, so that their order
 * relative to each other can be compared.
 */
#include "platform/base/Log.h"
#include "shell/foundation/SoundMgr.h"
#include "shell/online/PrivacyPolicy.h"
#include "shell/online/PrivacyPolicyUIForm.h"
#include "shell/online/SdkUtils.h"
#include "tests/shell/online/OnlineFixture.h"

using Privacy = OnlineFixture;

TEST_F(Privacy, TheFormStaysUntilItIsAcceptedAndTheAnswerIsKept) {
  std::vector<std::string> pages;
  world.Get().Settings().openUrl = [&](const std::string& url) { pages.push_back(url); };
  Launch();
  ShowForm<PrivacyPolicyUIForm>();
  Snapshot("PrivacyPolicyUIForm");
  world.Run(2);
  const Node& soundPlayers = *SoundMgr::GetInstance()->GetNode();
  const size_t sounds = soundPlayers.ChildCount();
  Tap("PrivacyPolicyUIForm/Terms");
  Tap("PrivacyPolicyUIForm/Policy");
  EXPECT_EQ(soundPlayers.ChildCount(), sounds) << "its links make no click sound";
  PressBack();
  // Both links open the same page, and the back key neither opens another nor settles the answer.
  EXPECT_THAT(pages, testing::ElementsAre(testing::StartsWith("https://"), pages.at(0)));
  EXPECT_EQ(PrivacyPolicy::PrivacyPolicyState(), PrivacyPolicy::State::UnDefine);

  Tap("PrivacyPolicyUIForm/Accept");
  world.Run(.5f);
  EXPECT_FALSE(Shown<PrivacyPolicyUIForm>());
  EXPECT_TRUE(WasLogged("setPolicyResult(true)"));
  LaunchAgain();
  EXPECT_EQ(PrivacyPolicy::PrivacyPolicyState(), PrivacyPolicy::State::Agree);
}

namespace {

// A utility agent that says it is ready only when the test says so.
class UnreadyUtility : public Agent {
 public:
  std::string Call(std::string_view method, std::span<const std::string>) override {
    // Only `isEu` gets a real answer; the empty one to everything else leaves the utilities
    // uninitialized until the callback is sent.
    return method == "isEu" ? "false" : "";
  }
};

}  // namespace

TEST_F(Privacy, TheUtilityAgentsCallbacksAreLoggedAndRaisedInOrder) {
  Launch([] { Agents::Set(AgentKind::Utility, std::make_unique<UnreadyUtility>()); });
  SdkUtils& utils = *SdkUtils::This();
  ASSERT_FALSE(utils.IsInitialized());
  Object owner;
  std::vector<std::string> seen;
  // Records the state as the handler finds it: "ready" means that the flag is set before the
  // handlers run.
  utils.OnInitialized().Add(&owner, [&] { seen.push_back(utils.IsInitialized() ? "ready" : "not ready"); });
  utils.OnBackButtonClick.Add(&owner, [&] { seen.emplace_back("back"); });
  Log::SetSink([&](Log::Level, std::string_view line) {
    if (line.ends_with("回调")) seen.emplace_back(line);
  });
  Agents::SendCallback("SdkUtils", "OnInitializedEvent");
  for (int press = 0; press < 2; ++press) Agents::SendCallback("SdkUtils", "OnBackButtonClickCallBack");
  world.Step();
  Log::SetSink(nullptr);
  // No step follows, so "at once" can only be there if a late subscriber is called straight away.
  utils.WhenInitialized({&owner, [&] { seen.emplace_back("at once"); }});
  EXPECT_THAT(seen, testing::ElementsAre("SdkUtils初始化成功回调", "ready", "back按钮点击回调", "back",
                                         "back按钮点击回调", "back", "at once"));
}
