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
  // Kept with the layouts, but the shadow takes only the first colour of its gradient.
  bool bUseShadowGradient = false;
  FIELDS_OF(TextEffect, outlineColor, outlineWidth, bUseTextGradient, textGradient, bUseShadow, bShadowAlphaStand,
            bUseShadowGradient, shadowGradient, shadowOutlineColor, shadowOutlineOffset, shadowOutlineWidth)

  // Each stores its setting and hands the settings to the material at once.
  void BUseTextGradient(bool value) { Set(bUseTextGradient, value); }
  void TextGradient(Gradient value) { Set(textGradient, std::move(value)); }
  void OutlineColor(Color value) { Set(outlineColor, value); }
  void OutlineWidth(float value) { Set(outlineWidth, value); }
  void BUseShadow(bool value) { Set(bUseShadow, value); }
  void BShadowAlphaStand(bool value) { Set(bShadowAlphaStand, value); }
  void BUseShadowGradient(bool value) { Set(bUseShadowGradient, value); }
  void ShadowGradient(Gradient value) { Set(shadowGradient, std::move(value)); }
  void ShadowOutlineColor(Color value) { Set(shadowOutlineColor, value); }
  void ShadowOutlineOffset(Vec2 value) { Set(shadowOutlineOffset, value); }
  void ShadowOutlineWidth(float value) { Set(shadowOutlineWidth, value); }

  void ModifyMesh(std::vector<Vertex>& quads) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  template <class T>
  void Set(T& setting, T value) {
    setting = std::move(value);
    if (GetComponent<Text>()) SetShaderParams();
  }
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
