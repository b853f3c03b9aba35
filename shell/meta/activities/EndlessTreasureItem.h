#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/meta/activities/EndlessTreasureServices.h"
#include "shell/ui/UIBehaviour.h"

// One item of a treasure chain: its rewards, and the button that claims them. It is locked by its position until it
// is the first of its chain, and after that by time until its moment of the week has come.
class EndlessTreasureItem : public BaseItem {
 public:
  Ref<Image> _BG;
  Ref<Node> _Parent, _Btn;
  Ref<Text> _BtnTime;
  Ref<Node> _Lock;
  float _Scale = 1;  // Of the reward icons.
  Ref<Node> _AD;
  FIELDS_OF(BaseItem, _BG, _Parent, _Btn, _BtnTime, _Lock, _Scale, _AD)

  // Draw the cell for an item of each type. A cell that is `locked` waits until it is the first of its chain.
  void InitFree(int chain, int rowId, bool locked, int openingTime);
  void InitAD(int chain, int rowId, bool locked, int openingTime);
  void InitBuy(int chain, int rowId, bool locked, int openingTime);
  // It has become the first of its chain.
  void Unlock();
  void ModifySkie(int number);
  // Stops its countdown, and returns its icons and box to their pools.
  void Hiding();

  void EnterAnimation(Handler<> action);
  void RemoveAnimation(Handler<> action);
  void MoveAnimation(Vec3 position, Handler<> action);

 private:
  // What is being paid for. An advert or a purchase may outlast the period, and this use of the cell.
  struct Claim {
    int chain = 0;
    DateTime periodEnd;
    int giftId = 0;
  };

  EndlessTreasureType Type() const { return type_; }
  void Draw(EndlessTreasureType type, int chain, int rowId, bool locked, int openingTime);
  void DrawAgain(bool locked) { Draw(type_, chain_, row_.id, locked, _OpeningTime); }
  static int GetTimeRemaining(int openingTime);
  void ShowReward(int giftId);
  void ShowLabel();
  void CountDown(int timeLeft);
  void OnCountdownEnded();
  void TrackAdvertOffer() const;

  void OnClaimTapped();
  void WatchAdvert(const Claim& claim);
  void Buy(const Claim& claim);
  void Complete(const Claim& claim);
  void ReceiveRaward(int giftId, int chain);

  EndlessTreasure::Sheet1 row_;
  EndlessTreasureType type_ = EndlessTreasureType::Free;
  int chain_ = 0;
  bool _locked = true;  // Taps are ignored.
  int _OpeningTime = 0;
  int _TimeId = 0;
  std::vector<Ref<Node>> pooled_;
};

// Stands for a gift with too many lines for a cell, and shows them when it is tapped.
class EndlessTreasureRewardBox : public BaseItem {
 public:
  Ref<Node> _Btn;
  FIELDS_OF(BaseItem, _Btn)

  using BaseItem::Init;
  void Init(int giftId);
};
