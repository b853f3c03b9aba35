#pragma once

#include "shell/level/play/LevelPopUp.h"

// Asks before a running level is left. Closing it goes back to the level.
class LevelLeaveForm : public LevelPopUp {
 public:
  void Display() override;
  void OnClose() override;

 protected:
  // Closes the form, and leaves the level or asks again.
  virtual void OnConfirmed() = 0;
  // The level stays on screen until the restart form retries or closes it.
  static void GiveUp();

  int Lv = 0;

 private:
  void OnCreate() override;
};

class LevelQuitUIForm : public LevelLeaveForm {
 public:
  Ref<Text> LifeNum;
  FIELDS_OF(LevelLeaveForm, LifeNum)

  void Init(int lv);

 private:
  void OnConfirmed() override;
  static void QuitGame();
};

// The second question, when a stage of the win streak would be lost.
class ThirdOrderQuitUIForm : public LevelLeaveForm {
 public:
  std::vector<Ref<Node>> ActivityStage;
  FIELDS_OF(LevelLeaveForm, ActivityStage)

  void Init(int lv);

 private:
  void OnConfirmed() override {
    CloseUIForm();
    GiveUp();
  }
};
