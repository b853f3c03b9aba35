/*
 * Reads materials and textures from data; where no art is read the pointer becomes null, since a
 * texture without art counts as screen-sized.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

TexturePtr Texture::ScreenSized() { return std::make_shared<Texture>(); }

void ReadValue(const JsonIn& in, TexturePtr& texture) {
  const Sprite* art = nullptr;
  ReadValue(in, art);
  texture = art ? std::make_shared<Texture>(art) : nullptr;
}

MaterialPtr Material::Load(std::string_view path) {
  MaterialPtr material;
  ReadValue(JsonIn(Json(path), "material", JsonIn::Mode::Authored), material);
  return material;
}
