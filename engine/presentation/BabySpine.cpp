/*
 * Dresses a skeleton by putting outfit pictures straight into its sprite slots, and plays its
 * clips. Initialize must succeed first: it records each wear slot with its undressed picture,
 * which later outfit changes restore. Worn slots carry clothMaterial, and that material is also
 * how ReadSlot tells clothing from the undressed look. CheckCloth runs every frame and, once the
 * countdown set by ChangeCloth is over, dresses again if an undressed picture is still unknown.
 */
#include "engine/presentation/BabySpine.h"

#include "platform/base/Log.h"

namespace EliminateModule {
namespace {

// Each name is both the node to look for and the last step of the picture that goes there. The
// views point at literals, so they may be kept for the whole run.
constexpr std::string_view allWearPartName[] = {
    "Back_01",       "Clothing_01", "Clothing_L_01", "Clothing_L_02", "Clothing_R_01", "Clothing_R_02",
    "Pants_01",      "Pants_L_01",  "Pants_R_01",    "Glasses_01",    "Hat_01",        "Hat_Back_01",
    "Braces_01",     "Overalls_01", "Overalls_L_01", "Overalls_R_01", "Sock_L_01",     "Sock_L_02",
    "Sock_R_01",     "Sock_R_02",   "Skirt_01",      "Overalls_00",   "Clothing_L_00", "Clothing_L_03",
    "Clothing_R_03", "Skirt_00",    "Skirt_03",      "Sock_L_01_01",  "Sock_L_02_02",  "Sock_R_01_01",
    "Sock_R_02_02",  "Teat_01",     "Wing_L_01",     "Wing_R_01"};
constexpr float kSecondsBeforeCheck = 5;

std::string_view SlotNameOf(const Sprite* sprite) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name;
  // "a/Hat_01" gives "Hat_01". The view is valid as long as the sprite's name.
  return std::string_view(sprite->name).substr(sprite->name.rfind('/') + 1);
}

}  // namespace

REGISTER_COMPONENT(BabySpine);

std::vector<std::string_view> BabySpine::GetAllWearPartNames() {
  return {std::begin(allWearPartName), std::end(allWearPartName)};
}

bool BabySpine::Initialize(int sortingOrder, bool isEliminateModule) {
  auto* skeleton = GetComponent<Skeleton>();
  if (!skeleton || skeleton->ClipCount() == 0) return false;
  spine = skeleton;
  // Made before the slots are read, since ReadSlot compares their materials with it.
  clothMaterial = std::make_shared<Material>();
  clothMaterial->shader = isEliminateModule ? "vyr/SpineSkeletonClothWithScreenMask" : "vyr/SkeletonBabyCloth";

  animateDelays.clear();
  for (int i = 0; i < spine->ClipCount(); ++i) animateDelays.push_back(spine->ClipDuration(spine->ClipName(i)));
  NAMEtoATTACHMENT.clear();
  for (const std::string_view name : allWearPartName) {
    NAMEtoATTACHMENT.push_back({name, nullptr});
    ReadSlot(NAMEtoATTACHMENT.back());
  }
  if (!isEliminateModule) StartRoutine(SetSortingOrderLater(sortingOrder));
  return true;
}

Routine BabySpine::SetSortingOrderLater(int sortingOrder) {
  co_await NextFrame();
  co_await NextFrame();
  GetNode()->GetOrAddComponent<SortingGroup>()->sortingOrder = sortingOrder;
}

// A part whose node, renderer or sprite slot is missing stays as it was, so the read can be tried
// again later. A slot in clothMaterial is recorded without its picture.
void BabySpine::ReadSlot(WearPart& part) const {
  const Node* node = GetNode()->FindDescendant(part.name);
  Renderer* slot = node ? node->GetComponent<Renderer>() : nullptr;
  if (!slot || !slot->SpriteSlot()) return;
  part.slot = slot;
  // Clothing that is being worn is not the undressed look.
  if (slot->material != clothMaterial) part.attachment = *slot->SpriteSlot();
}

void BabySpine::ChangeCloth(std::optional<Outfit> outfit) {
  if (!spine) return;
  CD = kSecondsBeforeCheck;
  clothSprites = std::move(outfit);
  // Without an outfit the current look stays; only the countdown and the stored outfit change.
  if (!clothSprites) return Log::Info("【test baby spine】 clothSprites are null");
  const Outfit& worn = *clothSprites;
  spine->Reload();
  Undress();
  // This must come before the search by slot name below, which reads the name of every picture.
  // One null entry rejects the whole outfit and leaves the skeleton undressed.
  if (const auto missing = std::ranges::find(worn, nullptr); missing != worn.end()) {
    return Log::Info("【test baby spine】 clothSprites[{0}] is null", missing - worn.begin());
  }

  for (WearPart& part : NAMEtoATTACHMENT) {
    if (part.attachment) continue;
    Log::Info("【test baby spine】 attachment[{}] is null", part.name);
    ReadSlot(part);
  }
  // Comes after the retry above: a slot whose undressed picture is unknown may still show
  // clothing, and without clothMaterial on it ReadSlot would take that clothing for the undressed
  // look.
  DestroyBabyCloth();
  for (const WearPart& part : NAMEtoATTACHMENT) {
    // If two pictures name the same slot, the first one wins.
    const auto cloth = std::ranges::find(worn, part.name, SlotNameOf);
    const bool isWorn = cloth != worn.end();
    if (isWorn && !part.slot) Log::Info("【test baby spine】 clothAttachment[{}] is null", part.name);
    if (!part.slot) continue;
    *part.slot->SpriteSlot() = isWorn ? *cloth : part.attachment;
    if (!isWorn) continue;
    part.slot->material = clothMaterial;
    lastAttachments.push_back(part.slot);
  }
}

// The clothing sits in the slots themselves, so a skeleton that starts again is given its undressed look back here.
void BabySpine::Undress() {
  for (const WearPart& part : NAMEtoATTACHMENT) {
    if (!part.slot || !part.attachment) continue;
    *part.slot->SpriteSlot() = part.attachment;
    part.slot->material = nullptr;
  }
}

void BabySpine::OnDestroy() {
  DestroyBabyCloth();
  if (clothMaterial) clothMaterial->SetTexture("_MaskTex", nullptr);
  clothMaterial = nullptr;
}

void BabySpine::DestroyBabyCloth() {
  // The list is emptied as it is taken, so a second call finds nothing to clear.
  for (Renderer* slot : std::exchange(lastAttachments, {})) {
    if (slot) slot->material = nullptr;
  }
}

void BabySpine::CheckCloth() {
  if (!spine) return;
  if (CD > 0) {
    CD -= Time::Delta();
    return;
  }
  for (const WearPart& part : NAMEtoATTACHMENT) {
    if (part.attachment) continue;
    Log::Info("【test baby spine】 attachment[{}] is null and re change cloth", part.name);
    // Passes a copy, because ChangeCloth moves its argument into clothSprites. It also restarts
    // the countdown, so the next check waits again.
    ChangeCloth(clothSprites);
  }
}

void BabySpine::SetScreenMask(const TexturePtr& screenMask) {
  if (clothMaterial) clothMaterial->SetTexture("_MaskTex", screenMask);
}

void BabySpine::Play(const std::vector<int>& indexes, const std::vector<bool>& enableLoop) {
  // A negative index becomes a huge size_t and fails the same test as one past the end. All
  // indexes are checked before the first clip is set, so a bad list leaves the current animation
  // alone.
  const auto isClip = [this](int index) { return size_t(index) < animateDelays.size(); };
  if (indexes.empty() || enableLoop.size() < indexes.size() || !std::ranges::all_of(indexes, isClip)) return;
  spine->SetClip(0, spine->ClipName(indexes[0]), enableLoop[0]);
  for (size_t i = 1; i < indexes.size(); ++i) {
    // The delay is the length of the clip before it: for indexes 14, 15, 16, clip 15 waits the
    // duration of 14, and clip 16 that of 15.
    spine->QueueClip(0, spine->ClipName(indexes[i]), enableLoop[i], animateDelays[size_t(indexes[i - 1])]);
  }
}

bool BabySpine::IsPlaying(BabyExpression expression) const {
  // Before Initialize succeeds animateDelays is empty, so the size test also keeps spine from
  // being used while it is unset.
  return size_t(expression) < animateDelays.size() && spine->CurrentClip() == spine->ClipName(int(expression));
}

}  // namespace EliminateModule
