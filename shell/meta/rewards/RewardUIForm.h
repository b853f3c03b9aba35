#pragma once

#include "shell/meta/rewards/RewardDisplay.h"
#include "shell/ui/AnimationBase.h"

// Shows a gift that has just been granted. Every `action` runs when its flight to the counters is over.
class RewardUIForm : public RewardDisplay {
 public:
  Ref<Skeleton> _SkeletonGraphic;
  Ref<Node> _BackgroundEffects, _ADBtn, _NoThanks, _TapToContinue;
  FIELDS_OF(RewardDisplay, _SkeletonGraphic, _BackgroundEffects, _ADBtn, _NoThanks, _TapToContinue)

  void Display() override;

  // With a placement in `AD`, an advert doubles the gift.
  void Init(int id, Handler<> action = {}, const std::string& AD = "");
  void Init(const GiftData& giftData, Handler<> action = {}, const std::string& AD = "");
  // A wrapped present opens first. Its skin is "normal" or "violet".
  void Lihe(int id, const std::string& skin, Handler<> action = {});
  // A plain box opens first, and goes.
  void Giftbox(int id, Handler<> action = {});

  void ShowReward(const GiftData& giftData, bool isDouble);

 private:
  void ShowPrompt(bool offersAdvert);

  Sequence _SequenceAnimation;
};
