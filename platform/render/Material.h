#pragma once

#include <memory>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/base/OrderedMap.h"

// A picture that a material samples: a screen-sized target of captures, or a piece of art that repeats. Its memory
// goes with the last pointer to it.
class Texture {
 public:
  // Transparent until something is captured into it.
  static std::shared_ptr<Texture> ScreenSized();
  explicit Texture(const Sprite* art = nullptr) : art(art) {}

  const Sprite* const art;
  // The part that the last capture drew on, as shares of the screen.
  Rect drawnArea;
  // Belongs to the painter.
  std::shared_ptr<void> storage;
};
using TexturePtr = std::shared_ptr<Texture>;
// In data: the name of a picture.
void ReadValue(const JsonIn& in, TexturePtr& texture);

// A fragment shader (data/shaders/<shader>.frag) and the values of its uniforms. Renderers that hold the same pointer
// share every change.
class Material {
 public:
  static std::shared_ptr<Material> Load(std::string_view path);
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  void SetFloat(std::string_view name, float value) { vectors[name] = Vec4(value); }
  void SetVector(std::string_view name, Vec4 value) { vectors[name] = value; }
  void SetColor(std::string_view name, Color value) { colors[name] = value; }
  void SetTexture(std::string_view name, TexturePtr texture) { textures[name] = std::move(texture); }

  // Empty: the plain shader.
  std::string shader;
  // A uniform float, vec2 or vec3 takes the first parts of its vector.
  OrderedMap<std::string, Vec4> vectors;
  OrderedMap<std::string, Color> colors;
  // "_MainTex", when it is set here, replaces the renderer's own picture.
  OrderedMap<std::string, TexturePtr> textures;
  // Applied to the texture coordinates when "_MainTex" is set here.
  Vec2 mainTextureScale{1}, mainTextureOffset{};
  FIELDS(shader, vectors, colors, textures, mainTextureScale, mainTextureOffset)
};
using MaterialPtr = std::shared_ptr<Material>;
