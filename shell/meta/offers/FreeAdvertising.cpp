/*
 * Rewards a limited number of adverts a day and counts them in a saved record. Once the offer has
 * started, TurnOn resets the count on a new day and sets a timer for midnight, which loads the
 * record and comes back to TurnOn. The entrance shows the time left from that record. The form
 * takes a copy of the count and the day when it opens, and on a finished video raises both counts,
 * grants the gift and plays its animation before closing.
 */
#include "shell/meta/offers/FreeAdvertising.h"

#include "shell/meta/rewards/PreviewUIForm.h"
#include "shell/meta/rewards/RewardAnimationUIForm.h"
#include "shell/meta/rewards/RewardUIForm.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/TrackerExtension.h"

using namespace ProConst;

namespace {

constexpr char kRewardRows[] = "FreeAdvertisingStartReward{0}";
constexpr int kProgressText = 1803;
constexpr Color kReachedInk{56 / 255.f, 129 / 255.f, 28 / 255.f, 1}, kAheadInk{0, 72 / 255.f, 180 / 255.f, 1};

FreeAdvertisingServices& Offer() { return *ServiceMgr::Get<FreeAdvertisingServices>(); }
int BonusGift() { return Common::Row("FreeAdvertisingStartRewardGift").Reward; }

}  // namespace

REGISTER_COMPONENT(FreeAdvertisingEntrance);
REGISTER_COMPONENT(FreeAdvertisingUIForm);

void FreeAdvertisingServices::Init() {
  _FreeAdvertisingData = DataMgr::GetObjectData<FreeAdvertisingData>(FREE_ADVERTISING_SERVICES_DATE);
  TurnOn();
}

// True only before the start: once Open has changed the stage, this stays false.
bool FreeAdvertisingServices::IsTurnOn() const {
  return _FreeAdvertisingData.freeAdvertisingEnum == FreeAdvertisingEnum::Normal &&
         Offers::HasReached("FreeAdvertisingStart");
}

// Only saves the stage. The day's date and the midnight timer come from TurnOn, which does nothing
// until this has been called.
void FreeAdvertisingServices::Open() {
  _FreeAdvertisingData.freeAdvertisingEnum = FreeAdvertisingEnum::Start;
  Save();
}

void FreeAdvertisingServices::TurnOn() {
  if (_FreeAdvertisingData.freeAdvertisingEnum == FreeAdvertisingEnum::Normal) return;
  // Within the same day the count and date stay as saved, so a restart does not give the day's
  // gifts again.
  if (TimeMgr::IsNextDay(TimeMgr::Now(), _FreeAdvertisingData.StratDateTime)) {
    _FreeAdvertisingData.RewardNum = 0;
    _FreeAdvertisingData.StratDateTime = TimeMgr::Now();
    Save();
  }
  // Aimed from the stored date, which the branch above has just moved if a new day began.
  midnight_.RunAt(Offers::MidnightAfter(_FreeAdvertisingData.StratDateTime),
                  {this, &FreeAdvertisingServices::OnMidnight});
  MessageCenter::SendMessage(FREE_ADVERTISONG_ENTRANCE);
}

// The entrance hears of the new day twice: as the record is read again, and as the day's timer ends.
void FreeAdvertisingServices::OnMidnight() {
  // Init reaches TurnOn, which resets the count and sets the timer for the following midnight.
  Init();
  MessageCenter::SendMessage(FREE_ADVERTISONG_ENTRANCE);
}

void FreeAdvertisingServices::AddRewardNum() {
  ++_FreeAdvertisingData.RewardNum;
  Save();
  MessageCenter::SendMessage(FREE_ADVERTISONG_ENTRANCE);
}

void FreeAdvertisingServices::Save() const {
  DataMgr::SaveObjectData(FREE_ADVERTISING_SERVICES_DATE, _FreeAdvertisingData);
}

void FreeAdvertisingEntrance::OnCreate() { SetUp(FREE_ADVERTISONG_ENTRANCE); }

std::optional<TimeSpan> FreeAdvertisingEntrance::TimeLeft() const {
  const bool hasGifts = Offer().GetFreeAdvertisingEnum() == FreeAdvertisingEnum::Start &&
                        Offer().GetRewardNum() < FreeAdvertisingServices::kRewardsPerDay;
  // After the fifth reward there is no time to show, until the new day sets the count back to 0.
  if (!hasGifts) return std::nullopt;
  return TimeMgr::GetSubSeconds(Offers::MidnightAfter(Offer().GetStratDateTime()), TimeMgr::Now());
}

void FreeAdvertisingEntrance::OpenForm() const { ShowForm<FreeAdvertisingUIForm>()->Init(); }

void FreeAdvertisingUIForm::Init() {
  _RewardNum = Offer().GetRewardNum();
  dateTime = Offer().GetStratDateTime();
  Bar(_RewardNum);
  // None of these buttons clicks.
  RigisterButtonObjectEvent(_Close, &FreeAdvertisingUIForm::OnClose);
  RigisterButtonObjectEvent(_ADBtn, &FreeAdvertisingUIForm::WatchAdvert);
  RigisterButtonObjectEvent(_scheduleBox, [this] {
    ShowForm<PreviewUIForm>()->Init(PreviewUIForm::PreviewDirection::Up, BonusGift(), _scheduleBox);
  });

  int coins = 0;
  // The total covers the coins of all five daily slots, whether or not they are already taken, but
  // not those of the bonus.
  for (int slot = 1; slot <= FreeAdvertisingServices::kRewardsPerDay; ++slot)
    coins += Offers::CoinsIn(Offers::GiftOfSlot(kRewardRows, slot));
  _TotalCoinText->text = std::to_string(coins);
  TrackerExtension::TrackAdShowButton(AD_PAGE_FREEREWARDS);
}

void FreeAdvertisingUIForm::Bar(int num) {
  _Lauguage->SetFormat(kProgressText, std::to_string(num));
  // With num at 2, the segments at index 0 and 1 are lit and the rest go dark; the numbers below
  // follow the same rule with their outline colour.
  for (int i = 0; const auto& segment : _Bar) segment->SetActive(i++ < num);
  for (int i = 0; const auto& number : _scheduleNum) number->outlineColor = i++ < num ? kReachedInk : kAheadInk;
}

void FreeAdvertisingUIForm::WatchAdvert() {
  if (IsDayComplete()) return;
  ServiceMgr::Get<AdvertisingServices>()->ShowVideo(AD_PAGE_FREEREWARDS, {this, &FreeAdvertisingUIForm::Reward});
  TrackerExtension::TrackAdClickButton(AD_PAGE_FREEREWARDS);
}

void FreeAdvertisingUIForm::Reward() {
  // Checked again, as the check at the tap was made before the video ran.
  if (IsDayComplete()) return;
  // Past midnight the saved count belongs to the new day and is left alone. A form opened at 3
  // still goes on to 4 and grants slot 4, while the new day starts from 0.
  if (!TimeMgr::IsNextDay(TimeMgr::Now(), dateTime)) Offer().AddRewardNum();
  // Raised before the slot is looked up, so the day's first advert gives slot 1 and the fifth slot
  // 5, which also completes the day.
  Bar(++_RewardNum);

  const int gift = Offers::GiftOfSlot(kRewardRows, _RewardNum);
  Offers::Grant(gift);
  // Now, although it is shown after the flight, so that quitting in between loses nothing.
  if (IsDayComplete()) Offers::Grant(BonusGift());

  const auto finish = [this, hasBonus = IsDayComplete()] {
    OnClose();
    if (hasBonus) ShowForm<RewardUIForm>()->Lihe(BonusGift(), "normal");
  };
  const GiftData* data = Offers::FindGift(gift);
  // With no gift data there is nothing to animate, so the form closes directly; otherwise it would
  // stay open waiting for an animation that never starts.
  if (!data) return finish();
  ShowForm<RewardAnimationUIForm>()->InitCion(data->LineList(), {this, finish});
}
