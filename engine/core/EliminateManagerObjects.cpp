// Pooled objects, effects and sounds.
#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateResource.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateParticle.h"
#include "engine/presentation/EliminateSound.h"
#include "engine/reactions/EliminateReact.h"
#include "platform/scene/World.h"

namespace EliminateModule {

// Hands out scene nodes by template name and takes them back through a shared pool. GetInstance
// and GetEffect look the template up in `resources` and return null when there is none; the
// release methods switch a node off and give it to the pool. Items take the same path but also
// adjust the current page's count on the way out and back. Effects, counts and sounds are
// forwarded to parts that may be absent, and then the call does nothing or returns null or zero.
Node* EliminateManager::GetInstance(std::string_view name, bool shouldCache) {
  const Node* objTemplate = resources->GetResource(name);
  if (!objTemplate) return nullptr;
  Node* instance = shouldCache ? pool.GetInstance(*objTemplate) : objTemplate->CloneInactive();
  instance->SetActive(true);
  return instance;
}

// The page counts what was asked for, whether or not its template is there.
Node* EliminateManager::GetItemInstance(std::string_view itemName, EliminateItemType itemType) {
  AddItemCount(itemType);
  return GetInstance(itemName, true);
}

// The itemType passed in is taken off the page's count, while the item's own type decides the pop
// effect and the destroy count. With a null item the node is just uncounted and pooled.
void EliminateManager::ReleaseItemInstance(Node* itemGO, EliminateItem* item, EliminateItemType itemType) {
  MinusItemCount(itemType);
  itemGO->SetActive(false);
  if (item) {
    const EliminateItemType type = item->GetItemType();
    if (!IsProp(type) && !item->isPoped && EnableSyntheticPop(type) && item->parentGrid) {
      ShowBaseParticle(EliminateConstant::PARTICLE_MPPOP, item->parentGrid->Position(),
                       {.syntheticCount = 1, .syntheticType = type, .lifeIndex = 0});
    }
    // `type` was read before this call, so the destroy count uses the type the item had on entry.
    item->OnRelease();
    syntheticCounter.AddItemDestroyCount(type, 1);
  }
  pool.ReleaseInstance(itemGO);
}

void EliminateManager::ReleaseInstance(Node* go, bool hangOnPollRoot) {
  if (!go) return;
  go->SetActive(false);
  if (hangOnPollRoot) go->SetParent(poolRoot);
  pool.ReleaseInstance(go);
}

Node* EliminateManager::GetEffect(std::string_view effectName, bool shouldActive) {
  // effectRoot is null once a run is torn down, so the result is then null even for a known
  // template.
  const Node* objTemplate = effectRoot ? resources->GetResource(effectName) : nullptr;
  if (!objTemplate) return nullptr;
  Node* effect = pool.GetInstance(*objTemplate);
  effect->SetParent(effectRoot);
  if (auto* particle = effect->GetComponent<EliminateParticle>()) particle->ResetRandomSeed();
  effect->SetActive(shouldActive);
  return effect;
}

void EliminateManager::ReleaseEffect(Node* effect) { ReleaseInstance(effect, false); }

EliminateParticle* EliminateManager::ShowBaseParticle(std::string_view effectResName, Vec3 pos) {
  return ShowBaseParticle(effectResName, pos, {});
}

EliminateParticle* EliminateManager::ShowBaseParticle(std::string_view effectResName, Vec3 pos,
                                                      const EffectOptions& options) {
  return reactions ? reactions->ShowBaseParticle(effectResName, pos, options) : nullptr;
}

void EliminateManager::AddItemCount(EliminateItemType itemType) {
  if (currentPage) currentPage->AddItemCount(itemType);
}

void EliminateManager::MinusItemCount(EliminateItemType itemType) {
  if (currentPage) currentPage->MinusItemCount(itemType);
}

int EliminateManager::GetItemCount(EliminateItemType itemType) const {
  if (!currentPage) return 0;
  // Jigsaw colours are counted together: with 2, 0 and 3 pieces on the page, asking for one of
  // these colours gives 5. The loop ends at the first value IsJigsawColor rejects, so the colours
  // must be consecutive from JigsawMatch1.
  if (!IsJigsawColor(itemType)) return currentPage->GetItemCount(itemType);
  int count = 0;
  for (auto color = EliminateItemType::JigsawMatch1; IsJigsawColor(color); color = Offset(color, 1)) {
    count += currentPage->GetItemCount(color);
  }
  return count;
}

bool EliminateManager::EnableSyntheticPop(EliminateItemType propType) const {
  return std::count(syntheticPopPropTypes.begin(), syntheticPopPropTypes.end(), propType) > 0;
}

void EliminateManager::PlaySound(EliminateSoundType soundType, Vec3 position, bool timeControl, int index) {
  if (sounds && !muteSound) sounds->PlaySound(soundType, position, timeControl, index);
}

void EliminateManager::PlaySound(EliminateItemType itemType, Vec3 position, bool timeControl, int lifeCount) {
  if (sounds && !muteSound) sounds->PlaySound(itemType, position, timeControl, lifeCount);
}

void EliminateManager::StopSound(EliminateSoundType soundType) {
  // Works while muted too, so a sound begun before muting can still be stopped.
  if (sounds) sounds->StopSound(soundType);
}

void EliminateManager::PlayBackgroundMuslc() {
  if (sounds && !muteMusic) sounds->PlayBackground();
}

void EliminateManager::MuteBackgroundMusic() {
  if (sounds) sounds->MuteBackground();
}

void EliminateManager::SetMusicAndSound(bool shouldPlaySound, bool shouldPlayMusic) {
  // Both flags are set first because PlayBackgroundMuslc below tests muteMusic. With no run
  // showing, the choice is remembered but no music starts.
  muteSound = !shouldPlaySound;
  muteMusic = !shouldPlayMusic;
  if (gamingUI) gamingUI->SetMusicAndSoundState();
  if (sounds && (muteSound || !isShowing)) sounds->Clear();
  if (shouldPlayMusic && isShowing) {
    PlayBackgroundMuslc();
  } else {
    MuteBackgroundMusic();
  }
}

void EliminateManager::Vibrate(VibrateType vibrateType) const {
  // The enum's value is the index, so a value of 2 gives 50 ms. A value above 3 makes at() throw.
  constexpr std::array kMilliseconds = {0, 7, 50, 100};
  if (enableVibration && vibrateType != VibrateType::None)
    World::Current().Vibrate(kMilliseconds.at(size_t(vibrateType)));
}

}  // namespace EliminateModule
