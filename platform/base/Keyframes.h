#pragma once

#include <vector>

#include "platform/base/Fields.h"

// What curves, gradients and clip tracks share: lists of keys in the order of their `time`.

template <class Key>
struct KeySpan {
  const Key& from;
  const Key& to;
  float share;
};

// Outside the keys, which must not be empty, both ends are the nearest key.
template <class Key>
KeySpan<Key> KeysAround(const std::vector<Key>& keys, float time) {
  if (time < keys.front().time) return {keys.front(), keys.front(), 0};
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time < keys[i].time) return {keys[i - 1], keys[i], InverseLerp(keys[i - 1].time, keys[i].time, time)};
  }
  return {keys.back(), keys.back(), 0};
}

// Reads a list of [time, value] or [time, value, ease], or one bare value.
template <class Key, class ReadKeyValue>
void ReadKeys(const JsonIn& in, std::vector<Key>& keys, const ReadKeyValue& readValue) {
  keys.clear();
  if (!in.IsArray() || in.Size() == 0 || !in.At(0).IsArray()) return readValue(in, keys.emplace_back());
  for (size_t i = 0; i < in.Size(); ++i) {
    const JsonIn entry = in.At(i);
    Key key;
    ReadValue(entry.At(0), key.time);
    readValue(entry.At(1), key);
    if constexpr (requires { key.ease; }) {
      if (entry.Size() > 2) ReadValue(entry.At(2), key.ease);
    }
    if (!keys.empty() && key.time < keys.back().time) entry.Fail("the keys are out of order");
    keys.push_back(key);
  }
}
