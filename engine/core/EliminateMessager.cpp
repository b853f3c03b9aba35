/*
 * Turns the event names raised by animation clips into calls on the objects that own those
 * animations. OnSignal first compares the name with a few events that it handles itself, which run
 * stored callbacks or act on the messager's own node. Other names go through constant tables, one
 * for each receiver type, that pair a name with a member function. The tables are tried in turn
 * with the reference bound for that type, and the result tells the caller whether a route took the
 * name.
 */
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

// The strings must match the event names in the clips exactly. The method need not share the name:
// OnItemSwitchToIdle runs DisableAnimator.
constexpr SignalRoute<EliminateItem> kItemRoutes[] = {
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
constexpr SignalRoute<EliminateCoverUI> kCoverRoutes[] = {
    {"OnLevelCompletePromptStartToHide", &EliminateCoverUI::OnLevelCompletePromptStartToHide},
    {"OnLevelCompleteAnimaDone", &EliminateCoverUI::OnLevelCompleteAnimaDone},
    {"OnBasketShowDone", &EliminateCoverUI::OnBasketShowDone}};
constexpr SignalRoute<EliminateParticle> kParticleRoutes[] = {
    {"OnParticleAnimationDone", &EliminateParticle::OnAnimationDone}};
constexpr SignalRoute<EliminateLiquidAnimation> kLiquidRoutes[] = {
    {"OnVirusSpreadAnimationDone", &EliminateLiquidAnimation::OnAnimationDone}};
constexpr SignalRoute<EliminateManager> kManagerRoutes[] = {
    {"OnBGCoverAnimationHideDone", &EliminateManager::CloseAdvance}};

// By value, since a callback may replace itself.
void Run(Action callback) {
  // A clip can raise its event before a callback has been set, so an empty one is skipped.
  if (callback) callback();
}

}  // namespace

void EliminateMessager::SetItem(EliminateItem* owner) { item = owner; }
void EliminateMessager::SetGameUI(EliminateGamingUI* hud) { gameUI = hud; }

void EliminateMessager::Describe(FieldList& fieldList) {
  // Lists just the references that the template fills in. The owner sets the others in code.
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
    // Acts on the node that carries this messager, not on a bound receiver.
    GetNode()->SetActive(false);
  } else if (name == "ClearCameraTrigger") {
    ClearCameraTrigger();
  } else if (name == "SetAnimatorToDisable") {
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
  } else {
    // The first table that takes the name ends the search, so a name should stand in one table
    // only.
    return RouteSignal(name, kItemRoutes, item) || RouteSignal(name, kParticleRoutes, particle) ||
           RouteSignal(name, kCoverRoutes, coverUI) || RouteSignal(name, kLiquidRoutes, virusAnimation) ||
           RouteSignal(name, kManagerRoutes, manager);
  }
  // The names tested above count as handled even if the callback, HUD or animator is absent.
  return true;
}

void EliminateMessager::ClearCameraTrigger() {
  if (auto* animator = GetComponent<Animator>()) {
    // The event does not say which strength of shake has ended, so all three triggers are cleared.
    animator->ResetTrigger(EliminateConstant::CameraShakeWeakAnimaName);
    animator->ResetTrigger(EliminateConstant::CameraShakeAnimaName);
    animator->ResetTrigger(EliminateConstant::CameraShakeStrongAnimaName);
  }
  // Reported even when the node has no animator, so the manager still learns that the shake is
  // over.
  if (manager) manager->ShakeScreenComplete();
}

}  // namespace EliminateModule
