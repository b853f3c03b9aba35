#include "platform/base/Parsing.h"
#include "shell/level/AllLevelData.h"
#include "shell/meta/PopUpServices.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "shell/meta/guides/GuideMrg.h"
#include "shell/online/PrivacyPolicy.h"
#include "shell/online/PrivacyPolicyUIForm.h"
#include "shell/ui/Forms.h"

using namespace ProConst;

namespace {

template <class T>
T& The() {
  return *ServiceMgr::Get<T>();
}

bool IsWinStreakDue() { return The<ThirdOrderActivityServices>().OpenStart(); }

void StartWinStreak() {
  The<ThirdOrderActivityServices>().SetOpenActivity();
  The<PopUpServices>().NextPopUp();
}

bool IsConsentDue() {
  return PrivacyPolicy::IsEu() && PrivacyPolicy::PrivacyPolicyState() == PrivacyPolicy::State::UnDefine;
}

bool IsAvatarMoveDue() {
  MessageCenter::SendMessage(MESSAGE_UPDATE_STAR_CHEST);
  return TemporaryData::InLevel + 1 == The<AllLevelData>().CurrentMaxLevel();
}

void MoveAvatar() {
  MessageCenter::SendMessage(MESSAGE_MAP_MOVE_AVATAR);
  MessageCenter::SendMessage(MESSAGE_UPDATE_LEVEL_CHEST);
}

bool IsMapGuideDue() { return The<GuideMrg>().IsGuide(MAIN_UI_FROMS); }
void StartMapGuide() { The<GuideMrg>().IsStartGuide(MAIN_UI_FROMS); }

}  // namespace

void PopUpServices::Init() {
  const std::vector<std::string> atStart{INIT_LONG_MAP}, afterLevel{LONG_MAP}, always{LONG_MAP, INIT_LONG_MAP};
  AddPopUp(always, PopUpData::kFirst, IsWinStreakDue, StartWinStreak);
  AddPopUp(atStart, 1, IsConsentDue, ShowForm<PrivacyPolicyUIForm>);
  AddPopUp(afterLevel, PopUpData::kLast, IsAvatarMoveDue, MoveAvatar);
  AddPopUp(atStart, PopUpData::kLast, IsMapGuideDue, StartMapGuide);
}
