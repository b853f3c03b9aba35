/*
 * Hands out layer bits in the order in which names are first used, and reads masks from data.
 */
#include "platform/scene/Layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Json.h"

LayerMask LayerMask::Named(std::string_view name) {
  // "Default" holds index 0, which must agree with the bit of `LayerMask::Default()`.
  static std::vector<std::string> names = {"Default"};
  const auto index = size_t(std::find(names.begin(), names.end(), name) - names.begin());
  // Index 31 is the last that fits the mask.
  if (index >= 32) throw DataError("too many layers for " + std::string(name));
  if (index == names.size()) names.emplace_back(name);
  return {1u << index};
}

void ReadValue(const JsonIn& in, LayerMask& mask) {
  if (in.IsString()) return void(mask = LayerMask::Named(in.AsString()));
  mask = LayerMask::Nothing();
  for (size_t i = 0; i < in.Size(); ++i) mask = mask | LayerMask::Named(in.At(i).AsString());
}
