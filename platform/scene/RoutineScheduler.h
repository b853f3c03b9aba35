#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

// One started routine, with those that it runs inside itself.
struct RoutineRun {
  bool IsOver() const;

  Routine root;
  Routine::Frame innermost;
  Ref<Component> owner;
  uint32_t ownerEpoch = 0;
  int64_t lastFrame = 0;
  float secondsToWait = 0;
  RoutineHandle awaited;
  bool isStopped = false;
};

class RoutineScheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  // Resumes, in the order of their starts, all that have not yet run in this frame.
  void Step();
  // Frees those that are over. Their locals may refer to their owner, so this comes before the owner is freed.
  void Sweep();

  static bool IsOwnerDone(const RoutineRun& run);

 private:
  static void Resume(RoutineRun& run);

  std::vector<std::shared_ptr<RoutineRun>> runs_, over_;
};
