#pragma once

#include "shell/ui/BaseUIForm.h"

// A speech bubble that shows what a gift holds, until the next tap.
class PreviewUIForm : public BaseUIForm {
 public:
  enum class PreviewDirection { Up, Down, Left, Right };

  // The button over the whole screen, the bubble's pointer, and the bubble.
  Ref<Node> _Btn, _dialogue, _dialoguebg;
  FIELDS_OF(BaseUIForm, _Btn, _dialogue, _dialoguebg)

  // `position` is local to this form, which fills the canvas.
  void Init(PreviewDirection previewDirection, int id, Vec3 position);
  // Points at a node of another form.
  void Init(PreviewDirection previewDirection, int id, AnyNode at);
  void OnClose() override;

 private:
  void Fill(int id);
  void ReturnCells();

  std::vector<Ref<Node>> ObjectPoolList;
};
