/*
 * Answers which pieces of a cell a hit reaches, and whether grass, virus and plasticine are there
 * or may spread to it. The four destroy queries share one scan from the top slot down and differ
 * in how far they reach and in the test a piece must pass; they change nothing. Spreading grass
 * does change the cell: it is marked at once, and the grass piece is put in place by a routine
 * after a short delay.
 */
#include <algorithm>

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateParticle.h"
#include "engine/presentation/EliminateSoundType.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

constexpr float kGrassGrowTime = 0.3f;

// A direct hit passes through a dying piece; the influence of a neighbour stops at whatever is on top.
enum class Reach { Direct, Influence };

template <class Test>
EliminateGrid::Items Reached(const EliminateGrid& cell, Reach reach, Test givesWay) {
  EliminateGrid::Items reached;
  // A cell that pieces may enter but not leave starts out shielded, so that just the pieces with
  // ignoreCover can be hit.
  bool isShielded = cell.enableInDisableOut;
  for (auto slot = cell.items.rbegin(); slot != cell.items.rend(); ++slot) {
    EliminateItem* item = *slot;
    if (!item) continue;
    if ((!isShielded || item->ignoreCover) && givesWay(*item)) reached.push_back(item);
    // A living piece shields those below it even when it does not give way itself. With a dying
    // cover over a living middle piece, a direct hit can reach both, but the bottom piece only if
    // it ignores cover; an influence gets no further than the cover, save for such pieces.
    isShielded |= reach == Reach::Influence || !item->dying;
  }
  return reached;
}

const EliminateItem* FindKind(const EliminateGrid& cell, EliminateItemType type) {
  for (const EliminateItem* item : cell.items) {
    if (item && item->GetItemType() == type) return item;
  }
  return nullptr;
}

bool IsAlive(const EliminateItem* item) { return item && !item->dying; }

bool LetsGrassGrowUnder(const EliminateItem& item) {
  const EliminateItemType type = item.itemType;
  // Bags count as open to grass only at life index 0.
  if (type == DyeBag || InRange(type, DyeOnlyBag, DyeOnlyBag6)) return item.lifeIndex == 0;
  return IsColor(type) || IsProp(type) || IsJigsawColor(type) || type == DoughNut || type == DoughNut1 ||
         InRange(type, MiniGameSoap, MiniGameToyGiftBox);
}

}  // namespace

EliminateGrid::Items EliminateGrid::TryNormalDestroy(EliminateItemType destroyItemType) const {
  return Reached(*this, Reach::Direct, [=](const EliminateItem& item) { return item.CanDestroy(destroyItemType); });
}

EliminateGrid::Items EliminateGrid::TryPropDestroy(EliminateItemType destroyItemType) const {
  return Reached(*this, Reach::Direct,
                 [=](const EliminateItem& item) { return item.CanPropDestroyWithNoLock(destroyItemType); });
}

EliminateGrid::Items EliminateGrid::TryEliminateInfluenceDestroy(EliminateItemType itemType) const {
  // The piece must both be destroyable by this type and react to a match beside it.
  return Reached(*this, Reach::Influence,
                 [=](const EliminateItem& item) { return item.CanDestroy(itemType) && item.MatchInfluence(itemType); });
}

EliminateGrid::Items EliminateGrid::TryPropInfluenceDestroy(EliminateItemType itemType) const {
  return Reached(*this, Reach::Influence,
                 [=](const EliminateItem& item) { return item.CanDestroy(itemType) && item.PropInfluence(itemType); });
}

EliminateItem* EliminateGrid::TryExchangeShine(EliminateItemType itemType) const {
  // Only these kinds of cover block the shine; other covers above the middle slot are ignored
  // here.
  for (size_t slot = size_t(EliminateLayer::Up1); slot < items.size(); ++slot) {
    if (items[slot] && IsOneOf(items[slot]->itemType, {CoverGrass, CoverGrass2, CollectorPlaceHoder})) return nullptr;
  }
  EliminateItem* middle = GetMatchItem();
  return middle && middle->CanDestroy(Exchange) && middle->GetItemType() == itemType ? middle : nullptr;
}

bool EliminateGrid::ExistLineStopper() const {
  return std::any_of(items.begin(), items.end(), [](auto* item) { return item && item->StopLineInfluence(); });
}

// The mark makes a cell count as grass during the delay, before the piece is in its slot.
bool EliminateGrid::ExistGrass() const { return grassSpreaded || AnyItemHas(&EliminateItem::enableGrassSpread); }

bool EliminateGrid::FreezeGrassSpread() const {
  return std::any_of(items.begin(), items.end(), [](auto* item) { return item && item->FreezeGrassSpread(); });
}

bool EliminateGrid::CanSpreadGrass() const {
  // An empty middle slot is no obstacle, but a top cover is, whatever its kind.
  return !GetTopCoverItem() && (!GetMatchItem() || LetsGrassGrowUnder(*GetMatchItem()));
}

bool EliminateGrid::SpreadGrass() {
  // Does not ask CanSpreadGrass, so that test is left to the caller. False means that nothing was
  // started.
  if (FreezeGrassSpread() || GetItemInLayer(EliminateLayer::Bottom) || grassSpreaded) return false;
  // Set before the routine starts, so that a second call during the delay is refused and no second
  // piece is grown.
  grassSpreaded = true;
  manager->FreshTarget(Grass, -1, false);
  // Without an effect the grass still grows.
  if (Node* effect = manager->GetEffect(EliminateConstant::PARTICLE_GSGROW, false)) {
    effect->Require<EliminateParticle>()->SetManager(manager);
    effect->SetParent(parentPage->GetGrassShowRoot());
    effect->SetPosition(Position());
    effect->SetActive(true);
  }
  manager->PlaySound(EliminateSoundType::UnderGrass, Position(), true, 0);
  StartRoutine(GrowGrass());
  return true;
}

Routine EliminateGrid::GrowGrass() {
  co_await WaitSeconds(kGrassGrowTime);
  ReplaceItem(parentPage->TakeItem(Grass, Place()), true, false, true);
  // Told after the piece has been put in place, so that the manager finds the new state.
  manager->OnGrassChanged();
}

bool EliminateGrid::ExistVirus() const { return FindKind(*this, Virus); }

// A dying virus still counts for ExistVirus, but not here.
bool EliminateGrid::ExistNotDestroyedVirus() const { return IsAlive(FindKind(*this, Virus)); }

bool EliminateGrid::CanVirusSpread() const {
  // Needs a middle piece, and no missile on its way to the cell.
  return GetMatchItem() && !missleLock && !AnyItemHas(&EliminateItem::freezeVirusSpread);
}

bool EliminateGrid::ExistPlasticine() const { return FindKind(*this, Plasticine); }

bool EliminateGrid::ExistNotDestroyedPlasticine() const { return IsAlive(FindKind(*this, Plasticine)); }

// Unlike the virus, this asks for no middle piece, so an empty cell passes.
bool EliminateGrid::CanPlasticineSpread() const { return !AnyItemHas(&EliminateItem::freezePlasticineSpread); }

}  // namespace EliminateModule
