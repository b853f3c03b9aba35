#pragma once

#include "shell/meta/ThirdOrderActivityServices.h"
#include "shell/ui/Forms.h"

// The win streak's jar and bar on the forms that start a level.
class LevelFrontThirdOrderActivity : public BaseItem {
 public:
  // By stage, from none.
  std::vector<Ref<Node>> jarList;
  Ref<Image> schedule;
  Ref<Node> ExclamationMark, effect_Third_Order_Activity;
  FIELDS_OF(BaseItem, jarList, schedule, ExclamationMark, effect_Third_Order_Activity)

  void Stage(ThirdOrderActivityStageEnum stageEnum, bool animation);

 private:
  void OnCreate() override;
};

// Explains the three stages.
class ThirdOrderActivityUIForm : public BaseUIForm {
 public:
  // By stage, from the first.
  std::vector<Ref<Node>> coverList, hook;
  FIELDS_OF(BaseUIForm, coverList, hook)

  void Init();
  void OnClose() override { CloseUIForm(); }

 private:
  void OnCreate() override;
};
