#pragma once
// The piggy-bank dialog (layer "PiggyBankDialog"): the bank's first showing (the unlock notice),
// the filling bank with its content, or the full bank with its break button (free at bank
// levels 0 and 1, paid above; at bank level 2, for players past order 40, half price during the
// two hours after it is first asked for). A break stores the bank's capacity in coins and moves
// the bank up a level at once; after the pig's break effect the reward dialog shows the coins,
// or, when the win screen's automatic offer opened the dialog, is handed to the win screen, which
// shows it once the dialog has closed.
//
// The opener sets PiggyBankHelper::showBankType and `typeOfEnter` (analytics only) and pushes
// the layer; the win screen's offer passes a Message whose `extra` is "complete". There is no
// payment platform: a paid break is granted on the press and booked as paid. Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "core/common/Message.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

struct PaidGrant;

class PiggyBankDialog : public Dialog {
 public:
  /// Why the dialog was opened (analytics): before any opener, the win screen's crossings of 50 %
  /// and 80 %, its full bank, its repeat offer of a full bank, its piggy icon, the map's button.
  static constexpr int kEnterUnset = 0;
  static constexpr int kEnterHalf = 1;
  static constexpr int kEnterEighty = 2;
  static constexpr int kEnterFull = 3;
  static constexpr int kEnterRepeat = 4;
  static constexpr int kEnterWinIcon = 5;
  static constexpr int kEnterMap = 6;
  static inline int typeOfEnter = kEnterUnset;

  /// Seconds of the half-price window, from its start.
  static constexpr std::int64_t kDiscountSeconds = 7200;
  /// Highest unlocked order above which the half-price window is offered.
  static constexpr int kDiscountAboveOrder = 40;
  static constexpr const char* kCompleteExtra = "complete";
  static constexpr const char* kShopEntrance = "存钱罐";

  // --- set in the template ---
  std::array<engine::Handle<engine::GameObject>, 3> contents;  ///< unlock notice, filling, full
  engine::Handle<engine::Text> title, unlockTitle, unlockText1, unlockText2, listTitle, normalText, levelText,
      fullText, hammerText;
  engine::Handle<engine::GameObject> buyBtn;
  engine::Handle<engine::Text> buyBtnText;
  engine::Handle<engine::Text> discountTimerText;
  engine::Handle<engine::Text> currentBankJewelText;
  std::array<engine::Handle<engine::GameObject>, 3> piggyContainers;
  engine::Handle<engine::GameObject> piggyObj;
  engine::Handle<engine::GameObject> coinEffect;

  // --- state of one showing ---
  bool needBuy = false;
  bool canBuy = false;
  int bankLevel = 0;
  int currentLevel = 0;
  int levelOrder = 0;
  std::int64_t remainTime = 0;
  bool discountState = false;
  bool openByComplete = false;

  /// From the map's piggy button: the dialog when the bank is unlocked, else the locked notice.
  static void ShowFromMap();

  /// Listens to the pig's animation event.
  void Awake() override;
  void OnShow() override;
  void OnTranslucentShow() override;
  void OnClick(engine::GameObject* go) override;
  /// Notes whether the win screen's automatic offer opened the dialog; true.
  bool HandleMessage(const Message& msg) override;
  /// Stops the count-down with the dialog.
  void Dismiss() override;

  /// The half-price window is open now.
  static bool CheckDiscount();
  /// The window applies (bank level 2, highest unlocked order above 40); the first call that
  /// finds it applying starts it, once for good.
  static bool NeedDiscount();
  /// Seconds left of the window; -1 when the clock went back before its start (or its stored
  /// start is not a number, logged).
  static std::int64_t CheckRemainTime();
  /// The analytics label of a statistics level (5: the half-price offer).
  static std::string SwitchType(int statisticsLevel);
  /// The analytics label of `typeOfEnter`.
  static std::string SwitchEntrance();
  /// The break button's caption of a bank level: "Break" (its language text) below 2, else the price.
  static std::string GetPrice(int bankLevel);

  /// The pig's animation event: the coin burst shows.
  void OnEffectPlay();
  /// One second of the half-price count-down.
  void ShowCountDown();

 private:
  int StatisticsLevel() const;
  std::string LevelTabText() const;
  void ShowDiscount(bool on);
  void ShowContent(int index);
  void OnBuyBtn();
  void OnIapSuccess(const PaidGrant* grant);
  void BreakBank();
  engine::Routine BreakEffect(int coins, int coinsBefore);

  bool mBreaking = false;
};

}  // namespace bubble
