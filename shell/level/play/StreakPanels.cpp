/*
 * Shows how far the win streak has come, as a jar and bar on the start forms and as covers and
 * hooks on the explaining form. Stages count from 0 for none, and serve directly as indexes.
 */
#include "shell/level/play/StreakPanels.h"

REGISTER_COMPONENT(LevelFrontThirdOrderActivity);
REGISTER_COMPONENT(ThirdOrderActivityUIForm);

namespace {

// Indexed by stage, 0 to 3; at() throws for a stage beyond that.
constexpr std::array kStageFill = {0.f, .34f, .67f, 1.f};
constexpr float kFillSeconds = .5f;

}  // namespace

void LevelFrontThirdOrderActivity::OnCreate() {
  OnTap(ExclamationMark, [] { ShowForm<ThirdOrderActivityUIForm>()->Init(); });
}

void LevelFrontThirdOrderActivity::Stage(ThirdOrderActivityStageEnum stageEnum, bool animation) {
  effect_Third_Order_Activity->SetActive(false);
  for (int stage = 0; const auto& jar : jarList) jar->SetActive(stage++ == int(stageEnum));

  const auto oldStage = ServiceMgr::Get<ThirdOrderActivityServices>()->OldThirdOrderActivityStageEnum;
  const float fill = kStageFill.at(size_t(stageEnum));
  if (!animation || stageEnum == oldStage) {
    schedule->fillAmount = fill;
    return;
  }
  effect_Third_Order_Activity->SetActive(true);
  // Going from stage 1 to 2, the bar starts at .34 and reaches .67 in half a second.
  schedule->fillAmount = kStageFill.at(size_t(oldStage));
  ToolsAnimation::DO(schedule, {this, [this](float amount) { schedule->fillAmount = amount; }}, schedule->fillAmount,
                     fill, kFillSeconds);
}

void ThirdOrderActivityUIForm::OnCreate() {
  for (const char* button : {"Close", "Play"}) OnTap(Child(button), &ThirdOrderActivityUIForm::OnClose);
}

void ThirdOrderActivityUIForm::Init() {
  const auto reached = size_t(ServiceMgr::Get<ThirdOrderActivityServices>()->GetStage());
  // With 2 reached, entries 0 and 1 are uncovered and only entry 1 has its hook; with 0, all stay
  // covered. There must be a hook for each cover, or at() throws.
  for (size_t i = 0; i < coverList.size(); ++i) {
    coverList[i]->SetActive(i >= reached);
    hook.at(i)->SetActive(i + 1 == reached);
  }
}
