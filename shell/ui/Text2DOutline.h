#pragma once

#include "platform/base/Curve.h"
#include "platform/ui/Text.h"

// Draws the text on its node with an outline, a shadow that has an outline of its own, and a gradient from top to
// bottom. It costs a draw call for each label, so plain lettering is better served by `Text::outline`.
class Text2DOutline : public TextEffect {
 public:
  static constexpr char sOutlineShader[] = "TextEffect/Text2DOutline";

  // These may be changed at any time.
  Color outlineColor;
  float outlineWidth = 0;
  bool bUseTextGradient = false;
  Gradient textGradient;
  bool bUseShadow = false;
  // The shadow keeps its own alpha instead of fading with the glyphs.
  bool bShadowAlphaStand = false;
  // Only its first colour is used.
  Gradient shadowGradient;
  Color shadowOutlineColor;
  Vec2 shadowOutlineOffset{};
  float shadowOutlineWidth = 0;
  FIELDS_OF(TextEffect, outlineColor, outlineWidth, bUseTextGradient, textGradient, bUseShadow, bShadowAlphaStand,
            shadowGradient, shadowOutlineColor, shadowOutlineOffset, shadowOutlineWidth)

  void ModifyMesh(std::vector<Vertex>& quads) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetShaderParams() const;
  void TurnIntoShadow(std::span<Vertex> vertices) const;
  void ApplyGradient(std::span<Vertex> vertices) const;

  MaterialPtr material_;
};

// Bends the text on its node onto a circle below it, or above it with a negative radius.
class CircleText : public TextEffect {
 public:
  int radius = 50;
  // Spreads the glyphs along the circle.
  float spaceCoff = 1;
  FIELDS_OF(TextEffect, radius, spaceCoff)

  void ModifyMesh(std::vector<Vertex>& quads) override;
};
