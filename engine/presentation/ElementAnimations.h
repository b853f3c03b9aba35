#pragma once

#include "platform/animation/Skeleton.h"
#include "platform/render/Renderer.h"

namespace EliminateModule {

class EliminateItem;
class EliminateSpine;

// The fish that swims from bowl to bowl. It is drawn facing left.
class EliminateFish : public Component {
 public:
  static constexpr std::string_view animateIdleName = "idle", animateMoveName = "move";

  void Initialize(Vec3 position, Node* fishRoot, int wIndex);
  void AddPath(Vec3 pathPoint, int wIndex);
  bool IsMoving() const { return moving; }
  // Runs once, when the present swim ends.
  void SetCollectFishAfterMoveAction(std::function<void(EliminateFish*)> action);
  void Free();
  void ChangeGrid(int column) { wIndex = column; }

  Ref<Skeleton> animator;
  float speed = 5;
  FIELDS_OF(Component, animator, speed)

  bool moving = false;
  int wIndex = 0;

 private:
  void Update() override;
  void Arrive();

  Vec3 startPosition_{}, destinationPosition{};
  Vec2 direction{};
  float startToDestinationDistance = 0;
  Ref<Node> fishRoot_;
  std::function<void(EliminateFish*)> CollectFishAfterMoveAction;
};

// Puts a pooled bowl's parts back, and makes neighbouring bowls sort one apart.
class EliminateFishBowl : public Component {
 public:
  void Initialize(int h, int w, Node* leadTransform);

  std::vector<Ref<Node>> animateFollowers;
  std::vector<Ref<Renderer>> renderers;
  FIELDS_OF(Component, animateFollowers, renderers)

  Ref<Node> leadTransform;

 private:
  std::vector<Vec3> followerOriginPositions, followerOriginScales;
  std::vector<float> followerOriginAngles;
  std::vector<int> rendererOriginSortingOrders;
  bool isInitialzed = false;
};

// A finished collector folding itself away.
class EliminateCollectorFold : public Component {
 public:
  struct FoldItem {
    Ref<Node> go;
    // Its height shrinks with the fold.
    bool shouldScale = false;
    // Where it ends on a collector two cells tall.
    float positionEndY = 0;
    FIELDS(go, shouldScale, positionEndY)

    float scaleStartX = 0, scaleStartY = 0, positionStartX = 0, positionStartY = 0, positionEndToStartY = 0;
  };

  // A collector taller than two cells folds further.
  void SetSpeed(int height);
  void StartFold(Action OnComplete);

  std::vector<Ref<Node>> hideGOs;
  std::vector<FoldItem> foldItems;
  float speed = 2;
  FIELDS_OF(Component, hideGOs, foldItems, speed)

 private:
  void Update() override;

  Action onComplete_;
  bool folding_ = false;
  float rate_ = 1;
};

// Wears any of its skeleton's skins, and waves now and then.
class EliminateDoughnutBear : public Component {
 public:
  int GetSkinIndex() const { return skinIndex; }

  float waveThreshold = 5;
  FIELDS_OF(Component, waveThreshold)

 private:
  void OnEnable() override;
  void Update() override;

  Ref<Skeleton> animator_;
  float waveLeftTime = 5;
  int skinIndex = 0;
};

// Claps soon after it is placed, moved or uncovered, and then every twenty seconds.
class EliminatePanda : public Component {
 public:
  static constexpr std::string_view animateNameIdle = "idle", animateNameClap = "clap";
  // The lengths of the two clips.
  static constexpr float animateTimeIdle = 1.333f, animateTimeClap = 1.733f;

  void Initialize(EliminateItem* item);
  void StateChanged();
  void OnBelongedGridItemMoved();

  Ref<Skeleton> animator;
  FIELDS_OF(Component, animator)

 private:
  void Update() override;
  bool IsUncovered() const;

  float clapTime = 5;
  Ref<EliminateItem> item_;
};

// Plays an idle clip through the `EliminateSpine` beside it whenever that has been left alone for a while.
class EliminatePiggyBankAnimation : public Component {
 public:
  void RefreshCD() { idleCD = idleThreshold; }
  void PlayIdle();

  int idleIndex = 0;
  float idleThreshold = 10;
  FIELDS_OF(Component, idleIndex, idleThreshold)

 private:
  void Update() override;
  void OnIdleComplete(int trackIndex);

  float idleCD = 10;
};

}  // namespace EliminateModule
