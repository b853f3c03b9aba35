/*
 * Shows the wheel and carries a spin from the tap to the reward. `BtnADSpin` reads the service and
 * gives the one spin button its current meaning: free spin, advert spin, countdown or grey. A tap
 * counts the spin in the service and starts `SpinTheWheel`, which draws and grants the prize
 * before the disc moves, then hands over to the reward form. `_CurState` locks the buttons during
 * the turn. The map entrance is separate and refreshes its dot from messages.
 */
#include "shell/meta/activities/TurntableActivityUIForm.h"

#include "platform/scene/Time.h"
#include "platform/ui/Layout.h"
#include "shell/meta/PopUpServices.h"
#include "shell/meta/activities/TurntableActivityServices.h"
#include "shell/meta/rewards/PreviewUIForm.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/TrackerExtension.h"
#include "shell/ui/Forms.h"

using namespace ProConst;

REGISTER_COMPONENT(TurntableActivityUIForm);
REGISTER_COMPONENT(TurntableActivityEntrance);

namespace {

constexpr int kSpinText = 1402;

TurntableActivityServices& Wheel() { return *ServiceMgr::Get<TurntableActivityServices>(); }

bool HasAdvert() { return ServiceMgr::Get<AdvertisingServices>()->HasVideo(AD_PAGE_SPIN); }

// An advert spin calls this twice, before the turn and after it, so the full 120 seconds run from
// the moment the disc stops.
void PauseAdvertSpins() {
  constexpr int kPauseSeconds = 120;
  Wheel().SetADTime(TimeMgr::Now().AddSeconds(kPauseSeconds));
}

// Changes each time that a slot's edge passes the pointer.
int SlotsPassed(float angle, float anglePerItem) { return int(std::floor(angle / anglePerItem)); }

}  // namespace

void TurntableActivityUIForm::OnCreate() {
  OnTap(_cloes, &TurntableActivityUIForm::OnClose);
  OnTap(_Gift, &TurntableActivityUIForm::PreviewBox);
}

void TurntableActivityUIForm::Init() {
  if (sequenceAnimation) sequenceAnimation->Kill();
  anglePerItem = 360.f / TurntableActivityServices::kSlots;
  // `Init` runs at each opening from the map; without this, the messages would be registered again
  // every time.
  RemoveAllMessages();
  ReceiveMessage(TURNTABLE_ACTIVITY_UPDATE, &TurntableActivityUIForm::TurntableActivityUpdate);
  ReceiveMessage(AD_LOAD_SUCCEEDED, &TurntableActivityUIForm::BtnADSpin);
  ShowReward();
  KeepLabelsUpright();
  TurntableActivityUpdate();
  Light(_CycleLight, true);
}

void TurntableActivityUIForm::OnClose() {
  if (IsSpinning()) return;
  CloseUIForm();
  ServiceMgr::Get<PopUpServices>()->NextPopUp();
}

// If the state stayed at `Speed`, a form hidden in mid-turn would come back with buttons that
// ignore every tap.
void TurntableActivityUIForm::Hiding() {
  BaseUIForm::Hiding();
  _CurState = RollState::None;  // Its routine has ended with the node.
}

void TurntableActivityUIForm::TurntableActivityUpdate() {
  BtnSpin();
  BtnADSpin();
  Schedule();
  NextFreeSpin();
}

void TurntableActivityUIForm::ShowReward() {
  int slot = 0;
  for (const Ref<ItemData>& cell : _RewardLiset) {
    const GiftData* gift = ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(Wheel().SlotGift(++slot));
    // A gift of several lines is shown by its last one. The check for content comes first because
    // `back` needs a list that is not empty.
    if (gift && !gift->Content.empty()) cell->ShowLine(gift->LineList().back());
  }
}

// The labels stand on arms of the disc; turned back against the disc, none reads upside down wherever it stops.
void TurntableActivityUIForm::KeepLabelsUpright() {
  for (const Ref<ItemData>& cell : _RewardLiset) cell->text->GetNode()->SetRotation(0);
}

void TurntableActivityUIForm::Light(bool phase, bool repeat) {
  constexpr float kBlinkTime = .5f;
  // With `phase` true the lights at 1, 3, 5 and so on are lit, with false those at 0, 2, 4.
  for (size_t i = 0; i < _Light.size(); ++i)
    SetSprite(_Light[i], (i % 2 == 1) == phase ? "Texture/Turntable/UI_lightON" : "Texture/Turntable/UI_lightOFF");
  if (!repeat) return;
  if (sequenceAnimation) sequenceAnimation->Kill();
  sequenceAnimation = SequenceAnimation::Create(this);
  sequenceAnimation->AppendInterval(kBlinkTime).OnComplete([this] {
    _CycleLight = !_CycleLight;
    Light(_CycleLight, true);
  });
}

void TurntableActivityUIForm::BtnSpin() {
  if (_Spin) _Spin->SetActive(false);
}

void TurntableActivityUIForm::BtnADSpin() {
  // A reset may arrive in mid-turn. The button is then left alone, and `SpinTheWheel` calls this
  // again at its end.
  if (IsSpinning()) return;
  const TurntableActivityServices& wheel = Wheel();
  // The countdown writes into the same label as the count below, so it has to stop first.
  TimeMgr::GetInstance()->ClearTimer(std::exchange(_TimeTag, 0));
  // Takes away the spin of the previous state, so that a grey button starts nothing. With no
  // advert loaded it stays grey until AD_LOAD_SUCCEEDED calls this again.
  RemoveButtonObjectEvent(_ADSpin);
  PutGrey::SetImagesToGray(_ADSpin);

  const bool isFree = wheel.GetFreeNum() == 0;
  _Point->SetActive(isFree);
  _ADSpinImg->SetActive(!isFree);
  // The free spin is labelled with the count too (none yet), since the text has a place for it.
  _ADSpinText->GetNode()->Require<Language>()->SetFormat(kSpinText, std::to_string(wheel.GetADNum()));

  if (isFree) {
    EnableSpin(&TurntableActivityUIForm::SpinForFree);
  } else if (wheel.IsUsedUp()) {
    NextFreeSpin();
  } else if (wheel.GetPauseLeft() > 0) {
    _TimeTag = TimeMgr::GetInstance()->SetCountdown(wheel.GetPauseLeft(), _ADSpinText, CountdownEnum::UpperLimitMinute,
                                                    {this, &TurntableActivityUIForm::BtnADSpin});
  } else if (HasAdvert()) {
    if (GetNode()->IsActiveInScene()) TrackerExtension::TrackAdShowButton(AD_PAGE_SPIN);
    EnableSpin(&TurntableActivityUIForm::SpinForAdvert);
  }
}

void TurntableActivityUIForm::EnableSpin(void (TurntableActivityUIForm::*spin)()) {
  PutGrey::SetImagesToNormal(_ADSpin);
  RigisterButtonObjectEvent(_ADSpin, [this, spin] {
    // The button keeps its handler while the disc turns, so each tap has to be checked here.
    if (IsSpinning()) return;
    PlayButtonSound();
    (this->*spin)();
  });
}

void TurntableActivityUIForm::Schedule() {
  constexpr float kMakeRoomForGift = -28.28101f;
  const Color reached{56 / 255.f, 129 / 255.f, 28 / 255.f, 1}, ahead{139 / 255.f, 29 / 255.f, 56 / 255.f, 1};
  const int spins = Wheel().GetBoxNum();
  const bool isPaid = Wheel().GetBoxReward() > 0;
  const bool showsGift = !isPaid && spins != TurntableActivityServices::kSpinsForBox;
  _Gift->SetActive(showsGift);
  _ScheduleBG->SetLocalPosition(Vec2(showsGift ? kMakeRoomForGift : 0, _ScheduleBG->LocalPosition().y));
  // After the first box the row is left as it stands until the daily reset sets `BoxReward` back
  // to 0.
  if (isPaid) return;
  for (size_t i = 0; i < _Schedule.size(); ++i) {
    _Schedule[i]->SetActive(int(i) < spins);
    // `at` throws if the layout has fewer numbers than marks. With three spins, marks 0 to 2 show
    // and their numbers get the green outline.
    _scheduleNum.at(i)->outlineColor = int(i) < spins ? reached : ahead;
  }
}

void TurntableActivityUIForm::NextFreeSpin() {
  TimeMgr& time = *TimeMgr::GetInstance();
  // Several paths lead here, and two countdowns must not write to one text.
  time.ClearTimer(nextDayTimer_);
  _NextFreeSpinTiem->SetActive(Wheel().IsUsedUp());
  if (!Wheel().IsUsedUp()) return;
  nextDayTimer_ = time.SetCountdown(Wheel().GetNextFreeSpin(), _NextFreeSpin, CountdownEnum::UpperLimitMinute);
  Layout::ApplyNow(*_NextFreeSpinTiem);
}

void TurntableActivityUIForm::PreviewBox() {
  if (IsSpinning()) return;
  // With no box paid this asks for box 1, the same number that `StartBox` will pay next.
  const int giftId = TurntableActivityServices::BoxGift(Wheel().GetBoxReward() + 1);
  ShowForm<PreviewUIForm>()->Init(PreviewUIForm::PreviewDirection::Up, giftId, _Gift);
}

void TurntableActivityUIForm::SpinForFree() {
  // Counted and saved before the turn, so cutting the turn short does not give the free spin back.
  Wheel().AddFreeNum();
  StartTurnWheel(false);
}

void TurntableActivityUIForm::SpinForAdvert() {
  TrackerExtension::TrackAdClickButton(AD_PAGE_SPIN);
  // The advert spin is counted in this handler and not at the tap.
  const auto spin = [this] {
    // The back key may have closed the form under the advert.
    if (!GetNode()->IsActiveInScene()) ShowForm<TurntableActivityUIForm>();
    Wheel().AddADNum();
    PauseAdvertSpins();
    StartTurnWheel(true);
  };
  ServiceMgr::Get<AdvertisingServices>()->ShowVideo(AD_PAGE_SPIN, {this, spin});
}

Routine TurntableActivityUIForm::SpinTheWheel(float time, bool ad) {
  Wheel().AddBoxNum();
  _CurState = RollState::Speed;
  itemNumber = Wheel().GetRandomID();
  Wheel().ReceiveGift(itemNumber);

  const float turned = _RollPanel->LocalRotation();
  // Brings the resting angle into 0 to 360, so turns do not add up over spins: -1237.5 becomes
  // 202.5.
  const float start = turned - 360 * std::floor(turned / 360);
  _CycleLightAngle = start;
  // Ends in the middle of the slot after whole turns backwards. For slot 5 and four turns: -(22.5
  // - 225 + 1440) = -1237.5, which looks like 202.5 degrees.
  const float target = -(anglePerItem * .5f - anglePerItem * float(itemNumber) + float(randomTime) * 360);
  int passed = SlotsPassed(start, anglePerItem);
  for (float timer = 0; timer < time; timer += Time::Delta()) {
    const float angle = start + (target - start) * animationCurves.Evaluate(timer / time);
    _RollPanel->SetLocalRotation(angle);
    KeepLabelsUpright();
    // Rounding down matters below zero: cutting off the fraction would give 0 on both sides of 0
    // degrees and lose that tick.
    const int now = SlotsPassed(angle, anglePerItem);
    if (std::exchange(passed, now) != now) PlaySound("UI_tick");
    co_await NextFrame();
  }
  // The loop ends without evaluating the curve at its end, so the exact angle is set here.
  _RollPanel->SetLocalRotation(target);
  KeepLabelsUpright();

  Wheel().ReceiveAnimation(itemNumber, {this, &TurntableActivityUIForm::Schedule});
  // Must precede `BtnADSpin`, which returns at once during a spin; the renewed pause must be set
  // by then too.
  _CurState = RollState::None;
  if (ad) PauseAdvertSpins();
  BtnADSpin();
}

void TurntableActivityEntrance::OnCreate() {
  OnTap(_Entrance, [] { ShowForm<TurntableActivityUIForm>()->Init(); });
  for (const char* key :
       {TURNTABLE_ACTIVITY_UPDATE, TURNTABLE_ACTIVITY_FREENUM, MAIN_UI_FORM_DISPKAY, AD_LOAD_SUCCEEDED})
    ReceiveMessage(key, &TurntableActivityEntrance::ShowTipe);
  ShowTipe();
}

void TurntableActivityEntrance::ShowTipe() {
  const TurntableActivityServices& wheel = Wheel();
  const bool isOpen = TurntableActivityServices::IsOpen();
  _Entrance->SetActive(isOpen);
  // A free spin lights the dot even with no advert loaded. With `FreeNum` 1 and `ADNum` 5 the day
  // is used up and the dot goes out.
  _Tipe->SetActive(isOpen &&
                   (wheel.GetFreeNum() == 0 || (!wheel.IsUsedUp() && wheel.GetPauseLeft() == 0 && HasAdvert())));
}
