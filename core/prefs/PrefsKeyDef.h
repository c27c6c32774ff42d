/*
 * Gives the readers, writers and listeners of a stored value one shared spelling of its key.
 * PrefsHelper hands complete keys straight to Prefs and joins prefixes to a number with
 * NumberedKey first, so a value is found again only if both the text and the number match those it
 * was written under. The constants may be renamed freely in code, but a changed text points to a
 * different entry and leaves the old value behind.
 */
#pragma once
// The names of the stored keys. A numbered key is its prefix followed by the decimal number with
// no padding (LEVEL_STARS_PREFIX + "12" is "level_stars_12"); for level keys the number is the
// 0-based level order. Some keys are misspelt on purpose: they name data already stored on
// players' devices.

namespace bubble {

// Holds constants only, so no instance is needed. Each text must be unique, since two constants
// with the same text would share one entry, and a complete key must not look like a prefix plus
// digits: one spelt "level_stars_12" would be the star count of order 12. Comparing two of these
// pointers with == compares addresses, not text.
struct PrefsKeyDef {
  // Game data and foundation
  static constexpr const char* COINS_NUM = "coins_num";
  // Current balance, read as 0 when absent. AddDonuts keeps it at 99999 or below, and the donut
  // listeners of PrefsHelper are registered on this key.
  static constexpr const char* DONUTS_COUNT = "donuts_count";
  // Running total that SpendDonuts raises just before it lowers the balance: spending 30 with 50
  // counted so far stores 80. It stops at the int maximum instead of wrapping.
  static constexpr const char* DONUTS_SPEND_COUNT = "donuts_spend_count";
  // Holds a 0-based order and reads as 0, the first normal level, when absent. There is one such
  // entry for all maps, whichever mode flag is set.
  static constexpr const char* CURRENT_LEVEL_ID = "current_level_id";
  // Highest unlocked order of the normal map, read as 0 when absent. Orders from 10000 up are kept
  // out of it by KindForUnlock.
  static constexpr const char* MAX_UNLOCKED_LEVEL_ID = "max_unlocked_level_id";
  // Reads as 10000, not 0, when absent, because challenge orders start there. A reader that
  // assumes 0 would disagree with GetMaxUnlockedLevelId.
  static constexpr const char* MAX_CHALLENGE_UNLOCKED_LEVEL_ID = "max_challenge_unlocked_level_id";
  // Reads as 20000 when absent, the first Christmas order.
  static constexpr const char* MAX_CHRISTMAS_UNLOCKED_LEVEL_ID = "max_christmas_unlocked_level_id";
  // One flag for each order. Absent means locked, except for orders 0 and 10000, which default to
  // unlocked; order 20000 is reported unlocked without a look at its flag.
  static constexpr const char* IS_LEVEL_UNLOCKED_PREFIX = "is_level_unlocked_";
  // SetLevelStarsNum stores 0 to 3 under it. The order is part of the key, so a listener on
  // "level_stars_12" is registered for that level alone.
  static constexpr const char* LEVEL_STARS_PREFIX = "level_stars_";
  // Best score of an order, 0 when absent. SetLevelScore writes it only when the new score is
  // higher, and that same comparison decides whether stars and unlocking are looked at.
  static constexpr const char* LEVEL_SCORE_PREFIX = "level_score_";
  static constexpr const char* LEVEL_RECORD_PREFIX = "level_record_";
  // A complete key whose text is also the beginning of the next one, so a search by leading text
  // would catch both entries.
  static constexpr const char* PLAYER_FIRST_ENTER = "PlayerFirstEnter";
  static constexpr const char* PLAYER_FIRST_ENTER_DATE = "PlayerFirstEnterDate";
  static constexpr const char* NEED_STATISTICS_FOR_PLAYER_FIRST_ENTER = "NeedStatisticsForPlayerFirstEnter";
  static constexpr const char* ENTER_GAME_TIMESTAMP = "enter_game_timestamp";
  static constexpr const char* FIRST_ENTER_CHANNEL = "first_enter_channel";
  static constexpr const char* FIRST_ENTER_COUNTRY = "first_enter_country";
  // The day is spelt out inside this key and the two after it, so they are three complete keys;
  // NumberedKey, which puts digits at the end, cannot build them.
  static constexpr const char* ANALYTICS_LOG_SECOND_DAY = "analytics_log_second_day";
  static constexpr const char* ANALYTICS_LOG_THIRD_DAY = "analytics_log_third_day";
  static constexpr const char* ANALYTICS_LOG_WEEK = "analytics_log_week";
  static constexpr const char* NEED_SHOW_ACTIVITY = "need_show_activity";
  static constexpr const char* NEED_STATISTICS_BUBBLE_RETURN = "need_statistics_bubble_return";
  static constexpr const char* USER_NEW_EMITTER = "user_new_emitter";
  static constexpr const char* FREE_PINWHEEL_AND_BRUSH = "free_pinwheel_and_brush";
  // The closing underscore belongs to the prefix. NumberedKey adds no separator, so without it
  // number 3 would give "skill_bubble_grade3", a different entry.
  static constexpr const char* SKILL_BUBBLE_GRADE_PREFIX = "skill_bubble_grade_";
  static constexpr const char* GAME_LANGUAGE = "game_language";
  static constexpr const char* PINWHEEL_COUNT = "pinwheel_count";
  static constexpr const char* BRUSH_COUNT = "brush_count";
  static constexpr const char* TEST_LEVEL = "test_level";

  // Layers, dialogs and interface animation
  static constexpr const char* BGM_MUTE = "bgm_mute";
  // Separate from "bgm_mute", so writing one of the two leaves the other as it was.
  static constexpr const char* SOUND_MUTE = "sound_mute";
  static constexpr const char* FIRST_SETTING_CLICK = "first_setting_click";
  static constexpr const char* ITEM_COLLECT_RANK_USERNAME = "item_collect_rank_username";
  // Easily confused with "item_collect_rank_playericon" further down; the two are separate
  // entries.
  static constexpr const char* ITEM_COLLECT_RANK_USERICON = "item_collect_rank_usericon";

  // Board, bubbles and level play
  static constexpr const char* PAY_TYPE1 = "Pay_Type1";
  // The digit is part of the name, not an appended number, and the stored text has capitals that
  // most neighbouring keys lack.
  static constexpr const char* PAY_TYPE2 = "Pay_Type2";
  // The level prefixes in this group give separate entries for the same order: 12 leads to
  // "level_complete_12", "level_count_12" and "level_moves_12".
  static constexpr const char* LEVEL_COMPLETE_PREFIX = "level_complete_";
  static constexpr const char* LEVEL_COUNT_PREFIX = "level_count_";
  // A complete key among prefixes: it has no closing underscore and holds one value for the whole
  // game, not one per level.
  static constexpr const char* LEVEL_FIRSTSHOOTFLAG = "level_firstshootflag";
  static constexpr const char* LEVEL_MOVES_PREFIX = "level_moves_";
  // Serves two keys per level. Number 7 gives "need_statistics_bubble_level_7", and adding the
  // first-day suffix declared at the end of the struct gives
  // "need_statistics_bubble_level_7_firstday". NumberedKey builds the first form; the suffix has
  // to be added to its result.
  static constexpr const char* NEED_STATISTICS_BUBBLE_LEVEL_PREFIX = "need_statistics_bubble_level_";

  // Launcher, boosters and skills
  static constexpr const char* BOMB_COUNT = "bomb_count";
  static constexpr const char* BEAM_COUNT = "beam_count";
  static constexpr const char* EMITTER_ROLE_FIRST_CHARGE = "emitter_role_first_charge";
  // Takes a number, unlike the first-charge key above it, which is a single entry.
  static constexpr const char* EMITTER_ROLE_FIRST_USE_PREFIX = "emitter_role_first_use_";
  // The guide keys from here on are stored in mixed case without underscores, so their text cannot
  // be worked out from the constant's name: this one is "NeedFingerGuide".
  static constexpr const char* NEEDFINGERGUIDE = "NeedFingerGuide";
  static constexpr const char* NEEDBOMBGUIDE = "NeedBombGuide";
  static constexpr const char* NEEDBEAMGUIDE = "NeedBeamGuide";
  static constexpr const char* NEEDSWITCHGUIDE = "NeedSwitchGuide";
  static constexpr const char* NEEDTEACHLIGHTNINGGUIDE = "NeedTeachLightningGuide";
  static constexpr const char* NEEDTEACHBLACKHOLEGUIDE = "NeedTeachBlackHoleGuide";

  // Obstacles and special level modes
  static constexpr const char* AD_COIN_UNLOCK = "ad_coin_unlock";

  // Level entry, results and continues
  static constexpr const char* SHOWRATING = "ShowRating";
  static constexpr const char* BUBBLE_EVENT_SHOW_PIG_DISCOUNT = "bubble_event_show_pig_discount";
  // HP is in capitals inside an otherwise lower-case text, here and in the next key.
  static constexpr const char* CHALLENGEHP_START_TIME = "challengeHP_start_time";
  static constexpr const char* CHALLENGE_CURRENT_HP = "challenge_current_HP";
  static constexpr const char* CHRISTMAS_FIRST_REWARD_PREFIX = "christmas_first_reward_";
  static constexpr const char* CURRENT_BANK_LEVEL = "current_bank_level";
  static constexpr const char* HOMELAND_UNLOCK = "homeland_unlock";
  // Numbered entries apart from the "donuts_count" balance; AddDonuts and SpendDonuts do not touch
  // them.
  static constexpr const char* LEVEL_DONUTS_PREFIX = "level_donuts_";
  static constexpr const char* PIGGY_BANK_SWITCH = "piggy_bank_switch";
  static constexpr const char* PIGGY_BANK_UNLOCK = "piggy_bank_unlock";
  // A prefix, although its name ends in PRE. The number is the level order plus one, so the level
  // at order 4 uses "wagmoor_reward_get_status_5" while its stars are under "level_stars_4".
  static constexpr const char* WAGMOOR_REWARD_GET_STATUS_PRE = "wagmoor_reward_get_status_";
  static constexpr const char* WATCHVIDEO_RECOVERTIME = "watchvideo_recovertime";

  // Store, piggy bank and rewards
  static constexpr const char* AD_COIN_BUBBLE_COUNT = "ad_coin_bubble_count";
  // The bubble and store counters come as two pairs, each with a count and a refuse count, so a
  // change to one pair has to name the right middle word.
  static constexpr const char* AD_COIN_BUBBLE_REFUSE_COUNT = "ad_coin_bubble_refuse_count";
  static constexpr const char* AD_COIN_STORE_COUNT = "ad_coin_store_count";
  static constexpr const char* AD_COIN_STORE_REFUSE_COUNT = "ad_coin_store_refuse_count";
  static constexpr const char* AD_COIN_DAY = "ad_coin_day";
  static constexpr const char* LAST_GET_AD_COIN_STORE_TIME = "last_get_ad_coin_store_time";
  static constexpr const char* BUBBLE_PAY_FIRST = "bubble_pay_first";
  static constexpr const char* BUBBLE_PAY_SHOP_ENTRANCE = "bubble_pay_shop_entrance";
  static constexpr const char* CURRENT_BANK_GEMS = "current_bank_gems";
  static constexpr const char* DAILY_REWARD = "daily_reward";
  static constexpr const char* DAILY_REWARD_COUNT = "daily_reward_count";
  static constexpr const char* FIRST_BUY_SUCCESS = "first_buy_success";
  static constexpr const char* FIRST_PAY_TIMESTAMP = "first_pay_timestamp";
  static constexpr const char* HAS_BUY_IDS = "has_buy_ids";
  static constexpr const char* NO_ADS_FLAG = "no_ads_flag";
  // The 1 sits inside a complete key, so this is not a numbered key and a second pack would need a
  // constant of its own.
  static constexpr const char* PACK1_BUY = "pack1_buy";
  static constexpr const char* PACK_CHRISTMAS_BUY = "pack_christmas_buy";
  static constexpr const char* PIGGY_BANK_DISCOUNT_BUY = "piggy_bank_discount_buy";
  // Separate from "pack_christmas_buy"; setting one does not mark the other.
  static constexpr const char* PACK_CHRISTMAS_DAILY_BUY = "pack_christmas_daily_buy";
  static constexpr const char* PIGGY_BANK_DISCOUNT_START_TIME = "piggy_bank_discount_start_time";
  static constexpr const char* REWARD_COIN_VIDEO_COUNT = "reward_coin_video_count";
  static constexpr const char* TOTAL_PAY_COUNT = "total_pay_count";

  // Level map and homeland
  static constexpr const char* BOSS_CHALLENGE_UNLOCK = "boss_challenge_unlock";
  // The keys with this stem are written out in full. Another member,
  // "bubble_event_show_pig_discount", stands in the level entry group above and differs from
  // "bubble_event_show_discount" here by a single word.
  static constexpr const char* BUBBLE_EVENT_SHOW_BLESSING = "bubble_event_show_blessing";
  static constexpr const char* BUBBLE_EVENT_SHOW_BOSS = "bubble_event_show_boss";
  static constexpr const char* BUBBLE_EVENT_SHOW_CHRISTMAS = "bubble_event_show_christmas";
  static constexpr const char* BUBBLE_EVENT_SHOW_COLLECT = "bubble_event_show_collect";
  static constexpr const char* BUBBLE_EVENT_SHOW_DISCOUNT = "bubble_event_show_discount";
  static constexpr const char* BUBBLE_EVENT_SHOW_GOLDENEGG = "bubble_event_show_goldenegg";
  static constexpr const char* BUBBLE_EVENT_SHOW_POWERBALL = "bubble_event_show_powerball";
  static constexpr const char* BUBBLE_EVENT_SHOW_STARRANK = "bubble_event_show_starrank";
  static constexpr const char* CHALLENGE_ACTIVITY_COUNT = "challenge_activity_count";
  static constexpr const char* CHRISTMAS_SHOW_HELP = "christmas_show_help";
  // Needs a number, while the help and tips keys on either side of it are complete.
  static constexpr const char* CHRISTMAS_SHOW_RANK_PREFIX = "christmas_show_rank_";
  static constexpr const char* CHRISTMAS_SHOW_TIPS = "christmas_show_tips";
  static constexpr const char* COMPONENT_CURRENT_BUILD = "component_current_build";
  static constexpr const char* COMPONENT_FAST_BUILD = "component_fast_build";
  // Numbered like "component_upgrade_count_" below; the other component keys in this group are
  // single entries.
  static constexpr const char* COMPONENT_LEVEL_AND_STYLE_PREFIX = "component_level_and_style_";
  static constexpr const char* COMPONENT_START_TIME = "component_start_time";
  static constexpr const char* COMPONENT_UPGRADE_COUNT_PREFIX = "component_upgrade_count_";
  static constexpr const char* FIRST_MAX_LEVEL_FLAG_PREFIX = "first_max_level_flag_";
  static constexpr const char* FIRST_PLAY_GAME = "first_play_game";
  static constexpr const char* HOMELAND_GUIDE = "homeland_guide";
  static constexpr const char* HOMELAND_OLD_USERS_CHECK = "homeland_old_users_check";
  static constexpr const char* HOMELAND_WELCOME = "homeland_welcome";
  static constexpr const char* HOMELAND_OLD_USERS_MAX_UNLOCKED = "homeland_old_users_max_unlocked";
  static constexpr const char* ITEM_COLLECT_UNLOCK = "item_collect_unlock";
  static constexpr const char* LAST_CHECK_VERSION = "last_check_version";
  static constexpr const char* LAST_MAP_SHOW_WAGMOOR_CASH = "last_map_show_wagmoor_cash";
  // Not the maximum that UnlockLevel raises for the challenge map; that one is
  // "max_challenge_unlocked_level_id" near the top.
  static constexpr const char* MAX_CHALLENGE_IN_CHALLENGE_PREFIX = "max_challenge_in_challenge_";
  static constexpr const char* OLD_VERSION_USER = "old_version_user";
  static constexpr const char* ROLE_HIRE_TIME_PREFIX = "role_hire_time_";
  // The constant is spelt correctly but the text begins with "udpate". Correcting the text would
  // make dates already stored unreadable under this constant.
  static constexpr const char* UPDATE_DIALOG_SHOW_DATE = "udpate_dialog_show_date";
  static constexpr const char* USER_EMITTER_SKIN = "user_emitter_skin";
  static constexpr const char* USER_FIRST_VERSION = "user_first_version";

  // Live events and simulated rankings
  static constexpr const char* CURRENT_LIVE_ACTIVITY = "current_live_activity";
  static constexpr const char* CURRENT_LIVE_ACTIVITY_START_TIME = "current_live_activity_start_time";
  static constexpr const char* NEW_ACTIVITY_ADD = "new_activity_add";
  static constexpr const char* CURRENT_ACTIVITY = "current_activity";
  // Takes a number, in contrast to "current_live_activity_start_time" above, which is one entry.
  static constexpr const char* ACTIVITY_START_TIME_PREFIX = "activity_start_time_";
  // The text has dots where the constant has underscores, since an identifier cannot contain a
  // dot. The final 40 is part of the complete key, not an appended number.
  static constexpr const char* VERSION_1_3_8_40 = "version_1.3.8_40";
  static constexpr const char* ITEM_COLLECT_LEVEL_PREFIX = "item_collect_level_";
  static constexpr const char* ITEM_COLLECT_RANK_FIRST = "item_collect_rank_first";
  static constexpr const char* ITEM_COLLECT_REWARD_FLAG = "item_collect_reward_flag";
  static constexpr const char* ITEM_COLLECT_RANK_LIST = "item_collect_rank_list";
  // "playerdata" is one word here, while the boss, Christmas and star rank lists further down are
  // spelt "player_datas".
  static constexpr const char* ITEM_COLLECT_RANK_PLAYERDATA = "item_collect_rank_playerdata";
  static constexpr const char* ITEM_COLLECT_RANK_PLAYERICON = "item_collect_rank_playericon";
  static constexpr const char* ITEM_COLLECT_RANK_USED_COUNT = "item_collect_rank_used_count";
  static constexpr const char* ITEM_COLLECT_RANK_USED_HOUR = "item_collect_rank_used_hour";
  static constexpr const char* ITEM_COLLECT_RANK_USER_SCORE = "item_collect_rank_user_score";
  static constexpr const char* ITEM_COLLECT_SPIN_COUNT = "item_collect_spin_count";
  static constexpr const char* ITEM_TOTAL_COLLECT_COUNT = "item_total_collect_count";
  static constexpr const char* WINNING_STREAK_UNLOCK = "winning_streak_unlock";
  static constexpr const char* CHALLENGE_ACTIVITY_UNLOCK = "challenge_activity_unlock";
  // GetCurrentLevelId does not read this key, even while the challenge map is being played; it
  // reads "current_level_id" in each mode.
  static constexpr const char* CURRENT_CHALLENGE_LEVEL = "current_challenge_level";
  static constexpr const char* USED_CHALLENGE_LEVEL = "used_challenge_level";
  static constexpr const char* BOSS_BUY_PLAY_COUNT = "boss_buy_play_count";
  static constexpr const char* BOSS_FREE_PLAY_COUNT = "boss_free_play_count";
  static constexpr const char* BOSS_SCORE_RECORD = "boss_score_record";
  static constexpr const char* BOSS_FREE_PLAY_DAY = "boss_free_play_day";
  static constexpr const char* BOSS_COLLECT_REWARD_FLAG = "boss_collect_reward_flag";
  static constexpr const char* BOSS_RANK_PLAYER_DATAS = "boss_rank_player_datas";
  // Differs from the key above in both words, "user_data" against "player_datas". The Christmas
  // and star rank groups repeat the same pair of names.
  static constexpr const char* BOSS_RANK_USER_DATA = "boss_rank_user_data";
  static constexpr const char* CHRISTMAS_UNLOCK = "christmas_unlock";
  static constexpr const char* CHRISTMAS_REWARD_FLAG = "christmas_reward_flag";
  static constexpr const char* CHRISTMAS_RANKING_FIRST = "christmas_ranking_first";
  static constexpr const char* CHRISTMAS_START_TIME = "christmas_start_time";
  static constexpr const char* CHRISTMAS_USED_HOUR = "christmas_used_hour";
  // AddSnowNumListener registers on this key second, after the spend counter, and the id in slot 1
  // removes it.
  static constexpr const char* CHRISTMAS_TOTAL_COLLECT_COUNT = "christmas_total_collect_count";
  // Registered first, so its id is in slot 0. Collecting and spending are kept as two counters,
  // which is why one snow listener needs two registrations.
  static constexpr const char* CHRISTMAS_TOTAL_SPEND_COUNT = "christmas_total_spend_count";
  // Takes a number after the closing underscore, unlike the Christmas ranking keys that follow it.
  static constexpr const char* CHRISTMAS_STORE_ITEM_PREFIX = "christmas_store_item_";
  static constexpr const char* CHRISTMAS_RANK_PLAYER_DATAS = "christmas_rank_player_datas";
  static constexpr const char* CHRISTMAS_RANK_USER_DATA = "christmas_rank_user_data";
  // Ends in a word, where "version_1.0.9_10" in the last group ends in digits; both are complete
  // keys that contain dots.
  static constexpr const char* VERSION_1_0_9_CHRISTMAS = "version_1.0.9_christmas";
  static constexpr const char* POWER_BALL_UNLOCK = "power_ball_unlock";
  static constexpr const char* POWER_BALL_NEED_REWARD = "power_ball_need_reward";
  static constexpr const char* POWER_BALL_START_TIME = "power_ball_start_time";
  static constexpr const char* POWER_BALL_DAY_COUNT = "power_ball_day_count";
  static constexpr const char* POWER_BALL_USER_CHOOSE_COUNT = "power_ball_user_choose_count";
  static constexpr const char* POWER_BALL_USER_NEED_LEVEL_COUNT = "power_ball_user_need_level_count";
  static constexpr const char* POWER_BALL_ISSUE_DATA = "power_ball_issue_data";
  static constexpr const char* POWER_BALL_LAST_CURRENT_ISSUE_DATA = "power_ball_last_current_issue_data";
  static constexpr const char* POWER_BALL_USER_DATA = "power_ball_user_data";
  // Stored with capitals, unlike the "power_ball_" keys around it, and with PowerBall as one word.
  static constexpr const char* FIRST_OPEN_POWERBALL = "First_Open_PowerBall";
  static constexpr const char* POWER_BALL_PENDING_PRIZE = "power_ball_pending_prize";
  static constexpr const char* STAR_RANK_UNLOCK = "star_rank_unlock";
  static constexpr const char* STAR_RANK_NEED_REWARD = "star_rank_need_reward";
  static constexpr const char* STAR_RANK_START_TIME = "star_rank_start_time";
  static constexpr const char* STAR_RANK_START_DATE = "star_rank_start_date";
  static constexpr const char* STAR_RANK_END_DATE = "star_rank_end_date";
  static constexpr const char* STAR_RANK_DAY_COUNT = "star_rank_day_count";
  static constexpr const char* STAR_RANK_TOP_UPDATE_COUNT = "star_rank_top_update_count";
  static constexpr const char* STAR_RANK_USER_GROUP = "star_rank_user_group";
  static constexpr const char* STAR_RANK_PLAYER_DATAS = "star_rank_player_datas";
  static constexpr const char* STAR_RANK_USER_DATA = "star_rank_user_data";
  static constexpr const char* GOLDEN_EGG_UNLOCK = "golden_egg_unlock";
  /// The golden egg's own start (decimal seconds), apart from the rotation's.
  static constexpr const char* GOLDEN_EGG_START_TIME = "golden_egg_start_time";
  static constexpr const char* GOLDEN_EGG_DATA = "golden_egg_data";
  // A start time separate from "golden_egg_start_time" above; the words stand in a different
  // order, so a search for "golden_egg" does not find it.
  static constexpr const char* REFRESH_EGG_START_TIME = "refresh_egg_start_time";
  static constexpr const char* HAMMER_COUNT = "hammer_count";
  static constexpr const char* TOTAL_HIT_COUNT = "total_hit_count";
  static constexpr const char* GET_MONEY_COUNT = "get_money_count";
  // Numbered entries, whereas "hammer_count" above is a single one.
  static constexpr const char* GET_HAMMER_LEVEL_PREFIX = "get_hammer_level_";
  static constexpr const char* FIRST_HIT_FLAG = "first_hit_flag";
  // The capital G is part of the stored text, so the key for number 3 is "level_rewardGet_3".
  static constexpr const char* LEVEL_REWARDGET_PREFIX = "level_rewardGet_";

  // Advertising, analytics, remote configuration and native SDK bridges
  static constexpr const char* ABTestValueKey = "abtestvaluekey";
  static constexpr const char* GET_ABVALUE_SUCCESS = "get_abvalue_success";
  static constexpr const char* IS_WAGMOOR_LEVEL_REWARD_OLD_PLAYER = "is_wagmoor_level_reward_old_player";
  static constexpr const char* TEST_WAGMOOR_SETTINGS = "test_wagmoor_settings";
  static constexpr const char* VERSION_1_0_9_10 = "version_1.0.9_10";
  // The dot in the text becomes an underscore in the constant, as in the other dotted keys of this
  // group, and the mixed case is part of the key.
  static constexpr const char* COMPANYSDK_ISNEWUSER = "CompanySDK.IsNewUser";
  // "Fectch" is misspelt in both the constant and the text. The constant could be corrected alone,
  // but a corrected text would no longer find the stored time.
  static constexpr const char* COMPANYSDK_LASTFECTCHTIME = "CompanySDK.LastFectchTime";
  static constexpr const char* COMPANYSDK_LASTUPLOAD19TIME = "CompanySDK.LastUpload19Time";
  // Ends in a dot instead of an underscore, so whatever is appended follows that dot directly.
  static constexpr const char* GAMEHALVIKREMOTECONFIG_LOCALDATA_PREFIX = "GameHalvikRemoteConfig.LocalData.";
  static constexpr const char* WAGMOORSDK_LOCALWAGMOORCASH = "WagmoorSDK.LocalWagmoorCash";
  static constexpr const char* WAGMOORSDK_LOCALWAGMOORCOIN = "WagmoorSDK.LocalWagmoorCoin";
  static constexpr const char* WAGMOORSDK_LOCALWAGMOORCOUNTRY = "WagmoorSDK.LocalWagmoorCountry";
  static constexpr const char* WAGMOORSDK_LOCALWAGMOORCURRENCYFLAG = "WagmoorSDK.LocalWagmoorCurrencyFlag";
  // Here and in the two keys below, "Key" is part of the stored text, while the three keys before
  // them go without it.
  static constexpr const char* WAGMOORSDK_KEYLOCALWAGMOORDOLLARCURRENCYRATE = "WagmoorSDK.KeyLocalWagmoorDollarCurrencyRate";
  static constexpr const char* WAGMOORSDK_KEYLOCALWAGMOORSCALE = "WagmoorSDK.KeyLocalWagmoorScale";
  static constexpr const char* WAGMOORSDK_KEYLOCALWAGMOORLOCALCURRENCY = "WagmoorSDK.KeyLocalWagmoorLocalCurrency";

  // Set by the win screen's cash reward, cleared by the map once it has played the animation.
  static constexpr const char* NEED_PLAY_MAP_WAGMOOR_CASH_ANI = "need_play_map_wagmoor_ani";
  /// Suffix of the per-level first-day statistics flag: NEED_STATISTICS_BUBBLE_LEVEL_PREFIX + n + this.
  static constexpr const char* NEED_STATISTICS_BUBBLE_LEVEL_FIRSTDAY_SUFFIX = "_firstday";
};

}  // namespace bubble
