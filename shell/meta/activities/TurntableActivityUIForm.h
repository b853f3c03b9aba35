#pragma once

#include "platform/base/Curve.h"
#include "shell/meta/rewards/ItemData.h"
#include "shell/ui/AnimationMrg.h"
#include "shell/ui/BaseUIForm.h"

// The lucky wheel. While it turns, none of its buttons does anything.
class TurntableActivityUIForm : public BaseUIForm {
 public:
  enum class RollState { None, Speed, End };

  // The disc. Turned to 45n - 22.5 degrees, it has slot n under the pointer.
  Ref<Node> _RollPanel;
  // A second spin button, which a layout may have; it is always hidden.
  Ref<Node> _Spin;
  // The button of the free spin too.
  Ref<Node> _ADSpin;
  Ref<Text> _ADSpinText;
  Ref<Node> _ADSpinImg;
  std::vector<Ref<ItemData>> _RewardLiset;
  // The way to the box: a mark and a number for each spin.
  std::vector<Ref<Node>> _Schedule;
  std::vector<Ref<Text>> _scheduleNum;
  std::vector<Ref<Image>> _Light;
  Ref<Node> _Gift, _ScheduleBG;
  int randomTime = 4;  // The turns of a spin, and its seconds.
  Ref<Node> _cloes;
  Ref<Text> _NextFreeSpin;
  Ref<Node> _NextFreeSpinTiem;
  Ref<Node> _Point;  // Marks the spin as free.
  Curve animationCurves;
  FIELDS_OF(BaseUIForm, _RollPanel, _Spin, _ADSpin, _ADSpinText, _ADSpinImg, _RewardLiset, _Schedule, _scheduleNum,
            _Light, _Gift, _ScheduleBG, randomTime, _cloes, _NextFreeSpin, _NextFreeSpinTiem, _Point, animationCurves)

  void Init();
  void OnClose() override;
  void Hiding() override;

 private:
  void OnCreate() override;
  void TurntableActivityUpdate();
  void ShowReward();
  void KeepLabelsUpright();
  // With `repeat`, the lights change places every half second for as long as the form lives.
  void Light(bool phase, bool repeat);
  void BtnSpin();
  void BtnADSpin();
  void EnableSpin(void (TurntableActivityUIForm::*spin)());
  void Schedule();
  void NextFreeSpin();
  void PreviewBox();

  void SpinForFree();
  void SpinForAdvert();
  void StartTurnWheel(bool ad) { StartRoutine(SpinTheWheel(float(randomTime), ad)); }
  Routine SpinTheWheel(float time, bool ad);

  bool IsSpinning() const { return _CurState == RollState::Speed; }

  RollState _CurState = RollState::None;
  float anglePerItem = 45;  // Degrees a slot.
  int itemNumber = 0;       // The slot drawn for the spin.
  // The turn of the rim lights; it carries on from one opening to the next.
  bool _CycleLight = true;
  float _CycleLightAngle = 0;  // Where the disc stood when the last spin began.
  int _TimeTag = 0;            // The countdown of the pause between advert spins.
  int nextDayTimer_ = 0;
  Sequence sequenceAnimation;  // The lights' next change.
};

// The wheel's button on the map.
class TurntableActivityEntrance : public BaseItem {
 public:
  Ref<Node> _Entrance;
  Ref<Node> _Tipe;  // The red dot: a spin can be had now.
  FIELDS_OF(BaseItem, _Entrance, _Tipe)

 private:
  void OnCreate() override;
  void ShowTipe();
};
