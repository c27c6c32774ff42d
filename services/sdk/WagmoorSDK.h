#pragma once
// The cash-reward SDK as the game uses it: starts the refresh of the player's data, caches every
// value the game shows in the settings store (so the values survive restarts and are readable
// while the SDK is not ready), and receives the SDK's answers as messages.
//
// Requests and answers: each request (user info, currency info, an event's reward) gets its own
// one-shot answer. The SDK answers by a message to this object ("WagmoorSDK") and the method the
// request named; the game names "OnUpdateUserInfoFinish", "OnUpdateCurrencyInfoFinish" or
// "OnLaunchEventFinish" followed by "#" and the request's number, so an answer reaches only the
// caller that asked, a late answer never reaches a later caller, and a repeated answer is logged
// and dropped (an event's reward is never handed over twice). A request the SDK never answers
// never calls back. Each request's message handler stays registered for the life of the
// component, which is how a repeated answer is recognised.
//
// Only a well-formed answer is success: user info "1" with a cash balance the SDK can tell,
// currency info "1" with a dollar rate above 0, an event's "<any>,<4 or 5>,<amount>" with a
// decimal amount of 0 or more. Anything else ("0", "-1", empty, too few fields, no number) is
// failure, logged, and leaves the cache as it was: a failed refresh keeps the last known cash and
// dollar rate, and analytics keep reporting them.
//
// Ownership: a component on its own object "WagmoorSDK", made on first use and kept across scene
// loads. Without a running world (tools, plain tests) it lives on no object: requests go out but
// no answer can arrive. The cache is written directly into the settings store under keys that
// begin "WagmoorSDK.", without Prefs listeners. Main thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"

namespace bubble {

class WagmoorSDK : public engine::Component {
 public:
  static constexpr const char* kObjectName = "WagmoorSDK";
  static constexpr const char* kOnUpdateUserInfoFinish = "OnUpdateUserInfoFinish";
  static constexpr const char* kOnUpdateCurrencyInfoFinish = "OnUpdateCurrencyInfoFinish";
  static constexpr const char* kOnLaunchEventFinish = "OnLaunchEventFinish";
  /// Between an answer method's name and the request's number.
  static constexpr char kRequestMark = '#';
  /// Init waits this long before its first refresh.
  static constexpr double kInitDelaySeconds = 0.1;
  static constexpr const char* kDefaultCountry = "US";
  static constexpr const char* kDefaultCurrencyFlag = "$";

  /// The reward of one event as the SDK answers it.
  struct RewardInCustomEvent {
    static constexpr int RewardTypeCash = 4;
    static constexpr int RewardTypeCoin = 5;
    int RewardType = 0;
    /// The amount as the SDK wrote it: a decimal number of 0 or more.
    std::string RewardContent;
  };
  using FinishAction = std::function<void(bool success)>;
  using LaunchEventAction = std::function<void(bool success, const RewardInCustomEvent& reward)>;

  static WagmoorSDK& Instance();
  ~WagmoorSDK() override;

  /// After 0.1 s: a user-info refresh that, on success, uploads "bubble_dollar_total" (tab "2"),
  /// then a currency refresh.
  static void Init();
  /// Asks for the player's cash, coins, country and currency symbol; `action` (may be empty) runs
  /// once with the answer's success. Returns the request's number.
  static int UpdateUserInfo(FinishAction action);
  /// Asks for the dollar rate, scale and local-currency factor; `action` runs once.
  static int UpdateCurrencyInfo(FinishAction action);
  /// Uploads the event statistic and asks for the reward of event `sequence`; `action` runs once,
  /// with (false, no reward) for a failed or malformed answer.
  static int LaunchEvent(int sequence, LaunchEventAction action);

  // --- the cache; the defaults stand while nothing was cached ---
  static float GetCash(float defaultValue = 0.f);
  /// The cached cash as its stored decimal text ("0" when none).
  static std::string GetCashText();
  static int GetCoin(int defaultValue = 0);
  static std::string GetCountry(const std::string& defaultValue = kDefaultCountry);
  static std::string GetCurrencyFlag(const std::string& defaultValue = kDefaultCurrencyFlag);
  static float GetDollarCurrencyRate(float defaultValue = 1.f);
  static float GetScale(float defaultValue = 1.f);
  static float GetLocalCurrency(float defaultValue = 1.f);

  /// Opens one of the SDK's pages and runs `onWagmoorExit` as soon as the call returns, before
  /// the page has closed. An empty action is logged and nothing runs.
  static void ShowSlot(int sceneID, const std::function<void()>& onWagmoorExit);
  static void OpenDetail(const std::function<void()>& onWagmoorExit);
  static void OpenCashOut(const std::function<void()>& onWagmoorExit);

  /// The app regained focus: with the SDK ready, a user-info refresh that uploads
  /// "bubble_dollar_total" (tab "3") on success. Losing focus does nothing.
  static void OnApplicationFocus(bool hasFocus);

  /// Requests sent and not answered yet.
  std::size_t PendingRequests() const { return mPending.size(); }

 private:
  enum class Kind { UserInfo, CurrencyInfo, LaunchEvent };
  struct Pending {
    Kind kind;
    FinishAction finish;
    LaunchEventAction launch;
  };

  /// Registers the request and returns the method name its answer comes to.
  std::string Register(Pending pending, int& id);
  void OnAnswer(int id, const std::string& method, const std::string& result);
  void OnUpdateUserInfoFinish(const std::string& result, const FinishAction& action);
  void OnUpdateCurrencyInfoFinish(const std::string& result, const FinishAction& action);
  void OnLaunchEventFinish(const std::string& result, const LaunchEventAction& action);
  static void UploadDollarTotal(const char* tabId);

  int mNextRequest = 1;
  std::map<int, Pending> mPending;
  static inline WagmoorSDK* instance_ = nullptr;
};

}  // namespace bubble
