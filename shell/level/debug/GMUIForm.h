/*
 * Declares a form whose buttons are bound to cheats and service tools when it is created, and
 * whose identity texts are filled in again at each `Display`.
 */
#pragma once

#include "platform/ui/Controls.h"
#include "shell/ui/BaseUIForm.h"

// The testers' panel, opened by `JudgeDraw`.
class GMUIForm : public BaseUIForm {
 public:
  Ref<Node> _Close, _AllRmoveData, _UpdataLevel, _UnlockAllProps, _Win, _Fail, _LimitBooster, _TimeScale;
  Ref<Node> maxSdkDebugger, clearLevelUpdate, switchLevelServer, fecthFacebookFriendsButton;
  Ref<InputField> _LevelInput;
  Ref<Dropdown> dropdown;
  Ref<Text> switchLevelServerText, UserIdText, DeviceIdText, FBIdText, FirstLoginUserIdText, ArchiveIdText;
  // A new control belongs in this list as well as in the declarations above.
  FIELDS_OF(BaseUIForm, _Close, _AllRmoveData, _UpdataLevel, _UnlockAllProps, _Win, _Fail, _LimitBooster, _TimeScale,
            maxSdkDebugger, clearLevelUpdate, switchLevelServer, fecthFacebookFriendsButton, _LevelInput, dropdown,
            switchLevelServerText, UserIdText, DeviceIdText, FBIdText, FirstLoginUserIdText, ArchiveIdText)

  void Display() override;
  void OnClose() override { CloseUIForm(); }

  static void RestartOrKillApp();

 private:
  // Calls both `Bind` methods, so buttons are bound here and not in `Display`, which may run
  // repeatedly.
  void OnCreate() override;
  void BindCheats();
  void BindServiceTools();
  // Called on creation and after each switch, to keep the label in step with the setting.
  void UpdateSwitchServerButtonText();
};
