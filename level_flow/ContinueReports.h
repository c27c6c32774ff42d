#pragma once
// The analytics records the two continue offers (BubbleBuyDialog, WinningStopDialog) share: the
// maker's operation statistics with the level id + 1 as their tab, and the event-analytics
// events with the level context first. Names, keys and labels are sent exactly as written.

#include <string>

namespace bubble {

class ContinueReports {
 public:
  static constexpr const char* kContinueLabel = "失败页面+5步弹窗";  // addmove_type of the continue
  static constexpr const char* kTenMovesLabel = "+10步数泡泡补充弹窗";
  static constexpr const char* kReliveByCoins = "金币复活";
  static constexpr const char* kReliveByVideo = "视频复活";
  /// The object of the relive statistic: by video or by coins.
  static constexpr const char* kReliveObjectVideo = "1";
  static constexpr const char* kReliveObjectCoins = "2";
  /// The coin counter's store-entry type of the continue (CoinsController::EnterType::Revival).
  static constexpr int kReviveStoreEntry = 5;

  /// One operation statistic of the level with this id.
  static void Statistic(const std::string& code, const std::string& object, const std::string& entrance, int levelId);
  /// The relive statistic: "bubble_challenge_relive" (no entrance) on a challenge level, else
  /// "bubble_game_relive" with `gameEntrance`.
  static void Relive(int levelOrder, int levelId, const std::string& object, const std::string& gameEntrance);
  /// The event "bubble_game_relive".
  static void ReliveEvent(const char* way, int coins);
  /// The event "bubble_propbuy_click" of a purchase in BubbleBuyDialog: its kind label, paid or
  /// short, and the coins paid.
  static void PropBuy(const char* label, bool paid, int coins);
  /// The event "bubble_addmove_click" after a buy of moves: paid or short.
  static void AddMoveClick(const char* type, int coins, bool paid);
  /// The event "bubble_shop_enter" of a player sent to the store.
  static void ShopEnter(const std::string& entranceLabel);
};

}  // namespace bubble
