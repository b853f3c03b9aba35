#pragma once

#include "shell/foundation/LanguageMgr.h"
#include "shell/ui/BaseUIForm.h"

// The notice that a rewarded advert was asked for and none can be shown.
class FailUIForm : public BaseUIForm {
 public:
  Ref<Node> _Close, _TryAgain;
  Ref<Image> _Image;
  Ref<Language> _Text, _TileText, _BtnText;
  FIELDS_OF(BaseUIForm, _Close, _TryAgain, _Image, _Text, _TileText, _BtnText)

  // `action` runs when the notice closes.
  void ADFail(Handler<> action);
  void OnClose() override;

 private:
  void OnCreate() override;

  Handler<> _Action;
};
