#pragma once

#include "shell/foundation/LanguageMgr.h"
#include "shell/ui/BaseUIForm.h"

// The notice that a rewarded advert was asked for and none can be shown.
class FailUIForm : public BaseUIForm {
 public:
  Ref<Node> close, tryAgain;
  Ref<Image> image;
  Ref<Language> text, tileText, btnText;
  FIELDS_OF(BaseUIForm, close, tryAgain, image, text, tileText, btnText)

  // `action` runs when the notice closes.
  void ADFail(Handler<> action);
  void OnClose() override;

 private:
  void OnCreate() override;

  Handler<> action_;
};
