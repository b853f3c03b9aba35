#include "engine/presentation/BabySpine.h"

#include "platform/base/Log.h"

namespace EliminateModule {
namespace {

constexpr std::string_view kWearPartNames[] = {
    "Back_01",       "Clothing_01", "Clothing_L_01", "Clothing_L_02", "Clothing_R_01", "Clothing_R_02",
    "Pants_01",      "Pants_L_01",  "Pants_R_01",    "Glasses_01",    "Hat_01",        "Hat_Back_01",
    "Braces_01",     "Overalls_01", "Overalls_L_01", "Overalls_R_01", "Sock_L_01",     "Sock_L_02",
    "Sock_R_01",     "Sock_R_02",   "Skirt_01",      "Overalls_00",   "Clothing_L_00", "Clothing_L_03",
    "Clothing_R_03", "Skirt_00",    "Skirt_03",      "Sock_L_01_01",  "Sock_L_02_02",  "Sock_R_01_01",
    "Sock_R_02_02",  "Teat_01",     "Wing_L_01",     "Wing_R_01"};
constexpr float kSecondsBeforeCheck = 5;

std::string_view SlotNameOf(const Sprite* sprite) {
  return std::string_view(sprite->name).substr(sprite->name.rfind('/') + 1);
}

}  // namespace

REGISTER_COMPONENT(BabySpine);

std::vector<std::string_view> BabySpine::GetAllWearPartNames() {
  return {std::begin(kWearPartNames), std::end(kWearPartNames)};
}

bool BabySpine::Initialize(int sortingOrder, bool isEliminateModule) {
  auto* skeleton = GetComponent<Skeleton>();
  if (!skeleton || skeleton->ClipCount() == 0) return false;
  spine_ = skeleton;
  clothMaterial_ = std::make_shared<Material>();
  clothMaterial_->shader = isEliminateModule ? "vyr/SpineSkeletonClothWithScreenMask" : "vyr/SkeletonBabyCloth";

  animateDelays_.clear();
  for (int i = 0; i < spine_->ClipCount(); ++i) animateDelays_.push_back(spine_->ClipDuration(spine_->ClipName(i)));
  wearParts_.clear();
  for (const std::string_view name : kWearPartNames) {
    wearParts_.push_back({name, nullptr});
    ReadSlot(wearParts_.back());
  }
  if (!isEliminateModule) StartRoutine(SetSortingOrderLater(sortingOrder));
  return true;
}

Routine BabySpine::SetSortingOrderLater(int sortingOrder) {
  co_await NextFrame();
  co_await NextFrame();
  GetNode()->GetOrAddComponent<SortingGroup>()->sortingOrder = sortingOrder;
}

void BabySpine::ReadSlot(WearPart& part) const {
  const Node* node = GetNode()->FindDescendant(part.name);
  Renderer* slot = node ? node->GetComponent<Renderer>() : nullptr;
  if (!slot || !slot->SpriteSlot()) return;
  part.slot = slot;
  // Clothing that is being worn is not the undressed look.
  if (slot->material != clothMaterial_) part.attachment = *slot->SpriteSlot();
}

void BabySpine::ChangeCloth(std::optional<Outfit> clothSprites) {
  if (!spine_) return;
  checkDelay_ = kSecondsBeforeCheck;
  clothSprites_ = std::move(clothSprites);
  if (!clothSprites_) return Log::Info("【test baby spine】 clothSprites are null");
  const Outfit& outfit = *clothSprites_;
  spine_->Reload();
  if (const auto missing = std::ranges::find(outfit, nullptr); missing != outfit.end()) {
    return Log::Info("【test baby spine】 clothSprites[{0}] is null", missing - outfit.begin());
  }

  for (WearPart& part : wearParts_) {
    if (part.attachment) continue;
    Log::Info("【test baby spine】 attachment[{}] is null", part.name);
    ReadSlot(part);
  }
  DestroyBabyCloth();
  for (const WearPart& part : wearParts_) {
    const auto cloth = std::ranges::find(outfit, part.name, SlotNameOf);
    const bool isWorn = cloth != outfit.end();
    if (isWorn && !part.slot) Log::Info("【test baby spine】 clothAttachment[{}] is null", part.name);
    if (!part.slot) continue;
    *part.slot->SpriteSlot() = isWorn ? *cloth : part.attachment;
    if (!isWorn) continue;
    part.slot->material = clothMaterial_;
    lastAttachments_.push_back(part.slot);
  }
}

void BabySpine::DestroyBabyCloth() {
  for (Renderer* slot : std::exchange(lastAttachments_, {})) {
    if (slot) slot->material = nullptr;
  }
}

void BabySpine::CheckCloth() {
  if (!spine_) return;
  if (checkDelay_ > 0) {
    checkDelay_ -= Time::Delta();
    return;
  }
  for (const WearPart& part : wearParts_) {
    if (part.attachment) continue;
    Log::Info("【test baby spine】 attachment[{}] is null and re change cloth", part.name);
    ChangeCloth(clothSprites_);
  }
}

void BabySpine::SetScreenMask(const TexturePtr& screenMask) {
  if (clothMaterial_) clothMaterial_->SetTexture("_MaskTex", screenMask);
}

void BabySpine::Play(const std::vector<int>& indexes, const std::vector<bool>& enableLoop) {
  const auto isClip = [this](int index) { return size_t(index) < animateDelays_.size(); };
  if (indexes.empty() || enableLoop.size() < indexes.size() || !std::ranges::all_of(indexes, isClip)) return;
  spine_->SetClip(0, spine_->ClipName(indexes[0]), enableLoop[0]);
  for (size_t i = 1; i < indexes.size(); ++i) {
    spine_->QueueClip(0, spine_->ClipName(indexes[i]), enableLoop[i], animateDelays_[size_t(indexes[i - 1])]);
  }
}

bool BabySpine::IsPlaying(BabyExpression expression) const {
  return size_t(expression) < animateDelays_.size() && spine_->CurrentClip() == spine_->ClipName(int(expression));
}

}  // namespace EliminateModule
