/*
 * Shows a list of steps one at a time: each is enabled with a callback to Next, which hides it and
 * begins the following one, or after the last runs the stored action and closes the form.
 */
#include "shell/meta/guides/GuideWindow.h"

REGISTER_COMPONENT(GuideWindow);

void GuideWindow::Init(const Guide::Sheet1& sheet, Handler<> action) {
  _action = std::move(action);
  BeginStep(_next, sheet);
}

void GuideWindow::Next(int num, const Guide::Sheet1& sheet) {
  _guideList.at(size_t(num))->GetNode()->SetActive(false);
  // With three steps, ending step 1 begins step 2, and ending step 2 gives 3 < 3 and finishes.
  if (num + 1 < std::ssize(_guideList)) return BeginStep(num + 1, sheet);
  _action();
  CloseUIForm();
}

void GuideWindow::BeginStep(int num, const Guide::Sheet1& sheet) {
  GuideItem& step = *_guideList.at(size_t(num));
  step.GetNode()->SetActive(true);
  step.EnableGuideStep({this, [this, num, sheet] { Next(num, sheet); }}, sheet);
}
