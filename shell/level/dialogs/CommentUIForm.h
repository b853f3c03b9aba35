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
  void LightStars(int count);
  void Choose(int count);
  void Submit(int count);
};
