/*
 * Builds the areas that props act on, as lists of cells with an offset from the origin, a delay
 * and a wave strength. Offsets grow upwards in h and to the right in w, and are not checked
 * against the board. Square areas are read from tables, while lines are put together from rays,
 * and Reach picks the area for a prop. WithGrass then sets the grass flag on a finished area.
 */
#include "engine/reactions/PropArea.h"

namespace EliminateModule::PropArea {
namespace {

// The tables are laid out as on the screen: top row first.
// clang-format off
constexpr float kSplashDelays[3][3] = {{.2f, .2f, .2f},
                                       {.2f,   0, .2f},
                                       {.2f, .2f, .2f}};
constexpr float kSplashWaves[3][3] = {{.8f, 1, .8f},
                                      {  1, 0,   1},
                                      {.8f, 1, .8f}};

// Outside the centre the delay grows with the steps to it, rows plus columns: .16 for one step and
// .02 for each further one, so a corner, four steps away, has .22.
constexpr float kBombDelays[5][5] = {{.22f, .20f, .18f, .20f, .22f},
                                     {.20f, .18f, .16f, .18f, .20f},
                                     {.18f, .16f,    0, .16f, .18f},
                                     {.20f, .18f, .16f, .18f, .20f},
                                     {.22f, .20f, .18f, .20f, .22f}};
constexpr float kBombWaves[5][5] = {{.5f, .7f, .8f, .7f, .5f},
                                    {.7f, .8f,   1, .8f, .7f},
                                    {.8f,   1,   0,   1, .8f},
                                    {.7f, .8f,   1, .8f, .7f},
                                    {.5f, .7f, .8f, .7f, .5f}};

// The whole blast starts late, with .50 at the centre. Along its row and column each step adds
// .05; elsewhere the delay is .47 plus .05 per step, rows and columns together, so a corner has
// .47 + 8 * .05 = .87.
constexpr float kBigBombDelays[9][9] = {{.87f, .82f, .77f, .72f, .70f, .72f, .77f, .82f, .87f},
                                        {.82f, .77f, .72f, .67f, .65f, .67f, .72f, .77f, .82f},
                                        {.77f, .72f, .67f, .62f, .60f, .62f, .67f, .72f, .77f},
                                        {.72f, .67f, .62f, .57f, .55f, .57f, .62f, .67f, .72f},
                                        {.70f, .65f, .60f, .55f, .50f, .55f, .60f, .65f, .70f},
                                        {.72f, .67f, .62f, .57f, .55f, .57f, .62f, .67f, .72f},
                                        {.77f, .72f, .67f, .62f, .60f, .62f, .67f, .72f, .77f},
                                        {.82f, .77f, .72f, .67f, .65f, .67f, .72f, .77f, .82f},
                                        {.87f, .82f, .77f, .72f, .70f, .72f, .77f, .82f, .87f}};
constexpr float kBigBombWaves[9][9] = {{.05f, .1f, .3f, .3f, .4f, .3f, .2f, .1f, .05f},
                                       { .2f, .3f, .4f, .5f, .6f, .5f, .4f, .3f,  .2f},
                                       { .4f, .5f, .6f, .7f, .8f, .7f, .6f, .5f,  .4f},
                                       { .5f, .6f, .7f, .9f,   1, .9f, .7f, .6f,  .5f},
                                       { .6f, .7f, .8f,   1,   0,   1, .8f, .7f,  .6f},
                                       { .5f, .6f, .7f, .9f,   1, .9f, .7f, .6f,  .5f},
                                       { .4f, .5f, .6f, .7f, .8f, .7f, .6f, .5f,  .4f},
                                       { .2f, .3f, .4f, .5f, .6f, .5f, .4f, .3f,  .2f},
                                       {.05f, .1f, .3f, .3f, .4f, .3f, .2f, .1f, .05f}};
// clang-format on

// By distance, from one cell on.
constexpr float kRowDelays[kMaxGridWidth] = {.08f, .13f, .20f, .23f, .27f, .31f, .35f, .40f, .45f};
// Indexed like the row delays, so the leading 0 belongs to the cell next to the origin, not to the
// origin itself.
constexpr float kColumnDelays[kMaxGridHeight] = {0, .15f, .23f, .30f, .36f, .41f, .46f, .51f, .56f, .61f, .66f, .71f};

template <int Side>
Area Square(const float (&delays)[Side][Side], const float (&waves)[Side][Side]) {
  Area area;
  for (int row = 0; row < Side; ++row) {
    for (int column = 0; column < Side; ++column) {
      // Turns table positions into offsets, flipping rows because the top one comes first. With
      // Side 5, row 0 and column 0 become {2, -2}, and row 2 and column 2 the origin. Side has to
      // be odd for the table to have a centre.
      area.push_back({{Side / 2 - row, column - Side / 2}, delays[row][column], waves[row][column]});
    }
  }
  return area;
}

Area Line(EliminateDirection forward, EliminateDirection backward) {
  // The origin is added here once, since rays leave it out.
  Area area{{.wave = 1}};
  for (const EliminateDirection direction : {forward, backward}) {
    for (const AreaCell& cell : Ray(direction)) area.push_back(cell);
  }
  return area;
}

}  // namespace

Area Plus(float delay) {
  return {{{1, 0}, delay, 1}, {{0, -1}, delay, 1}, {{0, 0}, delay, 0}, {{0, 1}, delay, 1}, {{-1, 0}, delay, 1}};
}

Area SingleCell() { return {{.delay = .5f}}; }
Area Bomb() { return Square(kBombDelays, kBombWaves); }
Area BigBomb() { return Square(kBigBombDelays, kBigBombWaves); }
Area Splash() { return Square(kSplashDelays, kSplashWaves); }

Area Ray(EliminateDirection direction) {
  const GridPosition step = StepToward(direction);
  Area area;
  // A step without h runs along a row and takes the row delays. The table's length is also the
  // ray's length, so it can span the board from any cell.
  for (const float delay : step.h == 0 ? std::span<const float>(kRowDelays) : kColumnDelays) {
    // The size before the push gives the distance: the first cell is one step away, the second
    // two.
    area.push_back({step * int(area.size() + 1), delay, 1});
  }
  return area;
}

Area Reach(EliminateItemType prop) {
  switch (prop) {
    case EliminateItemType::Missle: return Plus(0);
    case EliminateItemType::Horizon: return Line(EliminateDirection::Right, EliminateDirection::Left);
    case EliminateItemType::Vertical: return Line(EliminateDirection::Up, EliminateDirection::Down);
    case EliminateItemType::Bomb: return Bomb();
    // Any other kind has an empty area, which callers have to expect.
    default: return {};
  }
}

Area WithGrass(Area area, bool spreadsGrass) {
  // Overwrites the flag on every cell, so passing false also clears it.
  for (AreaCell& cell : area) cell.includeGrass = spreadsGrass;
  return area;
}

}  // namespace EliminateModule::PropArea
