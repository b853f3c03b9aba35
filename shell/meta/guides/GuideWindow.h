#pragma once

#include "shell/meta/guides/GuideItem.h"
#include "shell/ui/BaseUIForm.h"

// The overlay of one guide, which shows its steps in turn. Its name as a form is "Guide" and the guide's id.
class GuideWindow : public BaseUIForm {
 public:
  std::vector<Ref<GuideItem>> _guideList;
  // The first step.
  int _next = 0;
  FIELDS_OF(BaseUIForm, _guideList, _next)

  // `action` runs after the last step.
  void Init(const Guide::Sheet1& sheet, Handler<> action);
  // Ends step `num` and goes on.
  void Next(int num, const Guide::Sheet1& sheet);

  using BaseUIForm::CloseUIForm;
  void CloseUIForm() override { CloseUIForm(GetNode()->name); }

 private:
  void BeginStep(int num, const Guide::Sheet1& sheet);

  Handler<> _action;
};
