/*
 * Slides the settings panel open and shut, switches music and sound, and handles the way back out
 * of a level. InitializeSetting has to run first: it measures where the buttons stand, and the
 * slides work from those figures. A click flips settingShowing and starts one of two routines,
 * which fade the panel's image and move three buttons along x by their curves. StartSettingPanel
 * stops both routines before it starts one, so that they never move the same nodes at once. A
 * click that opens the panel also turns the manager's enableInteraction off, and the click that
 * shuts it turns that on again.
 */
#include "engine/presentation/EliminateGamingUI.h"

#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateSoundType.h"

namespace EliminateModule {

void EliminateGamingUI::InitializeSetting() {
  settingFoldPanel->SetActive(false);
  MeasureSettingPanel(false);
  // The full opacity is read here, before a slide writes to the same colour. SetSettingPanelAlpha
  // scales it, so .8 at a share of .5 gives .4.
  settingPanelAlpha = settingFoldPanel->Require<Image>()->color.a;
  SetMusicAndSoundState();
  settingShowing = false;
  settingExitButton->SetActive(hideExitButtonLevel < manager->currentLevel);
  for (Node* button :
       {settingUnfoldButton, settingFoldButton, settingExitButton, settingMusicButton, settingSoundButton}) {
    ShowSkin(*button, {"background", "background_hard", "background_super_hard"});
  }
}

// Each entry's y refers to a field, which is how MeasureSettingPanel can store the heights through
// a const entry. The nodes are dereferenced on every call, so they must be set by then.
std::array<EliminateGamingUI::SlidingButton, 3> EliminateGamingUI::SlidingButtons() {
  return {
      {{*settingMusicButton, *settingMusicPosition, settingMusicShowRateCurve, settingMusicHideRateCurve,
        settingMusicY},
       {*settingSoundButton, *settingSoundPosition, settingSoundShowRateCurve, settingSoundHideRateCurve,
        settingSoundY},
       {*settingExitButton, *settingExitPosition, settingExitShowRateCurve, settingExitHideRateCurve, settingExitY}}};
}

// At set-up the buttons stand where they show; later the layout may have moved them, and their markers tell.
void EliminateGamingUI::MeasureSettingPanel(bool fromMarkers) {
  settingHideX = settingHidePosition->Position().x;
  settingShowX = settingFoldButton->Position().x;
  settingHideToShowX = settingShowX - settingHideX;
  for (const SlidingButton& button : SlidingButtons()) {
    button.y = (fromMarkers ? button.position : button.button).Position().y;
  }
}

void EliminateGamingUI::SettingButtonClicked() {
  if (!enableInteraction || manager->isWin || manager->isPageMove || manager->ShouldTutoral() ||
      IsFunctionButtonClicked()) {
    return;
  }
  manager->PlaySound(EliminateSoundType::ButtonClicked, settingFoldButton->Position(), true);
  settingShowing = !settingShowing;
  manager->enableInteraction = !settingShowing;
  StartSettingPanel(settingShowing);
  if (settingShowing) manager->SetButtonClicked();
}

// The board's input stays as it is: whoever forces the panel shut decides about that.
void EliminateGamingUI::SettingPanelForceHide() {
  showSettingPanelCoroutine.Stop();
  // The exchange starts the hide only if the panel counted as open, so a call while it is shut or
  // already closing doesn't restart the slide.
  if (std::exchange(settingShowing, false)) StartSettingPanel(false);
}

void EliminateGamingUI::StartSettingPanel(bool isOpening) {
  showSettingPanelCoroutine.Stop();
  hideSettingPanelCoroutine.Stop();
  if (isOpening) {
    showSettingPanelCoroutine = StartRoutine(ShowSettingPanel());
  } else {
    hideSettingPanelCoroutine = StartRoutine(HideSettingPanel());
  }
}

// A share of 0 is the hidden x and 1 the shown one. With settingHideX at -2 and settingShowX at 3
// the distance is 5, so a share of .5 lands at .5.
void EliminateGamingUI::PlaceSettingButton(const SlidingButton& button, float shownShare) const {
  button.button.SetPosition(Vec3(shownShare * settingHideToShowX + settingHideX, button.y, 0));
}

void EliminateGamingUI::PlaceSettingButtons(float rate, bool isShowing) {
  for (const SlidingButton& button : SlidingButtons()) {
    PlaceSettingButton(button, (isShowing ? button.showRateCurve : button.hideRateCurve).Evaluate(rate));
  }
}

void EliminateGamingUI::SetSettingPanelAlpha(float share) {
  settingFoldPanel->Require<Image>()->color = Color::Black().WithAlpha(share * settingPanelAlpha);
}

// Each frame moves the rate on by its own length, so the next frame shows where this one left it.
Routine EliminateGamingUI::ShowSettingPanel() {
  // The hide marker serves as a probe: if its x differs from the measured one, the layout has
  // shifted, and the figures are taken again before a button is placed by them.
  if (std::abs(settingHideX - settingHidePosition->Position().x) > 1e-4f) MeasureSettingPanel(true);
  SetSettingPanelAlpha(0);
  for (const SlidingButton& button : SlidingButtons()) PlaceSettingButton(button, 0);
  settingFoldPanel->SetActive(true);
  settingUnfoldButton->SetActive(false);
  for (Animator* gear : settingGearAnimators) gear->Play("show");
  for (float rate = 0; rate < 1;) {
    SetSettingPanelAlpha(rate);
    PlaceSettingButtons(rate, true);
    rate += Time::Delta() * settingShowSpeed;
    co_await NextFrame();
  }
  // The loop leaves at the first rate of 1 or more without drawing it: steps of .4 draw 0, .4 and
  // .8. This puts the buttons exactly at their end.
  for (const SlidingButton& button : SlidingButtons()) PlaceSettingButton(button, 1);
  showSettingPanelCoroutine = {};
}

Routine EliminateGamingUI::HideSettingPanel() {
  SetSettingPanelAlpha(1);
  for (const SlidingButton& button : SlidingButtons()) PlaceSettingButton(button, 1);
  settingFoldPanel->SetActive(true);
  settingUnfoldButton->SetActive(false);
  for (Animator* gear : settingGearAnimators) gear->Play("hide");
  for (float rate = 0; rate < 1;) {
    SetSettingPanelAlpha(1 - rate);
    PlaceSettingButtons(rate, false);
    rate += Time::Delta() * settingHideSpeed;
    co_await NextFrame();
  }
  for (const SlidingButton& button : SlidingButtons()) PlaceSettingButton(button, 0);
  // The panel holds what is sliding, so it goes only after the last frame, and the unfold button
  // takes over at the same moment.
  settingFoldPanel->SetActive(false);
  settingUnfoldButton->SetActive(true);
  hideSettingPanelCoroutine = {};
}

// SwitchAudio wants "on" states while the manager keeps mutes. So !muteSound leaves the sound as
// it is, and muteMusic passed unchanged flips the music.
void EliminateGamingUI::SetMusic() { SwitchAudio(!manager->muteSound, manager->muteMusic, *settingMusicPosition); }

void EliminateGamingUI::SetSound() { SwitchAudio(manager->muteSound, !manager->muteMusic, *settingSoundPosition); }

// The click comes last, so that switching the sound off is silent.
void EliminateGamingUI::SwitchAudio(bool soundOn, bool musicOn, const Node& clickedAt) {
  if (manager->isPageMove) return;
  manager->SetMusicAndSound(soundOn, musicOn);
  manager->NotifyMusicAndSoundChanged();
  manager->PlaySound(EliminateSoundType::ButtonClicked, clickedAt.Position(), true);
}

void EliminateGamingUI::SetMusicAndSoundState() {
  settingMusicButton->Require("no")->SetActive(manager->muteMusic);
  settingSoundButton->Require("no")->SetActive(manager->muteSound);
}

void EliminateGamingUI::BackButtonClicked() {
  if (manager->isPageMove || IsFunctionButtonClicked()) return;
  // This is the same toggle as the panel's own button, with the same checks, so an open panel
  // folds and the board's input is back before the manager goes back.
  SettingButtonClicked();
  manager->PlaySound(EliminateSoundType::ButtonClicked, settingExitButton->Position(), true);
  if (!manager->ShouldTutoral() && !manager->IsWin() && !manager->IsLose()) manager->BackButtonClicked();
}

}  // namespace EliminateModule
