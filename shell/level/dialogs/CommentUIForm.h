#pragma once

#include "shell/ui/BaseUIForm.h"

// Asks for one to five stars. Any answer ends the asking for good; closing the form does not.
class CommentUIForm : public BaseUIForm {
 public:
  Ref<Node> _close, _5star;
  std::vector<Ref<Image>> _LestStar;
  FIELDS_OF(BaseUIForm, _close, _5star, _LestStar)

  void OnClose() override;

 private:
  void OnCreate() override;
  // Stars 0 to `star` are lit; -1 lights none.
  void LightStars(int star);
  void Choose(int star);
  void Submit(int star);

  // The star chosen last, the first being 0.
  int32_t _StarNum = 0;
};
