#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/TextLayout.h"

// A component that places or sizes nodes. Live ones are applied at the end of every frame, innermost first.
class Layout : public Component {
 public:
  // Applies all layouts at and below `node` now, for code that needs positions in the frame of a change.
  static void ApplyNow(Node& node);
  static void ApplyAll();

 protected:
  virtual void Apply() = 0;
  void OnEnable() override;
  void OnDisable() override;
};

// Sets its active children in rows, each at its own size and scale.
class LayoutGroup : public Layout {
 public:
  // Children per row: 0 makes one row, 1 a column, more a grid.
  int columns = 0;
  Vec2 spacing{};
  // Left, bottom, right, top.
  Vec4 padding{};
  // Where the block sits in the rectangle, and each row and child in the block.
  TextAlign align = TextAlign::Center;
  // Sizes its own node to the block.
  bool fitWidth = false, fitHeight = false;
  FIELDS_OF(Layout, columns, spacing, padding, align, fitWidth, fitHeight)

 protected:
  void Apply() override;

 private:
  std::vector<Node*> placed_;
};

// Sizes its node to the preferred size of the graphic on it.
class SizeFitter : public Layout {
 public:
  bool fitWidth = true, fitHeight = false;
  FIELDS_OF(Layout, fitWidth, fitHeight)

 protected:
  void Apply() override;
};

// Scales its node until it covers its parent's rectangle (a backdrop) or, without `cover`, down until it fits inside
// (a tall panel on a short screen).
class ScaleToParent : public Layout {
 public:
  bool cover = false;
  FIELDS_OF(Layout, cover)

 protected:
  void Apply() override;
};
