/*
 * Gives text keys compile-time names, so a mistyped field fails to compile instead of failing at
 * look-up. A constant can be passed to LanguageHelper, which copies it into a std::string, finds
 * the table row with it and takes the current language's text from that row. The constants come in
 * two parts: a main list, repeated as plain strings in kAll and counted by kCount, and a short
 * tail that is in neither. Field, array entry and count are kept in step by hand, since none is
 * derived from another.
 */
#pragma once
// The text keys of the language table, one field per key; a field's name is its key in upper case,
// with the few exceptions the table has always had (UNDER, TOURNAMENT_KINGS and the Quit_ keys).

#include <array>
#include <cstddef>
#include <string_view>

namespace bubble {

// Holds only static constants, so it is used as LanguageKey::NAME and needs no object. Static
// constexpr members are implicitly inline from C++17 on, so several source files can include this
// header without duplicate definitions. Each view points at a string literal, which lives for the
// whole run, so a copy of the view stays valid.
struct LanguageKey {
  // Position 0 in kAll. Positions there follow the order of the fields: GETINGAME_LEVEL is 1, and
  // ADS_ENDED, the last of 306, is 305. A field inserted in the middle needs its string at the
  // same place in kAll and moves each later key up by one.
  static constexpr std::string_view UNDER = "Map_btn_Under_construction";
  // Upper and lower case are part of the key: "GetInGame_level" here, but "GetInGame_Description"
  // on the next line. The field name hides that difference, so take a key's spelling from its
  // string and not from its field.
  static constexpr std::string_view GETINGAME_LEVEL = "GetInGame_level";
  static constexpr std::string_view GETINGAME_DESCRIPTION = "GetInGame_Description";
  static constexpr std::string_view GETINGAME_PASS = "GetInGame_pass";
  static constexpr std::string_view GETINGAME_HARD = "GetInGame_hard";
  // Keys with this prefix stand in two runs: positions 5 to 9 here, and the day keys at 75 to 82.
  static constexpr std::string_view DAILYREWARD_TITLE = "DailyReward_Title";
  static constexpr std::string_view DAILYREWARD_BG = "DailyReward_BG";
  static constexpr std::string_view DAILYREWARD_COINS = "DailyReward_coins";
  static constexpr std::string_view DAILYREWARD_BTN_COLLECT = "DailyReward_btn_collect";
  // A key of its own beside DAILYREWARD_DAY7, which comes much later in the list; one is not a
  // fallback for the other.
  static constexpr std::string_view DAILYREWARD_DAY7TEXT = "DailyReward_day7text";
  // These three share the longer prefix "Reward_Get_". Other "Reward_" keys follow at positions
  // 67, 71 and 84 to 86, because the list is not sorted by prefix.
  static constexpr std::string_view REWARD_GET_COIN = "Reward_Get_Coin";
  static constexpr std::string_view REWARD_GET_ITEM = "Reward_Get_Item";
  static constexpr std::string_view REWARD_GET_BTN_OK = "Reward_Get_btn_OK";
  // The "Setting_" keys are spread over the list: position 13 here, then 69, 128 to 130, 149 and
  // 235. Search by prefix to find them together.
  static constexpr std::string_view SETTING_TITLE = "Setting_Title";
  static constexpr std::string_view SKILLBUBBLE_TITLE = "SkillBubble_Title";
  static constexpr std::string_view SKILLBUBBLE_LEVEL = "SkillBubble_Level";
  static constexpr std::string_view SKILLBUBBLE_MAX = "SkillBubble_Max";
  // Three numbered sets follow, each in the order name, description, upgrade. The name for number
  // n is therefore at position 14 + 3n in kAll: 17, 20 and 23. Keeping the order inside each set
  // keeps that spacing.
  static constexpr std::string_view SKILLBUBBLE_NAME1 = "SkillBubble_Name1";
  static constexpr std::string_view SKILLBUBBLE_DESCRIPTION1 = "SkillBubble_Description1";
  // The last part is lower case, unlike "Name1" and "Description1". Code that builds a key from
  // its parts must write "upgrade" in lower case to match this string.
  static constexpr std::string_view SKILLBUBBLE_UPGRADE1 = "SkillBubble_upgrade1";
  static constexpr std::string_view SKILLBUBBLE_NAME2 = "SkillBubble_Name2";
  static constexpr std::string_view SKILLBUBBLE_DESCRIPTION2 = "SkillBubble_Description2";
  static constexpr std::string_view SKILLBUBBLE_UPGRADE2 = "SkillBubble_upgrade2";
  static constexpr std::string_view SKILLBUBBLE_NAME3 = "SkillBubble_Name3";
  static constexpr std::string_view SKILLBUBBLE_DESCRIPTION3 = "SkillBubble_Description3";
  static constexpr std::string_view SKILLBUBBLE_UPGRADE3 = "SkillBubble_upgrade3";
  // The unlock keys are grouped by kind and not placed inside the numbered sets above. Number n is
  // at position 25 + n, so number 2 is at 27.
  static constexpr std::string_view SKILLBUBBLE_LEVELUNLOCK1 = "SkillBubble_levelunlock1";
  static constexpr std::string_view SKILLBUBBLE_LEVELUNLOCK2 = "SkillBubble_levelunlock2";
  static constexpr std::string_view SKILLBUBBLE_LEVELUNLOCK3 = "SkillBubble_levelunlock3";
  static constexpr std::string_view SKILLBUBBLE_BTN_UNLOCK = "SkillBubble_btn_unlock";
  // Not the same key as SKILLBUBBLE_MAX: that one is at position 16, this one at 30, and each has
  // its own string.
  static constexpr std::string_view SKILLBUBBLE_BTN_MAX = "SkillBubble_btn_max";
  // The "Store_" keys fill positions 31 to 35, and one more, STORE_NOADS, stands at 127.
  static constexpr std::string_view STORE_TITLE = "Store_Title";
  static constexpr std::string_view STORE_OTO = "Store_oto";
  // The number is only part of the key's name. The words shown come from the table row, so
  // changing the displayed text needs no change here, while changing this string points the
  // look-up at another row.
  static constexpr std::string_view STORE_43OFF = "Store_43OFF";
  static constexpr std::string_view STORE_32OFF = "Store_32OFF";
  static constexpr std::string_view STORE_MOSTPOPULAR = "Store_MostPopular";
  static constexpr std::string_view RATING_TITLE = "Rating_Title";
  static constexpr std::string_view RATING_DESCRIPTION = "Rating_Description";
  // Ends in lower-case "ok", while REWARD_GET_BTN_OK ends in "OK". The field names look alike, but
  // the strings must keep their own case.
  static constexpr std::string_view RATING_BTN_OK = "Rating_btn_ok";
  static constexpr std::string_view GAMEINFO_TARGET = "GameInfo_target";
  // Here the last part is upper case in the key itself, whereas GETINGAME_HARD holds
  // "GetInGame_hard". The two differ in prefix as well as case.
  static constexpr std::string_view GAMEINFO_HARD = "GameInfo_HARD";
  static constexpr std::string_view GAMEINFO_PASS = "GameInfo_pass";
  static constexpr std::string_view DROPTIP_TIPS = "DropTip_Tips";
  static constexpr std::string_view DROPTIP_NEWRECORD = "DropTip_Newrecord";
  static constexpr std::string_view DROPTIP_GREAT = "DropTip_Great";
  static constexpr std::string_view DROPTIP_AMAZING = "DropTip_Amazing";
  static constexpr std::string_view DROPTIP_WONDERFUL = "DropTip_Wonderful";
  // More "Teach_" keys come at positions 83, 88, 89, 157, 265 and 266, beside these two at 47 and
  // 48.
  static constexpr std::string_view TEACH_BOMB = "Teach_Bomb";
  static constexpr std::string_view TEACH_BEAM = "Teach_Beam";
  static constexpr std::string_view BUBBLEBUY_TITLE = "BubbleBuy_Title";
  // The item keys come in pairs with the same ending, one with "DescriptionTitle" and one with
  // "Description". Bomb, Beam and ExtendedMag are here; Energy, Pinwheel and Brush have their
  // pairs further down. A new item that follows this pattern needs both fields and both kAll
  // entries.
  static constexpr std::string_view BUBBLEBUY_DESCRIPTIONTITLE_BOMB = "BubbleBuy_DescriptionTitle_Bomb";
  static constexpr std::string_view BUBBLEBUY_DESCRIPTION_BOMB = "BubbleBuy_Description_Bomb";
  static constexpr std::string_view BUBBLEBUY_DESCRIPTIONTITLE_BEAM = "BubbleBuy_DescriptionTitle_Beam";
  static constexpr std::string_view BUBBLEBUY_DESCRIPTION_BEAM = "BubbleBuy_Description_Beam";
  static constexpr std::string_view BUBBLEBUY_DESCRIPTIONTITLE_EXTENDEDMAG = "BubbleBuy_DescriptionTitle_ExtendedMag";
  static constexpr std::string_view BUBBLEBUY_DESCRIPTION_EXTENDEDMAG = "BubbleBuy_Description_ExtendedMag";
  // This string begins with the whole of the key before it. A look-up by whole key keeps them
  // apart, but a search by prefix would find both.
  static constexpr std::string_view BUBBLEBUY_DESCRIPTION_EXTENDEDMAG_RECOVERY = "BubbleBuy_Description_ExtendedMag_Recovery";
  static constexpr std::string_view BUBBLEBUY_BTN_FREE = "BubbleBuy_btn_Free";
  // The title and description are in the main list at positions 58 and 59, while
  // RESTARTGAME_BTN_RESTART is in the tail and so not in kAll.
  static constexpr std::string_view RESTARTGAME_TITLE = "RestartGame_Title";
  static constexpr std::string_view RESTARTGAME_DESCRIPTION = "RestartGame_Description";
  // Separate from the "Quit_" keys at positions 131 to 134. This set has its own title and
  // description, and its button key, QUITGAME_BTN_HOME, is in the tail.
  static constexpr std::string_view QUITGAME_TITLE = "QuitGame_Title";
  static constexpr std::string_view QUITGAME_DESCRIPTION = "QuitGame_Description";
  // The rest of this set is split: FAILED_TIPS is at position 87, and the two button keys stand
  // after kAll, outside the count.
  static constexpr std::string_view FAILED_TITLE = "Failed_Title";
  static constexpr std::string_view FAILED_DESCRIPTION = "Failed_Description";
  // Three of the four "CompleteWindow_" keys; the fourth, COMPLETEWINDOW_SCORE, is at position 72.
  static constexpr std::string_view COMPLETEWINDOW_BG = "CompleteWindow_BG";
  static constexpr std::string_view COMPLETEWINDOW_TITLE = "CompleteWindow_Title";
  static constexpr std::string_view COMPLETEWINDOW_SIGNET = "CompleteWindow_Signet";
  static constexpr std::string_view REWARD_DEVELOPING = "Reward_Developing";
  // Joins the first four "GetInGame_" keys at positions 1 to 4; two more, for cash and bonus, are
  // at 168 and 169.
  static constexpr std::string_view GETINGAME_RECORD = "GetInGame_Record";
  static constexpr std::string_view SETTING_LANGUAGE = "Setting_Language";
  static constexpr std::string_view NORMAL_ADSNOTREADY = "Normal_adsnotready";
  static constexpr std::string_view REWARD_GET_NEWREWARD = "Reward_Get_newreward";
  static constexpr std::string_view COMPLETEWINDOW_SCORE = "CompleteWindow_Score";
  static constexpr std::string_view EMAIL_SUGGESTION = "Email_suggestion";
  static constexpr std::string_view EMAIL_INFO = "Email_info";
  // Days 1 to 7 are consecutive, so day n is at position 74 + n in kAll; day 3, for example, is at
  // 77. A key inserted among them would break that simple relation.
  static constexpr std::string_view DAILYREWARD_DAY1 = "DailyReward_day1";
  static constexpr std::string_view DAILYREWARD_DAY2 = "DailyReward_day2";
  static constexpr std::string_view DAILYREWARD_DAY3 = "DailyReward_day3";
  static constexpr std::string_view DAILYREWARD_DAY4 = "DailyReward_day4";
  static constexpr std::string_view DAILYREWARD_DAY5 = "DailyReward_day5";
  static constexpr std::string_view DAILYREWARD_DAY6 = "DailyReward_day6";
  static constexpr std::string_view DAILYREWARD_DAY7 = "DailyReward_day7";
  // A complete key without a number, at position 82. It is also the start of the seven numbered
  // keys and of "DailyReward_day7text", so a prefix search for it finds those too.
  static constexpr std::string_view DAILYREWARD_DAY = "DailyReward_day";
  static constexpr std::string_view TEACH_SWITCH = "Teach_Switch";
  static constexpr std::string_view REWARD_BICOLOR = "Reward_Bicolor";
  static constexpr std::string_view REWARD_LIGHTNING = "Reward_Lightning";
  static constexpr std::string_view REWARD_BLACK_HOLE = "Reward_Black_Hole";
  static constexpr std::string_view FAILED_TIPS = "Failed_Tips";
  static constexpr std::string_view TEACH_LIGHTNING = "Teach_Lightning";
  static constexpr std::string_view TEACH_BLACK_HOLE = "Teach_Black_Hole";
  // The four "Discount_" keys are together, at positions 90 to 93.
  static constexpr std::string_view DISCOUNT_FINISH = "Discount_Finish";
  static constexpr std::string_view DISCOUNT_TITLE = "Discount_Title";
  static constexpr std::string_view DISCOUNT_OFF = "Discount_Off";
  static constexpr std::string_view DISCOUNT_NAME = "Discount_Name";
  static constexpr std::string_view CHALLENGE_COUNTDOWN = "Challenge_Countdown";
  static constexpr std::string_view CHALLENGE_BTN_BACK = "Challenge_btn_Back";
  static constexpr std::string_view CHALLENGE_BTN_CHALLENGE = "Challenge_btn_Challenge";
  static constexpr std::string_view CHALLENGE_TITLE = "Challenge_Title";
  // The string must equal the table's key letter for letter. If the two differ, TryGetLanguageText
  // returns no value and GetLanguageText throws std::out_of_range with the key in its message.
  static constexpr std::string_view CHALLENGE_RESTRAT = "Challenge_Restrat";
  static constexpr std::string_view CHALLENGE_FULL = "Challenge_Full";
  static constexpr std::string_view CHALLENGE_DESCRIPTION = "Challenge_Description";
  // Ends in "GO", as BLESSING_BTN_GO does, but BOSS_BTN_GO holds "Boss_btn_Go". The fields show
  // the same ending for all three, so copying a string from one group to another needs care.
  static constexpr std::string_view CHALLENGE_BTN_GO = "Challenge_btn_GO";
  // The Energy pair of the item keys, at positions 102 and 103, apart from the earlier pairs at 50
  // to 55.
  static constexpr std::string_view BUBBLEBUY_DESCRIPTIONTITLE_ENERGY = "BubbleBuy_DescriptionTitle_Energy";
  static constexpr std::string_view BUBBLEBUY_DESCRIPTION_ENERGY = "BubbleBuy_Description_Energy";
  // The other "Wagmoor_" key, WAGMOOR_DOLLAR, is at position 158.
  static constexpr std::string_view WAGMOOR_LOADING = "Wagmoor_loading";
  static constexpr std::string_view PIGGYBANK_TITLE = "PiggyBank_Title";
  static constexpr std::string_view PIGGYBANK_DESCRIPTION_UNLOCK = "PiggyBank_Description_Unlock";
  // The number follows the word directly, with no underscore, unlike "Homeland_Welcome_1". Number
  // n is at position 106 + n, so these two are at 107 and 108.
  static constexpr std::string_view PIGGYBANK_DESCRIPTION1 = "PiggyBank_Description1";
  static constexpr std::string_view PIGGYBANK_DESCRIPTION2 = "PiggyBank_Description2";
  static constexpr std::string_view PIGGYBANK_DESCRIPTION_ENCOURAGE = "PiggyBank_Description_Encourage";
  static constexpr std::string_view PIGGYBANK_DESCRIPTION_FULL = "PiggyBank_Description_Full";
  // "PiggyBank_Counts_" is a second prefix with its own title and description, distinct from
  // PIGGYBANK_TITLE and the description keys above. Its level key comes after the two break
  // buttons.
  static constexpr std::string_view PIGGYBANK_COUNTS_TITLE = "PiggyBank_Counts_Title";
  static constexpr std::string_view PIGGYBANK_COUNTS_DESCRIPTION = "PiggyBank_Counts_Description";
  // This key and the next differ only by the ending "_it". They are separate rows, at positions
  // 113 and 114, so choosing the wrong field shows the other row's text without any error.
  static constexpr std::string_view PIGGYBANK_BTN_BREAK_IT = "PiggyBank_btn_Break_it";
  static constexpr std::string_view PIGGYBANK_BTN_BREAK = "PiggyBank_btn_Break";
  static constexpr std::string_view PIGGYBANK_COUNTS_LEVEL = "PiggyBank_Counts_Level";
  // Number n is at position 115 + n. These are button keys of this group and are unrelated by name
  // to UNLOCKTIPS_LEVEL, which has "UnlockTips" as its prefix.
  static constexpr std::string_view PIGGYBANK_BTN_UNLOCKTIPS1 = "PiggyBank_btn_UnlockTips1";
  static constexpr std::string_view PIGGYBANK_BTN_UNLOCKTIPS2 = "PiggyBank_btn_UnlockTips2";
  static constexpr std::string_view ERROR_TRYAGAINLATER = "Error_Tryagainlater";
  // Both field and key use the prefix "Bouns", so a search must use that spelling; searching for
  // "Bonus" finds only the GetInGame key.
  static constexpr std::string_view BOUNS_FREECOIN = "Bouns_FreeCoin";
  static constexpr std::string_view BOUNS_BTN_WATCH = "Bouns_btn_Watch";
  static constexpr std::string_view BOUNS_BTN_NO = "Bouns_btn_No";
  static constexpr std::string_view BLESSING_TITLE = "Blessing_Title";
  static constexpr std::string_view BLESSING_ENDS = "Blessing_Ends";
  static constexpr std::string_view BLESSING_DESCRIPTION = "Blessing_Description";
  static constexpr std::string_view BLESSING_BTN_GO = "Blessing_btn_GO";
  // Lower-case "fail" here, but a capital in "Scorpions_Fail" and in "Setting_Restore_Fail".
  static constexpr std::string_view BLESSING_FAIL = "Blessing_fail";
  static constexpr std::string_view STORE_NOADS = "Store_Noads";
  // A complete key that is also the beginning of the next two, so these three need comparing as
  // whole strings.
  static constexpr std::string_view SETTING_RESTORE = "Setting_Restore";
  static constexpr std::string_view SETTING_RESTORE_FINISH = "Setting_Restore_Finish";
  static constexpr std::string_view SETTING_RESTORE_FAIL = "Setting_Restore_Fail";
  // In this set the field is spelled exactly like its key, so code must use the mixed case:
  // LanguageKey::Quit_Title compiles and LanguageKey::QUIT_TITLE does not.
  static constexpr std::string_view Quit_Title = "Quit_Title";
  static constexpr std::string_view Quit_Description = "Quit_Description";
  static constexpr std::string_view Quit_btn_Yes = "Quit_btn_Yes";
  static constexpr std::string_view Quit_btn_No = "Quit_btn_No";
  // This set runs from position 135 to 148 and goes on at 150 and 151, with SETTING_NAME between
  // them. Eleven of its endings return under "Christmas_Snow_", each as a separate key with its
  // own row.
  static constexpr std::string_view SCORPIONS_TITLE = "Scorpions_Title";
  static constexpr std::string_view SCORPIONS_ENDS = "Scorpions_Ends";
  static constexpr std::string_view SCORPIONS_TOTAL = "Scorpions_Total";
  static constexpr std::string_view SCORPIONS_REWARD = "Scorpions_Reward";
  static constexpr std::string_view SCORPIONS_HIGHSCORE = "Scorpions_HighScore";
  // One of three similar fields: SCORPIONS_REWARD, SCORPIONS_RANKINGREWARD and
  // SCORPIONS_DESCRIPTION_REWARD. In this key "Rankingreward" is one word with a small r, so it
  // cannot be formed by adding "_Reward" to a prefix.
  static constexpr std::string_view SCORPIONS_RANKINGREWARD = "Scorpions_Rankingreward";
  static constexpr std::string_view SCORPIONS_TURNTABLE_TITLE = "Scorpions_Turntable_Title";
  static constexpr std::string_view SCORPIONS_BTN_SPIN = "Scorpions_btn_Spin";
  static constexpr std::string_view SCORPIONS_BTN_COLLECT = "Scorpions_btn_Collect";
  static constexpr std::string_view SCORPIONS_FAIL = "Scorpions_Fail";
  static constexpr std::string_view SCORPIONS_DESCRIPTION_REWARD = "Scorpions_Description_Reward";
  static constexpr std::string_view SCORPIONS_MYRANKING = "Scorpions_Myranking";
  static constexpr std::string_view SCORPIONS_FIRSTPRIZE = "Scorpions_FirstPrize";
  static constexpr std::string_view SCORPIONS_DESCRIPTION = "Scorpions_Description";
  static constexpr std::string_view SETTING_NAME = "Setting_Name";
  // Two neighbouring keys, "Noprize" and "Noanyprize", differ by one short word. Both also exist
  // with the "Christmas_Snow_" prefix.
  static constexpr std::string_view SCORPIONS_NOPRIZE = "Scorpions_Noprize";
  static constexpr std::string_view SCORPIONS_NOANYPRIZE = "Scorpions_Noanyprize";
  static constexpr std::string_view UPDATE_TITLE = "Update_Title";
  static constexpr std::string_view UPDATE_TIPS = "Update_Tips";
  static constexpr std::string_view UPDATE_BTN_UPDATE = "Update_btn_Update";
  // The title key is listed before the plain UPDATE_REWARD, whose whole string is the start of
  // this one.
  static constexpr std::string_view UPDATE_REWARD_TITLE = "Update_Reward_Title";
  static constexpr std::string_view UPDATE_REWARD = "Update_Reward";
  static constexpr std::string_view TEACH_CATALOG = "Teach_Catalog";
  static constexpr std::string_view WAGMOOR_DOLLAR = "Wagmoor_Dollar";
  // Nine consecutive keys, positions 159 to 167, share the prefix "GodenEggs". Field and string
  // agree on that spelling, and a search has to use it as well.
  static constexpr std::string_view GODENEGGS_TITLE = "GodenEggs_Title";
  static constexpr std::string_view GODENEGGS_ENDS = "GodenEggs_Ends";
  static constexpr std::string_view GODENEGGS_REWARD = "GodenEggs_Reward";
  static constexpr std::string_view GODENEGGS_DESCRIPTION = "GodenEggs_Description";
  static constexpr std::string_view GODENEGGS_REPLACE = "GodenEggs_Replace";
  static constexpr std::string_view GODENEGGS_UNLOCK = "GodenEggs_Unlock";
  static constexpr std::string_view GODENEGGS_TEACH = "GodenEggs_Teach";
  // The key ends at "btn" with no button name after it, unlike keys such as "Scorpions_btn_Spin".
  static constexpr std::string_view GODENEGGS_BTN = "GodenEggs_btn";
  static constexpr std::string_view GODENEGGS_NOHAMMER = "GodenEggs_NoHammer";
  static constexpr std::string_view GETINGAME_CASH = "GetInGame_Cash";
  static constexpr std::string_view GETINGAME_BONUS = "GetInGame_Bonus";
  // The prefix and the last part are the same word; the repetition belongs to the key.
  static constexpr std::string_view TOURNAMENT_TOURNAMENT = "Tournament_Tournament";
  static constexpr std::string_view TOURNAMENT_ENDS = "Tournament_Ends";
  // Five league names follow in one run, at positions 172 to 176.
  static constexpr std::string_view TOURNAMENT_SQUIRES = "Tournament_Squires";
  static constexpr std::string_view TOURNAMENT_KNIGHTS = "Tournament_Knights";
  static constexpr std::string_view TOURNAMENT_WIZARDS = "Tournament_Wizards";
  static constexpr std::string_view TOURNAMENT_HEROES = "Tournament_Heroes";
  // The key contains the typographic apostrophe U+2019, not the plain ASCII one. In UTF-8 it takes
  // three bytes, so typing a plain apostrophe, or saving the file in another encoding, gives a
  // different string that does not match. An identifier cannot hold the character, so the field
  // drops it. The entry in kAll has to carry the same character.
  static constexpr std::string_view TOURNAMENT_KINGS = "Tournament_King’s";
  static constexpr std::string_view TOURNAMENT_DESCRIPTION = "Tournament_Description";
  static constexpr std::string_view TOURNAMENT_BTN_LET = "Tournament_btn_Let";
  static constexpr std::string_view TOURNAMENT_TOPPRIZES = "Tournament_TopPrizes";
  // Promotion and demotion exist in three forms: with "League_" at positions 180 and 181, without
  // a middle word at 188 and 189, and with "List_" at 193 and 194. The first two forms also have
  // an "Unchange" key; the "List_" form has none.
  static constexpr std::string_view TOURNAMENT_LEAGUE_PROMOTION = "Tournament_League_Promotion";
  static constexpr std::string_view TOURNAMENT_LEAGUE_DEMOTION = "Tournament_League_Demotion";
  static constexpr std::string_view TOURNAMENT_LEAGUE_UNCHANGE = "Tournament_League_Unchange";
  // Distinct from TOURNAMENT_ENDS at position 171; this one is at 183.
  static constexpr std::string_view TOURNAMENT_LEAGUE_ENDS = "Tournament_League_Ends";
  // The bare "Tournament_League" is a key itself, placed after four longer keys that begin with
  // it.
  static constexpr std::string_view TOURNAMENT_LEAGUE = "Tournament_League";
  // The counterpart without a number is TOURNAMENT_DESCRIPTION, at position 177; there is no key
  // ending in "Description1" in this set.
  static constexpr std::string_view TOURNAMENT_DESCRIPTION2 = "Tournament_Description2";
  static constexpr std::string_view TOURNAMENT_COMPLETE = "Tournament_Complete";
  static constexpr std::string_view TOURNAMENT_FINAL = "Tournament_Final";
  static constexpr std::string_view TOURNAMENT_PROMOTION = "Tournament_Promotion";
  static constexpr std::string_view TOURNAMENT_DEMOTION = "Tournament_Demotion";
  static constexpr std::string_view TOURNAMENT_UNCHANGE = "Tournament_Unchange";
  static constexpr std::string_view UNLOCKTIPS_LEVEL = "UnlockTips_Level";
  static constexpr std::string_view TOURNAMENT_RANK = "Tournament_Rank";
  static constexpr std::string_view TOURNAMENT_LIST_PROMOTION = "Tournament_List_Promotion";
  static constexpr std::string_view TOURNAMENT_LIST_DEMOTION = "Tournament_List_Demotion";
  // The "LuckyBall_UI_" keys fill positions 195 to 200, and those without "UI_" start at 201.
  // PassLevel, PickNum and Ends occur in both forms, so LUCKYBALL_UI_ENDS and LUCKYBALL_ENDS read
  // different rows.
  static constexpr std::string_view LUCKYBALL_UI_START = "LuckyBall_UI_Start";
  static constexpr std::string_view LUCKYBALL_UI_PASSLEVEL = "LuckyBall_UI_PassLevel";
  static constexpr std::string_view LUCKYBALL_UI_PICKNUM = "LuckyBall_UI_PickNum";
  static constexpr std::string_view LUCKYBALL_UI_ENDS = "LuckyBall_UI_Ends";
  static constexpr std::string_view LUCKYBALL_UI_RESULTS = "LuckyBall_UI_Results";
  static constexpr std::string_view LUCKYBALL_UI_REVEALNOW = "LuckyBall_UI_RevealNow";
  static constexpr std::string_view LUCKYBALL_TITLE = "LuckyBall_Title";
  static constexpr std::string_view LUCKYBALL_PICKNUM = "LuckyBall_PickNum";
  static constexpr std::string_view LUCKYBALL_YOURNUM = "LuckyBall_YourNum";
  static constexpr std::string_view LUCKYBALL_ENDS = "LuckyBall_Ends";
  static constexpr std::string_view LUCKYBALL_WINNINGNUM = "LuckyBall_WinningNum";
  static constexpr std::string_view LUCKYBALL_PASSLEVEL = "LuckyBall_PassLevel";
  static constexpr std::string_view LUCKYBALL_BTN_OK = "LuckyBall_btn_OK";
  static constexpr std::string_view LUCKYBALL_BTN_PICK = "LuckyBall_btn_Pick";
  static constexpr std::string_view LUCKYBALL_JACKPOT = "LuckyBall_Jackpot";
  static constexpr std::string_view LUCKYBALL_NOWINNER = "LuckyBall_NoWinner";
  static constexpr std::string_view LUCKYBALL_WINNER = "LuckyBall_Winner";
  // This title and description are separate from LUCKYBALL_TITLE; "Tips_" marks the whole run down
  // to the ordinal keys.
  static constexpr std::string_view LUCKYBALL_TIPS_TITLE = "LuckyBall_Tips_Title";
  static constexpr std::string_view LUCKYBALL_TIPS_DESCRIPTION = "LuckyBall_Tips_Description";
  // The ordinals count down from 6th to 1st, so place n is at position 220 - n in kAll: 6th at
  // 214, 1st at 219. Code that walks this run forward meets the highest number first.
  static constexpr std::string_view LUCKYBALL_TIPS_6TH = "LuckyBall_Tips_6th";
  static constexpr std::string_view LUCKYBALL_TIPS_5TH = "LuckyBall_Tips_5th";
  static constexpr std::string_view LUCKYBALL_TIPS_4TH = "LuckyBall_Tips_4th";
  static constexpr std::string_view LUCKYBALL_TIPS_3RD = "LuckyBall_Tips_3rd";
  static constexpr std::string_view LUCKYBALL_TIPS_2ND = "LuckyBall_Tips_2nd";
  static constexpr std::string_view LUCKYBALL_TIPS_1ST = "LuckyBall_Tips_1st";
  static constexpr std::string_view LUCKYBALL_WAIT = "LuckyBall_Wait";
  static constexpr std::string_view LUCKYBALL_NOMATCH = "LuckyBall_Nomatch";
  // The "Boss_" keys fill positions 222 to 234, and BOSS_BTN_DEMON follows at 236, after
  // SETTING_TERMSOFUSE.
  static constexpr std::string_view BOSS_TITLE = "Boss_Title";
  static constexpr std::string_view BOSS_ENDS = "Boss_Ends";
  static constexpr std::string_view BOSS_DESCRIPTION = "Boss_Description";
  static constexpr std::string_view BOSS_HIGHSCORE = "Boss_HighScore";
  static constexpr std::string_view BOSS_BTN_REWARDS = "Boss_btn_Rewards";
  static constexpr std::string_view BOSS_BTN_GO = "Boss_btn_Go";
  static constexpr std::string_view BOSS_TIPS_TITLE = "Boss_Tips_Title";
  // Not to be confused with BOSS_DESCRIPTION; as with the titles, the "Tips_" form is a second,
  // separate key.
  static constexpr std::string_view BOSS_TIPS_DESCRIPTION = "Boss_Tips_Description";
  static constexpr std::string_view BOSS_SCORE = "Boss_Score";
  static constexpr std::string_view BOSS_BTN_COLLECT = "Boss_btn_Collect";
  static constexpr std::string_view BOSS_QUITTIPS = "Boss_QuitTips";
  static constexpr std::string_view BOSS_BUYTIPS = "Boss_BuyTips";
  static constexpr std::string_view BOSS_TIMESMAX = "Boss_TimesMax";
  static constexpr std::string_view SETTING_TERMSOFUSE = "Setting_TermsofUse";
  static constexpr std::string_view BOSS_BTN_DEMON = "Boss_btn_Demon";
  static constexpr std::string_view OBSTACLEGUIDE_PLAY = "ObstacleGuide_Play";
  // The "Christmas_" keys take positions 238 to 262 and divide by their second word: Event, Level,
  // Snow, Btn and shop.
  static constexpr std::string_view CHRISTMAS_EVENT_OPEN = "Christmas_Event_Open";
  // Guide n is at position 238 + n, so guide 3 is at 241. CHRISTMAS_LEVEL_GUIDE has no number and
  // belongs to the Level keys.
  static constexpr std::string_view CHRISTMAS_EVENT_GUIDE1 = "Christmas_Event_Guide1";
  static constexpr std::string_view CHRISTMAS_EVENT_GUIDE2 = "Christmas_Event_Guide2";
  static constexpr std::string_view CHRISTMAS_EVENT_GUIDE3 = "Christmas_Event_Guide3";
  // Ends in lower-case "reward", while the Snow key ends in "Reward".
  static constexpr std::string_view CHRISTMAS_LEVEL_REWARD = "Christmas_Level_reward";
  static constexpr std::string_view CHRISTMAS_LEVEL_SANTATARGET = "Christmas_Level_SantaTarget";
  static constexpr std::string_view CHRISTMAS_LEVEL_FAILTITLE = "Christmas_Level_FailTitle";
  // The only numbered key of its kind here; no field ends in FAIL2, so a numbered sequence cannot
  // be assumed.
  static constexpr std::string_view CHRISTMAS_LEVEL_FAIL1 = "Christmas_Level_Fail1";
  static constexpr std::string_view CHRISTMAS_LEVEL_GUIDE = "Christmas_Level_Guide";
  // Thirteen keys, positions 247 to 259, that largely follow the "Scorpions_" set. The match is
  // not complete: that set has turntable and button keys absent here, and CHRISTMAS_SNOW_NOTENOUGH
  // has no counterpart there.
  static constexpr std::string_view CHRISTMAS_SNOW_TITLE = "Christmas_Snow_Title";
  static constexpr std::string_view CHRISTMAS_SNOW_ENDS = "Christmas_Snow_Ends";
  static constexpr std::string_view CHRISTMAS_SNOW_TOTAL = "Christmas_Snow_Total";
  static constexpr std::string_view CHRISTMAS_SNOW_REWARD = "Christmas_Snow_Reward";
  static constexpr std::string_view CHRISTMAS_SNOW_HIGHSCORE = "Christmas_Snow_HighScore";
  static constexpr std::string_view CHRISTMAS_SNOW_RANKINGREWARD = "Christmas_Snow_Rankingreward";
  static constexpr std::string_view CHRISTMAS_SNOW_DESCRIPTION_REWARD = "Christmas_Snow_Description_Reward";
  static constexpr std::string_view CHRISTMAS_SNOW_MYRANKING = "Christmas_Snow_Myranking";
  // Its ending is "FristPrize", while the Scorpions key ends in "FirstPrize". Replacing one prefix
  // with the other therefore does not turn either key into its counterpart.
  static constexpr std::string_view CHRISTMAS_SNOW_FRISTPRIZE = "Christmas_Snow_FristPrize";
  static constexpr std::string_view CHRISTMAS_SNOW_DESCRIPTION = "Christmas_Snow_Description";
  static constexpr std::string_view CHRISTMAS_SNOW_NOPRIZE = "Christmas_Snow_Noprize";
  static constexpr std::string_view CHRISTMAS_SNOW_NOANYPRIZE = "Christmas_Snow_Noanyprize";
  static constexpr std::string_view CHRISTMAS_SNOW_NOTENOUGH = "Christmas_Snow_Notenough";
  // This key writes "Btn" with a capital, whereas the button keys above use "btn".
  static constexpr std::string_view CHRISTMAS_BTN_CHRISTMAS = "Christmas_Btn_Christmas";
  // The second word is lower case in both shop keys, unlike "Event", "Level" and "Snow".
  static constexpr std::string_view CHRISTMAS_SHOP_ONETIMEOFFER = "Christmas_shop_onetimeoffer";
  static constexpr std::string_view CHRISTMAS_SHOP_DAILY = "Christmas_shop_daily";
  // "Game_Animal_" has an underscore after "Game", so these two do not share the "GameInfo_"
  // prefix.
  static constexpr std::string_view GAME_ANIMAL_TARGET = "Game_Animal_target";
  static constexpr std::string_view GAME_ANIMAL_FAIL = "Game_Animal_fail";
  static constexpr std::string_view TEACH_TILE_ANIMALS = "Teach_Tile_animals";
  static constexpr std::string_view TEACH_DESCRIPTION_ANIMALS = "Teach_Description_animals";
  // The Pinwheel and Brush pairs follow the same two-key pattern as Bomb and Beam.
  static constexpr std::string_view BUBBLEBUY_DESCRIPTIONTITLE_PINWHEEL = "BubbleBuy_DescriptionTitle_Pinwheel";
  static constexpr std::string_view BUBBLEBUY_DESCRIPTION_PINWHEEL = "BubbleBuy_Description_Pinwheel";
  static constexpr std::string_view BUBBLEBUY_DESCRIPTIONTITLE_BRUSH = "BubbleBuy_DescriptionTitle_Brush";
  static constexpr std::string_view BUBBLEBUY_DESCRIPTION_BRUSH = "BubbleBuy_Description_Brush";
  // Brush has two keys beyond its pair, this one and the next, at positions 271 and 272. Both have
  // a lower-case middle word.
  static constexpr std::string_view BUBBLEBUY_WARNING_BRUSH = "BubbleBuy_warning_Brush";
  static constexpr std::string_view BUBBLEBUY_UNTUSE_BRUSH = "BubbleBuy_untuse_Brush";
  // The second "Donuts_" key, DONUTS_EXCHANGE, stands among the Homeland keys at position 282.
  static constexpr std::string_view DONUTS_NOT_ENOUGH = "Donuts_Not_Enough";
  static constexpr std::string_view HOMELAND_COMPONENT_UPGRADING = "Homeland_Component_Upgrading";
  static constexpr std::string_view HOMELAND_ROLE_UNLOCK = "Homeland_Role_Unlock";
  // The description key comes before HOMELAND_ROLE_HIRE, whose string is the start of this one.
  static constexpr std::string_view HOMELAND_ROLE_HIRE_DESC = "Homeland_Role_Hire_Desc";
  static constexpr std::string_view HOMELAND_PART_FINISH = "Homeland_Part_Finish";
  static constexpr std::string_view HOMELAND_ROLE_HIRE = "Homeland_Role_Hire";
  // "Locked_Tips" here and "Unlock_Tips" at position 283 are two different keys.
  static constexpr std::string_view HOMELAND_LOCKED_TIPS = "Homeland_Locked_Tips";
  static constexpr std::string_view HOMELAND_UPGRADE_PREVIEW_TITLE = "Homeland_Upgrade_Preview_Title";
  static constexpr std::string_view HOMELAND_UPGRADE_PREVIEW = "Homeland_Upgrade_Preview";
  static constexpr std::string_view DONUTS_EXCHANGE = "Donuts_Exchange";
  static constexpr std::string_view HOMELAND_UNLOCK_TIPS = "Homeland_Unlock_Tips";
  // Number n is at position 283 + n, so these are 284 to 286. An underscore stands before the
  // number.
  static constexpr std::string_view HOMELAND_WELCOME_1 = "Homeland_Welcome_1";
  static constexpr std::string_view HOMELAND_WELCOME_2 = "Homeland_Welcome_2";
  static constexpr std::string_view HOMELAND_WELCOME_3 = "Homeland_Welcome_3";
  // Eight single-word names follow, from Dog to Mailbox, at positions 287 to 294.
  static constexpr std::string_view HOMELAND_DOG = "Homeland_Dog";
  static constexpr std::string_view HOMELAND_HEDGEHOG = "Homeland_Hedgehog";
  static constexpr std::string_view HOMELAND_HOUSE = "Homeland_House";
  static constexpr std::string_view HOMELAND_POOL = "Homeland_Pool";
  static constexpr std::string_view HOMELAND_TRAIL = "Homeland_Trail";
  static constexpr std::string_view HOMELAND_GARDEN = "Homeland_Garden";
  static constexpr std::string_view HOMELAND_DOOR = "Homeland_Door";
  static constexpr std::string_view HOMELAND_MAILBOX = "Homeland_Mailbox";
  // Shares the ending "_Role_Skill_Guide" with CHARGE_ROLE_SKILL_GUIDE; the two "Skill_" keys
  // stand between them.
  static constexpr std::string_view EMITTER_ROLE_SKILL_GUIDE = "Emitter_Role_Skill_Guide";
  static constexpr std::string_view SKILL_SPIKE = "Skill_Spike";
  static constexpr std::string_view SKILL_KITE = "Skill_Kite";
  static constexpr std::string_view CHARGE_ROLE_SKILL_GUIDE = "Charge_Role_Skill_Guide";
  // Set apart from the other Homeland upgrade keys, which are at positions 280 and 281.
  static constexpr std::string_view HOMELAND_UPGRADE_SPEEDUP = "Homeland_Upgrade_Speedup";
  // The last group of the main list, positions 300 to 305. A key added after it takes position 306
  // and needs kCount raised to 307. Raising kCount without adding the string still compiles and
  // leaves an empty view in the last slot; adding the string without raising kCount does not
  // compile.
  static constexpr std::string_view ADS_LABEL = "Ads_Label";
  static constexpr std::string_view ADS_CLOSE = "Ads_Close";
  static constexpr std::string_view ADS_REWARDIN = "Ads_RewardIn";
  static constexpr std::string_view ADS_REWARDEARNED = "Ads_RewardEarned";
  static constexpr std::string_view ADS_ENDSIN = "Ads_EndsIn";
  static constexpr std::string_view ADS_ENDED = "Ads_Ended";

  /// Number of keys above.
  static constexpr std::size_t kCount = 306;
  /// Every key, in declared order.
  static constexpr std::array<std::string_view, kCount> kAll = {
      "Map_btn_Under_construction",
      "GetInGame_level",
      "GetInGame_Description",
      "GetInGame_pass",
      "GetInGame_hard",
      "DailyReward_Title",
      "DailyReward_BG",
      "DailyReward_coins",
      "DailyReward_btn_collect",
      "DailyReward_day7text",
      "Reward_Get_Coin",
      "Reward_Get_Item",
      "Reward_Get_btn_OK",
      "Setting_Title",
      "SkillBubble_Title",
      "SkillBubble_Level",
      "SkillBubble_Max",
      "SkillBubble_Name1",
      "SkillBubble_Description1",
      "SkillBubble_upgrade1",
      "SkillBubble_Name2",
      "SkillBubble_Description2",
      "SkillBubble_upgrade2",
      "SkillBubble_Name3",
      "SkillBubble_Description3",
      "SkillBubble_upgrade3",
      "SkillBubble_levelunlock1",
      "SkillBubble_levelunlock2",
      "SkillBubble_levelunlock3",
      "SkillBubble_btn_unlock",
      "SkillBubble_btn_max",
      "Store_Title",
      "Store_oto",
      "Store_43OFF",
      "Store_32OFF",
      "Store_MostPopular",
      "Rating_Title",
      "Rating_Description",
      "Rating_btn_ok",
      "GameInfo_target",
      "GameInfo_HARD",
      "GameInfo_pass",
      "DropTip_Tips",
      "DropTip_Newrecord",
      "DropTip_Great",
      "DropTip_Amazing",
      "DropTip_Wonderful",
      "Teach_Bomb",
      "Teach_Beam",
      "BubbleBuy_Title",
      "BubbleBuy_DescriptionTitle_Bomb",
      "BubbleBuy_Description_Bomb",
      "BubbleBuy_DescriptionTitle_Beam",
      "BubbleBuy_Description_Beam",
      "BubbleBuy_DescriptionTitle_ExtendedMag",
      "BubbleBuy_Description_ExtendedMag",
      "BubbleBuy_Description_ExtendedMag_Recovery",
      "BubbleBuy_btn_Free",
      "RestartGame_Title",
      "RestartGame_Description",
      "QuitGame_Title",
      "QuitGame_Description",
      "Failed_Title",
      "Failed_Description",
      "CompleteWindow_BG",
      "CompleteWindow_Title",
      "CompleteWindow_Signet",
      "Reward_Developing",
      "GetInGame_Record",
      "Setting_Language",
      "Normal_adsnotready",
      "Reward_Get_newreward",
      "CompleteWindow_Score",
      "Email_suggestion",
      "Email_info",
      "DailyReward_day1",
      "DailyReward_day2",
      "DailyReward_day3",
      "DailyReward_day4",
      "DailyReward_day5",
      "DailyReward_day6",
      "DailyReward_day7",
      "DailyReward_day",
      "Teach_Switch",
      "Reward_Bicolor",
      "Reward_Lightning",
      "Reward_Black_Hole",
      "Failed_Tips",
      "Teach_Lightning",
      "Teach_Black_Hole",
      "Discount_Finish",
      "Discount_Title",
      "Discount_Off",
      "Discount_Name",
      "Challenge_Countdown",
      "Challenge_btn_Back",
      "Challenge_btn_Challenge",
      "Challenge_Title",
      "Challenge_Restrat",
      "Challenge_Full",
      "Challenge_Description",
      "Challenge_btn_GO",
      "BubbleBuy_DescriptionTitle_Energy",
      "BubbleBuy_Description_Energy",
      "Wagmoor_loading",
      "PiggyBank_Title",
      "PiggyBank_Description_Unlock",
      "PiggyBank_Description1",
      "PiggyBank_Description2",
      "PiggyBank_Description_Encourage",
      "PiggyBank_Description_Full",
      "PiggyBank_Counts_Title",
      "PiggyBank_Counts_Description",
      "PiggyBank_btn_Break_it",
      "PiggyBank_btn_Break",
      "PiggyBank_Counts_Level",
      "PiggyBank_btn_UnlockTips1",
      "PiggyBank_btn_UnlockTips2",
      "Error_Tryagainlater",
      "Bouns_FreeCoin",
      "Bouns_btn_Watch",
      "Bouns_btn_No",
      "Blessing_Title",
      "Blessing_Ends",
      "Blessing_Description",
      "Blessing_btn_GO",
      "Blessing_fail",
      "Store_Noads",
      "Setting_Restore",
      "Setting_Restore_Finish",
      "Setting_Restore_Fail",
      "Quit_Title",
      "Quit_Description",
      "Quit_btn_Yes",
      "Quit_btn_No",
      "Scorpions_Title",
      "Scorpions_Ends",
      "Scorpions_Total",
      "Scorpions_Reward",
      "Scorpions_HighScore",
      "Scorpions_Rankingreward",
      "Scorpions_Turntable_Title",
      "Scorpions_btn_Spin",
      "Scorpions_btn_Collect",
      "Scorpions_Fail",
      "Scorpions_Description_Reward",
      "Scorpions_Myranking",
      "Scorpions_FirstPrize",
      "Scorpions_Description",
      "Setting_Name",
      "Scorpions_Noprize",
      "Scorpions_Noanyprize",
      "Update_Title",
      "Update_Tips",
      "Update_btn_Update",
      "Update_Reward_Title",
      "Update_Reward",
      "Teach_Catalog",
      "Wagmoor_Dollar",
      "GodenEggs_Title",
      "GodenEggs_Ends",
      "GodenEggs_Reward",
      "GodenEggs_Description",
      "GodenEggs_Replace",
      "GodenEggs_Unlock",
      "GodenEggs_Teach",
      "GodenEggs_btn",
      "GodenEggs_NoHammer",
      "GetInGame_Cash",
      "GetInGame_Bonus",
      "Tournament_Tournament",
      "Tournament_Ends",
      "Tournament_Squires",
      "Tournament_Knights",
      "Tournament_Wizards",
      "Tournament_Heroes",
      "Tournament_King’s",
      "Tournament_Description",
      "Tournament_btn_Let",
      "Tournament_TopPrizes",
      "Tournament_League_Promotion",
      "Tournament_League_Demotion",
      "Tournament_League_Unchange",
      "Tournament_League_Ends",
      "Tournament_League",
      "Tournament_Description2",
      "Tournament_Complete",
      "Tournament_Final",
      "Tournament_Promotion",
      "Tournament_Demotion",
      "Tournament_Unchange",
      "UnlockTips_Level",
      "Tournament_Rank",
      "Tournament_List_Promotion",
      "Tournament_List_Demotion",
      "LuckyBall_UI_Start",
      "LuckyBall_UI_PassLevel",
      "LuckyBall_UI_PickNum",
      "LuckyBall_UI_Ends",
      "LuckyBall_UI_Results",
      "LuckyBall_UI_RevealNow",
      "LuckyBall_Title",
      "LuckyBall_PickNum",
      "LuckyBall_YourNum",
      "LuckyBall_Ends",
      "LuckyBall_WinningNum",
      "LuckyBall_PassLevel",
      "LuckyBall_btn_OK",
      "LuckyBall_btn_Pick",
      "LuckyBall_Jackpot",
      "LuckyBall_NoWinner",
      "LuckyBall_Winner",
      "LuckyBall_Tips_Title",
      "LuckyBall_Tips_Description",
      "LuckyBall_Tips_6th",
      "LuckyBall_Tips_5th",
      "LuckyBall_Tips_4th",
      "LuckyBall_Tips_3rd",
      "LuckyBall_Tips_2nd",
      "LuckyBall_Tips_1st",
      "LuckyBall_Wait",
      "LuckyBall_Nomatch",
      "Boss_Title",
      "Boss_Ends",
      "Boss_Description",
      "Boss_HighScore",
      "Boss_btn_Rewards",
      "Boss_btn_Go",
      "Boss_Tips_Title",
      "Boss_Tips_Description",
      "Boss_Score",
      "Boss_btn_Collect",
      "Boss_QuitTips",
      "Boss_BuyTips",
      "Boss_TimesMax",
      "Setting_TermsofUse",
      "Boss_btn_Demon",
      "ObstacleGuide_Play",
      "Christmas_Event_Open",
      "Christmas_Event_Guide1",
      "Christmas_Event_Guide2",
      "Christmas_Event_Guide3",
      "Christmas_Level_reward",
      "Christmas_Level_SantaTarget",
      "Christmas_Level_FailTitle",
      "Christmas_Level_Fail1",
      "Christmas_Level_Guide",
      "Christmas_Snow_Title",
      "Christmas_Snow_Ends",
      "Christmas_Snow_Total",
      "Christmas_Snow_Reward",
      "Christmas_Snow_HighScore",
      "Christmas_Snow_Rankingreward",
      "Christmas_Snow_Description_Reward",
      "Christmas_Snow_Myranking",
      "Christmas_Snow_FristPrize",
      "Christmas_Snow_Description",
      "Christmas_Snow_Noprize",
      "Christmas_Snow_Noanyprize",
      "Christmas_Snow_Notenough",
      "Christmas_Btn_Christmas",
      "Christmas_shop_onetimeoffer",
      "Christmas_shop_daily",
      "Game_Animal_target",
      "Game_Animal_fail",
      "Teach_Tile_animals",
      "Teach_Description_animals",
      "BubbleBuy_DescriptionTitle_Pinwheel",
      "BubbleBuy_Description_Pinwheel",
      "BubbleBuy_DescriptionTitle_Brush",
      "BubbleBuy_Description_Brush",
      "BubbleBuy_warning_Brush",
      "BubbleBuy_untuse_Brush",
      "Donuts_Not_Enough",
      "Homeland_Component_Upgrading",
      "Homeland_Role_Unlock",
      "Homeland_Role_Hire_Desc",
      "Homeland_Part_Finish",
      "Homeland_Role_Hire",
      "Homeland_Locked_Tips",
      "Homeland_Upgrade_Preview_Title",
      "Homeland_Upgrade_Preview",
      "Donuts_Exchange",
      "Homeland_Unlock_Tips",
      "Homeland_Welcome_1",
      "Homeland_Welcome_2",
      "Homeland_Welcome_3",
      "Homeland_Dog",
      "Homeland_Hedgehog",
      "Homeland_House",
      "Homeland_Pool",
      "Homeland_Trail",
      "Homeland_Garden",
      "Homeland_Door",
      "Homeland_Mailbox",
      "Emitter_Role_Skill_Guide",
      "Skill_Spike",
      "Skill_Kite",
      "Charge_Role_Skill_Guide",
      "Homeland_Upgrade_Speedup",
      "Ads_Label",
      "Ads_Close",
      "Ads_RewardIn",
      "Ads_RewardEarned",
      "Ads_EndsIn",
      "Ads_Ended",
  };

  // Keys of this game's own texts, beyond the list above (ids from 20000 on in the table).
  static constexpr std::string_view LOGIN_SAVED_PROGRESS_UNREADABLE = "Login_Saved_Progress_Unreadable";
  // The tail keys are outside kAll and kCount, so a loop over kAll does not reach them. Look-up is
  // unaffected, because LanguageHelper searches the language table and does not consult kAll.
  static constexpr std::string_view FAILED_BTN_RETRY = "Failed_btn_Retry";
  static constexpr std::string_view FAILED_BTN_SKILL = "Failed_btn_Skill";
  // Completes the QuitGame set, whose title and description are at positions 60 and 61 of the main
  // list.
  static constexpr std::string_view QUITGAME_BTN_HOME = "QuitGame_btn_Home";
  static constexpr std::string_view RESTARTGAME_BTN_RESTART = "RestartGame_btn_Restart";
};

}  // namespace bubble
