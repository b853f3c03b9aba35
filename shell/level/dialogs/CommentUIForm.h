#pragma once

#include "shell/ui/BaseUIForm.h"

// Asks for one to five stars. Any answer ends the asking for good; closing the form does not.
class CommentUIForm : public BaseUIForm {
 public:
  Ref<Node> close, submit;
  std::vector<Ref<Image>> stars;
  FIELDS_OF(BaseUIForm, close, submit, stars)

  void OnClose() override;

 private:
  void OnCreate() override;
  void LightStars(int count);
  void Choose(int count);
  void Submit(int count);
};
