/*
 * Parses the two replies that carry leaderboards. A launch reply is a map from numeric keys to
 * blocks, and ReadBlock must consume exactly what belongs to its key, because the next key is read
 * from where it stops. Both replies go through ReadLeaderboards, which puts team rows in one list
 * and player rows in a map by category.
 */
#include "backend/messages/LaunchMessages.h"

#include <fmt/format.h>

namespace CloverPeak::response {
namespace {

using namespace entry;

// A row that is an empty array stands for a vacant place and is dropped.
template <class Row, class ReadFields>
void ReadRows(WireReader& in, std::vector<Row>& rows, ReadFields readFields) {
  for (size_t left = in.ArrayHeader(); left > 0; --left) {
    // The count serves just to tell a vacant row from a filled one; readFields then takes a fixed
    // number of values. Three rows with the middle one empty give two entries, so an index in
    // `rows` can be lower than the place in the reply.
    if (in.ArrayHeader() > 0) readFields(rows.emplace_back());
  }
}

void ReadLeaderboards(WireReader& in, TopInfosByCategory& players, std::vector<TeamTopInfo>& teams, bool trace) {
  const size_t count = in.MapHeader();
  if (trace) fmt::print("### topCategoryCount:{}\n", count);
  for (size_t i = 0; i < count; ++i) {
    const auto category = in.Next<int32_t>();
    if (trace) fmt::print("### topCategory:{}\n", category);
    if (category == Constants::top_category_team) {
      ReadRows(in, teams, [&](TeamTopInfo& team) {
        in.Read(team.id, team.name, team.logo, team.curMemberCount, team.maxMemberCount, team.score);
      });
    } else {
      // A category sent twice keeps its later rows. The entry is created even when no rows follow.
      players[category].clear();
      // On the wire teamName comes before topData, the reverse of their order in TopInfo.
      ReadRows(in, players[category], [&](TopInfo& row) { in.Read(row.encryptUserId, row.teamName, row.topData); });
    }
  }
}

}  // namespace

void Res_Launch::Deserialize(WireReader& in) {
  if (!OpenPayload(in)) return;
  for (size_t left = in.MapHeader(); left > 0; --left) ReadBlock(in, in.Next<int32_t>());
}

void Res_Launch::ReadBlock(WireReader& in, int32_t key) {
  switch (key) {
    case Constants::launch_key_1_server_time: return in.Read(serverTime);
    case Constants::launch_key_2_top:  // Two values follow this key.
      // The map's count treats this key and both its values as one entry, so a generic walk over
      // pairs would lose its place here.
      in.Read(refreshSecond);
      return ReadLeaderboards(in, topInfoDictionary.emplace(), teamTopInfosList.emplace(), false);
    case Constants::launch_key_3_email: return ReadMailList(in, userEmailsList);
    case Constants::launch_key_4_strategy:
      // An empty list leaves the field unset, just as a missing block does.
      if (auto list = in.Next<std::vector<UserStrategy>>(); !list.empty()) userStrategyList = std::move(list);
      return;
    case Constants::launch_key_5_user_data: return in.Read(serverUserInfo.emplace());
    case Constants::launch_key_6_team_info: return in.ReadRecord(userTeamId);
    // Stepping over the value of an unknown key keeps the keys after it readable.
    default: return in.Skip();
  }
}

// The one reply whose payload is read whatever the code.
void Res_TopInfo::Deserialize(WireReader& in) {
  Reply::Deserialize(in);
  // A nil payload ends the read here, leaving refreshSecond at 0 and both containers empty.
  if (in.TakeNil()) return;
  in.Read(refreshSecond);
  ReadLeaderboards(in, topInfoDictionary, teamTopInfosList, true);
}

}  // namespace CloverPeak::response
