/*
 * Keeps the component lists that drive a frame and carries out destruction. A component that goes
 * live waits in unstarted_ until its Start(), then joins a list for each phase it uses; one pass
 * runs starts, updates, routines, animations and late updates in that order. RunDestruction()
 * comes separately, after the steps. The lists hold Refs that are tested before use, since
 * components may go while listed.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/World.h"

Scene::Scene(uint64_t seed)
    : gameRandom(seed),
      effectsRandom(~seed),
      root_(new Node),
      phases_{{{Component::kUpdate, &Component::Update},
               {Component::kAnimate, &Component::Animate},
               {Component::kLateUpdate, &Component::LateUpdate}}} {
  // The root has no parent to take this from.
  root_->isActiveInScene_ = true;
}

Scene& Scene::Current() { return World::Current().GetScene(); }

void Scene::RunSteps() {
  auto& [updates, animations, lateUpdates] = phases_;
  RunStarts();
  RunPhase(updates);
  routines.Step();
  RunPhase(animations);
  RunPhase(lateUpdates);
}

void Scene::OnLive(Component& component) {
  // A component that was started before and is live again only rejoins its phases; Start() is not
  // repeated.
  if (component.isStarted_) return Enlist(component);
  unstarted_.push_back(&component);
}

void Scene::RunStarts() {
  // A first-frame step may make more components; they start in this frame too.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i];
    // A component queued twice is passed over the second time by isStarted_. One that is no longer
    // live stays unstarted and has to come through OnLive() again.
    if (!component || component->isStarted_ || !component->isLive_ || component->IsDestroyed()) continue;
    component->isStarted_ = true;
    Enlist(*component);
    World::Current().Guard([component] { component->Start(); });
  }
  unstarted_.clear();
}

void Scene::Enlist(Component& component) {
  for (PhaseList& list : phases_) {
    // Phases are bits: one already listed is skipped to avoid running twice a frame, one marked
    // unused is never joined.
    if ((component.listedPhases_ | component.unusedPhases_) & list.phase) continue;
    component.listedPhases_ |= list.phase;
    list.components.push_back(&component);
  }
}

void Scene::RunPhase(PhaseList& list) {
  World& world = World::Current();
  // Components enlisted during the pass lie beyond `count` and get their first step in the next
  // one.
  for (size_t i = 0, count = list.components.size(); i < count; ++i) {
    Component* component = list.components[i];
    if (component && component->isLive_ && !component->IsDestroyed()) world.Guard([&] { (component->*list.step)(); });
  }
  std::erase_if(list.components, [&list](Component* component) {
    if (component && component->isLive_ && !(component->unusedPhases_ & list.phase)) return false;
    // Without clearing the bit, Enlist() would take the component for listed and never add it
    // again.
    if (component) component->listedPhases_ &= uint8_t(~list.phase);
    return true;
  });
}

// The components are gathered first because Walk() forbids changes to the tree. visiting_ serves
// as a stack for nested calls: if the outer call holds entries 0 to 2, an inner one starts at 3
// and cuts back to 3 when done.
void Scene::ForEachComponent(Node& node, void (*visit)(Component&)) {
  const size_t begin = visiting_.size();
  node.Walk([this](Node& each) {
    for (const auto& component : each.components_) visiting_.push_back(component.get());
  });
  for (size_t i = begin, end = visiting_.size(); i < end; ++i) {
    if (Component* component = visiting_[i]) visit(*component);
  }
  visiting_.resize(begin);
}

void Scene::Retire(Component& component) {
  if (!component.IsDestroyed()) return;
  component.SetEnabled(false);
  // Clearing isCreated_ gives OnDestroy() once only, even if a component was doomed both by itself
  // and with its node.
  if (std::exchange(component.isCreated_, false)) World::Current().Guard([&component] { component.OnDestroy(); });
}

void Scene::RunDestruction() {
  // Every notice is given before any memory goes, and a notice may doom more.
  for (size_t nodes = 0, components = 0; nodes < doomedNodes_.size() || components < doomedComponents_.size();) {
    if (components < doomedComponents_.size()) {
      Retire(*doomedComponents_[components++]);
    } else {
      ForEachComponent(*doomedNodes_[nodes++], &Retire);
    }
  }
  routines.Sweep();
  // Components go before nodes, while the node that holds them still exists. The list is swapped
  // out first, so anything doomed by a destructor waits for the next call.
  for (Component* component : std::exchange(doomedComponents_, {})) {
    std::erase_if(component->node_->components_, [component](const auto& held) { return held.get() == component; });
  }
  for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
    // The Ref is null if an ancestor doomed earlier took the node with it. Dropping the result of
    // Detach() frees the subtree.
    if (node) node->Detach();
  }
}

void Scene::DestroyEverything() {
  // A destroy notice may bring a manager back to life, hence the further rounds.
  constexpr int kMaxRounds = 8;
  for (int round = 0; round < kMaxRounds && root_->ChildCount() > 0; ++round) {
    for (Node* node : root_->Children()) node->Destroy();
    RunDestruction();
  }
}
