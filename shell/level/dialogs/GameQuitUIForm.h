#pragma once

#include "shell/ui/BaseUIForm.h"

// Asks whether to leave the game.
class GameQuitUIForm : public BaseUIForm {
 public:
  // `play` is the one that quits.
  Ref<Node> close, play;
  FIELDS_OF(BaseUIForm, close, play)

  void Display() override;
  void OnClose() override;

 private:
  void OnCreate() override;
};
