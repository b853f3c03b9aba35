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

void Hold(EliminateGrid& grid, bool holds) {
  grid.SetEnableSwitch(!holds);
  grid.SetEnableDoubleTap(!holds);
  grid.SetEnableInDisableOut(holds);
}

bool CanBeHeld(const EliminateGrid& grid) {
  return !grid.IsFallFreezed() && grid.GetMatchItem() && grid.GetMatchItem()->enableFall;
}

}  // namespace

REGISTER_COMPONENT(EliminatePhonograph);

bool& EliminatePhonograph::IsSomePhonographDestroyed() { return PerWorld<SharedState>().isSomePhonographDestroyed; }

void EliminatePhonograph::Initialize(EliminateManager* manager, EliminateGrid* belongedGrid) {
  manager_ = manager;
  place_ = belongedGrid->Place();
  EliminatePage& page = *belongedGrid->GetParentPage();
  const Handler<int, int> onHit(this, &EliminatePhonograph::OnGridDestroyed);
  page.RemoveOnGridDestroyListener(onHit);
  page.AddOnGridDestroyListener(onHit);

  lineGrids.clear();
  const GridPosition step = StepToward(growDirection);
  for (GridPosition at = place_ + step; at != place_ && page.GetGrids().At(at); at = at + step) {
    lineGrids.push_back(page.GetGrids().At(at));
  }
  startingLineRoutine_.Stop();
  gridCount = startingGrowths_ = 0;
  lineAlphaChangingRoutine.Stop();
  lineRate = 0;
  ApplyLineRate();
  InitializeNotes();
}

void EliminatePhonograph::InitializeNotes() {
  RandomStream& random = Random::Effects();
  noteMotions_.clear();
  for (SpriteRenderer* note : notes) {
    const float range = noteWaveRange * (1 + kRangeSpread * random.Value());
    const float speed = noteWaveSpeed * (1 + kSpeedSpread * random.Value());
    note->GetNode()->SetLocalPosition(Vec2(0, random.Range(-range, range)));
    noteMotions_.push_back({range, random.Range(-1.f, 1.f) < 0 ? -speed : speed});
    note->color = Color::White().WithAlpha(0);
  }
}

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

Routine EliminatePhonograph::LayStartingLine(Ref<EliminatePhonograph> phonograph) {
  co_await NextFrame();
  if (phonograph) phonograph->GrowToStartingLine();
}

void EliminatePhonograph::GrowToStartingLine() {
  for (; startingGrowths_ > 0; --startingGrowths_) ChangeGridCount(1, false);
}

void EliminatePhonograph::OnGridDestroyed(int h, int w) {
  const GridPosition hit{h, w};
  const bool isOnLine = std::any_of(lineGrids.begin(), lineGrids.begin() + gridCount,
                                    [hit](const EliminateGrid* grid) { return grid->Place() == hit; });
  if (gridCount == 0 || (!isOnLine && hit != place_)) return;
  ChangeGridCount(-1, true);
  IsSomePhonographDestroyed() = true;
}

void EliminatePhonograph::InteractionDone() {
  if (!IsSomePhonographDestroyed()) ChangeGridCount(1, true);
}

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
    Hold(*lineGrids[gridCount], true);
    gridCount += count;
  }
  const EliminateSoundType sound =
      count <= 0 ? EliminateSoundType::PhotographShrink : EliminateSoundType::PhonographSpread;
  manager_->PlaySound(sound, GetNode()->Position());

  ShowLine(lineAlphaRates.at(gridCount), playSpreadAnimation);
  for (size_t i = 0; i < noteMotions_.size(); ++i) noteMotions_[i].isWanted = int(i) <= GRIDtoNOTE.at(gridCount);
}

void EliminatePhonograph::Update() {
  if (!manager_) return;
  if (!startingLineRoutine_.IsRunning()) GrowToStartingLine();
  if (disk) disk->SetLocalRotation(std::fmod(disk->LocalRotation() + diskRotateSpeed * Time::Delta(), 360.f));
  for (size_t i = 0; i < notes.size(); ++i) MoveNote(*notes[i], noteMotions_[i]);
}

void EliminatePhonograph::ShowLine(float target, bool isAnimated) {
  constexpr float kNear = 1e-5f;
  if (std::abs(lineRate - target) < kNear) return;
  if (!isAnimated) {
    lineRate = target;
    return ApplyLineRate();
  }
  lineAlphaChangingRoutine.Stop();
  lineAlphaChangingRoutine = StartRoutine(LineAlphaChanging(target));
}

// Shows the rate it has, then moves on, for as long as that brings it nearer; then stands on the target.
Routine EliminatePhonograph::LineAlphaChanging(float target) {
  const float speed = target > lineRate ? lineAlphaChangeSpeed : lineAlphaHideSpeed;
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
  const float edge = lineEdgeFadeRate;
  Curve alpha{{0, 0}};
  if (lineRate > edge) alpha.keys.push_back({edge, 1});
  alpha.keys.push_back({lineRate, std::min(lineRate / edge, 1.f)});
  if (lineRate + edge < 1) alpha.keys.push_back({lineRate + edge, 0});
  alpha.keys.push_back({1, 0});
  for (LineRenderer* line : lines) line->gradient.alpha = alpha;
}

void EliminatePhonograph::MoveNote(SpriteRenderer& note, NoteMotion& motion) const {
  Node& node = *note.GetNode();
  note.color.a = MoveTowards(note.color.a, motion.isWanted ? 1.f : 0.f, noteAlphaChangeSpeed * Time::Delta());
  node.SetActive(note.color.a > 0);
  const float y = node.LocalPosition().y + motion.velocity * Time::Delta();
  node.SetLocalPosition(Vec2(0, y));
  if (std::abs(y) > motion.range) motion.velocity = std::copysign(motion.velocity, -y);
}

}  // namespace EliminateModule
