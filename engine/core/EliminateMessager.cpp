#include "engine/core/EliminateMessager.h"

#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateCoverUI.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateLiquidAnimation.h"
#include "engine/presentation/EliminateParticle.h"
#include "platform/animation/Animator.h"

namespace EliminateModule {

REGISTER_COMPONENT(EliminateMessager);

namespace {

template <class Receiver>
using Route = std::pair<std::string_view, void (Receiver::*)()>;

constexpr Route<EliminateItem> kItemRoutes[] = {
    {"OnItemDestroyAnimaDone", &EliminateItem::OnDestroyAnimaDone},
    {"OnItemBornLockAnimaDone", &EliminateItem::OnBornLockDone},
    {"OnItemBornAnimaDone", &EliminateItem::OnBornAnimaDone},
    {"OnItemFallFinishAnimaDone", &EliminateItem::OnFallFinishAnimaDone},
    {"OnItemSwitchToIdle", &EliminateItem::DisableAnimator},
    {"OnLifeChangeDestroyAnimationDone", &EliminateItem::OnLifeChangeDestroyAnimationDone},
    {"OnLifeChangeIdleAnimationDone", &EliminateItem::OnLifeChangeIdleAnimationDone},
    {"OnSlotTargetScrollDone", &EliminateItem::OnSlotTargetScrollDone},
    {"OnSlotScrollToOriginDone", &EliminateItem::OnSlotScrollToOriginDone},
    {"OnBubbleChangeShowDone", &EliminateItem::OnBubbleChangeShowAnimateDone},
    {"OnGingerBreadShow", &EliminateItem::OnGingerBreadShow},
    {"OnGingerBreadHide", &EliminateItem::OnGingerBreadHide}};
constexpr Route<EliminateCoverUI> kCoverRoutes[] = {
    {"OnLevelCompletePromptStartToHide", &EliminateCoverUI::OnLevelCompletePromptStartToHide},
    {"OnLevelCompleteAnimaDone", &EliminateCoverUI::OnLevelCompleteAnimaDone},
    {"OnBasketShowDone", &EliminateCoverUI::OnBasketShowDone}};
constexpr Route<EliminateParticle> kParticleRoutes[] = {
    {"OnParticleAnimationDone", &EliminateParticle::OnAnimationDone}};
constexpr Route<EliminateLiquidAnimation> kLiquidRoutes[] = {
    {"OnVirusSpreadAnimationDone", &EliminateLiquidAnimation::OnAnimationDone}};
constexpr Route<EliminateManager> kManagerRoutes[] = {{"OnBGCoverAnimationHideDone", &EliminateManager::CloseAdvance}};

// True when the event is one of these, whether or not there is a receiver.
template <class Receiver, size_t N>
bool Relay(std::string_view name, const Route<Receiver> (&routes)[N], const Ref<Receiver>& receiver) {
  for (const auto& [event, operation] : routes) {
    if (event != name) continue;
    if (receiver) (receiver.Get()->*operation)();
    return true;
  }
  return false;
}

// By value, since a callback may replace itself.
void Run(Action callback) {
  if (callback) callback();
}

}  // namespace

void EliminateMessager::SetItem(EliminateItem* owner) { item = owner; }
void EliminateMessager::SetGameUI(EliminateGamingUI* hud) { gameUI = hud; }

void EliminateMessager::Describe(FieldList& fieldList) {
  fieldList.Add("coverUI, particle, virusAnimation", coverUI, particle, virusAnimation);
}

bool EliminateMessager::OnSignal(std::string_view name) {
  if (name == "OnAnimationDone") {
    Run(OnAnimationDoneEvent);
  } else if (name == "OnAnimationDone2") {
    Run(OnAnimationDoneEvent2);
  } else if (name == "OnHeartBeatAnimaDone") {
    if (gameUI) gameUI->OnAnimationDone(GetComponent<Animator>());
  } else if (name == "OnBGCoverAnimationDone") {
    GetNode()->SetActive(false);
  } else if (name == "ClearCameraTrigger") {
    ClearCameraTrigger();
  } else if (name == "SetAnimatorToDisable") {
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
  } else {
    return Relay(name, kItemRoutes, item) || Relay(name, kParticleRoutes, particle) ||
           Relay(name, kCoverRoutes, coverUI) || Relay(name, kLiquidRoutes, virusAnimation) ||
           Relay(name, kManagerRoutes, manager);
  }
  return true;
}

void EliminateMessager::ClearCameraTrigger() {
  if (auto* animator = GetComponent<Animator>()) {
    animator->ResetTrigger(EliminateConstant::CameraShakeWeakAnimaName);
    animator->ResetTrigger(EliminateConstant::CameraShakeAnimaName);
    animator->ResetTrigger(EliminateConstant::CameraShakeStrongAnimaName);
  }
  if (manager) manager->ShakeScreenComplete();
}

}  // namespace EliminateModule
