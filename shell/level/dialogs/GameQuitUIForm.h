#pragma once

#include "shell/ui/BaseUIForm.h"

// Asks whether to leave the game.
class GameQuitUIForm : public BaseUIForm {
 public:
  // `_Play` is the one that quits.
  Ref<Node> _Close, _Play;
  FIELDS_OF(BaseUIForm, _Close, _Play)

  void Display() override;
  void OnClose() override;

 private:
  void OnCreate() override;
};
