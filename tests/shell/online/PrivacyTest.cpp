#include "shell/foundation/SoundMgr.h"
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
  world.Run(2);
  const Node& soundPlayers = *SoundMgr::GetInstance()->GetNode();
  const size_t sounds = soundPlayers.ChildCount();
  Tap("PrivacyPolicyUIForm/Terms");
  Tap("PrivacyPolicyUIForm/Policy");
  EXPECT_EQ(soundPlayers.ChildCount(), sounds) << "its links make no click sound";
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
