/*
 * Presents a granted gift, at once or after a box has played its opening, and can offer to double
 * it for an advert. The box entrances clear the form, wait for a clip to end and then call `Init`,
 * which fills the layout and arms the tap on the background. The prompt follows the offer: the tap
 * hint without an advert, the advert button with one.
 */
#include "shell/meta/rewards/RewardUIForm.h"

#include "shell/ui/Forms.h"

REGISTER_COMPONENT(RewardUIForm);

void RewardUIForm::Display() {
  RewardDisplay::Display();
  _SkeletonGraphic->GetNode()->SetActive(false);
  for (const Ref<Node>& part : {_BackgroundEffects, _ADBtn, _NoThanks, _TapToContinue}) part->SetActive(false);
}

void RewardUIForm::Init(int id, Handler<> action, const std::string& AD) { Init(FindGift(id), std::move(action), AD); }

void RewardUIForm::Init(const GiftData& giftData, Handler<> action, const std::string& AD) {
  ShowPrompt(!AD.empty());
  if (!AD.empty()) {
    OfferDoubling(_ADBtn, AD, giftData, ClickTracked::AfterAdvert, [this, giftData] {
      ShowReward(giftData, true);
      ShowPrompt(false);
    });
  }
  ShowReward(giftData, false);
  FlyOnTap(std::move(action));
}

void RewardUIForm::ShowPrompt(bool offersAdvert) {
  constexpr float kDeclineDelay = .5f;
  // A delay still pending is killed first, or `_NoThanks` could turn up after the advert, beside
  // the tap hint that replaced the offer.
  if (_SequenceAnimation) _SequenceAnimation->Kill();
  _ADBtn->SetActive(offersAdvert);
  _NoThanks->SetActive(false);
  _TapToContinue->SetActive(!offersAdvert);
  if (!offersAdvert) return;
  _SequenceAnimation = SequenceAnimation::Create(this);
  _SequenceAnimation->AppendInterval(kDeclineDelay).OnComplete([this] { _NoThanks->SetActive(true); });
}

void RewardUIForm::ShowReward(const GiftData& giftData, bool isDouble) {
  _GiftItemTypeList = giftData.LineList();
  const Node* layout = ShowLayout(_GiftItemTypeList.size());
  // With no layout for the count nothing is drawn, but the lines stay in the list for the flight.
  for (size_t i = 0; layout && i < _GiftItemTypeList.size(); ++i)
    layout->Child(int(i))->Require<ItemData>()->ShowLine(_GiftItemTypeList[i], isDouble ? 2 : 1);
}

void RewardUIForm::Lihe(int id, const std::string& skin, Handler<> action) {
  Skeleton& box = *_SkeletonGraphic;
  box.skinName = skin;
  BeginOpening(box);
  box.SetClip(0, "appear", false);
  box.QueueClip(0, "appear2", false);
  box.QueueClip(0, "open", false);
  // The handler hears of all three clips, so it goes by name; the end of "appear" passes without
  // effect.
  PlaySpineAddEvent(box, [this, id, action = std::move(action)](std::string_view clip) {
    if (clip == "appear2") _BackgroundEffects->SetActive(true);
    if (clip == "open") Init(id, action);
  });
}

void RewardUIForm::Giftbox(int id, Handler<> action) {
  Skeleton& box = *_SkeletonGraphicGiftbox;
  BeginOpening(box);
  box.SetClip(0, "open", false);
  // A single clip is played here, so its name needs no test.
  PlaySpineAddEvent(box, [this, id, action = std::move(action)](std::string_view) {
    _SkeletonGraphicGiftbox->GetNode()->SetActive(false);
    Init(id, action);
  });
}
