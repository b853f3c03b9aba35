#pragma once

#include "shell/meta/GiftConfigureData.h"
#include "shell/ui/BaseUIForm.h"

// What the forms that carry a gift to the counters share.
class RewardFlight : public BaseUIForm {
 public:
  // Holds all that flies, and keeps taps from the screen meanwhile.
  Ref<Node> _BG;
  FIELDS_OF(BaseUIForm, _BG)

  // The counter tagged "coin", "life" or "prop": the last that is active and on screen. Null without one.
  static Node* FindGameObjectsWithTag(std::string_view tag);

 protected:
  // Looks for the three counters again: what is on screen may have changed since the last phase.
  void FindCounters();
  Vec3 PlaceOf(Node* counter) const;

  Ref<Node> _CoinObj, _LifeObj, _PropObj;
  // By the shell's clock, so at the first tick after `seconds`.
  void After(double seconds, Action action);
  void Finish(const Handler<>& action);
};

// Carries a gift that was granted silently to the counters: boosters and props, then coins, then lives. Each arrival
// sends its kind's message, so the counters catch up. At the end the form closes and runs `action`.
class RewardAnimationUIForm : public RewardFlight {
 public:
  void InitPorp(std::vector<GiftItemType> lines, Handler<> action = {});
  // From the coins on.
  void InitCion(std::vector<GiftItemType> lines, Handler<> action = {});
  // The lives alone.
  void InitLife(std::vector<GiftItemType> lines, Handler<> action = {});

 private:
  struct Pace;

  void FlyCells(const std::vector<GiftItemType>& lines, Node* counter, const Pace& pace);
  void FlyCoin(Vec3 to);
  void RaiseAmount(int coins, Vec3 to);
};

// A short flight in which all lines leave together.
class DailyBonusRewardAnimationUIForm : public RewardFlight {
 public:
  // Hidden when the cells set off.
  Ref<Node> _Btn;
  FIELDS_OF(RewardFlight, _Btn)

  void Init(const std::vector<GiftItemType>& lines, Handler<> action = {});
  static bool IsInScreen(AnyNode rect);

 private:
  void Animation(Ref<Node> cell, GameDataEnum kind, Node* counter);
};
