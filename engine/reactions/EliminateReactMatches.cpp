/*
 * Plays out matches. DelaySyntheticReaction handles one match: it destroys the matched pieces,
 * puts a new prop in the synthetic cell if the match makes one, holds the cells against falling,
 * and then hurts the neighbours. SyntheticReactions runs it over a list, and
 * SyntheticAndPropReactions pairs it with a prop that fires in the same move. Cells and colour are
 * read before anything is destroyed, because the pieces may be gone afterwards. The flights of one
 * pass are gathered in a list and sent together.
 */
#include "engine/presentation/EliminateParticle.h"
#include "engine/reactions/EliminateScore.h"
#include "engine/reactions/ReactionSupport.h"
#include "platform/base/OrderedMap.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Indexed by PropIndex of the prop's type, so the order here has to follow it.
constexpr std::array<std::string_view, 5> kSynthesisEffects{
    EliminateConstant::PARTICLE_MISS_SYN, EliminateConstant::PARTICLE_VER_SYN, EliminateConstant::PARTICLE_HOR_SYN,
    EliminateConstant::PARTICLE_BOMB_SYN, EliminateConstant::PARTICLE_EX_SYN};
constexpr float kTargetStagger = .05f;
constexpr float kMergedFlightStagger = .1f;
// Replaces a negative countdown, so that a cell about to receive a prop is held at all.
constexpr float kShortestLock = .0001f;

// How a reaction hurts the neighbours of what it cleared: as a match of one colour, or as a kind of prop.
struct Influence {
  // Chooses between TryEliminateInfluenceDestroy and TryPropInfluenceDestroy when the neighbours
  // are gathered.
  bool isMatch;
  EliminateItemType destroyType;
};

Influence InfluenceOf(const EliminateReactInfo& react, EliminateItemType matchedColor) {
  switch (react.reactType) {
    case EliminateReactType::synthetic: return {true, matchedColor};
    // An exchange ball counts as a match of the colour it was exchanged with, not as a prop.
    case EliminateReactType::exchangeBall: return {true, react.exchangeType};
    case EliminateReactType::missle:
    case EliminateReactType::trippleMissle: return {false, Missle};
    case EliminateReactType::horizon: return {false, Horizon};
    case EliminateReactType::vertical: return {false, Vertical};
    case EliminateReactType::bomb:
    case EliminateReactType::bigBomb: return {false, Bomb};
    // Other reactions take the prop path with no kind.
    default: return {false, None};
  }
}

// Up, down, right and left, as (row, column).
constexpr GridPosition destroyInfluenceArounds[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The cells beside those cleared that were not cleared themselves.
BoardMap<bool> NeighborsOf(const EliminateReact::Grids& grids) {
  BoardMap<bool> isDestroyInfluenceGrids{};
  for (const EliminateGrid* grid : grids) {
    for (const GridPosition offset : destroyInfluenceArounds) {
      const GridPosition at = grid->Place() + offset;
      // Cells at the edge have neighbours off the board; for (0, 0) the steps down and left are
      // dropped.
      if (IsOnBoard(at.h, at.w)) isDestroyInfluenceGrids[at.h][at.w] = true;
    }
  }
  // Needs its own pass after all the marking. With (2, 3) and (2, 4) cleared, each marks the
  // other, and unmarking inside the first loop would let the later cell mark the earlier one
  // again.
  for (const EliminateGrid* grid : grids) isDestroyInfluenceGrids[grid->hIndex][grid->wIndex] = false;
  return isDestroyInfluenceGrids;
}

// These multi-cell pieces feel a match once, however many of their cells it touches.
bool FeelsOneMatchOnly(EliminateItemType type) {
  return type == IcecreamListener || type == GrassPackListener || type == DiaperListener || type == TrainPathListener;
}

void DelaySyntheticGridsFall(const EliminateReact::Grids& matchedGrids, EliminateGrid* syntheticGrid, float delay) {
  for (EliminateGrid* grid : matchedGrids) grid->FallLockCountDown(delay);
  if (!syntheticGrid) return;
  // The cells next in line after the synthetic cell are held for the same time as the matched
  // ones.
  for (const EliminateGrid::NextGrid& next : syntheticGrid->GetNextGrids()) next.grid->FallLockCountDown(delay);
}

// The match as it will be later on, without the pieces that have gone back to the pool meanwhile.
std::function<EliminateReactInfo()> Postponed(const EliminateReactInfo& match) {
  // The match itself holds plain pointers, so handles are kept beside it to tell later which
  // pieces are still there.
  std::vector<HeldItem> held;
  for (EliminateItem* item : match.matchItems) held.push_back(item);
  return [match, held] {
    EliminateReactInfo left = match;
    left.matchItems.clear();
    for (const HeldItem& item : held) {
      if (item.Get()) left.matchItems.push_back(item.Get());
    }
    // May come back with no pieces at all, which DelaySyntheticReaction ignores.
    return left;
  };
}

}  // namespace

void EliminateReact::SyntheticReactions(const Reactions& reacts, bool isAutoFall, const Action& onComplete) {
  for (const EliminateReactInfo& react : reacts) DelaySyntheticReaction(react);
  // Matches that come from falling pieces leave the flag as it is.
  if (!isAutoFall) isReactionForDynamicStrategy = true;
  Report(onComplete);
}

void EliminateReact::SyntheticAndPropReactions(const EliminateReactInfo& propReact,
                                               const EliminateReactInfo& syntheticReact) {
  const Action onComplete = Handler<>(manager_.Get(), &EliminateManager::OnInteractionReactionComplete);
  EliminateItem* prop = propReact.propItem;
  // A busy prop does not fire: the match is played alone, completion is reported at once and no
  // reaction score is counted.
  if (prop->IsItemBusy()) {
    DelaySyntheticReaction(syntheticReact);
    onComplete();
    return;
  }

  // Locked until it fires; DestroyPropItem takes the lock off again.
  prop->LockItem();
  isReactionForDynamicStrategy = true;
  if (propReact.reactType == EliminateReactType::exchangeBall) {
    // The routine decides when the match is played, and some of its pieces may be gone by then,
    // hence Postponed.
    const auto playMatch = [this, match = Postponed(syntheticReact)] { DelaySyntheticReaction(match()); };
    StartRoutine(ExchangeBallReaction(propReact, playMatch, onComplete));
  } else if (propReact.reactType == SingleReactionOf(prop->itemType)) {
    // Here the match is cleared before the prop fires, so the pieces need no handles.
    DelaySyntheticReaction(syntheticReact);
    PlayPropReaction(propReact, nullptr, {}, onComplete);
  } else {
    prop->UnLockItem();
    return;
  }
  manager_->score.CountReactionScore(propReact.reactType, true);
}

void EliminateReact::DelaySyntheticReaction(const EliminateReactInfo& react) {
  if (react.matchItems.empty()) return;
  // The colour and the cells are taken now, since DestroyMatchItems may release the pieces.
  const EliminateItemType color = react.matchItems.front()->GetItemType();
  Grids matchedGrids;
  for (const EliminateItem* item : react.matchItems) matchedGrids.push_back(item->parentGrid);
  EliminateGrid* syntheticGrid = react.syntheticGrid;
  // A prop needs both a prop type and a cell to stand in; without either this is a plain match.
  const bool makesProp = IsProp(react.syntheticType) && syntheticGrid;
  if (makesProp) {
    const float lock = syntheticGrid->GetFallLockCountDown();
    // Sets a hold on the cell before its piece is destroyed. A countdown of zero or more is set
    // again unchanged.
    syntheticGrid->FallLockCountDown(lock < 0 ? kShortestLock : lock);
  }

  const Grids cleared = DestroyMatchItems(react);
  // Comes after the match is destroyed, so that the new prop is not hit by its own match.
  if (makesProp) CreateSyntheticProp(react.syntheticType, syntheticGrid);
  const EliminateMoveConfig& config = MoveConfig();
  DelaySyntheticGridsFall(matchedGrids, syntheticGrid,
                          makesProp ? config.itemSyntheticLockGridFall : config.itemDestroyLockGridFall);
  // Neighbours are hurt only around cells that lost their middle piece, not around every matched
  // cell.
  DestroyInfluenceItems(cleared, react, config.itemSyntheticLockGridFall, color);

  if (makesProp) {
    CountAndShowSyntheticPop(react.syntheticType, syntheticGrid->Position());
    manager_->TryOpenVideoPropChest(syntheticGrid);
  } else {
    manager_->OnOneMatchReaction();
  }
}

void EliminateReact::CreateSyntheticProp(EliminateItemType propType, EliminateGrid* grid) {
  EliminateItem* prop = TakeItem(propType);
  // The match may have left a piece here, for instance a busy one that it skipped, and it has to
  // go before the prop is born.
  if (EliminateItem* standing = grid->GetMatchItem()) standing->ForceDestroy(kNoReaction, kNoDelay);
  Displace(grid, prop->layer);
  manager_->PlaySound(EliminateSoundType::Synthetic, grid->Position());
  grid->Born(prop, true, true);
  prop->dynamicStrategyID = grid->GetDynamicStrategySyntheticPropID();
  ShowBirthEffect(kSynthesisEffects.at(PropIndex(propType)), prop);
}

// The effect stands in for the new prop, and holds it, for as long as it plays.
void EliminateReact::ShowBirthEffect(std::string_view name, EliminateItem* prop) {
  EliminateParticle* effect = ShowBaseParticle(name, prop->Position(), {.hook = prop->GetNode()});
  // Without an effect the prop is simply left visible.
  if (effect) effect->HidePropPart(prop);
}

// Answers the cells whose middle piece was destroyed.
EliminateReact::Grids EliminateReact::DestroyMatchItems(const EliminateReactInfo& react) {
  EliminateGrid* syntheticGrid = react.syntheticGrid;
  // Read before the hits, while the balloon is still in its cell.
  EliminateItem* mergedInto = syntheticGrid ? syntheticGrid->GetMatchItem() : nullptr;
  const bool burstsBalloon = mergedInto && mergedInto->itemType == WaterBalloon;
  // One number for the whole match, shared by all its hits.
  const int reactionIndex = ReactionCount();
  OrderedMap<EliminateItemType, int> poppedCounts;
  Vec3 popPosition = react.matchItems.front()->Position();
  FlyList flyList;
  // Touched cells had a matched piece that was not busy; cleared ones also lost their middle
  // piece. Grass and hit reports go by the first, harm to neighbours by the second.
  Grids cleared, touched;

  for (size_t order = 0; order < react.matchItems.size(); ++order) {
    const EliminateItem* matched = react.matchItems[order];
    // A skipped piece still uses up its place in the order, so the later ones keep their delays.
    if (matched->IsItemBusy()) continue;
    EliminateGrid* grid = matched->parentGrid;
    const EliminateItemType color = matched->GetItemType();
    touched.push_back(grid);
    // One cell can give several pieces, and each is credited and counted by itself.
    for (EliminateItem* item : grid->TryNormalDestroy(color)) {
      Bounty bounty = Appraise(item);
      if (!HitMatchedItem(bounty, react, color, int(order), reactionIndex, flyList)) continue;
      ++poppedCounts[bounty.matchType];
      popPosition = bounty.position;
      // The hit may already have sent the piece back to the pool.
      if (bounty.item.Get()) item->SetPop();
      if (bounty.layer == EliminateLayer::Middle) cleared.push_back(grid);
      if (IsProp(react.syntheticType)) grid->ShowGridEffect();
      SecondDestroy(bounty, reactionIndex);
      PlayHitSound(bounty);
    }
  }

  for (const EliminateGrid* grid : touched) ReportGridHit(grid->Place());
  GrassSpread(touched);
  if (!flyList.empty()) TargetFlyReaction(flyList, true);
  if (burstsBalloon) WaterBalloonReaction(mergedInto);
  for (const auto& [type, count] : poppedCounts) {
    // The count appears over the synthetic cell, or where the last hit landed if there is none.
    ShowCountPop(type, count, syntheticGrid ? syntheticGrid->Position() : popPosition);
  }
  return cleared;
}

// Hits and credits one piece in the cell of the match's `order`th piece. Answers whether it took the hit.
bool EliminateReact::HitMatchedItem(Bounty& bounty, const EliminateReactInfo& react, EliminateItemType color, int order,
                                    int reactionIndex, FlyList& flyList) {
  EliminateItem* item = bounty.item.Get();
  if (!item) return false;
  CreditStyle style{.batch = &flyList, .effect = CreditStyle::Effect::Still};

  // Takes one of three ways: merging into a prop or balloon, a target that flies off, or a plain
  // piece. Each sets its own delays, and a refused hit returns before anything is credited.
  if (IsProp(react.syntheticType) || bounty.itemType == WaterBalloon) {
    EliminateGrid* mergeGrid = react.syntheticGrid ? react.syntheticGrid.Get() : bounty.grid;
    const bool slides = item->enableSyntheticMove;
    if (!item->SyntheticDestroy(bounty.isTarget, mergeGrid, reactionIndex)) return false;
    // Pieces that slide set off one after another: the third, with order 2, waits .2 and starts
    // from the merge cell. The others leave at once from where they stood.
    bounty.flight.delay = slides ? order * kMergedFlightStagger : kNoDelay;
    if (slides) {
      bounty.flight.position = mergeGrid->Position();
      style.effect = CreditStyle::Effect::None;
    }
  } else if (bounty.isTarget) {
    // The third piece of a target match waits 2 * .05 = .1 on top of kHitDelay, and the piece and
    // its flight share that delay.
    bounty.flight.delay = order * kTargetStagger + kHitDelay;
    if (!item->NormalDestroy(true, reactionIndex, false, color, bounty.flight.delay)) return false;
  } else {
    const float delay = MoveConfig().matchDestroyTimeGap * order;
    if (!item->NormalDestroy(false, reactionIndex, false, color, delay)) return false;
    // The effect is started here with the delay of the hit, so Credit is told to show none;
    // otherwise it would play twice.
    StartRoutine(DelayShowBaseParticle(bounty.EffectName(), bounty.position, delay));
    style.effect = CreditStyle::Effect::None;
  }
  Credit(bounty, style);
  return true;
}

void EliminateReact::DestroyInfluenceItems(const Grids& destroyGrids, const EliminateReactInfo& reactInfo,
                                           float lockDelay, EliminateItemType reactItemType) {
  const GridTable* grids = CurrentGrids();
  if (!grids) return;
  const auto [isMatch, destroyType] = InfluenceOf(reactInfo, reactItemType);
  const BoardMap<bool> isDestroyInfluenceGrids = NeighborsOf(destroyGrids);

  // All the victims are gathered before the first hit, because hits change the cells being
  // searched.
  std::vector<HeldItem> hurt;
  std::set<const EliminateItem*> controllersMet;
  for (const EliminateGrid* grid : *grids) {
    if (!isDestroyInfluenceGrids[grid->hIndex][grid->wIndex]) continue;
    for (EliminateItem* item :
         isMatch ? grid->TryEliminateInfluenceDestroy(destroyType) : grid->TryPropInfluenceDestroy(destroyType)) {
      // The insertion fails for a controller already met, so of three touched listeners of one
      // piece only the first is hurt.
      if (!FeelsOneMatchOnly(item->itemType) || controllersMet.insert(item->itemController).second)
        hurt.push_back(item);
    }
  }

  const int reactionIndex = ReactionCount();
  FlyList flyList;
  for (const HeldItem& held : hurt) {
    // An earlier hit in this loop may have finished the piece.
    EliminateItem* item = held.Alive();
    if (!item) continue;
    // Read before the hit, after which the piece may no longer be in the cell.
    EliminateGrid* grid = item->parentGrid;
    // Only a cell whose piece took the hit is held.
    if (NormalDestroyItem(item, destroyType, flyList, reactionIndex)) grid->FallLockCountDown(lockDelay);
  }
  if (!flyList.empty()) TargetFlyReaction(flyList, false);
}

void EliminateReact::CountAndShowSyntheticPop(EliminateItemType propType, Vec3 position) {
  ShowCountPop(propType, 1, position);
  manager_->AddSyntheticCount(propType, 1);
}

}  // namespace EliminateModule
