/*
 * Asks the player to confirm leaving a level, in up to two steps. OnConfirmed() of the first form
 * tracks the quit and closes the form; with no streak at stake GiveUp() ends the run at once,
 * otherwise a second form shows the stage at stake. GiveUp() announces the failure, marks the
 * level as left and opens the restart form.
 */
#include "shell/level/play/LevelQuitForms.h"

#include "shell/level/EliminateServices.h"
#include "shell/level/LevelKinds.h"
#include "shell/level/play/LevelEntryForms.h"
#include "shell/online/TrackerExtension.h"

REGISTER_COMPONENT(LevelQuitUIForm);
REGISTER_COMPONENT(ThirdOrderQuitUIForm);

void LevelLeaveForm::OnCreate() {
  RigisterButtonObjectEvent(Child("Close"), &LevelLeaveForm::OnClose);
  OnTap(Child("Play"), [this] { OnConfirmed(); });
}

void LevelLeaveForm::Display() {
  LevelPopUp::Display();
  PlaySound(SoundMgr::kPopUp);
}

void LevelLeaveForm::OnClose() {
  PlayButtonSound();
  CloseUIForm();
}

void LevelLeaveForm::GiveUp() {
  EliminateServices::AnnounceFail();
  TemporaryData::IsInLevel = false;
  LevelRestartUIForm::Offer();
}

void LevelQuitUIForm::Init(int lv) {
  Lv = lv;
  Difficulty(LevelKinds::Of(lv));
  ShowLifeCost(LifeNum);
}

// The quit is tracked while the form still stands over the level.
void LevelQuitUIForm::OnConfirmed() {
  QuitGame();
  CloseUIForm();
  if (!IsStreakAtStake()) return GiveUp();
  ShowForm<ThirdOrderQuitUIForm>()->Init(TemporaryData::InLevel);
}

void LevelQuitUIForm::QuitGame() {
  using namespace TrackerExtension;
  const Eliminate& eliminate = Eliminate::Instance();
  const auto basics = eliminate.GetLevelBasicInfor();
  const int total = eliminate.GetTargetTotalCount();
  // The fields go by position. With 30 targets in all and a current count of 12, the first is 18;
  // the third sends CoinResurrec and ADResurrec as one sum.
  const TrackDetails progress = {total - eliminate.GetCurrentTargetCount(), basics.failTimes,
                                 TemporaryData::CoinResurrec + TemporaryData::ADResurrec, basics.retryTimes, total};
  Tracker::This().TrackEvent(ProConst::TRACK_DUNGEON_QUIT,
                             LevelDetails() + TrackDetails{""} + BoosterDetails() + PropDetails() + progress);
}

void ThirdOrderQuitUIForm::Init(int lv) {
  Lv = lv;
  Difficulty(LevelKinds::Of(lv));
  ShowStageAtStake(ActivityStage);
}
