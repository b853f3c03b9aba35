#include "shell/online/PrivacyPolicy.h"
#include "shell/online/PrivacyPolicyUIForm.h"
#include "tests/shell/online/OnlineFixture.h"

using Privacy = OnlineFixture;

TEST_F(Privacy, TheFormStaysUntilItIsAcceptedAndTheAnswerIsKept) {
  std::vector<std::string> pages;
  world.Get().Settings().openUrl = [&](const std::string& url) { pages.push_back(url); };
  Launch();
  ShowForm<PrivacyPolicyUIForm>();
  Snapshot("PrivacyPolicyUIForm");
  Tap("PrivacyPolicyUIForm/Terms");
  Tap("PrivacyPolicyUIForm/Policy");
  PressBack();
  EXPECT_THAT(pages, testing::ElementsAre(testing::StartsWith("https://"), pages.at(0)));
  EXPECT_EQ(PrivacyPolicy::PrivacyPolicyState(), PrivacyPolicy::State::UnDefine);

  Tap("PrivacyPolicyUIForm/Accept");
  world.Run(.5f);
  EXPECT_FALSE(Shown<PrivacyPolicyUIForm>());
  EXPECT_TRUE(WasLogged("setPolicyResult(true)"));
  LaunchAgain();
  EXPECT_EQ(PrivacyPolicy::PrivacyPolicyState(), PrivacyPolicy::State::Agree);
}
