/*
 * Reveals a gift and sends its lines flying to the counters, in steps that the reward forms chain.
 * A form clears the stage with `BeginOpening`, waits for the box's clip to end, fills
 * `_GiftItemTypeList` and arms the background with `FlyOnTap`, which hands that list to the
 * flight. The doubling offer grants the gift again and leaves what is shown then to the form's
 * callback. The burst variant borrows its cells from a pool and gives them back when it hides or
 * brings out another gift.
 */
#include "shell/meta/rewards/RewardDisplay.h"

#include "platform/ui/Layout.h"
#include "shell/meta/rewards/RewardAnimationUIForm.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/TrackerExtension.h"
#include "shell/ui/Forms.h"
#include "shell/ui/UGUIScreen.h"

void RewardDisplay::Display() {
  BaseUIForm::Display();
  PlaySound("UI_BuyProps");
  _SkeletonGraphicGiftbox->GetNode()->SetActive(false);
}

GiftData RewardDisplay::FindGift(int id) {
  const GiftData* gift = ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(id);
  return gift ? *gift : GiftData();
}

Node* RewardDisplay::ShowLayout(size_t lineCount) {
  // The layout for n lines sits at index n - 1, so three lines light up `_RewardList[2]` alone. A
  // count of 0 matches no index and hides them all, which `BeginOpening` relies on.
  for (size_t i = 0; i < _RewardList.size(); ++i) _RewardList[i]->SetActive(i + 1 == lineCount);
  if (lineCount == 0 || lineCount > _RewardList.size()) return nullptr;
  Node* layout = _RewardList[lineCount - 1];
  Layout::ApplyNow(*layout);
  return layout;
}

void RewardDisplay::BeginOpening(Skeleton& box) {
  _GiftItemTypeList.clear();
  ShowLayout(0);
  RemoveButtonObjectEvent(_BG);
  // A handler left from the last opening would answer this box's clips too, and present the
  // earlier gift again.
  UnRegisterAll();
  for (Skeleton* each : GetNode()->GetComponentsInChildren<Skeleton>()) each->GetNode()->SetActive(each == &box);
  box.Reload();
}

void RewardDisplay::PlaySpineAddEvent(Skeleton& box, std::function<void(std::string_view)> handler) {
  mUnRegisterEventActions.push_back(box.OnClipEnded(this, std::move(handler)));
}

void RewardDisplay::UnRegisterAll() {
  // The list is emptied before the first call, so an action that registers a handler doesn't alter
  // the vector being walked.
  for (const Action& unRegister : std::exchange(mUnRegisterEventActions, {})) unRegister();
}

void RewardDisplay::FlyOnTap(Handler<> action) {
  OnTap(_BG, [this, action = std::move(action)] {
    ShowForm<RewardAnimationUIForm>()->InitPorp(_GiftItemTypeList, action);
    CloseUIForm();
  });
}

void RewardDisplay::OfferDoubling(Node* button, const std::string& page, const GiftData& gift, ClickTracked tracked,
                                  Action onDoubled) {
  TrackerExtension::TrackAdShowButton(page);
  const auto grantAgain = [gift, onDoubled = std::move(onDoubled)] {
    ServiceMgr::Get<GiftConfigureData>()->ReceiveGift(gift, false);
    onDoubled();
  };
  OnTap(button, [this, page, tracked, grantAgain] {
    if (tracked == ClickTracked::BeforeAdvert) TrackerExtension::TrackAdClickButton(page);
    ServiceMgr::Get<AdvertisingServices>()->ShowVideo(page, {this, grantAgain});
    if (tracked == ClickTracked::AfterAdvert) TrackerExtension::TrackAdClickButton(page);
  });
}

void RewardBurstDisplay::Hiding() {
  RewardDisplay::Hiding();
  ReturnCells();
  _GiftItemTypeList.clear();
}

void RewardBurstDisplay::BringOutCells(const GiftData& gift, Action onAllOut) {
  using namespace ToolsAnimation;
  using CoordinateTransformation::CalPositionAt;
  constexpr float kStagger = .1f, kTravel = .3f, kStartScale = .3f;
  constexpr Vec2 kAboveBox{0, 100};

  ReturnCells();
  _GiftItemTypeList.clear();
  for (const auto& [itemId, line] : gift.Content) _GiftItemTypeList.push_back(DeepCopyByReflect(line));
  const int count = int(_GiftItemTypeList.size());
  const Node* layout = ShowLayout(_GiftItemTypeList.size());
  const Vec2 start = CalPositionAt(_SkeletonGraphicGiftbox, _Item->Parent()) + kAboveBox;
  // Without a layout for the count no cell flies, yet the sequence after the loop still runs
  // `onAllOut`.
  for (int i = 0; layout && i < count; ++i) {
    ItemData* cell = ItemData::Take(ProConst::Reward_Item, _Item, start);
    cell->GetNode()->SetLocalScale(kStartScale);
    cell->ShowLine(_GiftItemTypeList[size_t(i)]);
    const Vec3 place(CalPositionAt(layout->Child(i), _Item->Parent()), 0);
    // Move and scale are separate sequences with the same delay, so they run together; appended to
    // one, the scale would wait for the move.
    SequenceAnimation::Create(this)->AppendInterval(kStagger * float(i)).Append(DOLocalMove(cell, place, kTravel));
    SequenceAnimation::Create(this)->AppendInterval(kStagger * float(i)).Append(DOLocalScale(cell, 1, kTravel));
    _ItemDataList.emplace_back(cell);
  }
  // With 3 cells the last leaves at 0.2 s and lands at 0.5 s; `onAllOut` follows at 0.6 s.
  SequenceAnimation::Create(this)->AppendInterval(kStagger * float(count) + kTravel).OnComplete(std::move(onAllOut));
}

void RewardBurstDisplay::ReturnCells() {
  for (const Ref<ItemData>& cell : std::exchange(_ItemDataList, {}))
    ObjectPoolMgr::GetInstance()->SavePrefab(ProConst::Reward_Item, cell->GetNode());
}
