#pragma once

#include "platform/render/Renderer.h"

// A renderer that fills its node's rectangle and is drawn, in tree order, with its canvas.
class Graphic : public Renderer {
 public:
  Graphic() { inCanvas = true; }

  // Whether the pointer stops here, even where the graphic is transparent. A button makes its node's graphic do so.
  bool hit = false;
  FIELDS_OF(Renderer, hit)

  // The size that shows it best.
  virtual Vec2 PreferredSize() = 0;
};

NAMED_ENUM(FillFrom, None, Left, Right, Bottom, Top, Clockwise)

// A picture, by nine slices if it has a border; without a picture, a rectangle of its colour. A node whose template
// gives no size takes the picture's.
class Image : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  bool preserveAspect = false;
  // Scales the borders of a sliced picture.
  float borderScale = 1;
  // Shows only `fillAmount` of the picture, from one side or round from the top.
  FillFrom fill = FillFrom::None;
  float fillAmount = 1;
  FIELDS_OF(Graphic, sprite, preserveAspect, borderScale, fill, fillAmount)

  void SetNativeSize();
  Vec2 PreferredSize() override { return sprite ? sprite->size : Vec2(0); }
  const Sprite** SpriteSlot() override { return &sprite; }
  void Draw(Brush& brush) override;

 protected:
  void OnTemplateRead() override;
};
