/*
 * Slides a box over the map in a loop and gives a drawn gift for a watched advert. MoveBtn runs
 * one crossing, whose end sets a timer that calls MoveBtn again, and ClearTimeout breaks the loop.
 * Play starts it only if the service's IsStart allows. A tap stops the loop and opens the form,
 * whose video callback counts the box, has the service grant the gift, and closes.
 */
#include "shell/meta/offers/MysteryBox.h"

#include "shell/level/AllLevelData.h"
#include "shell/meta/rewards/RewardUIForm.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/TrackerExtension.h"

using namespace ProConst;

namespace {

constexpr char kRewardRows[] = "MysteryBoxReward{0}";
constexpr int kSlotCount = 3;
constexpr float kSlideSeconds = 20;

MysteryBoxServices& Box() { return *ServiceMgr::Get<MysteryBoxServices>(); }

}  // namespace

REGISTER_COMPONENT(MysteryBoxEntrance);
REGISTER_COMPONENT(MysteryBoxUIForm);

void MysteryBoxServices::AddNum() {
  // Loaded here because the service has no Init of its own to do it: counting up from the default
  // 0 would overwrite the saved total.
  _MysteryBoxServicesData = DataMgr::GetObjectData<MysteryBoxServicesData>(MYSTERY_BOX_SERVICES_DATA);
  ++_MysteryBoxServicesData.num;
  DataMgr::SaveObjectData(MYSTERY_BOX_SERVICES_DATA, _MysteryBoxServicesData);
}

int MysteryBoxServices::Random() const { return Offers::DrawSlot(kRewardRows, kSlotCount); }

void MysteryBoxServices::ReceiveReward() {
  OpneLevel(PlayerLevel());
  const int gift = Offers::GiftOfSlot(kRewardRows, Random());
  Offers::Grant(gift);
  ShowForm<RewardUIForm>()->Init(gift);
}

void MysteryBoxEntrance::OnCreate() {
  // Hidden until MoveBtn shows it for a crossing.
  GetNode()->SetActive(false);
  RigisterButtonObjectEvent(_Entrance, [this] {
    ClearTimeout();
    ShowForm<MysteryBoxUIForm>()->Init();
  });
  ReceiveMessage(MESSAGE_MYSTERY_BOX, &MysteryBoxEntrance::Play);
  ReceiveMessage(MAIN_UI_FORM_DISPKAY, &MysteryBoxEntrance::ClearTimeout);
}

void MysteryBoxEntrance::Play() {
  if (Box().IsStart()) MoveBtn();
}

void MysteryBoxEntrance::MoveBtn() {
  Node* box = GetNode();
  box->SetActive(true);
  _SkeletonGraphic->SetClip(0, "animation", true);
  // Half the parent's width plus a whole box: with a parent of 1000 and a box of 200, the slide
  // runs from 700 to -700.
  const float offScreen = box->Parent()->Size().x / 2 + box->Size().x;
  box->SetLocalPosition(Vec3(offScreen, 0, 0));
  sequenceAnimation = SequenceAnimation::Create(this);
  sequenceAnimation->Append(ToolsAnimation::DOLocalMove(box, {-offScreen, 0, 0}, kSlideSeconds)).OnComplete([this] {
    // The pause counts from the end of a crossing, so the time between two starts is the slide's
    // 20 seconds plus the pause.
    _TimeoutID.RunAt(TimeMgr::Now().AddSeconds(Common::Row("MysteryBoxTime").Consume),
                     {this, &MysteryBoxEntrance::MoveBtn});
  });
}

void MysteryBoxEntrance::ClearTimeout() {
  GetNode()->SetActive(false);
  // The loop is either sliding or pausing, so both are stopped; a timer left running would bring
  // the box back. Before the first crossing there is no sequence to kill.
  if (sequenceAnimation) sequenceAnimation->Kill();
  _TimeoutID.Clear();
}

void MysteryBoxUIForm::Init() {
  TrackerExtension::TrackAdShowButton(AD_PAGE_MYSTERYREWARDS);
  OnTap(_Open, &MysteryBoxUIForm::WatchAdvert);
  OnTap(_Close, &MysteryBoxUIForm::OnClose);
}

void MysteryBoxUIForm::WatchAdvert() {
  TrackerExtension::TrackAdClickButton(AD_PAGE_MYSTERYREWARDS);
  ServiceMgr::Get<AdvertisingServices>()->ShowVideo(AD_PAGE_MYSTERYREWARDS, {this, &MysteryBoxUIForm::OnVideoRewarded},
                                                    {this, [this] { CloseUIForm(); }});
}

void MysteryBoxUIForm::OnVideoRewarded() {
  Box().AddNum();
  Box().ReceiveReward();
  // Closing comes last, so the queue goes on only after the gift has been granted and its form
  // requested.
  OnClose();
}
