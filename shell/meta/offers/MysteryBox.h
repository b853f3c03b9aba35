#pragma once

#include "platform/animation/Skeleton.h"
#include "shell/meta/offers/Offers.h"

struct MysteryBoxServicesData {
  DateTime dateTime;
  int num = 0;  // Boxes opened.
  FIELDS(dateTime, num)
};

// A box that drifts over the map and holds a gift for an advert. It is switched off: nothing sets it adrift.
class MysteryBoxServices : public Service {
 public:
  bool IsStart() const { return false; }
  bool IsOpen() const { return false; }
  void OpneLevel(int level) { _OpenLevel = level; }
  void AddNum();
  // A slot from 1 to 3, by weight.
  int Random() const;
  void ReceiveReward();

  // The player's level at the last opening.
  int _OpenLevel = 0;
  // Read when it is first counted into, since the box never opens.
  MysteryBoxServicesData _MysteryBoxServicesData;
};

class MysteryBoxEntrance : public BaseItem {
 public:
  Ref<Node> _Entrance;
  Ref<Skeleton> _SkeletonGraphic;
  FIELDS_OF(BaseItem, _Entrance, _SkeletonGraphic)

  // Crosses its parent from right to left, and again after each pause.
  void MoveBtn();
  void ClearTimeout();

 private:
  void OnCreate() override;
  void Play();

  // The pause between two slides.
  Offers::Timer _TimeoutID;
  Sequence sequenceAnimation;
};

class MysteryBoxUIForm : public BaseUIForm {
 public:
  Ref<Node> _Close, _Open;
  FIELDS_OF(BaseUIForm, _Close, _Open)

  void Init();
  void OnClose() override { Offers::CloseAndContinue(*this); }

 private:
  void WatchAdvert();
  void OnVideoRewarded();
};
