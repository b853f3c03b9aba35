#pragma once

#include "engine/level/EliminateTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/ParticleSystem.h"

namespace EliminateModule {

class EliminateGrid;
class EliminateItem;
class EliminateManager;

// Lets a pooled effect look after itself once it is shown, and return to the pool. A template sets only the fields it
// needs; one left unset switches its feature off.
class EliminateParticle : public Component {
 public:
  void SetManager(EliminateManager* manager);
  void ResetRandomSeed();
  void SetHook(Node* node) { hook = node; }
  // How far the beams may run; -1 for no limit.
  void SetDistance(float distance, float oppositeDistance);
  void SetRightNowOrDelay(bool rightNowPlay);
  void ShowAdditional(bool shouldShow);
  void SetLife(int lifeIndex);
  void SetPop(int count, EliminateItemType popType);
  void PlayAnimation();
  // Hides and locks a new prop until this effect is over.
  void HidePropPart(EliminateItem* propItem);
  void LineBombRotate(EliminateGrid* fromG, EliminateGrid* toG);
  Node* GetPropMoveHook() const { return uiPropMoveHook; }
  void OnAnimationDone() { ReleaseParticle(); }
  void ReleaseParticle();

  // The effect ends when these no longer play.
  Ref<ParticleSystem> particle, oppositeParticle;
  // The moving heads of two beams, and where they start.
  Ref<Node> forwardTransform, forwardOriginPosition, oppositeTransform, oppositeOriginPosition;
  // Number pop-ups: five colours, colour ball, bomb, row clearer, column clearer, missile.
  std::vector<Ref<Node>> pops;
  Ref<Skeleton> spineAnimator;
  float spineDelay = -1;
  std::vector<int> spinePlayClips;
  Ref<Animator> animator;
  std::string playState;
  Ref<Node> particleDelayGO;
  float particleDelayTime = -1;
  std::vector<Ref<Node>> additionalGOs;
  // One variant, and its watched system, per life index of the piece that was hit.
  std::vector<Ref<Node>> lifeShowGOs;
  std::vector<Ref<ParticleSystem>> lifeMainParticles;
  Ref<Node> lineBombRotateRoot;
  std::vector<Ref<Node>> lineBombLeftGOs, lineBombRightGOs, lineBombRotateParticles;
  Ref<Node> uiPropMoveHook;
  FIELDS_OF(Component, particle, oppositeParticle, forwardTransform, forwardOriginPosition, oppositeTransform,
            oppositeOriginPosition, pops, spineAnimator, spineDelay, spinePlayClips, animator, playState,
            particleDelayGO, particleDelayTime, additionalGOs, lifeShowGOs, lifeMainParticles, lineBombRotateRoot,
            lineBombLeftGOs, lineBombRightGOs, lineBombRotateParticles, uiPropMoveHook)

  Ref<EliminateManager> manager;
  Ref<Node> hook;
  float distance = -1, oppositeDistance = -1;

 private:
  void Update() override;
  void LimitBeam(Node* head, const Node* origin, float limit, const Node* otherHead);
  void PlayDelayedSpine();
  void ShowDelayedPart();
  bool HoldsLockedItem() const;
  bool IsLockedItemGone() const;
  void RestoreProp();

  float spineCurrentDelay = -1;
  bool spinePlayed = false;
  // The countdown of `particleDelayGO`.
  bool shouldSetRightNowOrDelay = false;
  float setRightNowOrDelayTime = -1;

  Ref<EliminateItem> propLockedItem;
  Ref<SpriteRenderer> propHideRenderer;
  Ref<Node> propHideGO;
  int propLockedUse_ = 0;
  bool propLockSetted = false;
};

}  // namespace EliminateModule
