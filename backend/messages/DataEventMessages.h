/*
 * Sends a batch of data events in one request, as a list whose elements are arrays of four
 * strings. The reply adds no fields to Reply.
 */
#pragma once

#include "backend/messages/Message.h"

namespace CloverPeak::entry {

struct DataEvent {
  std::string projectId;
  std::string userId;
  std::string baseData;
  std::string eventData;

  void Serialize(WireWriter& out) const {
    // Must equal the number of values written on the next line.
    out.ArrayHeader(4);
    out.Write(projectId, userId, baseData, eventData);
  }
};

}  // namespace CloverPeak::entry

namespace CloverPeak::request {

struct Req_DataEvent {
  static constexpr Endpoint kEndpoint{"v1/dataEvent", "### Req_DataEvent Serialize"};
  std::vector<entry::DataEvent> dataEventList;

  // The settings are ignored because each event carries its own projectId and baseData, so one
  // batch can hold events with different labels.
  void Serialize(WireWriter& out, const SdkConfig&) const { out.Write(dataEventList); }
};

}  // namespace CloverPeak::request

namespace CloverPeak::response {

struct Res_DataEvent : Reply {
  static constexpr char kDeserializeLine[] = "### Res_DataEvent Deserialize";
};

}  // namespace CloverPeak::response
