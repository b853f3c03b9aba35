#pragma once

#include "platform/base/Fields.h"
#include "platform/base/OrderedMap.h"

// Anything that can be written as JSON, for maps whose values are of several kinds: {{"level", 12}, {"name", "Poppy"}}.
class JsonValue {
 public:
  JsonValue() = default;
  JsonValue(const char* text) : JsonValue(std::string(text)) {}
  template <class T>
  JsonValue(T value) : write_([value = std::move(value)](JsonOut out) { WriteValue(out, value); }) {}

  friend void WriteValue(JsonOut out, const JsonValue& value) {
    if (value.write_) value.write_(out);
  }

 private:
  std::function<void(JsonOut)> write_;
};

using JsonObject = OrderedMap<std::string, JsonValue>;
