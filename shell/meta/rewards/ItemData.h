#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/meta/GiftConfigureData.h"
#include "shell/ui/UIBehaviour.h"

// A cell that shows one line of a gift.
// The line's reward picture, or its icon, at its own size, and `times` its amount.
void ShowGiftLine(Image& image, Text& text, const GiftItemType& line, int times = 1);

class ItemData : public BaseItem {
 public:
  Ref<Image> image;
  Ref<Text> text;
  FIELDS_OF(BaseItem, image, text)

  // An active cell out of one of the shell's pools.
  static ItemData* Take(std::string_view pool, Node* parent, Vec2 position = {});

  // The line's reward picture, and `times` its amount.
  void ShowLine(const GiftItemType& line, int times = 1);
};
