#pragma once

#include <array>
#include <vector>

#include "platform/scene/RoutineScheduler.h"

// The node tree of a world and the lists that drive its frames. Only the platform layer needs this.
class Scene {
 public:
  explicit Scene(uint64_t seed);
  static Scene& Current();

  // The hidden parent of the top nodes.
  Node& Root() const { return *root_; }

  void RunSteps();
  void RunDestruction();
  void DestroyEverything();

  void OnLive(Component& component);
  void Doom(Node& node) { doomedNodes_.push_back(&node); }
  void Doom(Component& component) { doomedComponents_.push_back(&component); }

  // Calls `visit` for each component at and below `node`. It may change the tree meanwhile.
  void ForEachComponent(Node& node, void (*visit)(Component&));

  RoutineScheduler routines;
  RandomStream gameRandom, effectsRandom;
  float timeScale = 1;
  double elapsed = 0;
  int64_t frame = 0, drawnFrames = 0;

 private:
  struct PhaseList {
    Component::Phase phase;
    void (Component::*step)();
    std::vector<Ref<Component>> components;
  };

  void RunStarts();
  void Enlist(Component& component);
  void RunPhase(PhaseList& list);
  static void Retire(Component& component);

  std::unique_ptr<Node> root_;
  std::array<PhaseList, 3> phases_;
  std::vector<Ref<Component>> unstarted_, doomedComponents_, visiting_;
  std::vector<Ref<Node>> doomedNodes_;
};
