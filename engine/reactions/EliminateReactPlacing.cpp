/*
 * Puts props on the board that no match has made, either straight away or after a flight from a
 * carrier or a screen position. Whatever the route, they end in one placing step, which clears the
 * wanted cell or looks for another and swaps the prop in. Prop types and cells come as parallel
 * lists, matched by index, and the cell finally used may differ from the one the flight was aimed
 * at.
 */
#include "engine/presentation/SmallComponents.h"
#include "engine/reactions/ReactionSupport.h"
#include "engine/rules/EliminateRule.h"
#include "platform/render/Camera.h"

// Props that reach the board without a match: boosters, activity prizes and video rewards.
namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Sets the order of arrival whatever the order of the request; a type not listed here is not
// placed by SetPreProps.
constexpr std::array kPrePropOrder{Exchange, Bomb, Horizon, Vertical, Missle};
// Looked up by PropIndex, so the order must follow that index and not kPrePropOrder.
constexpr std::array<std::string_view, 5> kArrivalEffects{
    EliminateConstant::PARTICLE_MIS_SEND, EliminateConstant::PARTICLE_VER_SEND, EliminateConstant::PARTICLE_HOR_SEND,
    EliminateConstant::PARTICLE_BOMB_SEND, EliminateConstant::PARTICLE_EX_SEND};
constexpr std::string_view kSilentArrivalEffect = EliminateConstant::PARTICLE_SYNSPE;
constexpr float kPrePropGap = .2f;

constexpr float kCarrierDelay = .5f;
constexpr float kDropArcHeight = 3 * kGridSideSize, kDropSpeedUpPerFrame = .06f;

constexpr float kVideoFlyTime = 4, kVideoDip = 2, kVideoArcHeight = 3.5f;

struct DroppedProp {
  Ref<Node> copy, trail;
  Vec2 end;

  // Two nested interpolations give a quadratic curve. Halfway, the point is a quarter start, half
  // corner and a quarter end, so between two points of equal height it is at half of
  // kDropArcHeight. Either node may be null.
  void ShowAt(Vec2 start, float progress) const {
    const Vec2 corner{(start.x + end.x) / 2, start.y + kDropArcHeight};
    const Vec2 point = Lerp(Lerp(start, corner, progress), Lerp(corner, end, progress), progress);
    for (Node* node : {copy.Get(), trail.Get()}) {
      if (node) node->SetPosition(Vec3(point, 0));
    }
  }
};

}  // namespace

// The lists are taken by value because the routine outlives the call. For {Missle, Bomb}, the bomb
// goes to cell 1 after .2 seconds and the missile to cell 0 after .4.
Routine EliminateReact::SetPreProps(Grids replaceGrids, ItemTypes prePropTypes, bool silence) {
  for (const EliminateItemType kind : kPrePropOrder) {
    for (size_t i = 0; i < prePropTypes.size(); ++i) {
      if (prePropTypes[i] != kind) continue;
      co_await CountDown(kPrePropGap);
      ReplaceOnePropToGrid(replaceGrids.at(i), kind, silence);
    }
  }
}

// Returns the cell that took the prop, which may not be the one asked for, or null if none could.
// Callers should show their effects at the returned cell.
EliminateGrid* EliminateReact::ReplaceOnePropToGrid(EliminateGrid* replaceGrid, EliminateItemType propType,
                                                    bool silence) {
  EliminateGrid* grid = MakeRoomForProp(replaceGrid);
  if (!grid) return nullptr;
  // Taken only once a cell is clear, so no item is left over when there is no room.
  EliminateItem* prop = TakeItem(propType);
  grid->ReplaceItem(prop, true, false, true);
  if (silence) {
    ShowBaseParticle(kSilentArrivalEffect, grid->Position());
  } else {
    CountAndShowSyntheticPop(propType, grid->Position());
    prop->Born(true, true, false);
    ShowBirthEffect(kArrivalEffects.at(PropIndex(propType)), prop);
  }
  manager_->PlaySound(EliminateSoundType::PrePropSend, grid->Position());
  return grid;
}

// The cell was drawn before the prop set out, and play has gone on since. Null when no cell at all can be cleared.
EliminateGrid* EliminateReact::MakeRoomForProp(EliminateGrid* wanted) {
  const auto tryClear = [this](EliminateGrid* grid) {
    FlyList flyList;
    const bool isClear = ClearSlot(grid, EliminateLayer::Middle, flyList);
    // Sent off whether or not the cell came clear, since the attempt itself may have put something
    // in the list.
    TargetFlyReaction(flyList, false);
    return isClear;
  };
  if (tryClear(wanted)) return wanted;
  const Grids others = manager_->rules->GetCanGenerateGrids(kMaxGridHeight * kMaxGridWidth);
  // The test acts on the cells it tries, so the search must stop at the first success and leave
  // the rest alone.
  const auto found = std::find_if(others.begin(), others.end(), tryClear);
  return found == others.end() ? nullptr : *found;
}

void EliminateReact::ActivitySendProp(ActivityPropSendShowStyle showStyle, const ItemTypes& preProps,
                                      const Grids& grids) {
  // Copies both lists, because the carrier calls this after the caller has returned.
  const auto drop = [this, preProps, grids](Vec2 point) { StartRoutine(MovePropToGrid(preProps, grids, point)); };
  const Ref<Node> carrier = manager_->GetEffect(EliminateConstant::ACTIVITY_SEND_PROP, true);
  // Without a carrier the props drop at once from the interaction position.
  if (!carrier) return drop(manager_->GetInteractionShowPosition());
  carrier->Require<EliminateActivitySend>()->StartMove(int(showStyle), kCarrierDelay, drop,
                                                       [this, carrier] { ReleaseEffect(carrier); });
}

Routine EliminateReact::MovePropToGrid(ItemTypes preProps, Grids targetGrids, Vec2 startPosition) {
  std::vector<DroppedProp> drops;
  for (size_t i = 0; i < preProps.size(); ++i) {
    Node* copy = preProps[i] == Missle ? manager_->GetEffect(EliminateConstant::SEND_FLY_MISSLE, false)
                                       : TakeFlyCopy(preProps[i]);
    if (copy) copy->SetActive(true);
    drops.push_back({copy, PlaceEffect(EliminateConstant::ACTIVITY_SEND_RPOP_TAIL, Vec3(startPosition, 0)),
                     targetGrids.at(i)->Position()});
  }
  // Each step is as long as the frame in which it was shown.
  for (float progress = 0, speed = 1; progress < 1;) {
    for (const DroppedProp& drop : drops) drop.ShowAt(startPosition, progress);
    // Speed grows by frame and progress by time. At 60 frames a second the first step is 1.06 /
    // 60, and the drop ends after 31 frames; at 30 it takes 19, a little longer in seconds.
    speed += kDropSpeedUpPerFrame;
    progress += Time::Delta() * speed;
    co_await NextFrame();
  }
  for (size_t i = 0; i < drops.size(); ++i) {
    ReleaseEffect(drops[i].copy);
    ReleaseEffect(drops[i].trail);
    ReplaceOnePropToGrid(targetGrids[i], preProps[i], true);
  }
  // Set after the last prop has been dealt with, even if some found no cell.
  manager_->enableInteraction = true;
}

void EliminateReact::VideoPropToGrid(const Grids& replaceGrids, const ItemTypes& prePropTypes,
                                     Vec2 startScreenPosition) {
  for (size_t i = 0; i < prePropTypes.size(); ++i) {
    OneVideoPropToGrid(replaceGrids.at(i), prePropTypes[i], startScreenPosition);
  }
}

void EliminateReact::OneVideoPropToGrid(EliminateGrid* replaceGrid, EliminateItemType propType,
                                        Vec2 startScreenPosition) {
  const Vec3 start(manager_->baseCamera->ScreenToWorld(startScreenPosition), 0), end = replaceGrid->Position();
  // An even chance between a curve that dips below the start and one that rises above the end.
  const float cornerY = Random::Range(-1.f, 1.f) < 0 ? start.y - kVideoDip : end.y + kVideoArcHeight;
  FlyAlongCurve(TakeFlyCopy(propType), {start, {(start.x + end.x) / 2, cornerY, 0}, end, kVideoFlyTime},
                [this, wanted = Ref(replaceGrid), propType] {
                  // The flight ends at the wanted cell, but the board may have changed meanwhile,
                  // so the effect and sound use the cell that really took the prop.
                  const EliminateGrid* grid = ReplaceOnePropToGrid(wanted, propType, true);
                  if (!grid) return;
                  ShowBaseParticle(kSilentArrivalEffect, grid->Position());
                  manager_->PlaySound(EliminateSoundType::Synthetic, grid->Position());
                });
}

}  // namespace EliminateModule
