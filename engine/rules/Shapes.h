#pragma once

#include <string_view>

#include "engine/board/EliminateGrid.h"
#include "engine/rules/EliminateRule.h"

namespace EliminateModule {

// A pattern of pieces of one kind, written as a picture with its top row first and '/' between rows. Any letter but
// T is a piece. P is where the prop is born; F is the piece that is swapped, and T the cell it is swapped to.
struct Shape {
  static constexpr int kMaxRows = 5;

  consteval Shape(const char* text) {
    const std::string_view picture = text;
    GridPosition at{int(std::count(picture.begin(), picture.end(), '/')), 0};
    height = at.h + 1;
    for (char mark : picture) {
      if (mark == '/') {
        at = {at.h - 1, 0};
        continue;
      }
      if (mark == 'P') syntheticIndex = at;
      if (mark == 'F') switchFromIndex = at;
      if (mark == 'T') switchToIndex = at;
      if (mark != '.' && mark != 'T') rows[at.h] |= 1 << at.w;
      ++at.w;
    }
  }

  // `corner` is the bottom left of the picture.
  bool Fits(const RowStates& states, GridPosition corner) const {
    if (corner.h + height > kMaxGridHeight) return false;
    for (int row = 0; row < height; ++row) {
      if ((rows[row] << corner.w & ~states[corner.h + row]) != 0) return false;
    }
    return true;
  }

  // Bottom row first, and from the left within a row.
  std::vector<GridPosition> Places(GridPosition corner) const {
    std::vector<GridPosition> places;
    for (int row = 0; row < height; ++row) {
      for (int column = 0; rows[row] >> column != 0; ++column) {
        if (rows[row] >> column & 1) places.push_back(corner + GridPosition{row, column});
      }
    }
    return places;
  }

  std::array<int, kMaxRows> rows{};  // Bottom first.
  int height = 0;
  GridPosition syntheticIndex, switchFromIndex, switchToIndex;
};

// Shapes of equal rank, in the order in which they are tried.
struct MatchInfo {
  EliminateItemType syntheticType;
  std::span<const Shape> shapes;
};

// The strongest group comes first, and the plain lines of three last.
std::span<const MatchInfo> MatchShapes();
// The same for the patterns that one swap turns into a match.
// The one-swap patterns of a group: each shape also marks the piece that is swapped and the cell it goes to.
using MatchAfterSwitchInfo = MatchInfo;
std::span<const MatchAfterSwitchInfo> MatchAfterSwitchShapes();

// Every place of the board, bottom row first and from the left within a row.
inline constexpr auto kBoardPlaces = [] {
  std::array<GridPosition, kMaxGridHeight * kMaxGridWidth> places;
  for (int i = 0; i < int(places.size()); ++i) places[i] = {i / kMaxGridWidth, i % kMaxGridWidth};
  return places;
}();

inline bool IsSet(const RowStates& states, GridPosition place) {
  return IsOnBoard(place.h, place.w) && (states[place.h] >> place.w & 1) != 0;
}

template <class Test>
RowStates StatesWhere(const GridTable& grids, Test test) {
  RowStates states{};
  for (const EliminateGrid* grid : grids) {
    if (test(*grid)) states[grid->hIndex] |= 1 << grid->wIndex;
  }
  return states;
}

}  // namespace EliminateModule
