#pragma once

#include "shell/meta/rewards/RewardDisplay.h"

// A chest drops in and bursts open on a gift that has just been granted. An advert at the placement `ad` doubles the
// gift, and `action` runs when its flight to the counters is over.
class RewardChestUIForm : public RewardBurstDisplay {
 public:
  Ref<Skeleton> _SkeletonGraphicStarbox;
  Ref<Node> _bg, _CloseText, _ADBtn;
  FIELDS_OF(RewardBurstDisplay, _SkeletonGraphicStarbox, _bg, _CloseText, _ADBtn)

  void Starbox(int id, const std::string& ad, Handler<> action = {});
  void Giftbox(int id, const std::string& ad, Handler<> action = {});
  void ShowReward(const GiftData& giftData, const std::string& ad, Handler<> action);

  void Hiding() override;

 private:
  void Open(Skeleton& box, int id, const std::string& ad, Handler<> action);
  void ShowDoubled();

  int hintTimer_ = 0;
};

// A leaner reveal, without an advert.
class RewardOptimizationUIForm : public RewardBurstDisplay {
 public:
  Ref<Node> _TapToContinue;
  FIELDS_OF(RewardBurstDisplay, _TapToContinue)

  void Display() override;
  // Every cell under `_Item` goes back to the pool, from the last to the first.
  void Hiding() override;

  void Giftbox(int id, Handler<> action = {});
  // It offers no advert: `AD` is taken, as the reward form takes its placement, and left unused.
  void Init(int id, Handler<> action = {}, [[maybe_unused]] int AD = 0) { ShowReward(FindGift(id), std::move(action)); }
  void Init(const GiftData& giftData, Handler<> action = {}, [[maybe_unused]] int AD = 0) {
    ShowReward(giftData, std::move(action));
  }
  void ShowReward(const GiftData& giftData, Handler<> action);
};
