#pragma once

#include "platform/base/Fields.h"
#include "platform/base/Parsing.h"

// The record in an agent's JSON text. A blank text and "null" hold no record, which is not an error.
template <class Record>
struct AgentText {
  std::optional<Record> record;
  std::string error;

  explicit AgentText(std::string_view text) {
    if (TrimBlanks(text).empty()) return;
    try {
      const auto json = ParseJson(text);
      if (!json) throw DataError("The text is not JSON");
      ReadValue(JsonIn(*json, "agent text", JsonIn::Mode::Lenient), record);
    } catch (const DataError& failure) {
      record.reset();
      error = failure.what();
    }
  }
};
