/*
 * Runs the two forms about lives. The first shows the count and the wait for the next life, and
 * offers a refill for coins or a life for an advert; both offers end in the reward form. The
 * second tells the player that lives are unlimited or full. Timer ids are kept in members, and
 * each is cleared before a new timer takes its place.
 */
#include "shell/level/main/LivesForms.h"

#include "shell/level/Lives.h"
#include "shell/meta/GiftConfigureData.h"
#include "shell/meta/rewards/RewardUIForm.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/GameTrackData.h"
#include "shell/online/TrackerExtension.h"
#include "shell/ui/Forms.h"

REGISTER_COMPONENT(MoreLivesUIForm);
REGISTER_COMPONENT(UnlimitedMoreLivesUIForm);

namespace {

constexpr char kRefillRow[] = "FullLife", kAdvertRow[] = "ADLife";
constexpr int kLifeItemId = 2;

// Never negative, even if the count stands above full.
int MissingLives() { return std::max(LifeData::kFull - Lives::Count(), 0); }

void ShowRefillReward(int lives) {
  const GiftData* full = ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(Common::Row(kRefillRow).Reward);
  if (!full) return;
  // A copy, so that writing the number of lives leaves the configured gift as it was.
  GiftData gift = *full;
  if (GiftItemType* line = gift.Content.Find(kLifeItemId)) line->num = lives;
  ShowForm<RewardUIForm>()->Init(gift);
}

}  // namespace

void MoreLivesUIForm::OnCreate() {
  _RefillNum = Common::Row(kRefillRow).Consume;
  _RefillText->text = std::to_string(_RefillNum);
  RigisterButtonObjectEvent(_Close, &MoreLivesUIForm::OnClose);
  OnTap(_RefillBtn, &MoreLivesUIForm::Refill);
  // Lives can change while the form is open, and the count and countdown then start afresh.
  ReceiveMessage(ProConst::MESSAGE_UPDATE_DATA_LIFE, &MoreLivesUIForm::ShowLives);
}

void MoreLivesUIForm::Display() {
  BaseUIForm::Display();
  PlaySound(SoundMgr::kPopUp);
  ShowLives();
  OfferAdvert();
}

void MoreLivesUIForm::OnClose() {
  PlayButtonSound();
  CloseUIForm();
}

void MoreLivesUIForm::ShowLives() {
  TimeMgr::GetInstance()->ClearTimer(_tagCount);
  _Text->text = std::to_string(Lives::Count());
  _TimeText->text = "00:00";
  // With full lives no next life is due, so the time stays at 00:00.
  if (MissingLives() == 0) return;
  _tagCount =
      TimeMgr::GetInstance()->SetCountdown(Lives::SecondsToNextLife(), _TimeText, CountdownEnum::UpperLimitMinute);
}

void MoreLivesUIForm::Refill() {
  // Taken before the lives are added, since the reward form needs the number afterwards: with two
  // missing, two are added and two are shown.
  const int missing = MissingLives();
  if (missing == 0) return;
  // The payment comes first. If it is refused, the shop opens, this form stays open and no lives
  // are given.
  if (!GameData::GetInstance()->AddData(GameDataEnum::CION, -_RefillNum)) {
    return UIMgrExtension::ShowShopUI(ProConst::LEVEL_MORE_LIVES_UI_FROMS, true);
  }
  CloseUIForm();
  PlaySound("sound_getlife");
  GameData::GetInstance()->AddData(GameDataEnum::LIFE, missing, false);
  if (GameTrackData::InstallWithin24Hours()) Tracker::This().TrackEvent(ProConst::TRACK_GOLD_BUY_LIFE_24_HOURS);
  Tracker::This().TrackEvent(ProConst::TRACK_GOLD_BUY_LIFE);
  ShowRefillReward(missing);
}

// Sets the advert button for the present moment, and calls itself again through a timer when the
// saved wait ends. Clearing the old timer first keeps repeated calls from leaving several running.
void MoreLivesUIForm::OfferAdvert() {
  TimeMgr& time = *TimeMgr::GetInstance();
  time.ClearTimer(_TimeID);
  if (ServiceMgr::Get<AdvertisingServices>()->HasVideo(ProConst::AD_PAGE_ADD_LIFE)) {
    TrackerExtension::TrackAdShowButton(ProConst::AD_PAGE_ADD_LIFE);
    PutGrey::SetImagesToNormal(_OneLifeBtn);
    OnTap(_OneLifeBtn, &MoreLivesUIForm::WatchAdvert);
    return;
  }
  const int wait = time.SecondsUntil(DataMgr::GetObjectData<DateTime>(ProConst::LIFE_RECOVER_AD));
  // Without a wait still to run, nothing is scheduled, and the button stays grey until this method
  // is next called.
  if (wait > 0) _TimeID = time.SetTimeout(wait, {this, &MoreLivesUIForm::OfferAdvert});
  PutGrey::SetImagesToGray(_OneLifeBtn);
  RemoveButtonObjectEvent(_OneLifeBtn);
}

void MoreLivesUIForm::WatchAdvert() {
  // The lives may have filled up since the button was enabled.
  if (MissingLives() == 0) return;
  PlaySound(SoundMgr::kPopUp);
  TrackerExtension::TrackAdClickButton(ProConst::AD_PAGE_ADD_LIFE);
  ServiceMgr::Get<AdvertisingServices>()->ShowVideo(ProConst::AD_PAGE_ADD_LIFE,
                                                    {this, &MoreLivesUIForm::OnAdvertWatched});
}

void MoreLivesUIForm::OnAdvertWatched() {
  CloseUIForm();
  const auto& row = Common::Row(kAdvertRow);
  // Consume is a number of seconds in this row, whereas the refill row uses it as a price in
  // coins. The time is saved before OfferAdvert, which reads it to set its timer.
  DataMgr::SaveObjectData(ProConst::LIFE_RECOVER_AD, TimeMgr::Now() + TimeSpan::FromSeconds(row.Consume));
  OfferAdvert();
  ServiceMgr::Get<GiftConfigureData>()->ReceiveGift(row.Reward, false);
  ShowForm<RewardUIForm>()->Init(row.Reward);
}

void UnlimitedMoreLivesUIForm::OnCreate() {
  RigisterButtonObjectEvent(_Close, &UnlimitedMoreLivesUIForm::OnClose);
  RigisterButtonObjectEvent(_Continue, &UnlimitedMoreLivesUIForm::OnClose);
}

void UnlimitedMoreLivesUIForm::Display() {
  BaseUIForm::Display();
  PlaySound(SoundMgr::kPopUp);
}

void UnlimitedMoreLivesUIForm::OnClose() {
  PlayButtonSound();
  CloseUIForm();
}

void UnlimitedMoreLivesUIForm::UnlimitedInit() {
  ShowMessage(true);
  const int seconds = Lives::UnlimitedSeconds();
  if (seconds == 0) return;
  _tagCount = TimeMgr::GetInstance()->SetCountdown(seconds, _TimeText, CountdownEnum::UpperLimitMinute,
                                                   {this, [this] { CloseUIForm(); }});
}

void UnlimitedMoreLivesUIForm::ShowMessage(bool isUnlimited) {
  // A countdown left from an unlimited showing would otherwise run on and close the form while it
  // says that lives are full.
  TimeMgr::GetInstance()->ClearTimer(_tagCount);
  _UnlimitedLife->SetActive(isUnlimited);
  _FullLife->SetActive(!isUnlimited);
  _Content->SetActive(!isUnlimited);
}
