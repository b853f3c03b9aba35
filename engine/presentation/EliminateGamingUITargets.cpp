/*
 * Keeps count of the pieces still to be collected for each target and draws the slots that show
 * it. InitialTargets fills targets, targetOKs, targetShowNumberTexts and targetHooks in step, so
 * one index serves all four. Kinds are merged both when a slot is made and when one is looked up,
 * so that variants count towards the same slot. FreshTarget takes in the changes: it either books
 * pieces that are in flight or applies the count, and then redraws the slot and starts its sound
 * and heartbeat. A target without a slot node is counted all the same, with null in place of its
 * nodes.
 */
#include "engine/presentation/EliminateGamingUI.h"

#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMessager.h"
#include "engine/presentation/EliminateSoundType.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

constexpr int kTargetTitleText = 171;

// Both ends are included, and a row without a last covers a single kind. The ranges follow the
// order of the enum, so an enumerator inserted between first and last is merged as well.
struct MergedKinds {
  EliminateItemType countsAs, first, last = first;
};
constexpr MergedKinds kMergedKinds[] = {{ObstacleFive, ObstacleFour, ObstacleOne},
                                        {Cookie2, Cookie1},
                                        {Cookie2, Cookie3},
                                        {UnderIce, UnderIce1},
                                        {Locker, Locker1},
                                        {Locker, Locker2},
                                        {Letter, Letter1x2, Letter6x3},
                                        {Generator5, Generator1, Generator4},
                                        {TargetDog, DogBox1, DogBox5},
                                        {DyeOnlyBag, DyeBag},
                                        {DyeOnlyBag, DyeOnlyBag1, DyeOnlyBag6},
                                        {CoverIce1, CoverIce2},
                                        {Shooter, ShooterUp1, ShooterRight5},
                                        {CoverGrass, CoverGrass2},
                                        {GemStone1, GemStone2},
                                        {GrassPack, GrassPackHorizon1, GrassPackVertical5},
                                        {Scallop, ScallopFold},
                                        {Diaper1, Diaper2, Diaper6},
                                        {MiniGameToyBear, MiniGameToyPanda, MiniGameToyGiftBox},
                                        {Fish, FishBowlEmpty1, FishBowlWithFish5},
                                        {UnderGrass1, UnderGrass2}};

// The board asks for every piece it touches, so the ranges are spread into a table.
constexpr auto kCountsAs = [] {
  std::array<EliminateItemType, kItemTypeCount> table{};
  // Each kind starts as itself, so one without a row passes through unchanged. The rows then
  // overwrite their ranges; a result isn't looked up again, so countsAs has to be the final kind.
  for (int type = 0; type < kItemTypeCount; ++type) table[size_t(type)] = EliminateItemType(type);
  for (const MergedKinds& kinds : kMergedKinds) {
    for (int type = int(kinds.first); type <= int(kinds.last); ++type) table[size_t(type)] = kinds.countsAs;
  }
  return table;
}();

}  // namespace

EliminateItemType EliminateGamingUI::MergeNoNecessaryType(EliminateItemType itemType) {
  // The cast turns a negative value into a huge one, so this one comparison guards both ends of
  // the table, and a value outside it comes back as it is.
  return size_t(itemType) < kCountsAs.size() ? kCountsAs[size_t(itemType)] : itemType;
}

// Appends to the slot vectors without clearing them, so it expects them to be empty.
void EliminateGamingUI::InitialTargets(std::span<const EliminateTargetData> targetData) {
  for (Text* title : targetNameTexts) title->text = manager->GetLocalizationTextByID(kTargetTitleText);

  const std::array slotSets{&oneTargets, &twoTargets, &threeTargets, &fourTargets};
  // The clamp keeps the index within the four layouts. No target at all uses the one-slot layout
  // instead of wrapping below 0, and six targets use the four-slot one, where those beyond its
  // nodes stay undrawn.
  const Nodes& slotNodes = *slotSets[std::clamp<size_t>(targetData.size(), 1, slotSets.size()) - 1];
  targetCount = int(targetData.size());
  for (size_t i = 0; i < targetData.size(); ++i) {
    TargetSlot& slot = targets.emplace_back();
    slot.targetItemType = MergeNoNecessaryType(targetData[i].targetType);
    slot.targetCountDown = targetData[i].Count;
    targetTotalCount += slot.targetCountDown;
    existCoinTarget |= slot.targetItemType == Coin;
    const bool isDrawn = i < slotNodes.size();
    slot.root = isDrawn ? slotNodes[i] : nullptr;
    // Undrawn slots push null to keep the indexes in step. The entries have to be there before
    // DrawSlot, which reads them by index.
    targetOKs.push_back(isDrawn ? slot.root->Require("ok") : nullptr);
    targetShowNumberTexts.push_back(isDrawn ? slot.root->Require<Text>("number") : nullptr);
    targetHooks.push_back(isDrawn ? slot.root->Require("hook") : nullptr);
    if (!isDrawn) continue;
    slot.root->SetActive(true);
    DrawSlot(i);
    // This passes the level's own kind and not the merged one, so the manager is asked for the
    // icon of the very variant.
    InitialTargetInstance(slot, *targetHooks[i], targetData[i].targetType);
  }

  targetPanelNornmal->SetActive(IsNormalDifficulty());
  targetPanelHard->SetActive(!IsNormalDifficulty());
  ShowSkin(*targetPanelHard, {"", "panel_left", "panel_super_hard_left"});
  ShowSkin(*targetPanelHard, {"", "panel_right", "panel_super_hard_right"});
}

void EliminateGamingUI::InitialTargetInstance(TargetSlot& slot, Node& hook, EliminateItemType targetType) {
  if (const Node* iconTemplate = manager->GetTargetInstance(targetType)) {
    Node* icon = iconTemplate->Clone(&hook);
    // The clone brings the template's own place, turn and size along; resetting them lines it up
    // with the hook.
    icon->SetLocalPosition(Vec3(0));
    icon->SetLocalRotation(0);
    icon->SetLocalScale(1);
    slot.targetHeartAnimator = BindHeart(*icon->Require(heartBeatGOName));
  }
  hook.SetActive(true);
}

Animator* EliminateGamingUI::BindHeart(Node& heart) {
  heart.Require<EliminateMessager>()->SetGameUI(this);
  return heart.Require<Animator>();
}

void EliminateGamingUI::DrawSlot(size_t index) const {
  const TargetSlot& slot = targets[index];
  if (!slot.root) return;
  Text* number = targetShowNumberTexts[index];
  number->text = std::to_string(slot.targetCountDown);
  number->GetNode()->SetActive(!slot.isDone);
  targetOKs[index]->SetActive(slot.isDone);
}

// Gives the first slot of the merged kind, or null. The pointer leads into targets, so it is good
// only until another slot is added.
const EliminateGamingUI::TargetSlot* EliminateGamingUI::FindSlot(EliminateItemType itemType) const {
  const auto slot = std::ranges::find(targets, MergeNoNecessaryType(itemType), &TargetSlot::targetItemType);
  return slot == targets.end() ? nullptr : &*slot;
}

// What is counted but not drawn flies to the middle of the panel.
const Node& EliminateGamingUI::AnchorOf(const TargetSlot& slot) const { return slot.root ? *slot.root : *targetRootGO; }

const Node& EliminateGamingUI::HookOf(size_t slot) const {
  return targetHooks[slot] ? *targetHooks[slot] : *targetRootGO;
}

bool EliminateGamingUI::IsTarget(EliminateItemType itemType) const {
  const EliminateItemType type = MergeNoNecessaryType(itemType);
  return std::ranges::any_of(targets, [type](const TargetSlot& slot) {
    // A coin slot stays a target whatever its count, while another kind stops being one as soon as
    // its count is down to 0.
    return slot.targetItemType == type && (type == Coin || slot.targetCountDown > 0);
  });
}

int EliminateGamingUI::TargetCount(EliminateItemType itemType, bool includePreCount) const {
  const TargetSlot* slot = FindSlot(itemType);
  if (!slot) return 0;
  // With 5 to go and 2 of them booked, true gives 5 and false gives 3.
  return includePreCount ? slot->targetCountDown : slot->targetCountDown - slot->targetPreCountDown;
}

// Bookings sit on the first slot of a kind only, so a flight is subtracted once here even if two
// slots share that kind.
int EliminateGamingUI::TargetCurrentCount() const {
  int count = 0;
  for (const TargetSlot& slot : targets) count += slot.targetCountDown - slot.targetPreCountDown;
  return count;
}

// The outputs are written even when there is no slot, with position and angle at 0 and scale at 1,
// so only the result tells whether the position means anything.
bool EliminateGamingUI::GetTargetInfo(EliminateItemType itemType, Vec3& position, Vec3& scale, Vec3& angle) const {
  const TargetSlot* slot = FindSlot(itemType);
  position = slot ? BoardPointUnder(AnchorOf(*slot)) : Vec3(0);
  scale = Vec3(1);
  angle = Vec3(0);
  return slot != nullptr;
}

void EliminateGamingUI::GetTargetCurrentInfo(std::vector<Ref<Node>>& targetIcons,
                                             std::vector<int>& targetCounts) const {
  targetIcons.clear();
  targetCounts.clear();
  for (size_t i = 0; i < targets.size(); ++i) {
    const Node* hook = targetHooks[i];
    // An undrawn slot or a hook without a child adds null, so that icons and counts keep the order
    // and length of targets.
    targetIcons.push_back(hook && hook->ChildCount() > 0 ? hook->Child(0)->Find("show") : nullptr);
    targetCounts.push_back(targets[i].targetCountDown);
  }
}

void EliminateGamingUI::FreshTarget(EliminateItemType itemType, int count, bool isPreFresh) {
  if (targetCount < 0 || manager->isWinBonusTimeEnd) return;
  const EliminateItemType type = MergeNoNecessaryType(itemType);
  for (size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].targetItemType != type) continue;
    // A flight is booked on the first slot of its kind only, but it lands on them all.
    if (isPreFresh) {
      // Coins take no booking, so TargetCount gives the same number for them either way.
      if (type != Coin) targets[i].targetPreCountDown += count;
      break;
    }
    if (type == Coin) {
      CountCoins(i, count);
    } else {
      CountPieces(i, count);
    }
  }
  CheckHammerPromptState();
}

void EliminateGamingUI::CountCoins(size_t index, int count) {
  TargetSlot& slot = targets[index];
  // Coins are subtracted where CountPieces adds: a count of 5 takes 20 coins to 15, whereas a
  // collected piece has to come in as -1.
  slot.targetCountDown -= count;
  DrawSlot(index);
  PlayTargetCollectSound(Coin, HookOf(index).Position());
  HeartBeat(slot.targetHeartAnimator);
  SetBonusCount(slot.targetCountDown);
}

// Only the piece that finishes a slot stops the count at 0; later ones take it below.
void EliminateGamingUI::CountPieces(size_t index, int count) {
  TargetSlot& slot = targets[index];
  slot.targetCountDown += count;
  if (slot.targetCountDown > 0) {
    // A positive count can reopen a finished slot: 2 more on a count of 0 brings the number back,
    // and finishing it again reports to the manager again.
    slot.isDone = false;
    DrawSlot(index);
    PlayTargetCollectSound(slot.targetItemType, HookOf(index).Position());
    HeartBeat(slot.targetHeartAnimator);
  } else if (!slot.isDone) {
    // The flag is set before DrawSlot, which chooses between the number and the ok mark by it. It
    // also keeps the report and the sound to one for each finish.
    slot.isDone = true;
    slot.targetCountDown = 0;
    DrawSlot(index);
    manager->OnTargetCollectDone(slot.targetItemType);
    manager->PlaySound(EliminateSoundType::TargetCollectDone, HookOf(index).Position(), true);
  }
}

void EliminateGamingUI::PlayTargetCollectSound(EliminateItemType targetType, Vec3 position) {
  const EliminateSoundType sound = targetType == PiggyBank ? EliminateSoundType::PiggyBankCollect
                                   : targetType == Coin    ? EliminateSoundType::CoinCollect
                                                           : EliminateSoundType::HeartBeat;
  manager->PlaySound(sound, position, true);
}

// One flag serves every heart, so a beat asked for during another is dropped.
void EliminateGamingUI::HeartBeat(Animator* animator) {
  // The animator is checked before the flag goes up, because OnAnimationDone lowers it, and a
  // heart that can't beat would never get there.
  if (isHeartBeating || !animator || !animator->IsLive()) return;
  isHeartBeating = true;
  animator->SetBool(heartBeatAnimaName, true);
}

void EliminateGamingUI::OnAnimationDone(Animator* animator) {
  isHeartBeating = false;
  animator->SetBool(heartBeatAnimaName, false);
}

}  // namespace EliminateModule
