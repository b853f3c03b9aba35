#pragma once

#include "platform/base/Ref.h"

// Decides what the back key does: nothing in the first levels, the quit dialog in a later one, and otherwise a request
// to the topmost form to close.
class BackButtonClickCommond : public Object {
 public:
  void Execute();
  void BackButtonClickCallBack();
};
