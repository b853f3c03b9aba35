/*
 * Grows a line of held cells outward from a phonograph's own cell and drives the lines, notes and
 * disk that show it. Initialize comes first: it lists the cells of the line and listens for hits
 * on the page. The level's starting line, the growth after a move and the clearing by a hit then
 * go through ChangeGridCount, which holds or frees cells and has ShowLine and ShowNotes bring the
 * picture to the new count. One flag shared through the world links the phonographs: a hit on one
 * line keeps the others from growing in InteractionDone too.
 */
#include "engine/rules/EliminatePhonograph.h"

#include <algorithm>

#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateSoundType.h"
#include "engine/rules/RuleHelpers.h"
#include "platform/scene/World.h"

namespace EliminateModule {
namespace {

// How much further and faster than the template's values a note may bob.
constexpr float kRangeSpread = .3f, kSpeedSpread = .2f;

struct SharedState {
  bool isSomePhonographDestroyed = false;
};

// Hold with false sets back the same three switches that Hold with true set, so the two calls undo
// each other.
void Hold(EliminateGrid& grid, bool holds) {
  grid.SetEnableSwitch(!holds);
  grid.SetEnableDoubleTap(!holds);
  grid.SetEnableInDisableOut(holds);
}

// The piece is checked before its enableFall is read, so an empty cell is refused. A refused cell
// stops the line there, and the next growth tries the same cell again.
bool CanBeHeld(const EliminateGrid& grid) {
  return !grid.IsFallFreezed() && grid.GetMatchItem() && grid.GetMatchItem()->enableFall;
}

}  // namespace

REGISTER_COMPONENT(EliminatePhonograph);

bool& EliminatePhonograph::IsSomePhonographDestroyed() { return PerWorld<SharedState>().isSomePhonographDestroyed; }

void EliminatePhonograph::Initialize(EliminateManager* manager, EliminateGrid* belongedGrid) {
  initialized = true;
  manager_ = manager;
  belongedPage = belongedGrid->GetParentPage();
  const Handler<int, int> onHit(this, &EliminatePhonograph::OnGridDestroyed);
  // Taking the handler off first keeps a second Initialize from leaving it registered twice.
  belongedPage->RemoveOnGridDestroyListener(onHit);
  belongedPage->AddOnGridDestroyListener(onHit);
  gridH = belongedGrid->hIndex;
  gridW = belongedGrid->wIndex;

  lineGrids.clear();
  const GridPosition own{gridH, gridW}, step = StepToward(growDirection);
  const GridTable& grids = belongedPage->GetGrids();
  // The walk ends at the first place without a cell, and at once when the step is zero, since it
  // then starts on its own cell. lineGrids is empty in that case and the count stays at 0.
  for (GridPosition at = own + step; at != own && grids.At(at); at = at + step) lineGrids.push_back(grids.At(at));
  // A starting line still waiting from an earlier call was counted on the old list, so its routine
  // is stopped and its growths are dropped.
  startingLineRoutine_.Stop();
  gridCount = startingGrowths_ = 0;
  lineAlphaChangingRoutine.Stop();
  lineRate = 0;
  ApplyLineRate();
  if (noteWaveSpeeds.empty()) InitializeNotes();
}

// The ranges, speeds and directions get one entry for each note, and MoveNote reads them by the
// same index. A draw of .5 turns a range of 10 into 10 * (1 + .3 * .5) = 11.5. Initialize takes an
// empty noteWaveSpeeds as the sign that this has not run yet.
void EliminatePhonograph::InitializeNotes() {
  RandomStream& random = Random::Effects();
  for (SpriteRenderer* note : notes) {
    noteWaveRanges.push_back(noteWaveRange * (1 + kRangeSpread * random.Value()));
    noteWaveSpeeds.push_back(noteWaveSpeed * (1 + kSpeedSpread * random.Value()));
    note->GetNode()->SetLocalPosition(Vec2(0, random.Range(-noteWaveRanges.back(), noteWaveRanges.back())));
    noteMoveDirections.push_back(random.Range(-1.f, 1.f) < 0 ? -1 : 1);
    note->color = Color::White().WithAlpha(0);
  }
  noteAlphaChangeRoutines.resize(notes.size());
}

// Finds the farthest cell of the line that the record lists; the cells before it count as covered
// even if they are not listed. For a record with the first and third cells, furthest goes from -1
// to 0 to 2 and the result is 3. Places off the line change nothing, and an empty record gives 0.
int EliminatePhonograph::StartingGridCount(const EliminateItemData& itemData) const {
  int furthest = -1;
  for (size_t i = 0; i < itemData.pathH.size(); ++i) {
    const GridPosition listed{itemData.pathH[i], itemData.pathW.at(i)};
    for (int index = furthest + 1; index < int(lineGrids.size()); ++index) {
      if (lineGrids[size_t(index)]->Place() == listed) furthest = index;
    }
  }
  return furthest + 1;
}

void EliminatePhonograph::InitializeGridCount(const EliminateItemData& itemData, EliminateGrid& cell) {
  startingGrowths_ = StartingGridCount(itemData);
  if (cell.GetNode()->IsActiveInScene()) startingLineRoutine_ = cell.StartRoutine(LayStartingLine(this));
}

// Runs on the cell and not on the phonograph, which may be gone a frame later, so the Ref is
// tested before use.
Routine EliminatePhonograph::LayStartingLine(Ref<EliminatePhonograph> phonograph) {
  co_await NextFrame();
  if (phonograph) phonograph->GrowToStartingLine();
}

void EliminatePhonograph::GrowToStartingLine() {
  // One growth at a time, since ChangeGridCount holds a single cell per call. The counter falls
  // even when a cell refuses, so the loop ends, and it is left at 0 so that the routine and Update
  // cannot both lay the line.
  for (; startingGrowths_ > 0; --startingGrowths_) ChangeGridCount(1, false);
}

void EliminatePhonograph::OnGridDestroyed(int h, int w) {
  const GridPosition hit{h, w}, own{gridH, gridW};
  const bool isOnLine = std::any_of(lineGrids.begin(), lineGrids.begin() + gridCount,
                                    [hit](const EliminateGrid* grid) { return grid->Place() == hit; });
  // A phonograph with no covered cells ignores hits, even on its own cell, and leaves the shared
  // flag alone. Otherwise one hit clears everything: with 3 cells covered the count goes to 0, not
  // 2.
  if (gridCount == 0 || (!isOnLine && hit != own)) return;
  ChangeGridCount(-1, true);
  IsSomePhonographDestroyed() = true;
}

void EliminatePhonograph::InteractionDone() {
  if (!IsSomePhonographDestroyed()) ChangeGridCount(1, true);
}

// Pass 1 or -1, as the callers here do. A growth past the end returns before any cell, sound or
// picture changes: a full line of 5 asked for one more stays at 5.
void EliminatePhonograph::ChangeGridCount(int count, bool playSpreadAnimation) {
  const int length = int(lineGrids.size());
  if (gridCount + count < 0 || gridCount + count > length) {
    gridCount = std::clamp(gridCount + count, 0, length);
    return;
  }
  if (count <= 0) {
    gridCount = 0;
    for (EliminateGrid* grid : lineGrids) Hold(*grid, false);
  } else if (CanBeHeld(*lineGrids[gridCount])) {
    // gridCount is both the number of covered cells and the index of the next one; the range check
    // above keeps that index inside lineGrids.
    Hold(*lineGrids[gridCount], true);
    gridCount += count;
  }
  const EliminateSoundType sound =
      count <= 0 ? EliminateSoundType::PhotographShrink : EliminateSoundType::PhonographSpread;
  manager_->PlaySound(sound, GetNode()->Position());

  // lineAlphaRates and GRIDtoNOTE need an entry for each count from 0 to the line's length, since
  // at() throws when one is lacking.
  ShowLine(lineAlphaRates.at(gridCount), playSpreadAnimation);
  ShowNotes();
}

// A note that is already on its way in or out carries on.
void EliminatePhonograph::ShowNotes() {
  const int lastShown = GRIDtoNOTE.at(gridCount);
  for (size_t i = 0; i < noteAlphaChangeRoutines.size(); ++i) {
    const bool isActive = notes[i]->GetNode()->IsActiveSelf(), isWanted = int(i) <= lastShown;
    if (isActive == isWanted) continue;
    // The old fade is stopped so that two routines do not write one colour. The new one sets out
    // from the alpha the note has, so a note caught halfway in fades out from there.
    noteAlphaChangeRoutines[i].Stop();
    noteAlphaChangeRoutines[i] = StartRoutine(NoteAlphaChanging(i, isWanted));
  }
}

Routine EliminatePhonograph::NoteAlphaChanging(size_t index, bool isShowing) {
  const Ref<SpriteRenderer> note = notes.at(index);
  note->GetNode()->SetActive(true);
  const float speed = isShowing ? noteAlphaChangeSpeed : -noteAlphaChangeSpeed;
  while (note) {
    const float alpha = note->color.a + speed * Time::Delta();
    // Showing ends on exactly 1 and hiding on exactly 0, however far the last step overshot. A
    // hiding note is switched off only here, and ShowNotes goes by that active state.
    if (isShowing ? alpha >= 1 : alpha < 0) {
      note->color = Color::White().WithAlpha(isShowing ? 1 : 0);
      note->GetNode()->SetActive(isShowing);
      co_return;
    }
    note->color = Color::White().WithAlpha(alpha);
    co_await NextFrame();
  }
}

void EliminatePhonograph::Update() {
  if (!initialized) return;
  if (!startingLineRoutine_.IsRunning()) GrowToStartingLine();
  // The remainder keeps the angle within one turn, so it does not lose precision as the disk goes
  // on turning.
  if (disk) disk->SetLocalRotation(std::fmod(disk->LocalRotation() + diskRotateSpeed * Time::Delta(), 360.f));
  for (size_t i = 0; i < noteWaveSpeeds.size(); ++i) MoveNote(i);
}

void EliminatePhonograph::ShowLine(float target, bool isAnimated) {
  constexpr float kNear = 1e-5f;
  if (std::abs(lineRate - target) < kNear) return;
  if (!isAnimated) {
    lineRate = target;
    return ApplyLineRate();
  }
  // Without the stop, two routines would move lineRate at the same time.
  lineAlphaChangingRoutine.Stop();
  lineAlphaChangingRoutine = StartRoutine(LineAlphaChanging(target));
}

// Shows the rate it has, then moves on, for as long as that brings it nearer; then stands on the target.
Routine EliminatePhonograph::LineAlphaChanging(float target) {
  const float speed = target > lineRate ? lineAlphaChangeSpeed : lineAlphaHideSpeed;
  // The infinite start lets the first pass run. From 0 to .3 in steps of .2, the distances are .3,
  // .1 and 0, and the next check, 0 < 0, ends the loop. A step without headway, as with a speed of
  // 0, ends it too.
  for (float distance = INFINITY; std::abs(target - lineRate) < distance;) {
    distance = std::abs(target - lineRate);
    ApplyLineRate();
    lineRate = MoveTowards(lineRate, target, Time::Delta() * speed);
    co_await NextFrame();
  }
  lineRate = target;
  ApplyLineRate();
}

// The lines always have their full length; what is beyond the rate is transparent.
void EliminatePhonograph::ApplyLineRate() {
  // Must be above 0, because the rate is divided by it. With an edge of .02, a rate of .5 gives
  // the keys (0, 0), (.02, 1), (.5, 1), (.52, 0), (1, 0). A rate of .01 is too short for full
  // strength and peaks at .01 / .02 = .5.
  const float edge = lineEdgeFadeRate;
  Curve alpha{{0, 0}};
  if (lineRate > edge) alpha.keys.push_back({edge, 1});
  alpha.keys.push_back({lineRate, std::min(lineRate / edge, 1.f)});
  if (lineRate + edge < 1) alpha.keys.push_back({lineRate + edge, 0});
  alpha.keys.push_back({1, 0});
  for (LineRenderer* line : lines) line->gradient.alpha = alpha;
}

// A note turns once it has passed its range.
void EliminatePhonograph::MoveNote(size_t index) {
  Node& node = *notes.at(index)->GetNode();
  const float y = node.LocalPosition().y + noteWaveSpeeds[index] * float(noteMoveDirections[index]) * Time::Delta();
  node.SetLocalPosition(Vec2(0, y));
  // Turning only a note that is heading outward keeps it from flipping every frame while it is
  // still outside: at -10.3 with a range of 10 it turns up once and then climbs back in.
  if (noteMoveDirections[index] < 0 && y < -noteWaveRanges[index]) noteMoveDirections[index] = 1;
  if (noteMoveDirections[index] > 0 && y > noteWaveRanges[index]) noteMoveDirections[index] = -1;
}

}  // namespace EliminateModule
