#pragma once

#include "platform/ui/Controls.h"
#include "shell/ui/BaseUIForm.h"

// The testers' panel, opened by `JudgeDraw`.
class GMUIForm : public BaseUIForm {
 public:
  Ref<Node> close, allRmoveData, updataLevel, unlockAllProps, win, fail, limitBooster, timeScale;
  Ref<Node> maxSdkDebugger, clearLevelUpdate, switchLevelServer, fecthFacebookFriendsButton;
  Ref<InputField> levelInput;
  Ref<Dropdown> dropdown;
  Ref<Text> switchLevelServerText, userIdText, deviceIdText, fbIdText, firstLoginUserIdText, archiveIdText;
  FIELDS_OF(BaseUIForm, close, allRmoveData, updataLevel, unlockAllProps, win, fail, limitBooster, timeScale,
            maxSdkDebugger, clearLevelUpdate, switchLevelServer, fecthFacebookFriendsButton, levelInput, dropdown,
            switchLevelServerText, userIdText, deviceIdText, fbIdText, firstLoginUserIdText, archiveIdText)

  void Display() override;
  void OnClose() override { CloseUIForm(); }

  static void RestartOrKillApp();

 private:
  void OnCreate() override;
  void BindCheats();
  void BindServiceTools();
  void UpdateSwitchServerButtonText();
};
