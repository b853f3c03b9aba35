/*
 * Execute ties the callback to the SDK's back button event, and the callback uses the level state
 * and the open forms to choose its answer.
 */
#include "shell/foundation/BackButtonClickCommond.h"

#include "engine/core/Eliminate.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/Sheets.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/level/play/LevelQuitForms.h"
#include "shell/online/SdkUtils.h"
#include "shell/ui/UIMgr.h"

void BackButtonClickCommond::Execute() {
  SdkUtils::This()->OnBackButtonClick.Add(this, &BackButtonClickCommond::BackButtonClickCallBack);
}

void BackButtonClickCommond::BackButtonClickCallBack() {
  UIMgr* forms = UIMgr::GetInstance();
  if (TemporaryData::IsInLevel) {
    // Up to and including this level the key is ignored completely, even when a form is open.
    if (TemporaryData::InLevel <= Common::Row(Common::kMandatoryGame).Consume) return;
    if (!forms->CurrentShowUIFormsTop()) {
      // Quitting now would end the level twice, once as given up and once as won or lost.
      if (!Eliminate::Instance().IsLevelDecided()) ShowForm<LevelQuitUIForm>()->Init(TemporaryData::InLevel);
      return;
    }
  }
  forms->ReturnKeyCloseUIForm();
}
