/*
 * Confirms leaving the game: either button plays the click and closes the form, and _Play then
 * also asks the world to quit.
 */
#include "shell/level/dialogs/GameQuitUIForm.h"

#include "platform/scene/World.h"
#include "shell/foundation/SoundMgr.h"

REGISTER_COMPONENT(GameQuitUIForm);

void GameQuitUIForm::OnCreate() {
  RigisterButtonObjectEvent(_Close, &GameQuitUIForm::OnClose);
  RigisterButtonObjectEvent(_Play, [this] {
    OnClose();
    World::Current().RequestQuit();
  });
}

void GameQuitUIForm::Display() {
  BaseUIForm::Display();
  PlaySound(SoundMgr::kPopUp);
}

void GameQuitUIForm::OnClose() {
  PlayButtonSound();
  CloseUIForm();
}
