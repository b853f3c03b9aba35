#pragma once

#include <initializer_list>

#include "backend/Constants.h"
#include "backend/SdkConfig.h"
#include "backend/Wire.h"

// A request record names its endpoint (kEndpoint) and lists its values in wire order (Serialize). A reply record has a
// line for the log (kDeserializeLine) and reads itself (Deserialize). Entries are the records that the two carry.
namespace CloverPeak {

struct Endpoint {
  const char* path;
  const char* serializeLine;  // What the record logs as it is written.
};

// What every reply starts with, and all there is to one without a payload.
struct Reply {
  int32_t code = 0;

  void Deserialize(WireReader& in) { in.ReadRecord(code); }

 protected:
  // Reads the code and answers whether a payload follows that is to be read.
  bool OpenPayload(WireReader& in, std::initializer_list<int32_t> payloadCodes = {Constants::code_200}) {
    Deserialize(in);
    if (in.TakeNil()) return false;
    for (const int32_t payloadCode : payloadCodes) {
      if (code == payloadCode) return true;
    }
    return false;
  }
};

}  // namespace CloverPeak
