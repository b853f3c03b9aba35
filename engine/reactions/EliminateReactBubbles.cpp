#include "engine/reactions/ReactionSupport.h"

// A piece in a bubble has a hidden partner of another colour, and the two change places after every move.
namespace EliminateModule {
namespace {

using enum EliminateItemType;

constexpr int kBubblesPerHit = 3;
// A hold without end on the cell that a bubble flies to; the next positive lock replaces it.
constexpr float kBubbleHold = 2.7222588e38f;

// The colours that a bubble can go to; the sixth never takes one.
constexpr std::array baseMatchItemTypeSet{Match1, Match2, Match3, Match4, Match5};

EliminateItem* BubbleCarrier(const EliminateGrid* grid) {
  EliminateItem* item = HeldItem(grid->GetMatchItem()).Alive();
  return item && std::ranges::count(baseMatchItemTypeSet, item->itemType) > 0 ? item : nullptr;
}

}  // namespace

void EliminateReact::GenerateBubbles(EliminateItem* destroyedItem) {
  if (!CurrentGrids() || std::none_of(dyeRates.begin(), dyeRates.end(), [](int rate) { return rate > 0; })) return;
  Grids candidates = FreeGrids();
  std::erase_if(candidates, [](const EliminateGrid* grid) {
    const EliminateItem* item = BubbleCarrier(grid);
    return !item || item->ExistBubbleItem();
  });
  for (int i = 0; i < kBubblesPerHit && !candidates.empty(); ++i) {
    EliminateGrid* grid = TakeAtRandom(candidates);
    GenerateOneBubbleItemFly(DrawBubbleColor(grid->GetMatchItem()->itemType), destroyedItem->Position(), grid);
  }
}

EliminateItemType EliminateReact::DrawBubbleColor(EliminateItemType avoided) const {
  const auto firstColor = std::find_if(dyeRates.begin(), dyeRates.end(), [](int rate) { return rate > 0; });
  const std::optional<size_t> drawn = DrawDye(dyeRates, dyeRateTotalCount, ColorIndex(avoided));
  return Offset(Match1, int(drawn.value_or(firstColor - dyeRates.begin())));
}

void EliminateReact::GenerateOneBubbleItemFly(EliminateItemType generateType, Vec3 startPosition,
                                              EliminateGrid* generateGrid) {
  const Ref<EliminateGrid> grid = generateGrid;
  Node* copy = manager_->GetEffect(EliminateConstant::FLY_BUBBLE_MACHINE, false);
  grid->FallLockCountDown(kBubbleHold);
  FlyAlongCurve(
      copy, ThrowArc(startPosition, grid->Position()),
      [this, generateType, grid] {
        AttachBubble(generateType, grid);
        grid->FallLockCountDown(kHoldRelease);
      },
      [grid] { HoldForBubble(grid); });
}

// Keeps the cell's piece where the bubble is heading. While the cell is empty, the hold lets go on every other frame.
void EliminateReact::HoldForBubble(EliminateGrid* grid) {
  const bool letsGo = !grid->GetMatchItem() && grid->GetFallLockCountDown() > EliminateConstant::FLOAT_MAXVALUE_HALF;
  grid->FallLockCountDown(letsGo ? kHoldRelease : kBubbleHold);
}

void EliminateReact::AttachBubble(EliminateItemType generateType, EliminateGrid* grid) {
  EliminateItem* carrier = BubbleCarrier(grid);
  if (!carrier) return GenerateBubbleTargetFly(nullptr, grid->Position());
  if (carrier->ExistBubbleItem()) return;
  EliminateItem* partner = TakeItem(generateType);
  partner->InitialItem(grid);
  partner->dynamicStrategyID = carrier->dynamicStrategyID;
  carrier->SetBubbleItem(manager_->GetInstance(EliminateConstant::BUBBLE_MACHINE_BUBBLE, true), partner, true);
  partner->SetBubbleItem(manager_->GetInstance(EliminateConstant::BUBBLE_MACHINE_BUBBLE, true), carrier, false);
  partner->GetNode()->SetActive(false);
  manager_->PlaySound(EliminateSoundType::BubbleMachineBubbleDrop, carrier->Position());
}

void EliminateReact::GenerateBubbleTargetFly(EliminateItem*, Vec3 itemPosition) {
  manager_->FreshTarget(BubbleMachine, -1, false);
  ShowBaseParticle(EliminateConstant::PARTICLE_BMB_BLAST, itemPosition);
  manager_->PlaySound(EliminateSoundType::BubbleMachineBubbleBlast, itemPosition);
}

}  // namespace EliminateModule
