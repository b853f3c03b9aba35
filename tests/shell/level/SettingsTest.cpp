/*
 * Drives the side pages of the main screen through taps, direct calls and messages, then reads the
 * result from the page, the managers or the saved data. Each test boots the shell first and then
 * calls ShowPage, which hosts one page prefab in a bare form, so the paths of its controls begin
 * with "Main/". A restart takes that form away, so a test that goes on after one has to show its
 * page again.
 */
#include "platform/assets/Assets.h"
#include "shell/level/main/LanguageUIForm.h"
#include "shell/online/Account.h"
#include "tests/shell/support/ShellFixture.h"

namespace {

class SidePages : public ShellFixture {
 protected:
  // As the only page of a form called "Main".
  void ShowPage(const std::string& page) {
    AddForm("Main", R"({"extends": "ui/forms/screen", "BaseUIForm": {}})");
    Assets::Instantiate("UIPrefabs/UIMain/" + page, UIMgr::GetInstance()->ShowUIForms("Main")->GetNode());
    Snapshot(page);
  }
};

TEST_F(SidePages, SwitchesFollowTapsAndChangesMadeElsewhere) {
  BootBare();
  ShowPage("SettingsPage");
  EXPECT_FALSE(IsVisible("Main/Facebook"));
  Tap("Main/Music/Switch");
  EXPECT_FALSE(SoundMgr::GetInstance()->GetMusic());
  EXPECT_TRUE(IsVisible("Main/Music/Switch/Off"));
  EXPECT_TRUE(IsVisible("Main/Sound/Switch/On"));
  // The manager is changed directly here, with no tap, so the knob can only move if the page
  // follows the sound setting itself. A negative x is the off side.
  SoundMgr::GetInstance()->SetSound(false);
  EXPECT_LT(Find("Main/Sound/Switch/Knob")->LocalPosition().x, 0);
  Tap("Main/Sound/Switch");
  EXPECT_TRUE(SoundMgr::GetInstance()->GetVoice());
}

TEST_F(SidePages, ALanguageTakesEffectAtOnceAndTheLabelNamesIt) {
  BootBare();
  ShowPage("SettingsPage");
  Tap("Main/Choose");
  Snapshot("language");
  // CN is chosen before FR so that its button has been the chosen one and must go back to red.
  // Tapping FR alone would not show that the earlier choice is cleared.
  Tap("LanguageUIForm/CN");
  Tap("LanguageUIForm/FR");
  EXPECT_EQ(SavedLanguage(), LanguageType::FR);
  EXPECT_EQ(TextOf("LanguageUIForm/Title"), "Langue");
  const auto* chosen = Find("LanguageUIForm/FR")->Require<LanguageBtn>();
  EXPECT_EQ(Find("LanguageUIForm/FR")->Require<Image>()->sprite, chosen->_blue);
  EXPECT_EQ(Find("LanguageUIForm/CN")->Require<Image>()->sprite, chosen->_red);
  // The outlines in RGBA bytes: blue around the chosen label, red around the others.
  EXPECT_EQ(chosen->_Outline->outlineColor, (Color{46 / 255.f, 105 / 255.f, 194 / 255.f, 1}));
  EXPECT_EQ(Find("LanguageUIForm/CN")->Require<LanguageBtn>()->_Outline->outlineColor,
            (Color{175 / 255.f, 63 / 255.f, 90 / 255.f, 1}));
  // The settings label reads as the chooser's own button for that language.
  for (int language = 0; language < ShellKit::kLanguageCount; ++language) {
    const std::string button = fmt::format("LanguageUIForm/{}", EnumName(LanguageType(language)));
    Tap(button);
    EXPECT_EQ(TextOf("Main/Choose/Label"), TextOf(button + "/Label")) << button;
  }
}

TEST_F(SidePages, SigningInAndOutRestartAndAFailureIsExplained) {
  settings.EnableFacebook = true;
  BootBare();
  ShowPage("SettingsPage");
  // An error text with no account is how the channel reports a failed login. The page answers with
  // a ConfirmUIForm, which has to be tapped away before the page's own buttons are used.
  Account::OnChannelLoginCompleted()("refused", std::nullopt);
  Snapshot("login_failed");
  Tap("ConfirmUIForm/Blue");
  Tap("Main/Login");
  ASSERT_TRUE(WaitForForm(ProConst::LEVEL_LOAGING_UI_FROMS));
  EXPECT_EQ(TemporaryData::IsFBLogin, 1);

  // The page went with the restart, and hears no more.
  Account::OnChannelLoginCompleted()("refused", std::nullopt);
  // If the old page still listened, the second refusal would put its explanation on top of the
  // loading form.
  EXPECT_EQ(TopForm(), ProConst::LEVEL_LOAGING_UI_FROMS);

  StartGame::GetInstance()->Afresh();
  ShowPage("SettingsPage");
  Tap("Main/Logout");
  world.Run(1);
  Tap("ConfirmUIForm/Green");
  EXPECT_FALSE(Account::IsLogin());
  // Signing out is confirmed in a dialog and then restarts the shell, so the form that held the
  // page is gone.
  EXPECT_EQ(UIMgr::GetInstance()->GetCurrentShowUIForm("Main"), nullptr);
}

TEST_F(SidePages, TheLeaderboardIsActiveOnlyNearTheView) {
  BootBare();
  ShowPage("TeamPage");
  ShowPage("LeaderboardPage");
  MessageCenter::SendMessage(ProConst::MESSAGE_MAIN_DRAG_ITEM_HIDE, 2);
  EXPECT_TRUE(IsVisible("Main/LeaderboardPage"));
  // The number in the message decides: hiding with 2 leaves the leaderboard active, hiding with 3
  // deactivates it, and showing with 3 brings it back.
  MessageCenter::SendMessage(ProConst::MESSAGE_MAIN_DRAG_ITEM_HIDE, 3);
  EXPECT_FALSE(IsVisible("Main/LeaderboardPage"));
  MessageCenter::SendMessage(ProConst::MESSAGE_MAIN_DRAG_ITEM_SHOW, 3);
  EXPECT_TRUE(IsVisible("Main/LeaderboardPage"));
}

}  // namespace
