/*
 * Gives the senders of analytics events one shared spelling for each event name, checked by the
 * compiler where a string typed by hand would not be. A sender passes a constant as the eventName
 * of Track or TrackWithLevelInfo, where it is turned into a std::string. Nothing here registers an
 * event or ties it to its properties, so adding a constant sends nothing by itself. The constants
 * are independent of one another and their order carries no meaning.
 */
#pragma once
// The names of the event-analytics events: each constant's value is its own name in lower case.
// The properties of each event are given where it is sent.

namespace bubble {

// Serves as a scope for the names and holds no data per object. Each member is a compile-time
// pointer to a literal, and static constexpr members are implicitly inline since C++17, so the
// header can be included in many places without a definition elsewhere. Compare names by their
// text, not by pointer, as equal literals need not share an address. Changing a value makes later
// events go out under a new name, apart from those already collected.
struct GameSensorsEvent {
  static constexpr const char* BUBBLE_ENTERS = "bubble_enters";
  static constexpr const char* BUBBLE_QUIT = "bubble_quit";
  // "bubble_game_result", "bubble_game_relive" and "bubble_game_quit" begin with this same text,
  // so a match must test the whole name, not its beginning.
  static constexpr const char* BUBBLE_GAME = "bubble_game";
  // One name covers win, loss and replay, since GameSensorsDataHelper::GameResult takes the
  // outcome as its argument.
  static constexpr const char* BUBBLE_GAME_RESULT = "bubble_game_result";
  static constexpr const char* BUBBLE_COIN_EXPEND = "bubble_coin_expend";
  static constexpr const char* BUBBLE_SPIN_CLICK = "bubble_spin_click";
  static constexpr const char* BUBBLE_BONUS_SHOW = "bubble_bonus_show";
  static constexpr const char* BUBBLE_WAGMOOR_SHOW = "bubble_wagmoor_show";
  static constexpr const char* BUBBLE_BLESSING_FAIL = "bubble_blessing_fail";
  static constexpr const char* BUBBLE_UPDATE_REWARD = "bubble_update_reward";
  static constexpr const char* BUBBLE_DAILYREWARD_SHOW = "bubble_dailyreward_show";
  static constexpr const char* BUBBLE_DISCOUNT_ENTER = "bubble_discount_enter";
  static constexpr const char* BUBBLE_SHOP_ENTER = "bubble_shop_enter";
  static constexpr const char* BUBBLE_LUCKYBALL_COLLECT = "bubble_luckyball_collect";
  static constexpr const char* BUBBLE_XMAS_LEVELENTER = "bubble_xmas_levelenter";
  static constexpr const char* BUBBLE_PIGGYBANK_CLICK = "bubble_piggybank_click";
  static constexpr const char* BUBBLE_XMAS_RANKREWARD = "bubble_xmas_rankreward";
  // Not the same event as BUBBLE_BONUS_SHOW: "appear" and "show" are two names, and swapping them
  // would mix two counts.
  static constexpr const char* BUBBLE_BONUS_APPEAR = "bubble_bonus_appear";
  static constexpr const char* BUBBLE_XMAS_BASEREWARD = "bubble_xmas_basereward";
  static constexpr const char* BUBBLE_XMAS_RESULT = "bubble_xmas_result";
  static constexpr const char* BUBBLE_BANNER_CLICK = "bubble_banner_click";
  static constexpr const char* BUBBLE_ADDMOVE_SHOW = "bubble_addmove_show";
  static constexpr const char* BUBBLE_TOURNAMENT_LEAGUE = "bubble_tournament_league";
  static constexpr const char* BUBBLE_CASH_RECEIVE = "bubble_cash_receive";
  static constexpr const char* BUBBLE_LUCKYBALL_PICK = "bubble_luckyball_pick";
  static constexpr const char* BUBBLE_PROPBUY_CLICK = "bubble_propbuy_click";
  // A filter on "bubble_ad" would also catch "bubble_addmove_show" and "bubble_addmove_click"; the
  // closing underscore in "bubble_ad_" keeps them apart.
  static constexpr const char* BUBBLE_AD_SHOW = "bubble_ad_show";
  static constexpr const char* BUBBLE_AD_CLICK = "bubble_ad_click";
  static constexpr const char* BUBBLE_DONUTS_RECEIVE = "bubble_donuts_receive";
  static constexpr const char* BUBBLE_PROPBUY_SHOW = "bubble_propbuy_show";
  static constexpr const char* BUBBLE_HOMELAND_REWARD = "bubble_homeland_reward";
  static constexpr const char* BUBBLE_XMAS_EXCHANGE = "bubble_xmas_exchange";
  static constexpr const char* BUBBLE_RETURN_SPIN = "bubble_return_spin";
  // A separate name from BUBBLE_XMAS_RESULT; neither stands in for the other.
  static constexpr const char* BUBBLE_XMAS_LEVELRESULT = "bubble_xmas_levelresult";
  static constexpr const char* BUBBLE_MAIN_CLICK = "bubble_main_click";
  static constexpr const char* BUBBLE_TOURNAMENT_DATE = "bubble_tournament_date";
  static constexpr const char* BUBBLE_UPDATE_CLICK = "bubble_update_click";
  static constexpr const char* BUBBLE_STOREBONUS_COLLECT = "bubble_storebonus_collect";
  static constexpr const char* BUBBLE_HOMELAND_SKILLSCHARGE = "bubble_homeland_skillscharge";
  static constexpr const char* BUBBLE_DEMON_RESULT = "bubble_demon_result";
  static constexpr const char* BUBBLE_GOLDENEGG_BREAK = "bubble_goldenegg_break";
  static constexpr const char* BUBBLE_UPDATE_SHOW = "bubble_update_show";
  static constexpr const char* BUBBLE_DAILYREWARD_COLLECT = "bubble_dailyreward_collect";
  static constexpr const char* BUBBLE_HOMELAND_UPGRADE = "bubble_homeland_upgrade";
  static constexpr const char* BUBBLE_BLESSING_LEVEL = "bubble_blessing_level";
  static constexpr const char* BUBBLE_DEMON_SCORE = "bubble_demon_score";
  static constexpr const char* BUBBLE_GAME_RELIVE = "bubble_game_relive";
  static constexpr const char* BUBBLE_XMAS_SHOP = "bubble_xmas_shop";
  static constexpr const char* BUBBLE_GAME_QUIT = "bubble_game_quit";
  static constexpr const char* BUBBLE_PIGGYBANK_FULL = "bubble_piggybank_full";
  static constexpr const char* BUBBLE_GOLDENEGG_REPLACE = "bubble_goldenegg_replace";
  static constexpr const char* BUBBLE_COLLECT_RESULT = "bubble_collect_result";
  static constexpr const char* BUBBLE_PAY = "bubble_pay";
  // Carries no "bubble_" prefix, so a search by that prefix misses it, as it does
  // RECOMMENDIALOG_SHOW.
  static constexpr const char* SETTING_CLICK = "setting_click";
  static constexpr const char* BUBBLE_DEMON_EXTRATIMES = "bubble_demon_extratimes";
  static constexpr const char* BUBBLE_DOUBLEBONUS_SHOW = "bubble_doublebonus_show";
  static constexpr const char* BUBBLE_COIN_GET = "bubble_coin_get";
  static constexpr const char* BUBBLE_EVENT_SHOW = "bubble_event_show";
  static constexpr const char* BUBBLE_PIGGYBANK_BUY = "bubble_piggybank_buy";
  // The run-together spelling is part of the event's name; respelling the value would start
  // another event.
  static constexpr const char* RECOMMENDIALOG_SHOW = "recommendialog_show";
  static constexpr const char* BUBBLE_SKILL_USE = "bubble_skill_use";
  static constexpr const char* BUBBLE_SKILL_UPGRADE = "bubble_skill_upgrade";
  static constexpr const char* BUBBLE_PIGGYBANK_SHOW = "bubble_piggybank_show";
  static constexpr const char* BUBBLE_DOUBLEBONUS_COLLECT = "bubble_doublebonus_collect";
  static constexpr const char* BUBBLE_BONUS_COLLECT = "bubble_bonus_collect";
  static constexpr const char* BUBBLE_HOMELAND_ENTER = "bubble_homeland_enter";
  static constexpr const char* BUBBLE_PROP_USE = "bubble_prop_use";
  static constexpr const char* BUBBLE_STOREBONUS_SHOW = "bubble_storebonus_show";
  static constexpr const char* BUBBLE_TOURNAMENT_RESULT = "bubble_tournament_result";
  static constexpr const char* BUBBLE_SKILL_UNLOCK = "bubble_skill_unlock";
  static constexpr const char* BUBBLE_ADDMOVE_CLICK = "bubble_addmove_click";
  static constexpr const char* BUBBLE_HOMELAND_ANIMALS = "bubble_homeland_animals";
  static constexpr const char* BUBBLE_LUCKYBALL_REWARD = "bubble_luckyball_reward";
};

}  // namespace bubble
