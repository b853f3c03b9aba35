/*
 * Decides whether the daily gift is on offer, and which table and days the current card has. Both
 * go by the saved card, which the form writes back when it claims.
 */
#include "shell/meta/activities/DailyBonusServices.h"

#include "shell/level/AllLevelData.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/ui/Forms.h"

int DailyBonusData::GiftOf(int day) const {
  return Common::Row(fmt::format("DailyBonus{0}Wheel{1}Day", Wheel, day)).Reward;
}

void DailyBonusServices::Init() {
  MessageCenter::AddMsgListener(ProConst::MESSAGE_UPDATE_VICTORY, {this, [this] { _DailyBonusNum = true; }});
}

bool DailyBonusServices::IsOpen() const {
  if (PlayerLevel() < Common::Row("DailyBonusLevel").Consume) return false;
  const DateTime lastClaim = DataMgr::GetObjectData<DailyBonusData>(ProConst::DAILY_BOUNS).SignInTime;
  return TimeMgr::IsNextDay(TimeMgr::Now(), lastClaim) &&
         (_DailyBonusNum || ServiceMgr::Get<AdvertisingServices>()->HasVideo(ProConst::AD_PAGE_LOGINDOUBLE));
}

DailyBonusData DailyBonusServices::CardAt(DateTime now) {
  const DailyBonusData card = DataMgr::GetObjectData<DailyBonusData>(ProConst::DAILY_BOUNS);
  // The remainder wraps the table number: 0, when nothing was saved, gives 1, table 3 gives 4, and
  // 4 goes back to 1. Nothing is saved here.
  if (!TimeMgr::InSameWeek(card.SignInTime, now)) return {.Wheel = card.Wheel % DailyBonusData::kTables + 1};
  return card;
}
