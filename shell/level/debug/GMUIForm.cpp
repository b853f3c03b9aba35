#include "shell/level/debug/GMUIForm.h"

#include "platform/base/Parsing.h"

#include "platform/io/Preferences.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "shell/foundation/StartGame.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/EliminateServices.h"
#include "shell/level/LevelKinds.h"
#include "shell/level/update/LevelUpdater.h"
#include "shell/online/Account.h"
#include "shell/online/AdSources.h"
#include "shell/online/FacebookLogin.h"
#include "shell/online/SdkUtils.h"
#include "shell/online/ServerService.h"
#include "shell/ui/Forms.h"

REGISTER_COMPONENT(GMUIForm);

namespace {

using MatchGame::LevelUpdater;
using namespace ProConst;

constexpr int kFreeProps = 99, kWinBonus = 100, kWinStars = 3, kStarsOfSkippedLevel = 3;

// Nothing unless the text is all digits and names a level of the sheet, 0, or the one after the last, where the player
// stands once every level is won. A jump further would only write records of levels that do not exist.
std::optional<int> ParseLevel(std::string_view text) {
  const std::optional<unsigned> level = ParseExactNumber<unsigned>(text);
  if (!level || *level > unsigned(LevelKinds::Count()) + 1) return std::nullopt;
  return int(*level);
}

void RefreshMapButton(int level) {
  MessageCenter::SendMessage(MESSAGE_MAP_REFRESH_BYTTEN + std::to_string(level), level);
}

// The lessons of the levels below `level` count as seen, and what they unlock as unlocked, since those levels count
// as won. Their gifts are not given.
void SeeGuidesBelow(int level) {
  std::vector<int> seen = DataMgr::GetObjectData<std::vector<int>>(GUIDE_STEP);
  for (const Guide::Sheet1& guide :
       ExcelMgr::GetInstance()->GetList<Guide::Sheet1>().value_or(std::vector<Guide::Sheet1>{})) {
    if (guide.level < 1 || guide.level >= level || std::ranges::count(seen, guide.id) > 0) continue;
    seen.push_back(guide.id);
    if (!guide.Unlock.empty()) DataMgr::SaveObjectData(guide.Unlock, true);
  }
  DataMgr::SaveObjectData(GUIDE_STEP, seen);
}

// Makes `target` the highest level, and not yet won. The map hears of it once every record is written, since each
// button asks which level is the player's.
void JumpToLevel(int target) {
  AllLevelData& progress = *ServiceMgr::Get<AllLevelData>();
  const int highest = progress.CurrentMaxLevel();
  for (int level = 1; level <= target; ++level) {
    LevelData record =
        progress.GetLevelDic(level).value_or(LevelData{.Star = kStarsOfSkippedLevel, .Type = LevelData::kWon});
    if (level == target) {
      record.Score = record.Star = 0;
      record.Type = LevelData::kUnlocked;
    }
    progress.SetLevel(level, record);
  }
  for (int level = target + 1; level <= highest; ++level) progress.RmoveLevel(level);
  SeeGuidesBelow(target);
  for (int level = 1; level <= std::max(target, highest); ++level) RefreshMapButton(level);
  MessageCenter::SendMessage(MAIN_UI_FORM_DISPKAY);
  ServiceMgr::Get<ServerService>()->UserSaveData({{"PlayerStars", progress.GetTotalStars()}}, true);
}

void Restart(std::optional<LanguageType> language = {}) {
  StartGame::GetInstance()->Afresh();
  if (language) LanguageMgr::GetInstance()->UpdateLauguageCache(*language);
  UIMgr::GetInstance()->ShowUIForms(LEVEL_LOAGING_UI_FROMS);
}

void EraseAllData() {
  DataMgr::DeleteAll();
  World::Current().GetPreferences().RemoveAll();
  ServiceMgr::Get<AllLevelData>()->ClearAll();
  Restart();
}

}  // namespace

void GMUIForm::OnCreate() {
  RigisterButtonObjectEvent(_Close, &GMUIForm::OnClose);
  RigisterButtonObjectEvent(_AllRmoveData, [] { EraseAllData(); });
  RigisterButtonObjectEvent(_TimeScale, [] { Time::SetScale(Time::Scale() == 2 ? 1 : 2); });
  dropdown->SetValue(int(LanguageMgr::GetInstance()->GetCrrLanguage()), false);
  dropdown->onValueChanged.Add(this, [](int language) { Restart(LanguageType(language)); });
  BindCheats();
  BindServiceTools();
  UpdateSwitchServerButtonText();
  // What comes next on the road of a level is not for the panel to cover.
  for (const char* key : {MESSAGE_UPDATE_ENTER_GAME, MESSAGE_UPDATE_VICTORY, MESSAGE_UPDATE_FAIL}) {
    ReceiveMessage(key, [this] {
      if (UIMgr::GetInstance()->GetCurrentShowUIForm(GM_UI_FROMS)) CloseUIForm();
    });
  }
}

void GMUIForm::BindCheats() {
  RigisterButtonObjectEvent(_UpdataLevel, [this] {
    const std::optional<int> level = ParseLevel(_LevelInput->Value());
    if (!level) return;
    JumpToLevel(*level);
    // The map moves to the level, and the panel is not to hide it.
    CloseUIForm();
  });
  RigisterButtonObjectEvent(_Win, [] {
    if (TemporaryData::IsInLevel) ServiceMgr::Get<EliminateServices>()->GameWinned(kWinBonus, kWinStars);
  });
  RigisterButtonObjectEvent(_Fail, [] {
    if (TemporaryData::IsInLevel) ServiceMgr::Get<EliminateServices>()->GameLosed();
  });
  RigisterButtonObjectEvent(_LimitBooster, [] {
    using enum GameDataEnum;
    for (const GameDataEnum prop : {HAMMER, HORIZ, VERT, DICE}) GameData::GetInstance()->AddData(prop, kFreeProps);
  });
  RigisterButtonObjectEvent(_UnlockAllProps, [] {
    for (const char* key : {FRONT_PROPS_UNLOCK, HAMMER_UNLOCK, HORIZR_UNLOCK, VERT_UNLOCK, DICER_UNLOCK}) {
      DataMgr::SaveObjectData(key, true);
    }
  });
}

void GMUIForm::BindServiceTools() {
  RigisterButtonObjectEvent(maxSdkDebugger, [] { MatchGame::Adsdk::AndroidMAXAdSdk::showMediationDebugger(); });
  RigisterButtonObjectEvent(fecthFacebookFriendsButton, [] { FacebookLogin::This()->FetchFriendsData(); });
  RigisterButtonObjectEvent(clearLevelUpdate, [] { LevelUpdater::DeleteAllLevelUpdateVersions(); });
  RigisterButtonObjectEvent(switchLevelServer, [this] {
    LevelUpdater::SetUseDebugSettings(!LevelUpdater::UseDebugSettings());
    UpdateSwitchServerButtonText();
  });
}

void GMUIForm::UpdateSwitchServerButtonText() {
  switchLevelServerText->text = LevelUpdater::UseDebugSettings() ? "关卡云更测试服" : "关卡云更正式服";
}

void GMUIForm::Display() {
  BaseUIForm::Display();
  const UserInfo user = Account::LastLoggedInUserInfo().value_or(UserInfo());
  DeviceIdText->text = "DeviceId:" + SdkUtils::GetDeviceUniqueID();
  UserIdText->text = "UserId:" + user.Userid;
  FBIdText->text = "FacebookId:" + user.ChannelUserInfo.value_or(ChannelUserInfo()).id;
  FirstLoginUserIdText->text = "FirstUserId:" + DataMgr::GetGlobalObjectData<std::string>(DATA_FIRST_LOGIN_USER_ID);
  ArchiveIdText->text = "当前存档Id:" + DataMgr::GetUserId();
}

void GMUIForm::RestartOrKillApp() { LanguageMgr::RestartOrKillApp(); }
