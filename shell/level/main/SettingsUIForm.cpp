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

}  // namespace

void SettingSwitch::Draw(bool isOn) const {
  on->SetActive(isOn);
  off->SetActive(!isOn);
  knob->SetLocalPosition(Vec3(isOn ? kKnobTravel : -kKnobTravel, 0, 0));
  BaseItem::SetSprite(track, isOn ? "Texture/Setting/CSS_sz_an3" : "Texture/Setting/CSS_sz_an2");
}

void SettingsUIForm::OnCreate() {
  OnTap(sound.track, [] { Sounds().SetSound(!Sounds().GetVoice()); });
  OnTap(music.track, [] { Sounds().SetMusic(!Sounds().GetMusic()); });
  OnTap(_Language, [] { ShowForm<LanguageUIForm>(); });
  OnTap(_FBLogin, [] { Account::LoginWithFacebook(); });
  OnTap(_FBLogout, &SettingsUIForm::ConfirmLogout);
  for (const Ref<Node>& button : idleButtons) OnTap(button, [] {});

  ReceiveMessage(ProConst::MESSAGE_UPDATE_LAUGUAGE, [this] { SetLauguageType(SavedLanguage()); });
  ReceiveMessage(ProConst::MESSAGE_UPDATE_MUSIC, &SettingsUIForm::DrawSwitches);
  ReceiveMessage(ProConst::MESSAGE_UPDATE_SOUND, &SettingsUIForm::DrawSwitches);
  Account::OnChannelLoginCompleted().Add(this,
                                         [this](const std::string& error, const auto&) { OnLoginCompleted(error); });

  DrawSwitches();
  SetLauguageType(SavedLanguage());
  UpdateFBLoginButtons();
}

void SettingsUIForm::DrawSwitches() {
  sound.Draw(Sounds().GetVoice());
  music.Draw(Sounds().GetMusic());
}

void SettingsUIForm::SetLauguageType(LanguageType type) {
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
  dialog->SetGreenButton(kLogoutYes, {this, &SettingsUIForm::Logout});
  dialog->SetRedButton(kLogoutNo);
}

void SettingsUIForm::Logout() {
  Account::Logout();
  UpdateFBLoginButtons();
  Restart();
}

void SettingsUIForm::OnLoginCompleted(const std::string& error) {
  UpdateFBLoginButtons();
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
  Account::OnServerAccountChanged().RemoveAll(this);
  Restart();
}
