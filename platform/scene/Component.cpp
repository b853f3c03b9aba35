/*
 * Keeps the table from class names to factories, and carries out the changes of state that
 * components share. RefreshLive turns the created, enabled and active flags into calls of OnEnable
 * and OnDisable, and acts only when the result changes.
 */
#include "platform/scene/Component.h"

#include <map>

#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace {

auto& Factories() {
  // Built on first use, because registrations run during static initialisation, in no fixed order
  // between source files.
  static std::map<std::string, Node::Factory, std::less<>> factories;
  return factories;
}

}  // namespace

bool Component::Register(std::string_view name, Node::Factory factory) {
  const auto [entry, isNew] = Factories().emplace(name, factory);
  // `emplace` keeps an existing entry, so a repeat with the same factory passes and returns false.
  if (entry->second != factory) throw std::logic_error("two components are registered as " + entry->first);
  return isNew;
}

Node::Factory Component::FindFactory(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second;
}

const std::string& Component::TypeName() const { return ClassName(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLive();
}

void Component::RefreshLive() {
  const bool isLive = isCreated_ && enabled_ && node_->IsActiveInScene();
  // The flag changes before the callback runs, so a refresh from within OnEnable does not call it
  // again.
  if (std::exchange(isLive_, isLive) == isLive) return;
  if (isLive) Scene::Current().OnLive(*this);
  World::Current().Guard([this, isLive] { isLive ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
  if (!std::exchange(isDoomed_, true)) Scene::Current().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Scene::Current().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { ++routineEpoch_; }

void Component::CopyFields(const Component& original, const Counterparts& counterparts) {
  const FieldList from = FieldList::Of(original), to = FieldList::Of(*this);
  // Fields are paired by position, so both components must be of the same class.
  for (size_t i = 0; i < to.All().size(); ++i) to.All()[i].CopyFrom(from.All()[i], counterparts);
}
