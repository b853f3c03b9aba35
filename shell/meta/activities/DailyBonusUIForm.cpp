/*
 * Draws the card and claims its first unclaimed day, a second after opening or at once on closing,
 * whichever comes first. The claim saves the card and grants the gift before the sweet opens; the
 * end of that animation, or the close, then hands the gift to the reward form. pendingCard_ and
 * claimedGift_ are emptied as they are read, so the timer, the animation and the close button may
 * come in any order without claiming or showing a gift twice.
 */
#include "shell/meta/activities/DailyBonusUIForm.h"

#include "shell/meta/PopUpServices.h"
#include "shell/meta/rewards/RewardUIForm.h"
#include "shell/ui/Forms.h"

REGISTER_COMPONENT(DailyBonusRewardItem);
REGISTER_COMPONENT(DailyBonusItem);
REGISTER_COMPONENT(DailyBonusUIForm);

void DailyBonusItem::Init(int giftId) {
  const std::vector<GiftItemType> lines = ServiceMgr::Get<GiftConfigureData>()->LinesOf(giftId);
  // Lines beyond the places of the cell are left out, and places beyond the lines are not touched.
  for (size_t i = 0; i < std::min(lines.size(), _ItemImage.size()); ++i) _ItemImage[i]->ShowLine(lines[i]);
}

void DailyBonusItem::SetShow(bool unclaimed) {
  _Candy->SetActive(unclaimed);
  _CandyAnimation->Play(unclaimed ? "an_qiandaoWait" : "an_qiandaoOpen");
}

void DailyBonusItem::OpenAnimation(Handler<> continuation) {
  constexpr char kOpening[] = "an_qiandao";
  _CandyAnimation->Play(kOpening);
  PlaySound("sound_unlock");
  StartRoutine(DelayRunEffectCallback(_CandyAnimation, kOpening, std::move(continuation)));
}

// The state asked for is in place by the end of this frame, or else by the next. It is read now, as the frame's
// animation leaves it, and its length is counted from this frame.
Routine DailyBonusItem::DelayRunEffectCallback(Ref<Animator> animator, std::string stateName, Handler<> callback) {
  const std::string read(animator->CurrentStateName());
  if (read != stateName) co_await NextFrame();
  const AnimatorController::State* state = animator->controller ? animator->controller->states.Find(read) : nullptr;
  // With no controller, or a state it does not know, the wait is zero and the callback still runs.
  co_await WaitSeconds(state ? state->Duration() : 0);
  callback();
}

void DailyBonusUIForm::OnCreate() { OnTap(Child("Close"), &DailyBonusUIForm::OnClose); }

void DailyBonusUIForm::Init() {
  constexpr double kClaimDelay = 1;
  // This one moment picks the card and is later saved as its sign-in time, so a card opened just
  // before midnight and claimed just after still counts for the day it was opened.
  _OpenUIFormTime = TimeMgr::Now();
  const DailyBonusData card = DailyBonusServices::CardAt(_OpenUIFormTime);
  for (size_t i = 0; i < _DayLise.size(); ++i) {
    _DayLise[i]->Init(card.GiftOf(int(i) + 1));
    _DayLise[i]->SetShow(!card.receive.at(i));
  }
  pendingCard_ = card;
  claimedGift_.reset();
  claimId_ = TimeMgr::GetInstance()->SetTimeout(kClaimDelay, {this, &DailyBonusUIForm::ClaimNow});
  Countdown();
}

void DailyBonusUIForm::OnClose() {
  TimeMgr::GetInstance()->ClearTimer(std::exchange(claimId_, 0));
  // Does nothing if the timer has already claimed. On a full card ReceiveRaward closes the form
  // itself, and HandOver then finds no gift.
  ClaimNow();
  HandOver();
}

void DailyBonusUIForm::ClaimNow() {
  if (const std::optional<DailyBonusData> card = std::exchange(pendingCard_, std::nullopt)) ReceiveRaward(*card);
}

void DailyBonusUIForm::HandOver() {
  const std::optional<int> gift = std::exchange(claimedGift_, std::nullopt);
  if (!gift) return;
  const Ref<PopUpServices> popUps = ServiceMgr::Get<PopUpServices>();
  ShowForm<RewardUIForm>()->Init(*gift, {popUps.Get(), &PopUpServices::NextPopUp}, ProConst::AD_PAGE_LOGINDOUBLE);
  CloseUIForm();
}

void DailyBonusUIForm::Countdown() {
  TimeMgr& time = *TimeMgr::GetInstance();
  time.ClearTimer(countdownId_);
  const int seconds = time.SecondsUntil(time.GetDateTime().Date().AddDays(1));
  countdownId_ = time.SetCountdown(seconds, _text, CountdownEnum::UpperLimitMinute);
}

void DailyBonusUIForm::ReceiveRaward(DailyBonusData card) {
  const Ref<PopUpServices> popUps = ServiceMgr::Get<PopUpServices>();
  // Days go by claims, not by weekday: with two days claimed the index is 2 and the gift is that
  // of day 3, even if days were missed between.
  const size_t index = size_t(std::find(card.receive.begin(), card.receive.end(), false) - card.receive.begin());
  if (index == card.receive.size()) {
    CloseUIForm();
    return popUps->NextPopUp();
  }
  card.receive[index] = true;
  card.SignInTime = _OpenUIFormTime;
  DataMgr::SaveObjectData(ProConst::DAILY_BOUNS, card);
  const int giftId = card.GiftOf(int(index) + 1);
  ServiceMgr::Get<GiftConfigureData>()->ReceiveGift(giftId, false);
  claimedGift_ = giftId;
  _DayLise.at(index)->OpenAnimation({this, &DailyBonusUIForm::HandOver});
}
