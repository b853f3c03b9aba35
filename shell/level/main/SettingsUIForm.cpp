/*
 * Runs the settings form: the sound and music switches, the language name, and logging in and out
 * through Facebook. Taps pass the new values to the sound manager, while messages make the form
 * read the current values back and redraw. A successful login and a confirmed logout both end in
 * Restart, which starts the game afresh and shows the loading form.
 */
#include "shell/level/main/SettingsUIForm.h"

#include "shell/foundation/StartGame.h"
#include "shell/level/dialogs/ConfirmUIForm.h"
#include "shell/level/main/LanguageUIForm.h"
#include "shell/online/Account.h"
#include "shell/ui/Forms.h"

REGISTER_COMPONENT(SettingsUIForm);

namespace {

constexpr float kKnobTravel = 46.6f;
// Each language's own name, by `LanguageType`, the same in every sheet.
constexpr std::array<int, ShellKit::kLanguageCount> kLanguageNames = {212, 214, 232, 233, 234, 235,
                                                                      236, 237, 238, 239, 240};
constexpr int kOk = 223, kLoginFailedTitle = 224, kLoginFailedInfo = 225;
constexpr int kLogoutTitle = 228, kLogoutInfo = 229, kLogoutYes = 230, kLogoutNo = 231;

SoundMgr& Sounds() { return *SoundMgr::GetInstance(); }

void Restart() {
  StartGame::GetInstance()->Afresh();
  UIMgr::GetInstance()->ShowUIForms(ProConst::LEVEL_LOAGING_UI_FROMS);
}

void DrawSwitch(bool isOn, Node* on, Node* off, Node* knob, Image* track) {
  on->SetActive(isOn);
  off->SetActive(!isOn);
  // The knob sits 46.6 to the right of its parent's origin when on and as far to the left when
  // off.
  knob->SetLocalPosition(Vec3(isOn ? kKnobTravel : -kKnobTravel, 0, 0));
  BaseItem::SetSprite(track, isOn ? "Texture/Setting/CSS_sz_an3" : "Texture/Setting/CSS_sz_an2");
}

}  // namespace

void SettingsUIForm::OnCreate() {
  _SettingMusic = Sounds().GetMusic();
  _SettingSound = Sounds().GetVoice();
  Sound();
  Music();
  // The tap flips the field and passes it on but draws nothing; the switch is redrawn when
  // MESSAGE_UPDATE_SOUND arrives. Music works the same way.
  OnTap(_Sound, [this] { Sounds().SetSound(_SettingSound = !_SettingSound); });
  OnTap(_Music, [this] { Sounds().SetMusic(_SettingMusic = !_SettingMusic); });
  OnTap(_FBLogin, [] { Account::LoginWithFacebook(); });
  OnTap(_FBLogout, &SettingsUIForm::ConfirmLogout);
  OnTap(_Language, [] { ShowForm<LanguageUIForm>(); });
  for (const Ref<Node>& button : {_Support, _Message, _Like, _Follow}) OnTap(button, [] {});
  SetLauguageType(SavedLanguage());

  ReceiveMessage(ProConst::MESSAGE_UPDATE_LAUGUAGE, [this] { SetLauguageType(SavedLanguage()); });
  ReceiveMessage(ProConst::MESSAGE_UPDATE_MUSIC, [this] {
    _SettingMusic = Sounds().GetMusic();
    Music();
  });
  ReceiveMessage(ProConst::MESSAGE_UPDATE_SOUND, [this] {
    _SettingSound = Sounds().GetVoice();
    Sound();
  });
  Account::OnChannelLoginCompleted().Add(this,
                                         [this](const std::string& error, const auto&) { OnLoginCompleted(error); });
  UpdateFBLoginButtons();
}

void SettingsUIForm::Sound() const { DrawSwitch(_SettingSound, _SoundON, _SoundOFF, _SoundAn, _SoundBG); }

void SettingsUIForm::Music() const { DrawSwitch(_SettingMusic, _MusicON, _MusicOFF, _MusicAn, _MusicBG); }

void SettingsUIForm::SetLauguageType(LanguageType type) {
  // The name is looked up by the enum's value, so the table must keep the enum's order. If
  // kLanguageCount grows without a new entry, the gap is filled with 0 and still compiles.
  _LanguageText->SetLauguageID(kLanguageNames.at(size_t(type)));
}

void SettingsUIForm::UpdateFBLoginButtons() {
  const bool isOffered = ProjectConfig::EnableFacebook;
  _FacebookRoot->SetActive(isOffered);
  _FBLogin->SetActive(isOffered && !Account::IsLogin());
  _FBLogout->SetActive(isOffered && Account::IsLogin());
}

void SettingsUIForm::ConfirmLogout() {
  const Ref<ConfirmUIForm> dialog = ShowForm<ConfirmUIForm>();
  dialog->SetInfo(kLogoutTitle, kLogoutInfo);
  // Only the green button carries an action; the red one is given just its label.
  dialog->SetGreenButton(kLogoutYes, {this, &SettingsUIForm::Logout});
  dialog->SetRedButton(kLogoutNo);
}

void SettingsUIForm::Logout() {
  // Must come before the buttons are updated, since they are chosen by Account::IsLogin().
  Account::Logout();
  UpdateFBLoginButtons();
  Restart();
}

void SettingsUIForm::OnLoginCompleted(const std::string& error) {
  UpdateFBLoginButtons();
  // An empty error means success. The outcome of this login, rather than Account::IsLogin(), has
  // the last word on which button shows.
  _FBLogin->SetActive(!error.empty());
  _FBLogout->SetActive(error.empty());
  if (error.empty()) {
    TemporaryData::IsFBLogin = 1;
    return Restart();
  }
  const Ref<ConfirmUIForm> dialog = ShowForm<ConfirmUIForm>();
  dialog->SetInfo(kLoginFailedTitle, kLoginFailedInfo);
  dialog->SetBlueButton(kOk);
}

void SettingsUIForm::OnServerAccountChanged() {
  // The form stops listening before it restarts the game, so a further change of account does not
  // set off a second restart from here.
  Account::OnServerAccountChanged().RemoveAll(this);
  Restart();
}
