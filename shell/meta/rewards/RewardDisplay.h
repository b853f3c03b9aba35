#pragma once

#include "platform/animation/Skeleton.h"
#include "shell/meta/rewards/ItemData.h"
#include "shell/ui/BaseUIForm.h"

// What the forms that present a gift share. The gift has been granted, silently, before one of them opens; a tap on
// the background then sends its lines flying to their counters.
class RewardDisplay : public BaseUIForm {
 public:
  Ref<Node> _BG;
  // The nth layout has n children, placed for a gift of n lines.
  std::vector<Ref<Node>> _RewardList;
  Ref<Skeleton> _SkeletonGraphicGiftbox;
  FIELDS_OF(BaseUIForm, _BG, _RewardList, _SkeletonGraphicGiftbox)

  void Display() override;

 protected:
  // An unknown gift reads as an empty one, so that the form still closes and its caller goes on.
  static GiftData FindGift(int id);

  // Hides the other layouts. Null when there is none for so many lines.
  Node* ShowLayout(size_t lineCount);
  // Shows the box, at rest, in place of the last gift. Taps do nothing until `FlyOnTap`.
  void BeginOpening(Skeleton& box);
  // `handler` is given the name of each clip that ends, until `UnRegisterAll`.
  void PlaySpineAddEvent(Skeleton& box, std::function<void(std::string_view clip)> handler);
  void UnRegisterAll();
  // `action` runs at the end of the flight.
  void FlyOnTap(Handler<> action);
  // Whether a click on the advert button is tracked before or after the advert is asked for.
  enum class ClickTracked { BeforeAdvert, AfterAdvert };
  // Makes the button grant the gift once more for an advert.
  void OfferDoubling(Node* button, const std::string& page, const GiftData& gift, ClickTracked tracked,
                     Action onDoubled);

  std::vector<GiftItemType> _GiftItemTypeList;

 private:
  // Each takes one of this form's handlers off a box again.
  std::vector<Action> mUnRegisterEventActions;
};

// A display whose cells fly out of the box into their places.
class RewardBurstDisplay : public RewardDisplay {
 public:
  // Holds the cells. It lies at its parent's origin.
  Ref<Node> _Item;
  FIELDS_OF(RewardDisplay, _Item)

  void Hiding() override;

 protected:
  void BringOutCells(const GiftData& gift, Action onAllOut);
  // A copy that shares nothing with `value`, so that doubling a shown line never touches the gift table.
  template <class Record>
  static Record DeepCopyByReflect(const Record& value) {
    return value;
  }

  std::vector<Ref<ItemData>> _ItemDataList;

 private:
  void ReturnCells();
};
