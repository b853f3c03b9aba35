/*
 * Turns the JSON of a clip's tracks into keys and samples them by time. A track's member name is
 * taken apart first, because the property it names decides how the values of its keys are read.
 * Sampling then works on four numbers whatever the property was, except for pictures, which travel
 * beside them.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/base/Keyframes.h"
#include "platform/base/Strings.h"

namespace {

using Property = AnimationClip::Property;

// What is left of the name after the path decides: "material.glow" is the uniform "glow", while
// "Text.size" stays whole as a field's detail.
void NameProperty(AnimationClip::Track& track, std::string_view name, const JsonIn& in) {
  constexpr std::string_view kUniformPrefix = "material.";
  // The order has to match the enumerators from `Position` to `Sprite`, since an index is cast to
  // one: "scale" is at 3, which is `Scale`.
  constexpr std::string_view kNames[] = {"position", "x",    "y",       "scale",  "scaleX", "scaleY",
                                         "rotation", "size", "opacity", "active", "color",  "sprite"};
  if (name.find('.') != std::string_view::npos) {
    const bool isUniform = name.starts_with(kUniformPrefix);
    track.property = isUniform ? Property::Uniform : Property::Field;
    track.detail = isUniform ? name.substr(kUniformPrefix.size()) : name;
    return;
  }
  const auto found = std::find(std::begin(kNames), std::end(kNames), name);
  if (found == std::end(kNames)) in.Fail("there is no such property");
  track.property = Property(found - std::begin(kNames));
}

void ReadKeyValue(const JsonIn& in, Property property, AnimationClip::Key& key) {
  if (property == Property::Sprite) {
    ReadValue(in, key.sprite);
  } else if (in.IsBool()) {
    key.value = Vec4(in.AsBool());
  } else if (in.IsString()) {
    Color color;
    ReadValue(in, color);
    key.value = {color.r, color.g, color.b, color.a};
  } else {
    ReadValue(in, key.value);
  }
}

}  // namespace

// Blends towards the later key by that key's ease: from 10 to 20 at a linear share of 0.5 gives
// 15. The picture and `Active` hold the earlier key's value until the next key is reached.
AnimationClip::Key AnimationClip::Track::Sample(float time) const {
  const auto [from, to, share] = KeysAround(keys, time);
  Key key = from;
  if (property != Property::Active) key.value += (to.value - from.value) * Eased(to.ease, share);
  return key;
}

float AnimationClip::Duration() const {
  // A given length wins even when keys or events lie beyond it.
  if (length) return *length;
  float end = 0;
  for (const Track& track : tracks.all) end = std::max(end, track.keys.back().time);
  for (const Cue& cue : events) end = std::max(end, cue.time);
  return end;
}

void ReadValue(const JsonIn& in, AnimationClip::Tracks& tracks) {
  in.ForEachMember([&tracks](std::string_view name, const JsonIn& keys) {
    AnimationClip::Track& track = tracks.all.emplace_back();
    // Without a colon the path stays empty.
    if (name.find(':') != std::string_view::npos) track.path = TakeUntil(name, ':');
    NameProperty(track, name, keys);
    ReadKeys(keys, track.keys,
             [&track](const JsonIn& value, AnimationClip::Key& key) { ReadKeyValue(value, track.property, key); });
  });
}

void ReadValue(const JsonIn& in, AnimationClip::Cue& cue) {
  ReadValue(in.At(0), cue.time);
  ReadValue(in.At(1), cue.name);
}
