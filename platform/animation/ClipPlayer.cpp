/*
 * Ties each track of a clip to the node, component and numbers it moves, then poses by writing
 * samples through those bindings. A clip is bound the first time it is used, and the binding keeps
 * the value found there so that `Rest` can put it back. Bindings are looked up by the clip's
 * address alone, so a player has to stay with one root, and its clips must stay in place while it
 * uses them.
 */
#include "platform/animation/ClipPlayer.h"

#include <fmt/format.h>

#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"

namespace {

using Property = AnimationClip::Property;

// The span views the component's own memory, so writing to it changes the field. A type that
// cannot be animated and an optional size that is not set both give an empty span.
std::span<float> NumbersOf(const Field* field) {
  if (!field) return {};
  if (auto* number = field->As<float>()) return {number, 1};
  if (auto* vector = field->As<Vec2>()) return {&vector->x, 2};
  if (auto* vector = field->As<Vec4>()) return {&vector->x, 4};
  if (auto* color = field->As<Color>()) return {&color->r, 4};
  if (auto* size = field->As<std::optional<Vec2>>(); size && *size) return {&(*size)->x, 2};
  return {};
}

// A colour goes before a vector of the same name, and a name that the material has in neither
// reads as zeros.
Vec4 UniformOf(const Material* material, const std::string& name) {
  if (const Color* color = material ? material->colors.Find(name) : nullptr)
    return {color->r, color->g, color->b, color->a};
  const Vec4* vector = material ? material->vectors.Find(name) : nullptr;
  return vector ? *vector : Vec4{};
}

}  // namespace

// Fills a key in the layout that `Set` expects, so that writing it back restores the value.
// Properties of one number use `x`, even `Y` and `ScaleY`. The renderer is null for plain node
// properties, which do not touch it.
AnimationClip::Key ClipPlayer::Binding::Get() const {
  AnimationClip::Key key;
  auto* renderer = dynamic_cast<Renderer*>(component.Get());
  switch (track->property) {
    case Property::Position: key.value = {node->AnchoredPosition(), 0, 0}; break;
    case Property::X: key.value.x = node->AnchoredPosition().x; break;
    case Property::Y: key.value.x = node->AnchoredPosition().y; break;
    case Property::Scale: key.value = {node->LocalScale(), 0}; break;
    case Property::ScaleX: key.value.x = node->LocalScale().x; break;
    case Property::ScaleY: key.value.x = node->LocalScale().y; break;
    case Property::Rotation: key.value.x = node->LocalRotation(); break;
    case Property::Size: key.value = {node->SizeDelta(), 0, 0}; break;
    case Property::Opacity: key.value.x = node->opacity; break;
    case Property::Active: key.value.x = node->IsActiveSelf(); break;
    case Property::Sprite: key.sprite = *renderer->SpriteSlot(); break;
    case Property::Uniform: key.value = UniformOf(renderer->material.get(), track->detail); break;
    case Property::Color:
    // The spans come from `NumbersOf` or a renderer's colour and hold at most four floats, which
    // is what the value has room for.
    case Property::Field: std::copy(field.begin(), field.end(), &key.value.x); break;
  }
  return key;
}

void ClipPlayer::Binding::Set(const AnimationClip::Key& key) const {
  Node* target = node;
  // `Color`, `Sprite`, `Field` and `Uniform` need a component. The comparison relies on their
  // being the last enumerators.
  if (!target || (track->property >= Property::Color && !component)) return;
  const Vec4& value = key.value;
  // Clips move only x and y of the scale, so z is carried over from the node.
  const Vec3 scale = target->LocalScale();
  switch (track->property) {
    case Property::Position: return target->SetAnchoredPosition(value);
    case Property::X: return target->SetAnchoredPosition({value.x, target->AnchoredPosition().y});
    case Property::Y: return target->SetAnchoredPosition({target->AnchoredPosition().x, value.x});
    case Property::Scale: return target->SetLocalScale({value.x, value.y, scale.z});
    case Property::ScaleX: return target->SetLocalScale({value.x, scale.y, scale.z});
    case Property::ScaleY: return target->SetLocalScale({scale.x, value.x, scale.z});
    case Property::Rotation: return target->SetLocalRotation(value.x);
    case Property::Size: return target->SetSizeDelta(value);
    case Property::Opacity: return void(target->opacity = value.x);
    case Property::Active: return target->SetActive(value.x != 0);
    case Property::Sprite: return void(*static_cast<Renderer&>(*component).SpriteSlot() = key.sprite);
    case Property::Uniform: {
      Material& material = static_cast<Renderer&>(*component).OwnMaterial();
      // `UniformOf` looks among the colours first, so a colour left under this name would hide the
      // vector set next.
      material.colors.erase(track->detail);
      return material.SetVector(track->detail, value);
    }
    case Property::Color:
    case Property::Field: return void(std::copy_n(&value.x, field.size(), field.begin()));
  }
}

ClipPlayer::Binding ClipPlayer::Bind(Node& root, const AnimationClip::Track& track) {
  Binding binding{&track, root.Require(track.path)};
  if (track.property == Property::Field) {
    std::string_view fieldName = track.detail;
    const std::string_view typeName = TakeUntil(fieldName, '.');
    // The loop does not stop at a match, so among several components of the type the last one is
    // bound.
    for (const auto& component : binding.node->Components()) {
      if (component->TypeName() != typeName) continue;
      binding.component = component.get();
      binding.field = NumbersOf(FieldList::Of(*component).Find(fieldName));
    }
    // The span is empty when the component or the field is missing, and also when the field's type
    // has no numbers to animate.
    if (binding.field.empty())
      throw DataError(fmt::format("{} has no {} to animate", binding.node->Path(), track.detail));
  } else if (track.property >= Property::Color) {
    Renderer* renderer = binding.node->Require<Renderer>();
    if (track.property == Property::Sprite && !renderer->SpriteSlot()) {
      throw DataError(fmt::format("{} has no picture to animate", binding.node->Path()));
    }
    binding.component = renderer;
    // Only `Color` uses these numbers. `Sprite` and `Uniform` reach their values through the
    // component.
    binding.field = {&renderer->color.r, 4};
  }
  // Reading the rest value comes last because `Get` needs the component and the numbers set above.
  binding.rest = binding.Get();
  return binding;
}

std::span<const ClipPlayer::Binding> ClipPlayer::Bind(Node& root, const AnimationClip& clip) {
  for (const BoundClip& bound : bound_) {
    if (bound.clip == &clip) return bound.bindings;
  }
  std::vector<Binding> bindings;
  for (const AnimationClip::Track& track : clip.tracks.all) {
    Binding& binding = bindings.emplace_back(Bind(root, track));
    // A clip that is showing may have moved it already; that clip remembers where it rested.
    for (const BoundClip& bound : bound_) {
      for (const Binding& earlier : bound.bindings) {
        const bool isSame = earlier.track->property == track.property && earlier.track->detail == track.detail;
        // If an earlier clip moved a node from 0 to 5, `Bind` has just read 5 here, and this
        // replaces it with the earlier clip's 0.
        if (isSame && earlier.node == binding.node) binding.rest = earlier.rest;
      }
    }
  }
  // The span views the inner vector's storage, which stays where it is when `bound_` grows and
  // moves its elements.
  return bound_.emplace_back(BoundClip{&clip, std::move(bindings)}).bindings;
}

void ClipPlayer::Pose(Node& root, const Cursor& cursor) {
  const float duration = cursor.clip->Duration();
  // At 5 seconds a clip of 2 shows its time 1 if it loops and its end at 2 if not. A loop without
  // length takes the second way, as `fmod` by zero gives no number.
  const float time = cursor.loop && duration > 0 ? std::fmod(cursor.time, duration) : std::min(cursor.time, duration);
  for (const Binding& binding : Bind(root, *cursor.clip)) binding.Set(binding.track->Sample(time));
}

void ClipPlayer::Rest(Node& root, const AnimationClip& clip) {
  for (const Binding& binding : Bind(root, clip)) binding.Set(binding.rest);
}

void ClipPlayer::Advance(Node& root, Cursor& cursor, float seconds) {
  // The handlers may point the cursor at another clip, so everything after the pose works from
  // copies.
  const Cursor before = cursor;
  cursor.time += seconds;
  cursor.hasBegun = true;
  const float after = cursor.time, duration = before.clip->Duration();
  const int interruptions = interruptions_;
  // Posing comes before the events, so handlers find the nodes where the new time puts them.
  Pose(root, cursor);

  const bool hasLaps = before.loop && duration > 0;
  for (const AnimationClip::Cue& cue : before.clip->events) {
    // Its latest time that is not after the cursor.
    const float due =
        hasLaps ? cue.time + std::floor((after - cue.time) / duration) * duration : std::min(cue.time, duration);
    // In a loop of 2 seconds that goes from 2.4 to 2.6, an event at 0.5 is due at 2.5 and is sent.
    // Only the latest lap counts, so a long step sends an event once. The first step includes its
    // starting time, so that an event at 0 is sent; later steps leave it out, so that none is sent
    // twice.
    const bool isPassed = due <= after && (before.hasBegun ? due > before.time : due >= before.time);
    if (isPassed && interruptions == interruptions_) root.SendSignal(cue.name);
  }
}
