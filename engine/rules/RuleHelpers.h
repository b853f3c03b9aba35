#pragma once

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "platform/assets/Assets.h"
#include "platform/base/RandomDraws.h"
#include "platform/scene/Time.h"

namespace EliminateModule {

// What the cell's middle piece matches as; `None` for an empty cell.
inline EliminateItemType MatchTypeOf(const EliminateGrid& grid) {
  const EliminateItem* item = grid.GetMatchItem();
  return item ? item->GetItemType() : EliminateItemType::None;
}

// The shared draws, from the game's stream.
template <class T>
T TakeAtRandom(std::vector<T>& values) {
  return ::TakeAtRandom(Random::Game(), values);
}

template <class List>
auto PickAtRandom(const List& values) {
  return ::PickAtRandom(Random::Game(), values);
}

// Some draws of the rules roll over twice the count and fold the roll back, which makes the first entries no likelier
// but moves the stream on differently.
inline size_t FoldedIndex(size_t count) { return size_t(Random::Game().Range(0, 2 * int(count))) % count; }

template <class T>
T TakeFolded(std::vector<T>& values) {
  const auto taken = values.begin() + std::ptrdiff_t(FoldedIndex(values.size()));
  T value = *taken;
  values.erase(taken);
  return value;
}

// A fresh, unpooled copy of a template that the board cannot do without.
template <class Manager>
Node* RequireFreshInstance(Manager& manager, std::string_view name) {
  Node* instance = manager.GetInstance(name, false);
  if (!instance) Assets::ThrowMissing("template", name);
  return instance;
}

// The offset of `distance` world units toward a side.
inline Vec3 Toward(EliminateDirection side, float distance) {
  const GridPosition step = StepToward(side);
  return Vec3(step.w, step.h, 0) * distance;
}

// Turns a marker that is drawn for pieces falling down so that it suits another gravity.
inline float MarkerAngle(EliminateDirection gravity) {
  constexpr std::array<float, kSideCount> kAngles{180, 0, -90, 90};
  return kAngles.at(size_t(gravity));
}

}  // namespace EliminateModule
