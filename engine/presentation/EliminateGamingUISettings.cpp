#include "engine/presentation/EliminateGamingUI.h"

#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateSoundType.h"

namespace EliminateModule {

void EliminateGamingUI::InitializeSetting() {
  settingFoldPanel->SetActive(false);
  settingPanelAlpha_ = settingFoldPanel->Require<Image>()->color.a;
  SetMusicAndSoundState();
  settingExit.button->SetActive(hideExitButtonLevel < manager->currentLevel);
  for (Node* button :
       {settingUnfoldButton, settingFoldButton, settingExit.button, settingMusic.button, settingSound.button}) {
    ShowSkin(*button, {"background", "background_hard", "background_super_hard"});
  }
}

void EliminateGamingUI::MeasureSettingPanel() {
  settingHideX_ = settingHidePosition->Position().x;
  settingShowX_ = settingFoldButton->Position().x;
  for (SettingButton* button : SlidingButtons()) button->y = button->position->Position().y;
}

void EliminateGamingUI::SettingButtonClicked() {
  if (!enableInteraction || manager->isWin || manager->isPageMove || manager->ShouldTutoral() ||
      IsFunctionButtonClicked()) {
    return;
  }
  manager->PlaySound(EliminateSoundType::ButtonClicked, settingFoldButton->Position(), true);
  settingShowing_ = !settingShowing_;
  manager->enableInteraction = !settingShowing_;
  StartSettingSlide();
  if (settingShowing_) manager->SetButtonClicked();
}

// The board's input stays as it is: whoever forces the panel shut decides about that.
void EliminateGamingUI::SettingPanelForceHide() {
  if (std::exchange(settingShowing_, false)) StartSettingSlide();
}

void EliminateGamingUI::StartSettingSlide() {
  settingPanelCoroutine_.Stop();
  settingPanelCoroutine_ = StartRoutine(SlideSettingPanel(settingShowing_));
}

void EliminateGamingUI::PlaceSettingButton(const SettingButton& button, float shownShare) const {
  button.button->SetPosition(Vec2(settingHideX_ + (settingShowX_ - settingHideX_) * shownShare, button.y));
}

Routine EliminateGamingUI::SlideSettingPanel(bool isOpening) {
  // Measured at every opening, since the layout moves with the screen.
  if (isOpening) MeasureSettingPanel();
  settingFoldPanel->SetActive(true);
  settingUnfoldButton->SetActive(false);
  for (Animator* gear : settingGearAnimators) gear->Play(isOpening ? "show" : "hide");

  const Ref<Image> shade = settingFoldPanel->Require<Image>();
  // As the panels' slide: a frame moves the rate on by its own length.
  for (float rate = 0; rate < 1;) {
    shade->color = Color::Black().WithAlpha((isOpening ? rate : 1 - rate) * settingPanelAlpha_);
    for (const SettingButton* button : SlidingButtons()) {
      PlaceSettingButton(*button, (isOpening ? button->showRateCurve : button->hideRateCurve).Evaluate(rate));
    }
    rate += Time::Delta() * (isOpening ? settingShowSpeed : settingHideSpeed);
    co_await NextFrame();
  }
  for (const SettingButton* button : SlidingButtons()) PlaceSettingButton(*button, isOpening ? 1 : 0);
  settingFoldPanel->SetActive(isOpening);
  settingUnfoldButton->SetActive(!isOpening);
}

void EliminateGamingUI::SetMusic() { SwitchAudio(!manager->muteSound, manager->muteMusic, *settingMusic.position); }

void EliminateGamingUI::SetSound() { SwitchAudio(manager->muteSound, !manager->muteMusic, *settingSound.position); }

// The click comes last, so that switching the sound off is silent.
void EliminateGamingUI::SwitchAudio(bool soundOn, bool musicOn, const Node& clickedAt) {
  if (manager->isPageMove) return;
  manager->SetMusicAndSound(soundOn, musicOn);
  manager->NotifyMusicAndSoundChanged();
  manager->PlaySound(EliminateSoundType::ButtonClicked, clickedAt.Position(), true);
}

void EliminateGamingUI::SetMusicAndSoundState() {
  settingMusic.button->Require("no")->SetActive(manager->muteMusic);
  settingSound.button->Require("no")->SetActive(manager->muteSound);
}

void EliminateGamingUI::BackButtonClicked() {
  if (manager->isPageMove || IsFunctionButtonClicked()) return;
  SettingButtonClicked();
  manager->PlaySound(EliminateSoundType::ButtonClicked, settingExit.button->Position(), true);
  if (!manager->ShouldTutoral() && !manager->IsWin() && !manager->IsLose()) manager->BackButtonClicked();
}

}  // namespace EliminateModule
