#pragma once

#include "platform/scene/Component.h"

class Animator;

namespace EliminateModule {

class EliminateCoverUI;
class EliminateGamingUI;
class EliminateItem;
class EliminateLiquidAnimation;
class EliminateManager;
class EliminateParticle;

// Passes the events of the clips on its node to whatever owns the animation. An event whose receiver is not bound
// does nothing.
class EliminateMessager : public Component {
 public:
  void SetItem(EliminateItem* owner);
  void SetGameUI(EliminateGamingUI* hud);
  // Each replaces the callback before it.
  void AddOnAnimationDoneEvent(Action callback) { OnAnimationDoneEvent = std::move(callback); }
  void AddOnAnimationDoneEvent2(Action callback) { OnAnimationDoneEvent2 = std::move(callback); }

  bool OnSignal(std::string_view name) override;
  void Describe(FieldList& fieldList) override;

  // Bound by the owner,
  Ref<EliminateItem> item;
  Ref<EliminateGamingUI> gameUI;
  Ref<EliminateManager> manager;
  Action OnAnimationDoneEvent, OnAnimationDoneEvent2;
  // or by the template.
  Ref<EliminateCoverUI> coverUI;
  Ref<EliminateParticle> particle;
  Ref<EliminateLiquidAnimation> virusAnimation;

 private:
  void ClearCameraTrigger();
};

}  // namespace EliminateModule
