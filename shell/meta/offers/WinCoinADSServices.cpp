/*
 * Grants one weighted bonus gift at a time and counts the grants in a saved record, which a timer
 * set by Init resets at midnight.
 */
#include "shell/meta/offers/WinCoinADSServices.h"

#include "shell/meta/rewards/RewardUIForm.h"

namespace {

constexpr const char* kSaveKey = ProConst::MYSTERY_WIN_COIN_ADS_DATA;
constexpr char kRewardRows[] = "WinCoinADSReward{0}";
constexpr int kSlotCount = 3;

}  // namespace

void WinCoinADSServices::Init() {
  _WinCoinADSData = DataMgr::GetObjectData<WinCoinADSData>(kSaveKey);
  midnight_.RunAt(Offers::MidnightAfter(TimeMgr::Now()), {this, &WinCoinADSServices::OnMidnight});
}

bool WinCoinADSServices::IsShow() const {
  return Offers::HasReached("WinCoinADSStart") && _WinCoinADSData.num <= Common::Row("WinCoinADSDayLimit").Consume;
}

int WinCoinADSServices::RewardsID() const {
  return Offers::GiftOfSlot(kRewardRows, Offers::DrawSlot(kRewardRows, kSlotCount));
}

void WinCoinADSServices::EarnRewards(int reward, Handler<> action) {
  // The gift is granted and counted before the form opens, so neither waits for the player.
  Offers::Grant(reward);
  AddNum();
  ShowForm<RewardUIForm>()->Init(reward, std::move(action));
}

void WinCoinADSServices::AddNum() {
  ++_WinCoinADSData.num;
  DataMgr::SaveObjectData(kSaveKey, _WinCoinADSData);
}

void WinCoinADSServices::OnMidnight() {
  DataMgr::SaveObjectData(kSaveKey, WinCoinADSData{.num = 0, .dateTime = TimeMgr::Now()});
  // Reads back the record just saved and sets the timer for the next midnight, so the save has to
  // come first.
  Init();
}
