#include <ranges>

#include "engine/core/EliminateMove.h"
#include "engine/presentation/EliminateParticle.h"
#include "engine/reactions/ReactionSupport.h"

namespace EliminateModule {
namespace {

constexpr float kShuffleWait = .3f;

// A shuffled piece pulls back, glides past its cell and settles. Each stroke ends this far beyond its start or its
// goal, along the way from one to the other.
struct ShuffleStroke {
  float speed;
  bool endsAtGoal;
  float beyond;
};
constexpr float kShuffleSwing = .3f * kGridSideSize;
constexpr ShuffleStroke kShuffleStrokes[] = {{5, false, -kShuffleSwing}, {2, true, kShuffleSwing}, {7, true, 0}};

struct ShuffledPiece {
  HeldItem item;
  Vec2 start, goal, strokeStart;

  Vec2 EndOf(const ShuffleStroke& stroke) const {
    return (stroke.endsAtGoal ? goal : start) + Normalized(goal - start) * stroke.beyond;
  }
};

void Move(const HeldItem& held, Vec3 position) {
  if (EliminateItem* item = held.Get()) item->GetNode()->SetPosition(position);
}

void MarkSwitching(const HeldItem& held, bool switching) {
  if (EliminateItem* item = held.Get()) item->SetSwitching(switching);
}

std::string_view SwitchEffect(GridPosition from, GridPosition to) {
  constexpr std::string_view kBySide[] = {EliminateConstant::PARTICLE_SWITCH_U, EliminateConstant::PARTICLE_SWITCH_D,
                                          EliminateConstant::PARTICLE_SWITCH_L, EliminateConstant::PARTICLE_SWITCH_R};
  for (const EliminateDirection side : kSides) {
    if (from + StepToward(side) == to) return kBySide[size_t(side)];
  }
  return {};
}

// The pairs that an effect merges, in place of one prop moving onto the other.
std::string_view MergeEffect(EliminateItemType first, EliminateItemType second) {
  using enum EliminateItemType;
  const auto [lower, higher] = std::minmax(first, second);
  if (higher != Bomb) return {};
  return lower == Bomb                           ? EliminateConstant::PARTICLE_BBOMB
         : lower == Vertical || lower == Horizon ? EliminateConstant::PARTICLE_LBOMB
                                                 : "";
}

}  // namespace

void EliminateReact::Switch(EliminateGrid* fromG, EliminateGrid* toG, bool isUniDirection, float delay,
                            bool isSwitchBack, Action onComplete) {
  if (isUniDirection && !isSwitchBack) {
    EliminateItem *moving = fromG->GetMatchItem(), *partner = toG->GetMatchItem();
    if (!moving || !partner || moving->enableMatch) return;
    if (const std::string_view merge = MergeEffect(moving->itemType, partner->itemType); !merge.empty()) {
      if (EliminateParticle* effect = ShowBaseParticle(merge, toG->Position())) effect->LineBombRotate(fromG, toG);
      Report(onComplete);
      return;
    }
    moving->Upper();
  }
  StartRoutine(SwitchTween(fromG, toG, isUniDirection, delay, isSwitchBack, std::move(onComplete)));
}

Routine EliminateReact::SwitchTween(Ref<EliminateGrid> fromG, Ref<EliminateGrid> toG, bool isUniDirection, float delay,
                                    bool isSwitchBack, Action onComplete) {
  const HeldItem moving = fromG->GetMatchItem(), partner = toG->GetMatchItem();
  const auto aliveness = [&] { return std::pair(moving.Alive(), partner.Alive()); };
  const auto alivenessAtStart = aliveness();
  switching = true;
  co_await CountDown(delay, &switching);

  const Vec3 from = fromG->Position(), to = toG->Position();
  const auto showAt = [&](float share) {
    Move(moving, share == 1 ? to : from + (to - from) * share);
    if (!isUniDirection) Move(partner, share == 1 ? from : to - (to - from) * share);
    switching = true;
  };
  if (!isUniDirection && !isSwitchBack) ShowBaseParticle(SwitchEffect(fromG->Place(), toG->Place()), (from + to) / 2.f);
  MarkSwitching(moving, true);
  MarkSwitching(partner, true);
  const float speed = MoveConfig().switchSpeed;
  // Each step is as long as the frame in which it was shown.
  for (float progress = Time::Delta() * speed; progress < 1;) {
    showAt(manager_->GetMover()->switchCurve.Evaluate(progress));
    progress += Time::Delta() * speed;
    co_await NextFrame();
  }
  showAt(1);
  MarkSwitching(moving, false);
  MarkSwitching(partner, false);

  // A belt may have carried them off meanwhile, set going by the end of an overlapping move.
  const bool areInPlace = moving.Get() == fromG->GetMatchItem() && partner.Get() == toG->GetMatchItem();
  if (areInPlace && aliveness() == alivenessAtStart) {
    Report(onComplete);
  } else {
    showAt(0);
  }
}

void EliminateReact::RefreshGrids(std::vector<EliminateRefreshInfo> refreshList) {
  isRefreshing = true;
  StartRoutine(Refreshing(std::move(refreshList)));
}

Routine EliminateReact::Refreshing(std::vector<EliminateRefreshInfo> shuffleList) {
  co_await CountDown(kShuffleWait, &isRefreshing);
  const std::vector<EliminateRefreshInfo> moves = ApplyShuffle(shuffleList);
  std::vector<ShuffledPiece> pieces;
  for (const EliminateRefreshInfo& move : moves) {
    pieces.push_back({move.item.Get(), move.fromG->Position(), move.toG->Position(), move.fromG->Position()});
  }

  // A stroke advances by the time of the frame it was shown in, and ends exactly at its end point.
  for (const ShuffleStroke& stroke : kShuffleStrokes) {
    for (float progress = 0; progress < 1;) {
      for (const ShuffledPiece& piece : pieces) {
        Move(piece.item, Vec3(Lerp(piece.strokeStart, piece.EndOf(stroke), progress), 0));
      }
      progress += Time::Delta() * stroke.speed;
      isRefreshing = true;
      co_await NextFrame();
    }
    for (ShuffledPiece& piece : pieces) {
      piece.strokeStart = piece.EndOf(stroke);
      Move(piece.item, Vec3(piece.strokeStart, 0));
    }
    isRefreshing = true;
    if (stroke.beyond != 0) co_await NextFrame();
  }

  for (const EliminateRefreshInfo& move : moves) CollectDyeItem(move.toG);
  manager_->OnRefreshComplete();
  co_await NextFrame();
}

// Makes the board's data final and answers the moves that are left to show, in the order of the list. The records are
// taken from the last to the first, and every piece leaves its cell before any arrives: taking a piece out of a marked
// cell collects whichever piece is standing there, and one that has only just arrived would be collected too soon.
std::vector<EliminateRefreshInfo> EliminateReact::ApplyShuffle(const std::vector<EliminateRefreshInfo>& shuffleList) {
  const int reactionIndex = ReactionCount();
  // Reverse iterators rather than a reversed view, which the fuzzing build's compiler cannot take from this library.
  std::vector<EliminateRefreshInfo> moves;
  for (auto record = shuffleList.rbegin(); record != shuffleList.rend(); ++record) {
    if (!HeldItem(record->item).Alive()) continue;
    if (!record->toG) {
      record->item->ForceDestroy(reactionIndex, kNoDelay);
    } else if (record->fromG && record->fromG->RemoveItem(record->item, true)) {
      moves.push_back(*record);
    }
  }
  for (const EliminateRefreshInfo& move : moves) {
    Displace(move.toG, move.item->layer);
    move.toG->ReplaceItem(move.item, false, true, true);
  }
  for (auto record = shuffleList.rbegin(); record != shuffleList.rend(); ++record) {
    if (record->fromG || !record->toG) continue;
    Displace(record->toG, record->item->layer);
    record->toG->ReplaceItem(record->item, true, true, true);
    CollectDyeItem(record->toG);
  }
  // The moves are shown in the order of the list.
  std::reverse(moves.begin(), moves.end());
  return moves;
}

}  // namespace EliminateModule
