#pragma once
// The power ball's draw: opening it draws the waiting issue (PowerBallController::GetWinningNum)
// and resets the lottery; the drum of numbered balls swings, the number animation plays, and at
// its end event the matching balls of both rows are marked and the prize is handed over: nothing
// but the "LuckyBall_Nomatch" tip for no match, a bomb for one, the cash-reward SDK's prize for
// two or more (a bomb and a beam, after the loading notice, when the SDK is not ready or refuses).
//
// The draw and its prize are stored before anything plays. A prize whose end event never comes
// is handed over kDrawEndFallbackSeconds after the opening; a dialog closed or destroyed before
// then hands it over quietly as it goes; and a game closed in between finds the stored prize at
// the next opening, which shows that draw again instead of drawing anew. A cash answer that does
// not come within kCashWaitSeconds counts as none (the bomb and the beam); a late one then finds
// nobody waiting.
//
// The animation's relay (numAnimationEvent) calls OnDrawEnd on its event "OnAnimationEventTrigger"
// and OnLastBallStart on "OnAnimationEventTrigger1".
//
// Made from the template "Layers/Prefab/Dialogs/PowerBallDrawDialog" by Show and destroyed when
// it closes. Main thread only.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "events/power_ball/PowerBallController.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace bubble {

class AnimationEvent;
class BallContainerMove;
class BallPanel;
class PhysicsBall;

class PowerBallDrawDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "PowerBallDrawDialog";
  static constexpr double kBallsDelaySeconds = 0.5;
  static constexpr double kAnimationDelaySeconds = 3.5;
  static constexpr double kDelayObjSeconds = 1.0;
  /// The animation ends well before this; past it the prize is handed over without its event.
  static constexpr double kDrawEndFallbackSeconds = 15.0;
  /// How long two or more matches wait for the cash answer before they take the bomb and beam.
  static constexpr double kCashWaitSeconds = 10.0;
  /// The number animation's states: "Nums" and 1, 2 or 3.
  static constexpr int kAnimationVariants = 3;
  /// A jackpot winner is named in 16 of 100 draws.
  static constexpr int kWinnerPercent = 16;

  // --- set in the template ---
  engine::Handle<engine::Text> title, winningNumText, userNumText, jackPotText, moneyText, jackPotTipText;
  engine::Handle<BallPanel> winningNumPanel, userNumPanel;
  std::string ballFlagIcon;
  engine::Handle<engine::GameObject> ballsParent;
  /// Ten digit sprites, 0 to 9.
  std::vector<std::string> numIcons;
  engine::Handle<AnimationEvent> numAnimationEvent;
  engine::Handle<engine::Animator> numAnimation;
  std::vector<engine::Handle<engine::GameObject>> delayObj;
  std::string lastBallIcon;
  engine::Handle<engine::GameObject> exitBtn;
  engine::Handle<BallContainerMove> moveController;

  /// The machine's balls (the PhysicsBall children of ballsParent).
  std::vector<engine::Handle<PhysicsBall>> balls;
  /// The positions to mark in the winning row and in the player's row.
  std::vector<int> winningSameBallIndex, userSameBallIndex;
  /// The draw shown: the player's numbers and the winning numbers.
  std::vector<int> userBalls, winningBalls;

  static PowerBallDrawDialog* Show();

  void Awake() override;
  void OnShow() override;
  void OnTranslucentShow() override;
  void OnHide() override;
  void OnDestroy() override;
  void OnClick(engine::GameObject* go) override;

  /// The animation's events.
  void OnLastBallStart();
  void OnDrawEnd();
  /// Hands over the prize of `count` matches, with its dialogs.
  void GetReward(int count);
  /// The cash prize's answer: 0 hands over a bomb and a beam after the loading notice.
  void OnMoneyGet(float value);

  /// Whether the prize has been handed over (or asked for).
  bool PrizeSettled() const { return prizeSettled; }

 private:
  void ShowMachine();
  void SetDelayObjs(bool shown);
  void RunNextDialog();
  /// The prize without dialogs (the screen is going).
  void SettleQuietly();
  /// Forgets the stored prize; for no cash, grants the bomb-and-beam pack and answers true.
  static bool SettleCash(float value);

  std::deque<std::function<bool()>> dialogs;
  std::optional<PowerBallController::PendingPrize> prize;
  bool prizeSettled = true;
  int joinedEnd = 0, joinedLast = 0;
};

}  // namespace bubble
