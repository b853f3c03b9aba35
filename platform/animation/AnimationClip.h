#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/base/Curve.h"

// Keyframes for the nodes below a player, and named events. docs/templates.md shows how one is written.
struct AnimationClip {
  enum class Property {
    Position,
    X,
    Y,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    Size,
    Opacity,
    Active,
    Color,
    Sprite,
    Field,
    Uniform
  };
  struct Key {
    float time = 0;
    Vec4 value{};
    const Sprite* sprite = nullptr;
    Ease ease = Ease::linear;
  };
  struct Track {
    std::string path;
    Property property = Property::Position;
    // For `Field`, "Component.field"; for `Uniform`, its name.
    std::string detail;
    std::vector<Key> keys;

    Key Sample(float time) const;
  };
  struct Tracks {
    std::vector<Track> all;
  };
  struct Cue {
    float time = 0;
    std::string name;
  };

  // The time of the last key or event, unless `length` is given.
  float Duration() const;

  std::optional<float> length;
  bool loop = false;
  Tracks tracks;
  std::vector<Cue> events;
  FIELDS(length, loop, tracks, events)
};
void ReadValue(const JsonIn& in, AnimationClip::Tracks& tracks);
void ReadValue(const JsonIn& in, AnimationClip::Cue& cue);
