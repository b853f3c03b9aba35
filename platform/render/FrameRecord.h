#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/render/Gpu.h"

// The combining step of a well-known 64-bit hash: each bit of `value` reaches every bit of the result.
inline uint64_t MixHash(uint64_t seed, uint64_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 12) + (seed >> 4));
}

// A hash of the bytes of `value`.
template <class T>
uint64_t HashOfBits(const T& value) {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

// The quads of one picture of the screen in the order they are drawn, grouped by the renderer that drew them. Kept
// until the next picture, it tells which areas of the screen the two differ in, and any area of it can be drawn again.
class FrameRecord {
 public:
  struct Quad {
    uint32_t state;
    std::array<Gpu::PackedVertex, 4> corners;
    // In screen pixels, cut to the state's clip.
    Rect bounds;
  };
  // What one renderer drew for one view.
  struct Draw {
    size_t firstQuad, quadCount;
    Rect bounds;
    // Of its quads and of all that they sample, so that two draws with the same one look the same.
    uint64_t signature;
  };

  // Beyond this many separate areas, the nearest two are joined.
  static constexpr size_t kMostAreas = 4;

  void Clear();
  void BeginDraw();
  void Add(const Gpu::State& state, const std::array<Gpu::PackedVertex, 4>& corners);
  void EndDraw();
  // Makes the signatures, once the picture is complete. `keyOf` stands for a state and what its textures and
  // material hold now.
  template <class KeyOf>
  void Seal(const KeyOf& keyOf) {
    stateKeys_.clear();
    for (const Gpu::State& state : states_) stateKeys_.push_back(keyOf(state));
    SignDraws();
  }

  // Where the screen shows something else than after `before`, as few rectangles in screen pixels. A pixel outside
  // them is covered by the same quads in the same order in both.
  void AddDamageSince(const FrameRecord& before, std::vector<Rect>& areas) const;

  std::span<const Quad> Quads() const { return quads_; }
  const Gpu::State& StateOf(const Quad& quad) const { return states_[quad.state]; }

 private:
  void SignDraws();
  static bool IsSame(const Draw& a, const Draw& b) { return a.signature == b.signature && a.bounds == b.bounds; }
  void AddChanged(std::span<const Draw> now, std::span<const Draw> then, std::vector<Rect>& areas) const;

  std::vector<Gpu::State> states_;
  std::vector<uint64_t> stateKeys_;
  std::vector<Quad> quads_;
  std::vector<Draw> draws_;
  size_t drawStart_ = 0;
  // Kept for the next comparison, so that one costs no allocation.
  mutable std::vector<uint32_t> commonLengths_;
};

// Adds `area` to a few rectangles that together cover what was added, joining those that touch.
void AddArea(std::vector<Rect>& areas, Rect area);
