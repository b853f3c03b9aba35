#pragma once

#include "platform/animation/Animator.h"
#include "shell/meta/activities/DailyBonusServices.h"
#include "shell/meta/rewards/ItemData.h"
#include "shell/ui/BaseUIForm.h"

// A place for one line of a day's gift.
class DailyBonusRewardItem : public BaseItem {
 public:
  Ref<Image> _ItemImg;
  Ref<Text> _Num;
  FIELDS_OF(BaseItem, _ItemImg, _Num)

  void ShowLine(const GiftItemType& line) { ShowGiftLine(*_ItemImg, *_Num, line); }
};

// One day of the card: a wrapped sweet with the gift inside.
class DailyBonusItem : public BaseItem {
 public:
  Ref<Node> _Candy;
  Ref<Animator> _CandyAnimation;
  std::vector<Ref<DailyBonusRewardItem>> _ItemImage;
  FIELDS_OF(BaseItem, _Candy, _CandyAnimation, _ItemImage)

  using BaseItem::Init;
  void Init(int giftId);
  void SetShow(bool unclaimed);
  void OpenAnimation(Handler<> continuation);

 private:
  // Waits until the animator plays that state, and then for the length of the state it read.
  Routine DelayRunEffectCallback(Ref<Animator> animator, std::string stateName, Handler<> callback);
};

// Shows the week's card and claims its next day by itself; the reward form takes over from there.
class DailyBonusUIForm : public BaseUIForm {
 public:
  std::vector<Ref<DailyBonusItem>> _DayLise;
  Ref<Text> _text;  // Counts down to midnight.
  FIELDS_OF(BaseUIForm, _DayLise, _text)

  void Init();
  // Claims the day at once if it has not been claimed yet, and brings the reward form without waiting.
  void OnClose() override;

 private:
  void OnCreate() override;
  void Countdown();
  void ClaimNow();
  void ReceiveRaward(DailyBonusData card);
  void HandOver();

  DateTime _OpenUIFormTime;
  int countdownId_ = 0, claimId_ = 0;
  // The card until it is claimed, and then the gift granted, until the reward form has taken it over.
  std::optional<DailyBonusData> pendingCard_;
  std::optional<int> claimedGift_;
};
