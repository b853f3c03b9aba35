/*
 * Plays a box's opening animation and brings out the gift's cells when the animation reports back.
 * RewardChestUIForm chains a drop clip and an open clip, and with the cells offers to double the
 * amounts for an advert; RewardOptimizationUIForm plays one clip and adds only a hint. In both,
 * FlyOnTap is called from the callback of BringOutCells, so the tap that sends the cells off is
 * not awaited before then.
 */
#include "shell/meta/rewards/RewardChestUIForm.h"

#include "shell/ui/Forms.h"

namespace {

constexpr std::string_view kDropClip = "effect_ui_starreward_down", kOpenClip = "effect_ui_starreward_open";
constexpr double kHintDelay = .5;

}  // namespace

REGISTER_COMPONENT(RewardChestUIForm);
REGISTER_COMPONENT(RewardOptimizationUIForm);

void RewardChestUIForm::Starbox(int id, const std::string& ad, Handler<> action) {
  Open(*_SkeletonGraphicStarbox, id, ad, std::move(action));
}

void RewardChestUIForm::Giftbox(int id, const std::string& ad, Handler<> action) {
  Open(*_SkeletonGraphicGiftbox, id, ad, std::move(action));
}

void RewardChestUIForm::Open(Skeleton& box, int id, const std::string& ad, Handler<> action) {
  for (const Ref<Node>& part : {_ADBtn, _CloseText, _bg}) part->SetActive(false);
  BeginOpening(box);
  box.SetClip(0, kDropClip, false);
  PlaySpineAddEvent(box, [this, &box, id, ad, action = std::move(action)](std::string_view clip) {
    // The report of the drop clip only starts the open clip; the next report brings the reward.
    if (clip == kDropClip) return box.SetClip(0, kOpenClip, false);
    _bg->SetActive(true);
    ShowReward(FindGift(id), ad, action);
  });
}

void RewardChestUIForm::ShowReward(const GiftData& giftData, const std::string& ad, Handler<> action) {
  OfferDoubling(_ADBtn, ad, giftData, ClickTracked::BeforeAdvert, [this] { ShowDoubled(); });
  BringOutCells(giftData, [this, action = std::move(action)] {
    _ADBtn->SetActive(true);
    _CloseText->SetActive(false);
    // The tag is kept so that Hiding can cancel a hint still pending when the form goes.
    hintTimer_ = TimeMgr::GetInstance()->SetTimeout(kHintDelay, {this, [this] { _CloseText->SetActive(true); }});
    FlyOnTap(action);
  });
}

void RewardChestUIForm::ShowDoubled() {
  // The list itself is doubled, not just the labels: a line of 3 becomes 6 for later readers too.
  for (GiftItemType& line : _GiftItemTypeList) line.num *= 2;
  for (size_t i = 0; i < _ItemDataList.size(); ++i) _ItemDataList[i]->ShowLine(_GiftItemTypeList.at(i));
  _ADBtn->SetActive(false);
  _CloseText->SetActive(false);
}

void RewardChestUIForm::Hiding() {
  RewardBurstDisplay::Hiding();
  TimeMgr::GetInstance()->ClearTimer(hintTimer_);
}

void RewardOptimizationUIForm::Display() {
  RewardBurstDisplay::Display();
  _TapToContinue->SetActive(false);
}

void RewardOptimizationUIForm::Hiding() {
  RewardDisplay::Hiding();
  _ItemDataList.clear();
  // The loop runs over its own copy of the children, so giving cells back does not disturb it, and
  // goes from the last child to the first.
  const std::vector<Node*> cells = _Item->Children();
  for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell)
    ObjectPoolMgr::GetInstance()->SavePrefab(ProConst::Reward_Item, *cell);
}

void RewardOptimizationUIForm::Giftbox(int id, Handler<> action) {
  Skeleton& box = *_SkeletonGraphicGiftbox;
  BeginOpening(box);
  box.SetClip(0, "open", false);
  PlaySpineAddEvent(box, [this, id, action = std::move(action)](std::string_view) { Init(id, action, 0); });
}

void RewardOptimizationUIForm::ShowReward(const GiftData& giftData, Handler<> action) {
  BringOutCells(giftData, [this, action = std::move(action)] {
    _TapToContinue->SetActive(true);
    FlyOnTap(action);
  });
}
