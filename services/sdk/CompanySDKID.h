/*
 * Holds the service identifiers and the protocol-103 operation codes as static members, so callers
 * use them without an object. The identifiers are writable and start out as 0 or empty;
 * LoadSettings must fill them before code passes them to an SDK, as ABTestRemoteConfig and
 * CompanySDKHelper do. The codes are compile-time constants. Each code is also listed in kAll,
 * which IsKnown searches when CompanySDKHelper checks a record, so the constants and that list
 * have to be kept in step.
 */
#pragma once
// The fixed identifiers of the maker's statistics, attribution, A/B and cash-reward services and
// the catalogue of operation codes of protocol-103 records.
//
// Every identifier and key is a deployment setting of the build (SdkSettings, "Config/sdk"):
// LoadSettings reads them once at start-up; until then numbers are 0 and texts empty.

#include <array>
#include <string>
#include <string_view>

namespace bubble {

// The inline statics give the whole program one copy of each field, so a value loaded once is seen
// by every file that includes this header. Nothing guards them against concurrent writes: load
// them before other code reads them. The numbers in the comments below are the expected settings,
// not defaults in the code.
struct CompanySDKID {
  /// Function id of the open-app record (1889).
  static inline int IDForOpenApp = 0;
  /// Issued with the statistics account: 24 upper-case letters and digits. Secret.
  static inline std::string ProductKey;
  /// Issued with the statistics account: 32 upper-case letters and digits. Secret.
  static inline std::string AccessKey;
  /// Product id given to the attribution, A/B and cash-reward SDKs (420; as text where the callee takes text).
  static inline int Cid = 0;
  /// Data channel of the cash-reward SDK start ("412").
  static inline std::string DataChannel;
  /// Function id of the attribution SDK start (2069).
  static inline int IDForProtocol45 = 0;
  /// Second id of the A/B start; as text the entrance of the open-app record (510).
  static inline int IDForProtocol19 = 0;
  /// Function id of protocol-59 (store) records: the app's package identifier.
  static inline std::string IDForProtocol59;
  /// Function id of every protocol-103 record (2071).
  static inline int IDForProtocol103 = 0;
  /// Function id of protocol-105 (advert) records (510).
  static inline int IDForProtocol105 = 0;
  /// Web host of the privacy statement page.
  static inline std::string StatementHost;

  /// Kept for callers that name the file.
  static constexpr const char* kSettingsPath = "Config/sdk";

  /// Reads the settings. A missing or malformed file, or a missing, mistyped or malformed entry,
  /// is logged naming the entry (never a key's value); what could not be read keeps its value.
  /// True when every entry was read.
  static bool LoadSettings();

  /// The operation codes of protocol-103 records: each value is its name in lower case, except
  /// BUBBLE_ENTER ("bubble_enters") and BUBBLE_ADDMOVE_SUCCESS (sent with one leading blank).
  struct Protocol103OperationCode {
    // A new code needs two edits: a constant here and an entry in kAll. With the constant alone
    // the code compiles and is sent, but CheckCode logs a warning for each record that carries it.
    // This value and PLAYER_FIRST_ENTER are the two without the "bubble_" prefix, so a filter on
    // that prefix would miss them.
    static constexpr const char* OPEN_APP = "open_app";
    // The value ends in "s" while the name does not. Text derived from the name, "bubble_enter",
    // is not in the catalogue and would be reported by CheckCode, so use the constant rather than
    // building the text.
    static constexpr const char* BUBBLE_ENTER = "bubble_enters";
    // Separate from BUBBLE_GAME_QUIT further down. Both are catalogued, so using one for the other
    // raises no warning.
    static constexpr const char* BUBBLE_QUIT = "bubble_quit";
    static constexpr const char* BUBBLE_GAME_OPEN = "bubble_game_open";
    static constexpr const char* BUBBLE_LEVEL = "bubble_level";
    // The suffixes OPEN, BEGIN, WIN, FAIL, RELIVE, REPLAY and TIME occur again in the
    // BUBBLE_CHALLENGE_ family. IsKnown accepts either family, so choosing the right one is up to
    // the caller.
    static constexpr const char* BUBBLE_GAME_BEGIN = "bubble_game_begin";
    static constexpr const char* BUBBLE_GAME_WIN = "bubble_game_win";
    static constexpr const char* BUBBLE_GAME_FAIL = "bubble_game_fail";
    static constexpr const char* BUBBLE_GAME_RELIVE = "bubble_game_relive";
    static constexpr const char* BUBBLE_GAME_REPLAY = "bubble_game_replay";
    static constexpr const char* BUBBLE_GAME_TIME = "bubble_game_time";
    static constexpr const char* BUBBLE_DAILYREWARD_SHOW = "bubble_dailyreward_show";
    static constexpr const char* BUBBLE_DAILYREWARD_COLLECT = "bubble_dailyreward_collect";
    static constexpr const char* BUBBLE_ADDMOVE_SHOW = "bubble_addmove_show";
    static constexpr const char* BUBBLE_ADDMOVE_CLICK = "bubble_addmove_click";
    // The leading blank is part of the value and must survive: IsKnown compares the whole text, so
    // a trimmed copy has 22 characters against 23 here and does not match. Neither
    // StatisticsFor103 nor CheckCode trims, so the blank reaches the upload call as written.
    static constexpr const char* BUBBLE_ADDMOVE_SUCCESS = " bubble_addmove_success";
    // BUBBLE_PROP_APPLY, declared later, is a code of its own; the two are not aliases and the
    // catalogue check does not tell them apart.
    static constexpr const char* BUBBLE_PROP_USE = "bubble_prop_use";
    static constexpr const char* BUBBLE_PROPBUY_SHOW = "bubble_propbuy_show";
    static constexpr const char* BUBBLE_PROPBUY_CLICK = "bubble_propbuy_click";
    static constexpr const char* BUBBLE_PROPBUY_SUCCESS = "bubble_propbuy_success";
    static constexpr const char* BUBBLE_COIN_GET = "bubble_coin_get";
    static constexpr const char* BUBBLE_COIN_EXPEND = "bubble_coin_expend";
    static constexpr const char* BUBBLE_COIN_TOTAL = "bubble_coin_total";
    static constexpr const char* BUBBLE_SHOP_ENTER = "bubble_shop_enter";
    // BUBBLE_PAY_TOTAL belongs to the same prefix but stands much further down. The position of a
    // constant has no effect on matching, since IsKnown scans the whole of kAll.
    static constexpr const char* BUBBLE_PAY_CLICK = "bubble_pay_click";
    static constexpr const char* BUBBLE_PAY_BUY = "bubble_pay_buy";
    static constexpr const char* BUBBLE_FIRST_BUY = "bubble_first_buy";
    static constexpr const char* BUBBLE_WAGMOOR_SHOW = "bubble_wagmoor_show";
    static constexpr const char* BUBBLE_WAGMOOR_CLICK = "bubble_wagmoor_click";
    static constexpr const char* BUBBLE_SKILL_UNLOCK = "bubble_skill_unlock";
    static constexpr const char* BUBBLE_SKILL_UPGRADE = "bubble_skill_upgrade";
    static constexpr const char* BUBBLE_SKILL_USE = "bubble_skill_use";
    static constexpr const char* BUBBLE_PROP_APPLY = "bubble_prop_apply";
    static constexpr const char* BUBBLE_DISCOUNT_SHOW = "bubble_discount_show";
    static constexpr const char* BUBBLE_DISCOUNT_ENTER = "bubble_discount_enter";
    static constexpr const char* BUBBLE_DISCOUNT_BUY = "bubble_discount_buy";
    // The SHOW, ENTER and MAXLEVEL codes of this family have no BUBBLE_GAME_ counterpart, so a
    // code cannot be turned from one family into the other by swapping the prefix in general.
    static constexpr const char* BUBBLE_CHALLENGE_SHOW = "bubble_challenge_show";
    static constexpr const char* BUBBLE_CHALLENGE_ENTER = "bubble_challenge_enter";
    static constexpr const char* BUBBLE_CHALLENGE_OPEN = "bubble_challenge_open";
    static constexpr const char* BUBBLE_CHALLENGE_BEGIN = "bubble_challenge_begin";
    static constexpr const char* BUBBLE_CHALLENGE_WIN = "bubble_challenge_win";
    static constexpr const char* BUBBLE_CHALLENGE_FAIL = "bubble_challenge_fail";
    static constexpr const char* BUBBLE_CHALLENGE_RELIVE = "bubble_challenge_relive";
    static constexpr const char* BUBBLE_CHALLENGE_REPLAY = "bubble_challenge_replay";
    static constexpr const char* BUBBLE_CHALLENGE_TIME = "bubble_challenge_time";
    static constexpr const char* BUBBLE_CHALLENGE_MAXLEVEL = "bubble_challenge_maxlevel";
    // The piggy-bank codes differ in the last word alone. That word is what separates the records,
    // so a caller has to pick the constant for the exact event; a wrong choice within the family
    // passes CheckCode.
    static constexpr const char* BUBBLE_PIGGYBANK_UNLOCK = "bubble_piggybank_unlock";
    static constexpr const char* BUBBLE_PIGGYBANK_SHOW = "bubble_piggybank_show";
    static constexpr const char* BUBBLE_PIGGYBANK_FULL = "bubble_piggybank_full";
    static constexpr const char* BUBBLE_PIGGYBANK_BUY = "bubble_piggybank_buy";
    static constexpr const char* BUBBLE_PIGGYBANK_CLICK = "bubble_piggybank_click";
    static constexpr const char* BUBBLE_PIGGYBANK_GET = "bubble_piggybank_get";
    static constexpr const char* BUBBLE_PIGGYBANK_DISCOUNT = "bubble_piggybank_discount";
    static constexpr const char* BUBBLE_PIGGYBANK_GROUP = "bubble_piggybank_group";
    // "bubble_storebonus_show", "bubble_bonus_show" and "bubble_doublebonus_show" are three
    // different codes. A search for "bonus_show" finds them all, so match on the full text when
    // replacing one.
    static constexpr const char* BUBBLE_STOREBONUS_SHOW = "bubble_storebonus_show";
    static constexpr const char* BUBBLE_STOREBONUS_COLLECT = "bubble_storebonus_collect";
    static constexpr const char* BUBBLE_BONUS_SHOW = "bubble_bonus_show";
    static constexpr const char* BUBBLE_BONUS_COLLECT = "bubble_bonus_collect";
    static constexpr const char* BUBBLE_BONUS_APPEAR = "bubble_bonus_appear";
    static constexpr const char* BUBBLE_BONUS_DISAPPEAR = "bubble_bonus_disappear";
    static constexpr const char* BUBBLE_BLESSING_SHOW = "bubble_blessing_show";
    static constexpr const char* BUBBLE_BLESSING_LEVEL = "bubble_blessing_level";
    static constexpr const char* BUBBLE_BLESSING_FAIL = "bubble_blessing_fail";
    static constexpr const char* BUBBLE_BANNER_SHOW = "bubble_banner_show";
    static constexpr const char* BUBBLE_BANNER_CLICK = "bubble_banner_click";
    static constexpr const char* BUBBLE_BANNER_BUY = "bubble_banner_buy";
    static constexpr const char* BUBBLE_DIFFICULTY_OPEN = "bubble_difficulty_open";
    static constexpr const char* BUBBLE_PAY_TOTAL = "bubble_pay_total";
    // Here the value does follow the name, without the extra "s" of BUBBLE_ENTER. The text
    // "bubble_enters" is therefore not a prefix of this one.
    static constexpr const char* BUBBLE_ENTER_PUSH = "bubble_enter_push";
    static constexpr const char* BUBBLE_GAME_QUIT = "bubble_game_quit";
    static constexpr const char* BUBBLE_GAME_EXHAUST = "bubble_game_exhaust";
    static constexpr const char* BUBBLE_COLLECT_SHOW = "bubble_collect_show";
    static constexpr const char* BUBBLE_COLLECT_RANK = "bubble_collect_rank";
    static constexpr const char* BUBBLE_COLLECT_RESULT = "bubble_collect_result";
    // BASEREWARD and RANKREWARD are written as one word, without an inner underscore;
    // "bubble_collect_base_reward" would not be recognised. The BUBBLE_XMAS_ codes with the same
    // endings follow the same spelling.
    static constexpr const char* BUBBLE_COLLECT_BASEREWARD = "bubble_collect_basereward";
    static constexpr const char* BUBBLE_COLLECT_RANKREWARD = "bubble_collect_rankreward";
    static constexpr const char* BUBBLE_COLLECT_VALUE = "bubble_collect_value";
    static constexpr const char* BUBBLE_SPIN_CLICK = "bubble_spin_click";
    static constexpr const char* BUBBLE_SPIN_RATE = "bubble_spin_rate";
    // The value starts with "player_", not "bubble_". Adding the usual prefix would make a text
    // that IsKnown rejects.
    static constexpr const char* PLAYER_FIRST_ENTER = "player_first_enter";
    // BUBBLE_UPDATE_REWARD completes this prefix a few lines below, after codes of other prefixes;
    // look there before adding another reward code for it.
    static constexpr const char* BUBBLE_UPDATE_SHOW = "bubble_update_show";
    static constexpr const char* BUBBLE_UPDATE_CLICK = "bubble_update_click";
    static constexpr const char* BUBBLE_RETURN_SPIN = "bubble_return_spin";
    static constexpr const char* BUBBLE_CATALOGUE_CLICK = "bubble_catalogue_click";
    static constexpr const char* BUBBLE_NAME_CLICK = "bubble_name_click";
    static constexpr const char* BUBBLE_UPDATE_REWARD = "bubble_update_reward";
    // The dollar codes and the BUBBLE_CASH_ codes below are distinct families, with different
    // endings: VALUE and TOTAL here, RECEIVE and REMAIN there.
    static constexpr const char* BUBBLE_DOLLAR_VALUE = "bubble_dollar_value";
    static constexpr const char* BUBBLE_DOLLAR_TOTAL = "bubble_dollar_total";
    static constexpr const char* BUBBLE_GOLDENEGG_SHOW = "bubble_goldenegg_show";
    static constexpr const char* BUBBLE_GOLDENEGG_HAMMER = "bubble_goldenegg_hammer";
    static constexpr const char* BUBBLE_GOLDENEGG_BREAK = "bubble_goldenegg_break";
    static constexpr const char* BUBBLE_GOLDENEGG_REPLACE = "bubble_goldenegg_replace";
    static constexpr const char* BUBBLE_TOURNAMENT_SHOW = "bubble_tournament_show";
    static constexpr const char* BUBBLE_TOURNAMENT_RESULT = "bubble_tournament_result";
    static constexpr const char* BUBBLE_TOURNAMENT_REWARD = "bubble_tournament_reward";
    static constexpr const char* BUBBLE_TOURNAMENT_LEAGUE = "bubble_tournament_league";
    static constexpr const char* BUBBLE_TOURNAMENT_STAR = "bubble_tournament_star";
    static constexpr const char* BUBBLE_TOURNAMENT_DATE = "bubble_tournament_date";
    static constexpr const char* BUBBLE_LANGUAGE_START = "bubble_language_start";
    static constexpr const char* BUBBLE_LANGUAGE_CLICK = "bubble_language_click";
    static constexpr const char* BUBBLE_LANGUAGE_SET = "bubble_language_set";
    static constexpr const char* BUBBLE_DOUBLEBONUS_SHOW = "bubble_doublebonus_show";
    static constexpr const char* BUBBLE_DOUBLEBONUS_COLLECT = "bubble_doublebonus_collect";
    static constexpr const char* BUBBLE_LUCKYBALL_COLLECT = "bubble_luckyball_collect";
    static constexpr const char* BUBBLE_LUCKYBALL_PICK = "bubble_luckyball_pick";
    static constexpr const char* BUBBLE_LUCKYBALL_REWARD = "bubble_luckyball_reward";
    static constexpr const char* BUBBLE_DEMON_SHOW = "bubble_demon_show";
    static constexpr const char* BUBBLE_DEMON_SCORE = "bubble_demon_score";
    static constexpr const char* BUBBLE_DEMON_RESULT = "bubble_demon_result";
    static constexpr const char* BUBBLE_DEMON_REWARD = "bubble_demon_reward";
    static constexpr const char* BUBBLE_DEMON_EXTRATIMES = "bubble_demon_extratimes";
    static constexpr const char* BUBBLE_CASH_RECEIVE = "bubble_cash_receive";
    static constexpr const char* BUBBLE_CASH_REMAIN = "bubble_cash_remain";
    static constexpr const char* BUBBLE_NEXTDAY_ENTER = "bubble_nextday_enter";
    // The number and "day" form one word, as in "bubble_3rdday_enter"; "bubble_3rd_day_enter"
    // would be unknown. The prefix also matters to the name itself, because a C++ identifier
    // cannot begin with a digit.
    static constexpr const char* BUBBLE_3RDDAY_ENTER = "bubble_3rdday_enter";
    static constexpr const char* BUBBLE_7THDAY_ENTER = "bubble_7thday_enter";
    static constexpr const char* BUBBLE_XMAS_LEVELENTER = "bubble_xmas_levelenter";
    static constexpr const char* BUBBLE_XMAS_LEVELFAIL = "bubble_xmas_levelfail";
    static constexpr const char* BUBBLE_XMAS_LEVELWIN = "bubble_xmas_levelwin";
    static constexpr const char* BUBBLE_XMAS_SHOP = "bubble_xmas_shop";
    static constexpr const char* BUBBLE_XMAS_EXCHANGE = "bubble_xmas_exchange";
    static constexpr const char* BUBBLE_XMAS_SNOW = "bubble_xmas_snow";
    static constexpr const char* BUBBLE_XMAS_RESULT = "bubble_xmas_result";
    static constexpr const char* BUBBLE_XMAS_BASEREWARD = "bubble_xmas_basereward";
    static constexpr const char* BUBBLE_XMAS_RANKREWARD = "bubble_xmas_rankreward";
    // "1st" and "enter" are joined in the value. This code and BUBBLE_HOMELAND_ENTER are both
    // catalogued and neither implies the other in this code: a caller that wants both records has
    // to send both.
    static constexpr const char* BUBBLE_HOMELAND_1STENTER = "bubble_homeland_1stenter";
    static constexpr const char* BUBBLE_HOMELAND_ENTER = "bubble_homeland_enter";
    static constexpr const char* BUBBLE_HOMELAND_UPGRADE = "bubble_homeland_upgrade";
    // Stands among the homeland codes but does not carry their prefix, so a search for
    // "bubble_homeland_" skips it.
    static constexpr const char* BUBBLE_DONUTS_RECEIVE = "bubble_donuts_receive";
    static constexpr const char* BUBBLE_HOMELAND_REWARD = "bubble_homeland_reward";
    static constexpr const char* BUBBLE_HOMELAND_ANIMALS = "bubble_homeland_animals";
    // This value is the beginning of the next one, "bubble_homeland_skillscharge". IsKnown tests
    // equality rather than prefixes, so the two stay apart; a comparison by prefix would confuse
    // them.
    static constexpr const char* BUBBLE_HOMELAND_SKILLS = "bubble_homeland_skills";
    // Also the last entry of kAll, so a known code matches here at the latest, while an unknown
    // text costs one full pass over the list. The size of kAll is deduced from its entries, so an
    // added code needs no count to be changed.
    static constexpr const char* BUBBLE_HOMELAND_SKILLSCHARGE = "bubble_homeland_skillscharge";

    /// Every code, in declaration order.
    static constexpr std::array kAll{
        OPEN_APP,
        BUBBLE_ENTER,
        BUBBLE_QUIT,
        BUBBLE_GAME_OPEN,
        BUBBLE_LEVEL,
        BUBBLE_GAME_BEGIN,
        BUBBLE_GAME_WIN,
        BUBBLE_GAME_FAIL,
        BUBBLE_GAME_RELIVE,
        BUBBLE_GAME_REPLAY,
        BUBBLE_GAME_TIME,
        BUBBLE_DAILYREWARD_SHOW,
        BUBBLE_DAILYREWARD_COLLECT,
        BUBBLE_ADDMOVE_SHOW,
        BUBBLE_ADDMOVE_CLICK,
        BUBBLE_ADDMOVE_SUCCESS,
        BUBBLE_PROP_USE,
        BUBBLE_PROPBUY_SHOW,
        BUBBLE_PROPBUY_CLICK,
        BUBBLE_PROPBUY_SUCCESS,
        BUBBLE_COIN_GET,
        BUBBLE_COIN_EXPEND,
        BUBBLE_COIN_TOTAL,
        BUBBLE_SHOP_ENTER,
        BUBBLE_PAY_CLICK,
        BUBBLE_PAY_BUY,
        BUBBLE_FIRST_BUY,
        BUBBLE_WAGMOOR_SHOW,
        BUBBLE_WAGMOOR_CLICK,
        BUBBLE_SKILL_UNLOCK,
        BUBBLE_SKILL_UPGRADE,
        BUBBLE_SKILL_USE,
        BUBBLE_PROP_APPLY,
        BUBBLE_DISCOUNT_SHOW,
        BUBBLE_DISCOUNT_ENTER,
        BUBBLE_DISCOUNT_BUY,
        BUBBLE_CHALLENGE_SHOW,
        BUBBLE_CHALLENGE_ENTER,
        BUBBLE_CHALLENGE_OPEN,
        BUBBLE_CHALLENGE_BEGIN,
        BUBBLE_CHALLENGE_WIN,
        BUBBLE_CHALLENGE_FAIL,
        BUBBLE_CHALLENGE_RELIVE,
        BUBBLE_CHALLENGE_REPLAY,
        BUBBLE_CHALLENGE_TIME,
        BUBBLE_CHALLENGE_MAXLEVEL,
        BUBBLE_PIGGYBANK_UNLOCK,
        BUBBLE_PIGGYBANK_SHOW,
        BUBBLE_PIGGYBANK_FULL,
        BUBBLE_PIGGYBANK_BUY,
        BUBBLE_PIGGYBANK_CLICK,
        BUBBLE_PIGGYBANK_GET,
        BUBBLE_PIGGYBANK_DISCOUNT,
        BUBBLE_PIGGYBANK_GROUP,
        BUBBLE_STOREBONUS_SHOW,
        BUBBLE_STOREBONUS_COLLECT,
        BUBBLE_BONUS_SHOW,
        BUBBLE_BONUS_COLLECT,
        BUBBLE_BONUS_APPEAR,
        BUBBLE_BONUS_DISAPPEAR,
        BUBBLE_BLESSING_SHOW,
        BUBBLE_BLESSING_LEVEL,
        BUBBLE_BLESSING_FAIL,
        BUBBLE_BANNER_SHOW,
        BUBBLE_BANNER_CLICK,
        BUBBLE_BANNER_BUY,
        BUBBLE_DIFFICULTY_OPEN,
        BUBBLE_PAY_TOTAL,
        BUBBLE_ENTER_PUSH,
        BUBBLE_GAME_QUIT,
        BUBBLE_GAME_EXHAUST,
        BUBBLE_COLLECT_SHOW,
        BUBBLE_COLLECT_RANK,
        BUBBLE_COLLECT_RESULT,
        BUBBLE_COLLECT_BASEREWARD,
        BUBBLE_COLLECT_RANKREWARD,
        BUBBLE_COLLECT_VALUE,
        BUBBLE_SPIN_CLICK,
        BUBBLE_SPIN_RATE,
        PLAYER_FIRST_ENTER,
        BUBBLE_UPDATE_SHOW,
        BUBBLE_UPDATE_CLICK,
        BUBBLE_RETURN_SPIN,
        BUBBLE_CATALOGUE_CLICK,
        BUBBLE_NAME_CLICK,
        BUBBLE_UPDATE_REWARD,
        BUBBLE_DOLLAR_VALUE,
        BUBBLE_DOLLAR_TOTAL,
        BUBBLE_GOLDENEGG_SHOW,
        BUBBLE_GOLDENEGG_HAMMER,
        BUBBLE_GOLDENEGG_BREAK,
        BUBBLE_GOLDENEGG_REPLACE,
        BUBBLE_TOURNAMENT_SHOW,
        BUBBLE_TOURNAMENT_RESULT,
        BUBBLE_TOURNAMENT_REWARD,
        BUBBLE_TOURNAMENT_LEAGUE,
        BUBBLE_TOURNAMENT_STAR,
        BUBBLE_TOURNAMENT_DATE,
        BUBBLE_LANGUAGE_START,
        BUBBLE_LANGUAGE_CLICK,
        BUBBLE_LANGUAGE_SET,
        BUBBLE_DOUBLEBONUS_SHOW,
        BUBBLE_DOUBLEBONUS_COLLECT,
        BUBBLE_LUCKYBALL_COLLECT,
        BUBBLE_LUCKYBALL_PICK,
        BUBBLE_LUCKYBALL_REWARD,
        BUBBLE_DEMON_SHOW,
        BUBBLE_DEMON_SCORE,
        BUBBLE_DEMON_RESULT,
        BUBBLE_DEMON_REWARD,
        BUBBLE_DEMON_EXTRATIMES,
        BUBBLE_CASH_RECEIVE,
        BUBBLE_CASH_REMAIN,
        BUBBLE_NEXTDAY_ENTER,
        BUBBLE_3RDDAY_ENTER,
        BUBBLE_7THDAY_ENTER,
        BUBBLE_XMAS_LEVELENTER,
        BUBBLE_XMAS_LEVELFAIL,
        BUBBLE_XMAS_LEVELWIN,
        BUBBLE_XMAS_SHOP,
        BUBBLE_XMAS_EXCHANGE,
        BUBBLE_XMAS_SNOW,
        BUBBLE_XMAS_RESULT,
        BUBBLE_XMAS_BASEREWARD,
        BUBBLE_XMAS_RANKREWARD,
        BUBBLE_HOMELAND_1STENTER,
        BUBBLE_HOMELAND_ENTER,
        BUBBLE_HOMELAND_UPGRADE,
        BUBBLE_DONUTS_RECEIVE,
        BUBBLE_HOMELAND_REWARD,
        BUBBLE_HOMELAND_ANIMALS,
        BUBBLE_HOMELAND_SKILLS,
        BUBBLE_HOMELAND_SKILLSCHARGE};

    /// Whether a text is one of the codes.
    static bool IsKnown(std::string_view code);
  };
};

}  // namespace bubble
