/*
 * Registers the pop-ups that the map opens by itself, each with a judge that says whether it is
 * due and an opener that shows it or does its work. InitPopUp asks the judges while it builds the
 * queue, and NextPopUp later runs the openers one by one. Some judges also log, spend a counter or
 * send a message, so asking them has effects. The order of the AddPopUp calls decides who gets the
 * limited places, while the priorities decide the order of showing.
 */
#include "platform/base/Parsing.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/dialogs/CommentUIForm.h"
#include "shell/level/dialogs/ConfirmUIForm.h"
#include "shell/meta/PopUpServices.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "shell/meta/activities/DailyBonusUIForm.h"
#include "shell/meta/activities/EndlessTreasureServices.h"
#include "shell/meta/activities/TurntableActivityServices.h"
#include "shell/meta/activities/TurntableActivityUIForm.h"
#include "shell/meta/guides/GuideMrg.h"
#include "shell/meta/offers/BeginnerPack.h"
#include "shell/meta/offers/FreeAdvertising.h"
#include "shell/meta/offers/RemoveAds.h"
#include "shell/online/PrivacyPolicy.h"
#include "shell/online/PrivacyPolicyUIForm.h"
#include "shell/ui/Forms.h"

using namespace ProConst;

namespace {

template <class T>
T& The() {
  // The service must already be registered when a judge or an opener runs, since the result is
  // dereferenced at once.
  return *ServiceMgr::Get<T>();
}

bool IsWinStreakDue() { return The<ThirdOrderActivityServices>().OpenStart(); }

void StartWinStreak() {
  The<ThirdOrderActivityServices>().SetOpenActivity();
  // No form opens here whose closing would call NextPopUp, so the queue is moved on by hand.
  The<PopUpServices>().NextPopUp();
}

bool IsConsentDue() {
  return PrivacyPolicy::IsEu() && PrivacyPolicy::PrivacyPolicyState() == PrivacyPolicy::State::UnDefine;
}

bool IsDailyBonusDue() { return The<DailyBonusServices>().IsOpen(); }
void ShowDailyBonus() { ShowForm<DailyBonusUIForm>()->Init(); }

bool IsWheelDue() {
  TurntableActivityServices& wheel = The<TurntableActivityServices>();
  Log::Info("Wheel opens at level {}", Common::Row("TurntableActivityStart").Consume);
  Log::Info("Wheel: the player is at level {}", PlayerLevel());
  Log::Info("Wheel not shown since its reset: {}", wheel.IsPopUp());
  if (!wheel.IsOpen()) return false;
  // Due at once if IsPopUp says so; otherwise it takes enough victories, which are spent here, so
  // the same question asked again may get another answer.
  if (wheel.IsPopUp()) return true;
  if (!wheel.IsVictoryNum()) return false;
  wheel.CleanVictoryNum();
  return true;
}

void ShowWheel() {
  The<TurntableActivityServices>().PopUp();
  ShowForm<TurntableActivityUIForm>()->Init();
}

// A window that begins during a run is announced at any level.
bool IsTreasureDue() {
  EndlessTreasureServices& treasure = The<EndlessTreasureServices>();
  if (!treasure.IsOpenActivity()) return treasure.IsOpen() && !treasure.IsRemainingRewards() && treasure.IsPopUp();
  treasure.Init();
  return true;
}

void ShowTreasure() {
  EndlessTreasureServices& treasure = The<EndlessTreasureServices>();
  treasure.OpenActivity();
  // The time is set on opening, not on judging, so a treasure that found no place in the queue
  // does not count as shown.
  treasure.SetPopUpTime(TimeMgr::Now());
  treasure.ShowUIFrom();
}

bool IsWelcomeBackDue() { return TemporaryData::IsFBLogin == 1; }

void ShowWelcomeBack() {
  constexpr int kTitle = 221, kBody = 222, kOk = 223;
  const Ref<ConfirmUIForm> dialog = ShowForm<ConfirmUIForm>();
  dialog->SetInfo(kTitle, kBody);
  dialog->SetBlueButton(kOk);
  // Cleared when shown, not when judged, so a greeting that found no place stays due for a later
  // build.
  TemporaryData::IsFBLogin = 0;
}

bool IsFreeAdvertisingDue() { return The<FreeAdvertisingServices>().IsTurnOn(); }

void StartFreeAdvertising() {
  The<FreeAdvertisingServices>().Open();
  The<FreeAdvertisingServices>().TurnOn();
  ShowForm<FreeAdvertisingUIForm>()->Init();
}

bool IsBeginnerPackDue() { return The<BeginnerPackServices>().IsOpen(); }

void OfferBeginnerPack() {
  The<BeginnerPackServices>().OpenActivity();
  ShowForm<BeginnerPackUIForm>()->Init();
}

bool IsRemoveAdsDue() { return The<RemoveAdsServices>().IsPop() || The<RemoveAdsServices>().IsTurnOn(); }
void OfferRemoveAds() { The<RemoveAdsServices>().PopUp(); }

bool IsRatingDue() {
  if (DataMgr::GetObjectData<int>(DATA_RECENTLY_RATE_US_LEVEL) > 0) return false;
  const auto* row = ExcelMgr::GetInstance()->Get<RateUs::Sheet1>(1);
  // With "5;12;30" the form is due after levels 5, 12 and 30. A bad piece ends the search, so
  // "5;x;12" still works for 5 but not for 12. Without the row the answer is no.
  for (const std::string_view piece : Split(row ? std::string_view(row->OpenLevels) : "", ';')) {
    const std::optional<int> level = ParseNumber<int>(piece);
    if (!level) {
      Log::Error("评价界面配置错误");
      return false;
    }
    // The first test keeps a listed 0 from matching when `InLevel` is 0.
    if (*level > 0 && *level == TemporaryData::InLevel) return true;
  }
  return false;
}

bool IsAvatarMoveDue() {
  // Sent whenever the judge is asked, even if the avatar then stays where it is.
  MessageCenter::SendMessage(MESSAGE_UPDATE_STAR_CHEST);
  // Level 12 played with the player now at 13 means a step forward; a replay of level 5 gives 6,
  // not 13, and moves nothing.
  return TemporaryData::InLevel + 1 == PlayerLevel();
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
  AddPopUp(always, 2, IsDailyBonusDue, ShowDailyBonus);
  AddPopUp(atStart, 3, IsWelcomeBackDue, ShowWelcomeBack);
  // Registered before the wheel and the beginner pack, it takes a place ahead of them despite its
  // later priority. After a level there is one place: if this and the beginner pack are both due,
  // and the daily bonus is not, only this one is queued.
  AddPopUp(always, 9, IsFreeAdvertisingDue, StartFreeAdvertising);
  AddPopUp(always, 8, IsWheelDue, ShowWheel);
  AddPopUp(always, 4, IsBeginnerPackDue, OfferBeginnerPack);
  AddPopUp(always, 5, IsTreasureDue, ShowTreasure);
  AddPopUp(always, 6, IsRemoveAdsDue, OfferRemoveAds);
  AddPopUp(afterLevel, 7, IsRatingDue, ShowForm<CommentUIForm>);
  // The two entries with kLast have different positions, so they never meet in one queue, and each
  // closes its own.
  AddPopUp(afterLevel, PopUpData::kLast, IsAvatarMoveDue, MoveAvatar);
  AddPopUp(atStart, PopUpData::kLast, IsMapGuideDue, StartMapGuide);
}
