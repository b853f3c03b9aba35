/*
 * Describes the mail calls: querying, completing one mail and completing several. ReadMailList
 * serves both the query reply and the mail block of the launch reply, so a change to how it treats
 * nil or empty input affects both. The completion replies add no fields to Reply.
 */
#pragma once

#include "backend/messages/Message.h"

namespace CloverPeak::entry {

// Travels as an array in the order id, category, content. The category is stored as received,
// without a check against the known numbers.
struct UserEmail {
  Text id;
  int32_t category = 0;
  Text content;

  void Deserialize(WireReader& in) { in.ReadRecord(id, category, content); }
};

// Nil elements are dropped, and an empty array leaves `list` as it was.
inline void ReadMailList(WireReader& in, std::optional<std::vector<UserEmail>>& list) {
  size_t left = in.ArrayHeader();
  // Replaces whatever the list held before. A reply of nothing but nils therefore gives a set but
  // empty list.
  if (left > 0) list.emplace();
  for (; left > 0; --left) {
    // TakeNil consumes a nil and leaves anything else in place for Read, so a nil followed by a
    // mail yields one entry.
    if (!in.TakeNil()) in.Read(list->emplace_back());
  }
}

}  // namespace CloverPeak::entry

namespace CloverPeak::request {

struct Req_EmailQuery {
  static constexpr Endpoint kEndpoint{"v1/queryUserEmail", "### Req_EmailQuery Serialize"};
  std::string userId;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    // The language goes out in lower case, and unlike most account requests this one carries no
    // platform.
    out.Write(config.projectId, userId, ToLower(config.language));
  }
};

struct Req_UserEmailComplete {
  static constexpr Endpoint kEndpoint{"v1/completeUserEmail", "### Req_UserEmailComplete Serialize"};
  std::string userId;
  std::string emailId;
  std::string data;

  void Serialize(WireWriter& out, const SdkConfig& config) const { out.Write(config.projectId, userId, emailId, data); }
};

struct Req_UserEmailMultiComplete {
  static constexpr Endpoint kEndpoint{"v1/multiCompleteUserEmail", "### Req_UserEmailMultiComplete Serialize"};
  std::string userId;
  // Written as an array of strings. The single `data` text accompanies the whole batch, not one
  // text per mail.
  std::vector<std::string> emailIdlList;
  std::string data;

  void Serialize(WireWriter& out, const SdkConfig& config) const {
    out.Write(config.projectId, userId, emailIdlList, data);
  }
};

}  // namespace CloverPeak::request

namespace CloverPeak::response {

struct Res_EmailQuery : Reply {
  static constexpr char kDeserializeLine[] = "### Res_EmailQuery Deserialize";
  // Unset both when no payload was read and when the list in it was empty.
  std::optional<std::vector<entry::UserEmail>> userEmailsList;

  void Deserialize(WireReader& in) {
    if (OpenPayload(in)) entry::ReadMailList(in, userEmailsList);
  }
};

struct Res_EmailComplete : Reply {
  static constexpr char kDeserializeLine[] = "### Res_EmailComplete Deserialize";
};
struct Res_EmailMultiComplete : Reply {
  static constexpr char kDeserializeLine[] = "### Res_EmailMultiComplete Deserialize";
};

}  // namespace CloverPeak::response
