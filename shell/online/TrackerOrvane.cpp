/*
 * Sends events and user properties to the analytics agent as text. An event is looked up in a
 * fixed table, and `PairUp` joins the table's field names with the details by position. User
 * properties need no table and travel as JSON through `SendProperties`. Both ways end in
 * `SendAndLog`, which turns an exception into a log line. Event names that are not in the table
 * are ignored, so `Tracker` can hand over events that concern only the other tracker.
 */
#include "shell/online/TrackerOrvane.h"

#include "platform/agents/Agents.h"
#include "platform/base/Log.h"
#include "platform/base/Parsing.h"

namespace MatchGame::Track {
namespace {

// Field names are separated by blanks. The spellings are the publisher's.
struct EventFields {
  std::string_view event;
  bool isAboutLevel;  // Its own fields follow `kLevelFields`.
  std::string_view fields;
};

// The blank at the end is needed, because `PairUp` puts the event's own fields straight after it.
// Without it, "strategy_accum" and the next name would merge into one field and all later values
// would shift.
constexpr std::string_view kLevelFields =
    "dungeon_id dungeon_type dungeon_branch dungeon_is_sub dungeon_stragety dungeon_activity dungeon_activity_level "
    "strategy_accum ";
// Shared by failing and quitting a level. With the 8 level fields before these 13, such an event
// needs 21 details.
constexpr std::string_view kUnfinishedFields =
    "prop_gen item_pre_1 item_pre_2 item_pre_3 item_in_1 item_in_2 item_in_3 item_in_4 target_left fail_times "
    "revive_times success_times target_total";
// The publisher's analytics agent.
constexpr AgentKind invoker = AgentKind::Analytics;

constexpr std::string_view kAdvertFields = "dungeon_id view_reason";

// Callers depend on the order and number of the fields, so a change here must be made in their
// details too. For example, "enter_dungeon" takes 14: eight from `LevelDetails`, three from
// `BoosterDetails`, then the fail count, the success count and the advert flag. Each name may have
// only one row, since `TrackEvent` sends once for every row that matches.
constexpr EventFields eventFieldsMap[] = {
    {"order_finish", false,
     "order_id pay_type pay_amount pay_reason pay_reason_name is_first_pay current_gold current_gold_pre enter "
     "dungeon_id dungeon_branch continue_win continue_fail play_time is_true_pay pay_method"},
    {"order_fail", false,
     "pay_amount pay_reason pay_reason_name is_first_pay current_gold dungeon_id continue_win continue_fail play_time "
     "errcode"},
    {"enter_dungeon", true, "item_pre_1 item_pre_2 item_pre_3 fail_times success_times is_view_ad"},
    {"dungeon_completed", true,
     "prop_gen cost_step remain_step get_bottle get_coin item_pre_1 item_pre_2 item_pre_3 item_in_1 item_in_2 "
     "item_in_3 item_in_4 current_gold current_bottle collect_type collect_count revive_times fail_times success_times "
     "star_rating is_view_ad"},
    {"dungeon_fail", true, kUnfinishedFields},
    {"dungeon_quit", true, kUnfinishedFields},
    {"dungeon_revive", true,
     "prop_gen item_pre_1 item_pre_2 item_pre_3 item_in_1 item_in_2 item_in_3 item_in_4 revive_times gold_cost "
     "success_times revive_way"},
    {"dungeon_expend_coin", true, "success_times gold_cost"},
    {"dungeon_pay", true, "pay_reason pay_reason_name success_times pay_amount"},
    {"enter_store", false, "enter"},
    {"buy_item", false, "enter item_id item_name item_price"},
    {"ad_show_button", false, kAdvertFields},
    {"ad_click_button", false, kAdvertFields},
    {"ad_start", false, kAdvertFields},
    {"ad_end", false, "dungeon_id view_reason view_complete"},
    {"ad_tap", false, kAdvertFields},
    {"advert_change_strategy", false, kAdvertFields},
    {"resource_change", false,
     "resource_id change_type change_num change_before change_after change_reason dungeon_id"},
    {"use_steps", false, "dungeon_id which_step_str"},
};

std::string PairUp(const EventFields& event, const TrackDetails& details) {
  const std::string names = fmt::format("{}{}", event.isAboutLevel ? kLevelFields : "", event.fields);
  // The views point into `names`, which therefore has to stay alive until the text is built.
  const std::vector<std::string_view> fields = Split(names, ' ');
  // Too few details drop the whole event, as `SendAndLog` catches this; surplus ones are ignored.
  // For "ad_start", the details 12 and "shop" give "dungeon_id=12,view_reason=shop".
  if (details.size() < fields.size()) throw std::invalid_argument("there are fewer details than fields");
  std::string text;
  for (size_t i = 0; i < fields.size(); ++i)
    text += fmt::format("{}{}={}", i > 0 ? "," : "", fields[i], details[i].text);
  return text;
}

// `send` answers the text it sent. Analytics never get in the way of the game, so a failure is only logged.
void SendAndLog(std::string_view name, const std::function<std::string()>& send) {
  try {
    // `send` runs while the arguments are evaluated, so this line is logged only after the call
    // has gone through.
    Log::Info("orvane_track->[{}]->{}", name, send());
  } catch (const std::exception& failure) {
    Log::Error("orvane_track->[{}]->打点失败->{}", name, failure.what());
  }
}

void SendProperties(std::string_view method, const JsonObject& properties) {
  SendAndLog(method, [&] {
    // Converted inside the callback, so that a failure to build the JSON is logged like a failed
    // call.
    const std::string json = ToJson(properties);
    Agents::Call(invoker, method, {json});
    return json;
  });
}

}  // namespace

void TrackerOrvane::TrackEvent(std::string_view eventName, const TrackDetails& details) {
  for (const EventFields& event : eventFieldsMap) {
    if (event.event != eventName) continue;
    SendAndLog(eventName, [&] {
      const std::string text = PairUp(event, details);
      Agents::Call(invoker, "trackEvent", {std::string(eventName), text});
      return text;
    });
  }
}

// These three differ only in the agent method they name, which also labels the log line. How a new
// value meets an existing one is up to the agent.
void TrackerOrvane::TrackUserSet(const JsonObject& properties) { SendProperties("trackUserSet", properties); }
void TrackerOrvane::TrackUserSetOnce(const JsonObject& properties) { SendProperties("trackUserSetOnce", properties); }
void TrackerOrvane::TrackUserAdd(const JsonObject& properties) { SendProperties("trackUserAdd", properties); }

}  // namespace MatchGame::Track
