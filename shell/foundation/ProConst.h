/*
 * Gives one shared spelling to the texts by which forms, adverts, analytics, pools, saved values,
 * messages, fonts and pop-up positions are known. Nothing here runs: the constants are fixed at
 * compile time, last for the whole program, and being inline may be included by many sources. The
 * groups all use plain characters, so the compiler accepts a save key where a message key is
 * wanted, and only the section comments keep them apart. Go by the text and not by the identifier,
 * since the two often differ. Compare contents, for instance through std::string_view, because ==
 * on two arrays compares addresses.
 */
#pragma once

#include <array>

// The texts that several parts of the shell must agree on. Saved files and analytics depend on their exact spelling.
namespace ProConst {

// Form names.
inline constexpr char MAIN_UI_FROMS[] = "MainUIForm";
// A form's name is also the key of its UIFormsConfigInfo row, which leads to the template, and
// Guide rows name a form in WindowName. A name changed here has to change in those sheets as well.
inline constexpr char LEVEL_FRONT_UI_FROMS[] = "LevelFrontUIForm";
inline constexpr char LEVEL_WIN_UI_FROMS[] = "LevelWinUIForm";
inline constexpr char LEVEL_RESURRECL_UI_FROMS[] = "LevelResurreclUIForm";
inline constexpr char LEVEL_RESTART_UI_FROMS[] = "LevelRestartUIForm";
inline constexpr char LEVEL_QUIT_UI_FROMS[] = "LevelQuitUIForm";
inline constexpr char LEVEL_ARROW_UI_FROMS[] = "LevelArrowUIForm";
// The text has no "Level" in it, unlike the identifier, so a form's name cannot be worked out from
// the constant. The same holds for the two lives forms and the reward form below.
inline constexpr char LEVEL_SHOP_UI_FROMS[] = "ShopUIForm";
inline constexpr char LEVEL_MORE_LIVES_UI_FROMS[] = "MoreLivesUIForm";
inline constexpr char LEVEL_UNLIMITED_MORE_LIVES_UI_FROMS[] = "UnlimitedMoreLivesUIForm";
inline constexpr char LEVEL_REWARD_UI_FROMS[] = "RewardUIForm";
inline constexpr char LEVEL_COIN_WIN_UI_FROMS[] = "LevelCoinWinUIForm";
inline constexpr char LEVEL_LOAGING_UI_FROMS[] = "LoagingUIForm";
// Not the form above: this one is "LevelLoagingUIForm", the other "LoagingUIForm". The longer name
// contains the shorter, so match whole names.
inline constexpr char LEVEL_LEVEL_LOAGING_UI_FROMS[] = "LevelLoagingUIForm";
inline constexpr char SETTING_LANGUAGE_UI_FROMS[] = "LanguageUIForm";
inline constexpr char GM_UI_FROMS[] = "GMUIForm";
inline constexpr char REWARD_ANIMATION_UI_FROMS[] = "RewardAnimationUIForm";
inline constexpr char OCCLUDE_UI_FROMS[] = "OccludeUIForm";
inline constexpr char PRIVACY_POLICY_UI_FROMS[] = "PrivacyPolicyUIForm";

// Advert placements.
inline constexpr char AD_PAGE_ADD_LIFE[] = "addlife";
// The text shares no word with the identifier, so search sheets and reports for "tryagain".
// AdStartegy rows are keyed by a page text too, and hold the opening level, pauses and daily limit
// for that page.
inline constexpr char AD_PAGE_LEVEL_RESTART[] = "tryagain";
inline constexpr char AD_PAGE_REVIVE[] = "revive";
inline constexpr char AD_PAGE_SUCCESS[] = "success";
inline constexpr char AD_PAGE_PAUSE[] = "pause";
inline constexpr char AD_PAGE_FAIL[] = "fail";
inline constexpr char AD_PAGE_SPIN[] = "spin";
inline constexpr char AD_PAGE_LOGINDOUBLE[] = "logindouble";
inline constexpr char AD_PAGE_FREEREWARDS[] = "freerewards";
inline constexpr char AD_PAGE_PLAY[] = "play";
inline constexpr char AD_PAGE_MYSTERYREWARDS[] = "mysteryrewards";
inline constexpr char AD_PAGE_LEVELREWARDS[] = "levelrewards";
inline constexpr char AD_PAGE_STARREWARDS[] = "starrewards";
inline constexpr char AD_PAGE_WINREWARD[] = "winreward";
// A placement apart from "spin", although its text begins with it. A test by prefix would count
// the two as one.
inline constexpr char AD_PAGE_SPINDOUBLE[] = "spindouble";
inline constexpr char AD_PAGE_BOUNTYTREASURE[] = "bountytreasure";
// The ending is all that separates this placement from "bountytreasure" and "bountytreasure_b", so
// compare for equality.
inline constexpr char AD_PAGE_BOUNTYTREASURE_A[] = "bountytreasure_a";
inline constexpr char AD_PAGE_BOUNTYTREASURE_B[] = "bountytreasure_b";

// Analytics user properties.
inline constexpr char ORVANE_ROLE_ID[] = "role_id";
inline constexpr char ORVANE_NETWORK[] = "network";
inline constexpr char ORVANE_CAMPAIGN[] = "campaign";
inline constexpr char ORVANE_USER_CATEGORY[] = "user_category";
inline constexpr char ORVANE_REGISTER_TIME[] = "register_time";
inline constexpr char ORVANE_FIRST_LOGIN_TIME[] = "first_login_time";
inline constexpr char ORVANE_LAST_LOGIN_TIME[] = "last_login_time";
inline constexpr char ORVANE_TOTAL_LOGIN[] = "total_login";
inline constexpr char ORVANE_CURRENT_COIN[] = "current_coin";
inline constexpr char ORVANE_CURRENT_ENERGY[] = "current_energy";
inline constexpr char ORVANE_CURRENT_DUNGEON[] = "current_dungeon";
// The prop words from here on are not those of the save keys, which say Horiz, Vert, Dice or a
// front number. Neither text can be built from the other by swapping a prefix, so the pairing has
// to be spelt out where a property is set.
inline constexpr char ORVANE_CURRENT_PROP_HAMMER[] = "current_prop_hammer";
inline constexpr char ORVANE_CURRENT_PROP_RANDOM[] = "current_prop_random";
inline constexpr char ORVANE_CURRENT_PROP_CROSS[] = "current_prop_cross";
inline constexpr char ORVANE_CURRENT_PROP_VERTICAL[] = "current_prop_vertical";
inline constexpr char ORVANE_CURRENT_PROP_BOMB[] = "current_prop_bomb";
inline constexpr char ORVANE_CURRENT_PROP_LINE[] = "current_prop_line";
inline constexpr char ORVANE_CURRENT_PROP_SAME[] = "current_prop_same";

// Analytics events.
inline constexpr char TRACK_FIRST_LOADINGTIME_MORE_N_SECONDS[] = "loadingtime_more_act";
// The leading "2_" belongs to the name and is the only difference from the event above. Without it
// both events would run together into one series.
inline constexpr char TRACK_LOADINGTIME_MORE_N_SECONDS[] = "2_loadingtime_more_act";
// Mixed case, unlike the underscored names around it. Where case counts, "enter_level" would be
// recorded as a new event.
inline constexpr char TRACK_ENTER_LEVEL[] = "EnterLevel";
inline constexpr char TRACK_APP_FIRST_LAUNCH[] = "star_game_act";
inline constexpr char TRACK_FINISH_LEVELS_DAILY[] = "lv_finish_value_daily";
// The ending tells the pair apart: "_day" is the 24-hour figure and "_daily" the daily one.
// Swapping them still compiles and would show only in the reports. Online time and gold
// consumption below use the same two endings.
inline constexpr char TRACK_FINISH_LEVELS_24_HOURS[] = "lv_finish_value_day";
inline constexpr char TRACK_RESURRECT_GAME[] = "continue_tool_ck";
// Here the 24-hour text ends in "_day0" instead of "_day", and its partner ends in "_daily" though
// the identifier does not say so. The pair for buying lives follows this second pattern, so never
// generate an ending by rule.
inline constexpr char TRACK_COIN_RESURRECT_GAME_24_HOURS[] = "cost_coins_revive_day0";
inline constexpr char TRACK_COIN_RESURRECT_GAME[] = "cost_coins_revive_daily";
inline constexpr char TRACK_ONLINE_TIME_24_HOURS[] = "online_time_value_day";
inline constexpr char TRACK_ONLINE_TIME_DAILY[] = "online_time_value_daily";
inline constexpr char TRACK_GOLD_CONSUMPTION_SUM_24_HOURS[] = "cost_coin_value_day";
inline constexpr char TRACK_GOLD_CONSUMPTION_SUM_DAILY[] = "cost_coin_value_daily";
inline constexpr char TRACK_FRONT_BOMB_CONSUMPTION[] = "cost_preitems_bomb_act";
inline constexpr char TRACK_FRONT_PLANES_CONSUMPTION[] = "cost_preitems_same_act";
inline constexpr char TRACK_FRONT_CUBE_CONSUMPTION[] = "cost_preitems_plane_act";
// A total is an event of its own and does not begin like the single props. A filter on
// "cost_preitems" finds the three events above but not this one; "level_tool_ck" stands in the
// same way beside "cost_initems".
inline constexpr char TRACK_FRONT_PROP_CONSUMPTION_SUM[] = "front_tool_ck";
inline constexpr char TRACK_LEVEL_PROP_HAMMER_CONSUMPTION[] = "cost_initems_hammer_act";
inline constexpr char TRACK_LEVEL_PROP_VERT_CONSUMPTION[] = "cost_initems_cross_act";
inline constexpr char TRACK_LEVEL_PROP_DICE_CONSUMPTION[] = "cost_initems_dice_act";
inline constexpr char TRACK_LEVEL_PROP_CONSUMPTION_SUM[] = "level_tool_ck";
inline constexpr char TRACK_GOLD_BUY_LIFE_24_HOURS[] = "cost_coins_life_day0";
inline constexpr char TRACK_GOLD_BUY_LIFE[] = "cost_coins_life_daily";
inline constexpr char TRACK_WATCH_ADVERTISING_VALUE_SUM[] = "ecpm_cumulative_value";
inline constexpr char TRACK_SHOP_STAY[] = "shop_stay";
inline constexpr char TRACK_ELIMINATE_USE_STEPS[] = "use_steps";
// Entering puts the verb first, while the other dungeon events begin with "dungeon_". A filter on
// that beginning misses the entries.
inline constexpr char TRACK_ENTER_DUNGEON[] = "enter_dungeon";
inline constexpr char TRACK_DUNGEON_COMPLETED[] = "dungeon_completed";
inline constexpr char TRACK_DUNGEON_FAIL[] = "dungeon_fail";
inline constexpr char TRACK_DUNGEON_QUIT[] = "dungeon_quit";
inline constexpr char TRACK_DUNGEON_REVIVE[] = "dungeon_revive";
inline constexpr char TRACK_DUNGEON_EXPEND_COIN[] = "dungeon_expend_coin";
inline constexpr char TRACK_ENTER_STORE[] = "enter_store";
inline constexpr char TRACK_BUY_ITEM[] = "buy_item";
inline constexpr char TRACK_AD_SHOW_BUTTON[] = "ad_show_button";
// Showing a button has three events: the bare name, this one and the one ending in "_user".
// Clicking has the same three. Counting by the common beginning would add all three together.
inline constexpr char TRACK_AD_SHOW_BUTTON_ADJUST[] = "ad_show_button_adjust";
inline constexpr char TRACK_AD_SHOW_BUTTON_USER[] = "ad_show_button_user";
inline constexpr char TRACK_AD_CLICK_BUTTON[] = "ad_click_button";
inline constexpr char TRACK_AD_CLICK_BUTTON_ADJUST[] = "ad_click_button_adjust";
inline constexpr char TRACK_AD_CLICK_BUTTON_USER[] = "ad_click_button_user";
inline constexpr char TRACK_AD_START[] = "ad_start";
inline constexpr char TRACK_AD_END[] = "ad_end";
inline constexpr char TRACK_AD_TAP[] = "ad_tap";
inline constexpr char TRACK_ADVERT_CHANGE_STRATEGY[] = "advert_change_strategy";
inline constexpr char TRACK_RESOURCE_CHANGE[] = "resource_change";

// Pool names.
inline constexpr char SHOP_BIG_ITEM1[] = "ShopBigItem1";
inline constexpr char SHOP_BIG_ITEM2[] = "ShopBigItem2";
inline constexpr char SHOP_SMALL_ITEM[] = "ShopSmallItem";
inline constexpr char Reward_Item[] = "RewardItem";
// Lower case with an underscore, where the pool names around it use mixed case. Pass the constant
// instead of retyping the name by the pattern of its neighbours.
inline constexpr char Fly_Coin[] = "fly_coin";
inline constexpr char Prompt_Text[] = "PromptText";
inline constexpr char SOUND[] = "Sound";
inline constexpr char PreviewRewardItem[] = "PreviewRewardItem";
inline constexpr char BeginnerPackItem[] = "BeginnerPackItem";
// The letter is one of the two Line values in the EndlessTreasure sheet, "A" and "B". It stands
// before the digit, so the line alone does not complete the name.
inline constexpr char EndlessTreasureItemA1[] = "EndlessTreasureItemA1";
inline constexpr char EndlessTreasureItemA2[] = "EndlessTreasureItemA2";
inline constexpr char EndlessTreasureItemB1[] = "EndlessTreasureItemB1";
inline constexpr char EndlessTreasureItemB2[] = "EndlessTreasureItemB2";
inline constexpr char EndlessTreasureRewardItem[] = "EndlessTreasureRewardItem";
inline constexpr char EndlessTreasureRewardBox[] = "EndlessTreasureRewardBox";
inline constexpr char LeaderboardItem[] = "LeaderboardItem";
// Indexes start at 0 but the names at 1: map 1 is element 0 and map 4 is element 3, so map n is
// element n - 1 and index 4 is out of range. The size is written by hand: with a name removed and
// the 4 kept, the last element would be a null pointer, while a fifth name would not compile.
inline constexpr std::array<const char*, 4> LEVEL_MAP_ITEM = {"Map1", "Map2", "Map3", "Map4"};

// Save keys.
inline constexpr char ALL_LEVEL_DATA[] = "AllLevelData";
inline constexpr char GAME_DATA_Life[] = "GameDataLife";
inline constexpr char GAME_DATA_GOLD[] = "GameDataGold";
// The number ties a front prop's keys together: 2 goes with "DataLevelFront2",
// "DataLevelFrontUnlimited2" and, among the messages, "Message_Update_Data_Level_Front_2".
// Counting starts at 1. Keep the numbers in step, since nothing checks that they agree.
inline constexpr char DATA_LEVEL_FRONT_1[] = "DataLevelFront1";
inline constexpr char DATA_LEVEL_FRONT_2[] = "DataLevelFront2";
inline constexpr char DATA_LEVEL_FRONT_3[] = "DataLevelFront3";
inline constexpr char DATA_LEVEL_FRONT_UNLIMITED_1[] = "DataLevelFrontUnlimited1";
inline constexpr char DATA_LEVEL_FRONT_UNLIMITED_2[] = "DataLevelFrontUnlimited2";
inline constexpr char DATA_LEVEL_FRONT_UNLIMITED_3[] = "DataLevelFrontUnlimited3";
inline constexpr char DATA_LEVEL_HAMMER[] = "DataLevelHammer";
inline constexpr char DATA_LEVEL_HORIZ[] = "DataLevelHoriz";
inline constexpr char DATA_LEVEL_VERT[] = "DataLevelVert";
inline constexpr char DATA_LEVEL_DICE[] = "DataLevelDice";
inline constexpr char DATA_REMOVE_ADS[] = "DataRemoveAds";
inline constexpr char SETTING_VOICE[] = "SettingVoice";
inline constexpr char SETTING_MUSIC[] = "SettingMusic";
inline constexpr char GUIDE_STEP[] = "GuideStep";
inline constexpr char FRONT_PROPS_UNLOCK[] = "FrontPropsUnlock";
// A Guide row can name a save key in its Unlock column, and that key is set when the guide starts.
// The sheet holds the text and not this constant, so a key named there must match it to the
// letter.
inline constexpr char HAMMER_UNLOCK[] = "HammerUnlock";
// The prop's word is "Horizr" here but "Horiz" in "DataLevelHoriz", and "Dicer" below differs from
// "Dice" in the same way. An unlock key can therefore not be derived from the key of the prop's
// count.
inline constexpr char HORIZR_UNLOCK[] = "HorizrUnlock";
inline constexpr char VERT_UNLOCK[] = "VertUnlock";
inline constexpr char DICER_UNLOCK[] = "DicerUnlock";
inline constexpr char FIRST_LEVEL_RESURRECL[] = "FirstLevelResurrecl";
// The stored text is "LauguageType", whatever the identifier says. A choice saved under it would
// not be found under another spelling, and the player would seem never to have chosen.
inline constexpr char LANGUAGE_TYPE[] = "LauguageType";
inline constexpr char ENTER_GAME_NUM[] = "EnterGameNum";
inline constexpr char PRIVACY_POLICY_STATE[] = "PRIVACY_POLICY_STATE";
inline constexpr char RESURRECTION_AD[] = "Resurrection_AD";
inline constexpr char LIFE_RECOVER_AD[] = "Life_Recover_AD";
inline constexpr char DAILY_BOUNS[] = "Daily_Bouns";
// From here the texts mostly repeat their identifiers. When renaming an identifier leave its text
// alone, or values already saved under the old text are lost to the game.
inline constexpr char DATA_APP_FIRST_LAUNCH_DATE[] = "DATA_APP_FIRST_LAUNCH_DATE";
inline constexpr char DATA_APP_LAST_LAUNCH_DATE[] = "DATA_APP_LAST_LAUNCH_DATE";
inline constexpr char DATA_APP_LAUNCH_TIMES[] = "DATA_APP_LAUNCH_TIMES";
// The daily figure has a key of its own beside the lasting one, so clearing it leaves
// "DATA_APP_LAUNCH_TIMES" as it was. Passed and lost levels, online time and gold consumption are
// split the same way.
inline constexpr char DATA_APP_LAUNCH_TIMES_DAILY[] = "DATA_APP_LAUNCH_TIMES_DAILY";
inline constexpr char DATA_PASS_LEVEL_TIMES[] = "DATA_PASS_LEVEL_TIMES";
inline constexpr char DATA_LOSE_LEVEL_TIMES[] = "DATA_LOSE_LEVEL_TIMES";
inline constexpr char DATA_PASS_LEVEL_TIMES_DAILY[] = "DATA_PASS_LEVEL_TIMES_DAILY";
inline constexpr char DATA_LOSE_LEVEL_TIMES_DAILY[] = "DATA_LOSE_LEVEL_TIMES_DAILY";
inline constexpr char DATA_RESURREC_TIMES[] = "DATA_RESURREC_TIMES";
inline constexpr char DATA_ONLINE_TIME[] = "DATA_ONLINE_TIME";
inline constexpr char DATA_ONLINE_TIME_DAILY[] = "DATA_ONLINE_TIME_DAILY";
inline constexpr char DATA_GOLD_CONSUMPTION_SUM[] = "DATA_GOLD_CONSUMPTION_SUM";
inline constexpr char DATA_GOLD_CONSUMPTION_SUM_DAILY[] = "DATA_GOLD_CONSUMPTION_SUM_DAILY";
inline constexpr char DATA_WATCH_ADVERTISING_VALUE_SUM[] = "DATA_WATCH_ADVERTISING_VALUE_SUM";
inline constexpr char DATA_FRONT_PROP_CONSUMPTION_SUM[] = "DATA_FRONT_PROP_CONSUMPTION_SUM";
inline constexpr char DATA_LEVEL_PROP_CONSUMPTION_SUM[] = "DATA_LEVEL_PROP_CONSUMPTION_SUM";
inline constexpr char DATA_ADJUST_TRACK_FLAG[] = "DATA_ADJUST_TRACK_FLAG";
inline constexpr char DATA_CONTINUE_WIN_TIMES[] = "DATA_CONTINUE_WIN_TIMES";
inline constexpr char DATA_CONTINUE_FAIL_TIMES[] = "DATA_CONTINUE_FAIL_TIMES";
inline constexpr char DATA_LAST_LOGIN_USER[] = "DATA_LAST_LOGIN_USER";
inline constexpr char DATA_FIRST_LOGIN_USER_ID[] = "DATA_FIRST_LOGIN_USER_ID";
// Breaks the pattern of its neighbours: the stored key is "UserNickName".
inline constexpr char DATA_USER_NICK_NAME[] = "UserNickName";
inline constexpr char DATA_RECENTLY_RATE_US_LEVEL[] = "DATA_RECENTLY_RATE_US_LEVEL";
inline constexpr char THIRD_ORDER_ACTIVITY[] = "Third_Order_Activity";
// This save key is also the beginning of two message keys, "Turntable_Activity_Update" and
// "Turntable_Activity_FreeNum". Only the ending separates what is stored from what is sent.
inline constexpr char TURNTABLE_ACTIVITY[] = "Turntable_Activity";
inline constexpr char LEADERBOARD_DATA[] = "Leaderboard_Data";
inline constexpr char BEGINNER_PACK_SERVICES_DATE[] = "Beginner_Pack_Services_Date";
inline constexpr char FREE_ADVERTISING_SERVICES_DATE[] = "Free_Advertising_Services_Date";
inline constexpr char SHOP_DISPOSABLE_GIFT[] = "Shop_Disposable_Gift";  // Followed by the shop row.
// The identifier says SERVIVES but the text says Services, here and for the star chest. Search
// saved data by the text.
inline constexpr char LEVEL_CHEST_SERVIVES_DATA[] = "Level_Chest_Services_Data";
inline constexpr char STAR_CHEST_SERVIVES_DATA[] = "Star_Chest_Services_Data";
inline constexpr char MYSTERY_BOX_SERVICES_DATA[] = "Mystery_Box_Services_Data";
inline constexpr char MYSTERY_BOX_REMOVEADS_DATA[] = "Mystery_Box_RemoveAds_Data";
inline constexpr char MYSTERY_WIN_COIN_ADS_DATA[] = "Mystery_Win_Coin_ADS_Data";
inline constexpr char MYSTERY_ENDLESS_TREASURE_SERVICES_DATA[] = "Mystery_Endless_Treasure_Services_Data";
// The line is stored apart from the activity's other data, under the key above. Removing one key
// leaves the other in place.
inline constexpr char MYSTERY_ENDLESS_TREASURE_SERVICES_LINE[] = "Mystery_Endless_Treasure_Services_Line";
inline constexpr char DATA_USER_PICTURE_URI[] = "UserPictureUri";  // Only sent to the backend.

// Message keys.
inline constexpr char MESSAGE_MAP_REFRESH_PAGE[] = "Message_Map_Refresh_Page";
// A message reaches its hearers only when both sides use equal text, case included, and this one
// changes to lower case halfway. Use the constant on both sides.
inline constexpr char MESSAGE_MAP_RETURN_CYRRENT_LEVEL[] = "Message_Map_return_current_level";
inline constexpr char MESSAGE_MAP_BACK_MAP[] = "Message_Map_Back_Map";
inline constexpr char MESSAGE_MAP_MOVE_AVATAR[] = "Message_Map_Move_Avatar";
inline constexpr char MESSAGE_MAP_SPECIFIED_LEVEL_AVATAR[] = "Message_Map_Specified_Level_Avatar";  // Unused.
inline constexpr char MESSAGE_MAP_REFRESH_BYTTEN[] = "Message_Map_Refresh_Butten";  // Followed by the level.
inline constexpr char MESSAGE_MAP_SHOP[] = "Message_Map_Shop";
inline constexpr char MESSAGE_REVISE_SORT_ORDER[] = "Message_Revise_Sort_Order";
// The text says "Updata" for life, unlimited life and gold, but "Update" for the props below. A
// key put together from a common beginning would miss one group or the other.
inline constexpr char MESSAGE_UPDATE_DATA_LIFE[] = "Message_Updata_Data_Life";
inline constexpr char MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD[] = "Message_Updata_Data_Life_Unlimited";
inline constexpr char MESSAGE_UPDATE_DATA_GOLD[] = "Message_Updata_Data_Gold";
inline constexpr char MESSAGE_UPDATE_DATA_PROP[] = "MESSAGE_UPDATE_DATA_PROP";
inline constexpr char MESSAGE_UPDATE_DATA_LEVEL_FRONT_1[] = "Message_Update_Data_Level_Front_1";
inline constexpr char MESSAGE_UPDATE_DATA_LEVEL_FRONT_2[] = "Message_Update_Data_Level_Front_2";
inline constexpr char MESSAGE_UPDATE_DATA_LEVEL_FRONT_3[] = "Message_Update_Data_Level_Front_3";
inline constexpr char MESSAGE_UPDATE_DATA_LEVEL_FRONT_UNLIMITED_1[] = "Message_Update_Data_Level_Front_Unlimited_1";
inline constexpr char MESSAGE_UPDATE_DATA_LEVEL_FRONT_UNLIMITED_2[] = "Message_Update_Data_Level_Front_Unlimited_2";
inline constexpr char MESSAGE_UPDATE_DATA_LEVEL_FRONT_UNLIMITED_3[] = "Message_Update_Data_Level_Front_Unlimited_3";
inline constexpr char MESSAGE_UPDATE_DATA_HAMMER[] = "Message_Update_Data_Hammer";
inline constexpr char MESSAGE_UPDATE_DATA_HORIZ[] = "Message_Update_Data_Horiz";
inline constexpr char MESSAGE_UPDATE_DATA_VERT[] = "Message_Update_Data_Vert";
inline constexpr char MESSAGE_UPDATE_DATA_DICE[] = "Message_Update_Data_Dice";
// Not to be confused with "Message_Remove_Ads" further down, which is a separate message: a hearer
// of one is not told of the other.
inline constexpr char MESSAGE_UPDATE_REMOVE_ADS[] = "Message_Update_Data_Remove_Ads";
inline constexpr char MESSAGE_UPDATE_SOUND[] = "Message_Update_Sound";
inline constexpr char MESSAGE_UPDATE_MUSIC[] = "Message_Update_Music";
inline constexpr char MESSAGE_UPDATE_LAUGUAGE[] = "Update_Lauguage";
inline constexpr char MESSAGE_MAIN_END_DRAG_ITEM[] = "Update_Main_End_Drag_Item";
// The drag messages begin with "Update_Main" and not with "Message_", and show and hide are in
// lower case. Selecting messages by their beginning would pass over them.
inline constexpr char MESSAGE_MAIN_DRAG_ITEM_SHOW[] = "Update_Main_Drag_Item_show";
inline constexpr char MESSAGE_MAIN_DRAG_ITEM_HIDE[] = "Update_Main_Drag_Item_hide";
inline constexpr char MESSAGE_FINISH_ELIMINATE_GAME[] = "MESSAGE_FINISH_ELIMINATE_GAME";
inline constexpr char TURNTABLE_ACTIVITY_UPDATE[] = "Turntable_Activity_Update";
inline constexpr char TURNTABLE_ACTIVITY_FREENUM[] = "Turntable_Activity_FreeNum";
// Begins with the form name "MainUIForm" but is a message. Passing one for the other compiles and
// finds nothing.
inline constexpr char MAIN_UI_FORM_DISPKAY[] = "MainUIForm_Display";
inline constexpr char AD_LOAD_SUCCEEDED[] = "OnAdLoadSucceeded";
inline constexpr char BEGINNER_PACK_ENTRANCE[] = "Beginner_Pack_Entrance";
inline constexpr char FREE_ADVERTISONG_ENTRANCE[] = "Free_Advertising_Entrance";
inline constexpr char MESSAGE_UPDATE_SHOW[] = "Message_Update_Show";
inline constexpr char MESSAGE_UPDATE_LEVEL_CHEST[] = "Message_Update_Level_Chest";
// Separate from the update message above, and spelt "Stratr" in the text as well as in the
// identifier. The star chest has the same pair.
inline constexpr char MESSAGE_STRATR_LEVEL_CHEST[] = "Message_Stratr_Level_Chest";
inline constexpr char MESSAGE_UPDATE_STAR_CHEST[] = "Message_Update_Star_Chest";
inline constexpr char MESSAGE_STRATR_STAR_CHEST[] = "Message_Stratr_Star_Chest";
inline constexpr char MESSAGE_MYSTERY_BOX[] = "Message_Mystery_Box";
inline constexpr char MESSAGE_REMOVE_ADS[] = "Message_Remove_Ads";
inline constexpr char MESSAGE_REMOVE_ADS_BUY[] = "Message_Remove_Ads_Buy";  // Nothing sends or hears it.
inline constexpr char MESSAGE_ENDLESS_TREASURE_RECEIVE[] = "Message_Endless_Treasure_Receive";
inline constexpr char MESSAGE_ENDLESS_TREASURE_CHANGE_STATE[] = "Message_Endless_Treasure_Change_State";
inline constexpr char MESSAGE_ENDLESS_TREASURE_CHANGE_REDDOTG[] = "Message_Endless_Treasure_Change_RedDotg";
inline constexpr char MESSAGE_UPDATE_LEADERBOARD[] = "Message_Update_Leaderboard";
inline constexpr char MESSAGE_UPDATE_VICTORY[] = "Message_Update_Victory";
// Nothing sends or hears these two.
inline constexpr char MESSAGE_UPDATE_LEVEL_STRATEGY_CONSUME[] = "Message_Update_Level_Strategy_Consume";
inline constexpr char MESSAGE_DAY_CHANGED[] = "MESSAGE_DAY_CHANGED";
inline constexpr char MESSAGE_UPDATE_FAIL[] = "Message_Update_Fail";
inline constexpr char MESSAGE_UPDATE_END_GAME[] = "Message_Update_End_Game";
inline constexpr char MESSAGE_UPDATE_PAG[] = "Message_Update_Pag";
inline constexpr char MESSAGE_UPDATE_ENTER_GAME[] = "Message_Update_Enter_Game";

// Fonts.
inline constexpr char FONT_FONT_UI_PATH[] = "Font/font_ui";
// The text decides which font is loaded, and it says MikadoBold. It must begin with "Font/", since
// ResourcesMgr answers other names with null and logs them. A wrong name below that folder is not
// logged: the platform falls back to its standard font, so the slip shows only on screen.
inline constexpr char FONT_AGU_BLACK_PATH[] = "Font/MikadoBold";

// Positions of the pop-up queue.
inline constexpr char INIT_LONG_MAP[] = "InitLongMap";
// A position of its own, though "InitLongMap" ends with the same text. Compare whole names,
// because a search for "LongMap" inside a name matches both.
inline constexpr char LONG_MAP[] = "LongMap";

}  // namespace ProConst
