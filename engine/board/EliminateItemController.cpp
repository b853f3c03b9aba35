/*
 * Runs pieces that span several cells through listeners, one of which passes on a hit when its own
 * cell is struck. The controller decides whether the hit counts, plays what depends on the old
 * life, takes the life through `StartItemDestroy`, plays what depends on the new one and then
 * tells the manager and the cells. Because of that order, `lifeIndex` means the life being lost in
 * the first half and the life left over in the second. Ice creams and bulbs also unpack their
 * colours here from a number in the level data, and bulbs fade from one colour to the next.
 */
#include <algorithm>
#include <bit>

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateSoundType.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;
using Sound = EliminateSoundType;

// Scoops and lamps come in the first five colours. A level gives each as a group of five bits, `Match1` the highest.
constexpr int kColorBits = 5;
constexpr int kScoopCount = 6, kLampCount = 6, kMaxBulbColors = 5;
// Alpha gained or lost in a second, so a full fade takes half a second.
constexpr float kBulbFadeSpeed = 2;
constexpr std::string_view kLampEffects[] = {
    EliminateConstant::PARTICLE_BULB_RED, EliminateConstant::PARTICLE_BULB_GREEN, EliminateConstant::PARTICLE_BULB_BLUE,
    EliminateConstant::PARTICLE_BULB_YELLOW, EliminateConstant::PARTICLE_BULB_PUPPLE};
constexpr float kAlmostAtOnce = 0.01f;
// The life left over after the hit that breaks the cover.
constexpr int kCokeLifeBehindDoor = 5;

// The cast to unsigned makes the shift fill with zeros, even for a negative state. A state of 48
// gives 16 for group 0 and 1 for group 1.
unsigned ColorGroup(int state, int group) { return (unsigned(state) >> (group * kColorBits)) % (1u << kColorBits); }
// Bit 4 gives `Match1` and bit 0 gives `Match5`, which relies on the five values following one
// another in the enum.
EliminateItemType ColorOfBit(int bit) { return Offset(Match5, -bit); }

// The look and sound of a hit that leaves a generator at life 0, 1, 2 or 3.
struct Stage {
  std::string_view effect;
  Sound sound;
};
constexpr Stage kIceGeneratorStages[] = {{EliminateConstant::PARTICLE_ICEGE_COVER1, Sound::IceGenerator123},
                                         {EliminateConstant::PARTICLE_ICEGE_COVER2, Sound::IceGenerator123},
                                         {EliminateConstant::PARTICLE_ICEGE_COVER3, Sound::IceGenerator45},
                                         {EliminateConstant::PARTICLE_ICEGE_COVER4, Sound::IceGenerator45}};
constexpr Stage kBearGeneratorStages[] = {{EliminateConstant::PARTICLE_BEARGE2, Sound::BearGenerator2},
                                          {EliminateConstant::PARTICLE_BEARGE3, Sound::BearGenerator345},
                                          {EliminateConstant::PARTICLE_BEARGE4, Sound::BearGenerator345},
                                          {EliminateConstant::PARTICLE_BEARGE5, Sound::BearGenerator345}};

}  // namespace

// Leaves the place and the lives alone, which suits a collect rocket, as it sets both itself.
void EliminateItem::JustSetItemListeners(std::vector<Ref<EliminateItem>> listeners) {
  itemListeners = std::move(listeners);
  listenerGrids.clear();
  for (const EliminateItem* listener : itemListeners) listenerGrids.push_back(listener->parentGrid);
}

void EliminateItem::SetItemListeners(std::vector<Ref<EliminateItem>> listeners, EliminateItemType controlType) {
  JustSetItemListeners(std::move(listeners));
  PlaceOverListeners(controlType);
  if (!countLifeFromListeners) return;
  // Listeners with 2, 2 and 1 lives that can be hit add up to 5, so `lifeIndex` starts at 4.
  totalLifeCount = 0;
  for (const EliminateItem* listener : itemListeners) totalLifeCount += listener->GetListenerLifeCount();
  if (!oneType) ResetTotalLifeCount(totalLifeCount);
  SetLifeIndex(totalLifeCount - 1);
}

void EliminateItem::PlaceOverListeners(EliminateItemType controlType) {
  // A letter 2 cells high and 4 wide is turned by 90 degrees, scaled by 4 and moved half a row
  // down and one and a half columns to the right. The scale is the longer side in both directions,
  // because the turn swaps them.
  if (IsLetterShape(controlType)) {
    const GridPosition size = LetterSize(controlType);
    const float length = float(std::max(size.h, size.w));
    GetNode()->SetRotation(size.w > size.h ? 90 : 0);
    GetNode()->SetLocalScale({length, length, 1});
    GetNode()->SetPosition(Position() + CellOffset({1 - size.h, size.w - 1}) * 0.5f);
  } else if (!itemListeners.empty()) {
    Vec3 sum{};
    for (const EliminateItem* listener : itemListeners) sum += listener->Position();
    GetNode()->SetPosition(sum / float(itemListeners.size()));
  }
}

// A life that nothing may hit gives the controller nothing.
int EliminateItem::GetListenerLifeCount() const {
  return int(std::count_if(destroyRestrictType.begin(), destroyRestrictType.end(),
                           [](EliminateItemType restriction) { return restriction != None; }));
}

// A listener that died earlier may have come out of the pool again as part of something else.
std::vector<EliminateItem*> EliminateItem::OwnListeners() const {
  std::vector<EliminateItem*> own;
  for (EliminateItem* listener : itemListeners) {
    if (listener && listener->itemController == this) own.push_back(listener);
  }
  return own;
}

// One reaction may strike several cells of the same piece. For most pieces that makes a single
// hit, but the four types listed below lose a life for every cell struck.
void EliminateItem::FromListenerDestroy(EliminateItemType destroyer, EliminateItem* listener, int reaction) {
  if (!CanInterrupt()) return;
  // `insert` answers true the first time a reaction number is seen. The number is stored before
  // the destroyer is checked, so a refused hit uses it up as well.
  const bool isFirstHitOfReaction = oneRoundControllerDestroyReactionMap.insert(reaction).second;
  const bool countsEveryCell = IsOneOf(itemType, {Letter, Linker, Bottles, WaferBiscuits});
  if (!(isFirstHitOfReaction || countsEveryCell) || !AcceptsListenerHit(destroyer)) return;

  // These are read before the hit because `StartItemDestroy` changes `lifeIndex`, while the
  // manager has to hear about the life that was struck.
  const EliminateItemType target = TargetType();
  const EliminateFlyType flight = FlyType();
  const int life = lifeIndex;
  const EliminateItemType subType = PlayBeforeControllerHit(destroyer);
  StartItemDestroy(false, false, delayDestroyTime);
  PlayAfterControllerHit(*listener);
  Manager().OnItemControllerDestroy(this, target, subType, flight, life);
  // The list is a copy, so whatever `OnGridDestroy` sets off cannot change it during the loop.
  for (const EliminateItem* part : OwnListeners()) {
    Page().OnGridDestroy(part->parentGrid->hIndex, part->parentGrid->wIndex);
  }
}

bool EliminateItem::AcceptsListenerHit(EliminateItemType destroyer) const {
  switch (itemType) {
    case Icecream: return FindScoop(destroyer).has_value();
    case Bulb: return IsProp(destroyer) || destroyer == All || (IsColor(destroyer) && destroyer == LitBulbType());
    case Coke: return IsProp(destroyer) || ForThisLife(matchInfluence) != None;
    default: return true;
  }
}

// A prop takes the first scoop still shown, and a colour the first one shown in that colour.
// Hidden scoops are those already lost.
std::optional<size_t> EliminateItem::FindScoop(EliminateItemType destroyer) const {
  for (size_t i = 0; i < icecreamShowGOs.size(); ++i) {
    const bool fits = IsProp(destroyer) || (IsColor(destroyer) && destroyer == EntryOrNone(icereamTypes, int(i)));
    if (fits && icecreamShowGOs[i]->IsActiveSelf()) return i;
  }
  return std::nullopt;
}

// Answers the colour of the scoop that an ice cream loses.
EliminateItemType EliminateItem::PlayBeforeControllerHit(EliminateItemType destroyer) {
  // The life has not been taken yet, so 0 here means that this hit is the last.
  const bool isLastLife = lifeIndex == 0;
  if (itemType == UFO) Manager().PlaySound(UFO, Position(), true, lifeIndex);
  if (itemType == Bottles || itemType == HardBottles) {
    const bool isHard = itemType == HardBottles;
    ShowEffect(isHard ? EliminateConstant::PARTICLE_HBOTTLES : EliminateConstant::PARTICLE_BOTTLES, Position(),
               lifeIndex);
    PlaySound(isHard ? Sound::HardBottles : Sound::Bottles);
    if (isLastLife) PlaySound(isHard ? Sound::HardBottleTable : Sound::BottleTable);
  }
  if (itemType != Icecream) return None;

  // `AcceptsListenerHit` has already found a scoop for this destroyer, and nothing has hidden it
  // since, so there is a value to take.
  const size_t index = FindScoop(destroyer).value();
  const EliminateItemType color = icereamTypes.at(index);
  Node* scoop = icecreamShowGOs[index];
  scoop->SetActive(false);
  // A scoop of each colour but the sixth has an effect of its own.
  constexpr std::array kScoopEffects{EliminateConstant::PARTICLE_ICECREAM1, EliminateConstant::PARTICLE_ICECREAM2,
                                     EliminateConstant::PARTICLE_ICECREAM3, EliminateConstant::PARTICLE_ICECREAM4,
                                     EliminateConstant::PARTICLE_ICECREAM5};
  // As the subtraction is unsigned, a colour below `Match1` would become a huge index, which the
  // size check also keeps out.
  const size_t scoopEffect = size_t(color) - size_t(Match1);
  if (scoopEffect < kScoopEffects.size()) ShowEffect(kScoopEffects[scoopEffect], scoop->Position());
  PlaySound(Sound::Icecream);
  if (isLastLife) {
    ShowEffect(EliminateConstant::PARTICLE_ICECREAM);
    PlaySound(Sound::icecreamTable);
  }
  return color;
}

// By now the life is taken and `dying` is settled. Cases that end in `break` go on to the jump at
// the end, while those that return leave the piece still.
void EliminateItem::PlayAfterControllerHit(EliminateItem& listener) {
  if (itemType == Letter && dying) return Manager().LetterFly(this);
  if (IsStripeHead(itemType)) return QueueStripeHit();
  switch (itemType) {
    case Linker: return PlayLinkerHit();
    case WaferBiscuits: return BreakWafer(listener);
    case IceGenerator: PlayIceGeneratorHit(); break;
    case BearGenerator: PlayBearGeneratorHit(); break;
    case Bulb: BreakLamp(); break;
    case Coke: PlayCokeHit(); break;
    case FishBiscuitBox:
    case FishBiscuitBoxHorizon:
    case FishBiscuitBoxVertical: PlayBiscuitBoxHit(); break;
    case Icecream:
    case Bottles:
    case HardBottles: break;
    default: return;
  }
  Jump();
}

void EliminateItem::PlayLinkerHit() {
  if (dying) {
    Page().RemoveLinkerPath(this, itemListeners);
    PlaySound(Sound::Linker);
    return;
  }
  for (const EliminateItem* listener : OwnListeners()) {
    const Node* cup = listener->lifeIndex == 1 ? listener->FindShown("2") : nullptr;
    Animator* cupAnimator = cup ? cup->GetComponent<Animator>() : nullptr;
    if (cupAnimator) cupAnimator->Play(fmt::format("shake{0}", Random::Effects().Range(1, 4)));
  }
}

void EliminateItem::PlayIceGeneratorHit() {
  if (dying) {
    ShowEffect(EliminateConstant::PARTICLE_ICEGE_BODY);
    PlaySound(Sound::IceGenerator123);
    Manager().GenerateIce(parentGrid, kAlmostAtOnce);
  } else if (lifeIndex < std::ssize(kIceGeneratorStages)) {
    ShowEffect(kIceGeneratorStages[lifeIndex].effect);
    PlaySound(kIceGeneratorStages[lifeIndex].sound);
  }
}

void EliminateItem::PlayBearGeneratorHit() {
  if (dying) {
    ShowEffect(EliminateConstant::PARTICLE_BEARGE1);
    PlaySound(Sound::BearGenerator1);
    Manager().GenerateBears(parentGrid);
  } else if (lifeIndex < std::ssize(kBearGeneratorStages)) {
    ShowEffect(kBearGeneratorStages[lifeIndex].effect);
    PlaySound(kBearGeneratorStages[lifeIndex].sound);
  }
}

void EliminateItem::PlayCokeHit() {
  if (dying) {
    ShowEffect(EliminateConstant::PARTICLE_COKE);
    PlaySound(Sound::Coke);
    ShowEffect(EliminateConstant::PARTICLE_COKEB);
    PlaySound(Sound::CokeBoxBottom);
  } else if (lifeIndex == kCokeLifeBehindDoor) {
    ShowEffect(EliminateConstant::PARTICLE_COKEC);
    PlaySound(Sound::CokeBoxCover);
  } else {
    // The effect gets the life just lost, so a hit from 5 to 4 passes 5.
    ShowEffect(EliminateConstant::PARTICLE_COKE, Position(), lifeIndex + 1);
    PlaySound(Sound::Coke);
  }
}

void EliminateItem::PlayBiscuitBoxHit() {
  constexpr int kLastStageWithEffect = 3;
  // Stage 0 is the end of the box, and any other stage is one above the life left. A 2 by 2 box
  // left at life 2 plays stage 3, while one left at life 3 has stage 4 and plays nothing.
  const int stage = dying ? 0 : lifeIndex + 1;
  if (itemType != FishBiscuitBox) {
    constexpr std::string_view kLying[]{EliminateConstant::PARTICLE_FBBOXH1, EliminateConstant::PARTICLE_FBBOXH2},
        kStanding[]{EliminateConstant::PARTICLE_FBBOXV1, EliminateConstant::PARTICLE_FBBOXV2};
    ShowEffect((itemType == FishBiscuitBoxHorizon ? kLying : kStanding)[dying ? 0 : 1]);
    PlaySound(Sound::FishBiscuitBox1x2, Position(), stage);
  } else if (stage <= kLastStageWithEffect) {
    constexpr std::array kStages{EliminateConstant::PARTICLE_FBBOX1, EliminateConstant::PARTICLE_FBBOX2,
                                 EliminateConstant::PARTICLE_FBBOX3, EliminateConstant::PARTICLE_FBBOX4};
    ShowEffect(kStages.at(size_t(stage)));
    PlaySound(Sound::FishBiscuitBox2x2, Position(), stage);
  }
}

// A wafer breaks whole as soon as any one of its cells does.
void EliminateItem::BreakWafer(EliminateItem& listener) {
  // The listener takes its own hit before it reports, so its flag already tells whether this cell
  // broke or merely lost a life.
  if (!listener.dying) return;
  dying = true;
  Manager().FreshTarget(WaferBiscuits, -int(itemListeners.size()), false);
  Page().DestroyOneWholeWaferBiscuits(this, &listener);
  // `FromListenerDestroy` still uses this piece after the call returns, so it must not go back to
  // the pool yet.
  StartRoutine(DelayDestroyItem(kAlmostAtOnce, false));
}

void EliminateItem::BreakLamp() {
  Manager().FreshTarget(Bulb, -1, false);
  if (dying) {
    ShowEffect(EliminateConstant::PARTICLE_BULB_PANEL);
    PlaySound(Sound::BulbPanel);
  }
  // Lamps go out from the last to the first. A hit that leaves life 4 breaks the lamp at index 5,
  // and the final hit breaks the one at index 0.
  Node* lamp = EntryOrNone(bulbLifeGOs, dying ? 0 : lifeIndex + 1);
  if (!lamp) return;
  PlaySound(Sound::Bulb, lamp->Position());
  lamp->SetActive(false);
  // The lit colour comes from `bulbTypes`, which holds `Match1` to `Match5`, so the index stays
  // between 0 and 4.
  if (LitBulbType() != None) ShowEffect(kLampEffects[int(LitBulbType()) - int(Match1)], lamp->Position());
}

// Scoops go by colour rather than in the order of the lives, so they are not left to `ChangeLifeShowGO`.
void EliminateItem::TakeScoops() {
  // The exchange leaves `lifeShowGOs` empty. A piece that already holds its scoops skips it, as
  // the empty list would otherwise replace them.
  if (icecreamShowGOs.empty()) icecreamShowGOs = std::exchange(lifeShowGOs, {});
}

void EliminateItem::SetIcereamTypes(int typeState) {
  TakeScoops();
  for (int i = 0; i < std::min(kScoopCount, int(icecreamShowGOs.size())); ++i) {
    // The first scoop reads the highest group. If its bits are 01000, bit 3 is set and the scoop
    // becomes `Match2`. Should several bits be set, the lowest one decides the type, as it is
    // written last.
    const unsigned bits = ColorGroup(typeState, kScoopCount - 1 - i);
    for (int bit = kColorBits - 1; bit >= 0; --bit) {
      if (!(bits >> bit & 1)) continue;
      icereamTypes.at(size_t(i)) = ColorOfBit(bit);
      icecreamShowGOs[i]->Require(std::to_string(int(ColorOfBit(bit))))->SetActive(true);
    }
  }
}

void EliminateItem::SetBulbTypes(int state) {
  GetNode()->SetPosition(parentGrid->Position() + CellOffset({-1, 1}));
  bulbLifeGOs.clear();
  for (int lamp = 1; lamp <= kLampCount; ++lamp) bulbLifeGOs.push_back(FindShown(std::to_string(lamp)));
  bulbTypes.clear();
  // Colours must fill the groups from the lowest up, with one bit in each, because the first group
  // that differs ends the list. A state of 48 gives `Match1`, then `Match5`, and stops at the
  // empty third group.
  for (int i = 0; i < kMaxBulbColors && std::has_single_bit(ColorGroup(state, i)); ++i) {
    bulbTypes.push_back(ColorOfBit(std::countr_zero(ColorGroup(state, i))));
  }
  bulbTypeToSprite.clear();
  for (EliminateItemType color : bulbTypes) {
    std::vector<Ref<SpriteRenderer>>& sprites = bulbTypeToSprite[color];
    for (const Node* lamp : bulbLifeGOs) sprites.push_back(lamp->Require<SpriteRenderer>(ItemTypeName(color)));
  }
  bulbTypeIndex = bulbTypeNextIndex = 0;
  LightBulb(LitBulbType());
}

std::vector<SpriteRenderer*> EliminateItem::BulbSprites(EliminateItemType color) const {
  std::vector<SpriteRenderer*> sprites;
  if (const auto found = bulbTypeToSprite.find(color); found != bulbTypeToSprite.end()) {
    for (SpriteRenderer* sprite : found->second) sprites.push_back(sprite);
  }
  return sprites;
}

void EliminateItem::LightBulb(EliminateItemType litColor) {
  for (EliminateItemType color : bulbTypes) {
    for (SpriteRenderer* sprite : BulbSprites(color)) {
      sprite->color = Color::White().WithAlpha(color == litColor);
      sprite->GetNode()->SetActive(color == litColor);
    }
  }
}

// The old colour counts as lit until the new one has faded in.
Routine EliminateItem::BulbChangeColor() {
  const EliminateItemType next = bulbTypes.at(size_t(bulbTypeNextIndex));
  // A colour may be listed twice in `bulbTypes`. The set makes it fade one step a frame instead of
  // two.
  const std::set<EliminateItemType> colors(bulbTypes.begin(), bulbTypes.end());
  // `LightBulb` has switched these pictures off, so they have to be active again before a fade can
  // be seen.
  for (SpriteRenderer* sprite : BulbSprites(next)) sprite->GetNode()->SetActive(true);
  for (float progress = 0; progress < 1;) {
    const float step = Time::Delta() * kBulbFadeSpeed;
    progress += step;
    // A colour fades as one, from the alpha of its first picture.
    for (EliminateItemType color : colors) {
      const std::vector<SpriteRenderer*> sprites = BulbSprites(color);
      if (sprites.empty()) continue;
      const float alpha = MoveTowards(sprites.front()->color.a, color == next ? 1.f : 0.f, step);
      for (SpriteRenderer* sprite : sprites) sprite->color.a = alpha;
    }
    co_await NextFrame();
  }
  // Sets the exact end values and switches off the pictures that have faded out.
  LightBulb(next);
  bulbTypeIndex = bulbTypeNextIndex;
}

}  // namespace EliminateModule
