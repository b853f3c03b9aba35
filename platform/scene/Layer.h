#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

class JsonIn;

// A set of the named layers that cameras and overlap queries choose by. A node is on exactly one. In data: a name or
// a list of names.
struct LayerMask {
  uint32_t bits = 0;

  // A name gets its bit when it is first used.
  static LayerMask Named(std::string_view name);
  static constexpr LayerMask Default() { return {1}; }
  static constexpr LayerMask Nothing() { return {0}; }
  static constexpr LayerMask Everything() { return {~0u}; }

  constexpr bool Overlaps(LayerMask other) const { return (bits & other.bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};
void ReadValue(const JsonIn& in, LayerMask& mask);
