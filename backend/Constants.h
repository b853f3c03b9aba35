/*
 * Names the numbers and strings on which client and server must agree: reply codes, platforms,
 * channels, identity kinds, record keys, and the block and category numbers inside messages. The
 * values are inline constexpr, so any number of source files can include the header and share one
 * definition. The integers are int32_t, the type with which the message records write and read
 * such fields. Reply records compare the codes to decide whether a user follows, and the launch
 * reader picks a parser by launch key and by the team category.
 */
#pragma once

#include <cstdint>

// The vocabulary shared with the server.
namespace CloverPeak::Constants {

// Reply codes.
inline constexpr int32_t code_100 = 100;  // Conflict.
// Login and user query replies carry their user under this code, while save and bind replies carry
// theirs under code_100.
inline constexpr int32_t code_200 = 200;  // Success.
inline constexpr int32_t code_bad_parameters = 1001;
inline constexpr int32_t code_no_such_user = 1002;
inline constexpr int32_t code_already_bound = 1003;
inline constexpr int32_t code_no_such_project = 1004;
inline constexpr int32_t code_team_returned = 1005;

// Same type as SdkConfig::platformId, which requests write as a fixed-width 32-bit integer.
inline constexpr int32_t platform_ios = 1;
inline constexpr int32_t platform_android = 2;

inline constexpr int32_t channel_google = 1;
inline constexpr int32_t channel_apple = 2;

// Identity kinds are texts, as is the uidCategory field of the login and bind requests.
inline constexpr char Uid_Category_Device[] = "deviceId";
inline constexpr char Uid_Category_Facebook[] = "facebook";
inline constexpr char Uid_Category_Apple[] = "apple";
inline constexpr char Uid_Category_Google[] = "google";

// Keys of the server's user record.
inline constexpr char user_info_Project[] = "projectId";
inline constexpr char user_info_UserId[] = "userId";
inline constexpr char user_info_Country[] = "country";
inline constexpr char user_info_Platform[] = "platform";
inline constexpr char user_info_Channel[] = "channel";
inline constexpr char user_info_Version[] = "version";
inline constexpr char user_info_UidData[] = "uidData";
inline constexpr char user_info_UserCategory[] = "userCategory";
inline constexpr char user_info_Origin[] = "origin";
inline constexpr char user_info_Campaign[] = "campaign";
inline constexpr char user_info_RegisterTime[] = "registerTime";
inline constexpr char user_info_LastLoginTime[] = "lastLoginTime";
inline constexpr char user_info_SumLoginDays[] = "sumLoginDays";
inline constexpr char user_info_LastPayTime[] = "lastPayTime";
inline constexpr char user_info_SumPay[] = "sumPay";
inline constexpr char user_info_MaxPay[] = "maxPay";
inline constexpr char user_info_LastWatchAdTime[] = "lastWatchAdTime";
inline constexpr char user_info_SumWatchAd[] = "sumWatchAd";
inline constexpr char user_info_UserData[] = "userData";

// Keys of the map in a launch reply. Res_Launch::ReadBlock switches on them, so a changed number
// would send a block to the wrong parser or have it skipped.
inline constexpr int32_t launch_key_1_server_time = 1;
inline constexpr int32_t launch_key_2_top = 2;
inline constexpr int32_t launch_key_3_email = 3;
inline constexpr int32_t launch_key_4_strategy = 4;
inline constexpr int32_t launch_key_5_user_data = 5;
inline constexpr int32_t launch_key_6_team_info = 6;

inline constexpr int32_t email_category_normal = 1;
inline constexpr int32_t email_category_levelUp = 2;
inline constexpr int32_t email_category_orderRecover = 3;
inline constexpr int32_t email_category_feedbackAward = 4;
inline constexpr int32_t email_category_gameNotify = 5;
inline constexpr int32_t email_category_teamGiveLife = 6;

inline constexpr int32_t top_category_global = 1;
inline constexpr int32_t top_category_local = 2;
inline constexpr int32_t top_category_friend_fb = 3;
// The one category whose leaderboard rows are teams of six fields. Rows under any other number are
// read as players of three fields.
inline constexpr int32_t top_category_team = 4;

inline constexpr int32_t team_msg_category_join = 1;
inline constexpr int32_t team_msg_category_leave = 2;
inline constexpr int32_t team_msg_category_kick = 3;
inline constexpr int32_t team_msg_category_help = 4;
inline constexpr int32_t team_msg_category_chat = 5;

inline constexpr int32_t team_status_open = 1;
inline constexpr int32_t team_status_close = 2;

}  // namespace CloverPeak::Constants
