#pragma once
// The event wheel ("TurnTableDialog"), shown after a won level with a catch while the item-
// collect event runs, before the win screen. Six sectors: five multipliers of the level's catch
// (1, 2, 3, 5, 6 at each showing) and one (sector 6) that doubles all five. Each "Spin" costs
// coins (10, then 5 more each spin up to 90) and replaces the multiplier with the drawn sector's
// (a sector-6 result keeps it and doubles the table instead); "Collect" adds the catch times the
// multiplier to the event total, marks the level counted, moves the player on the leaderboard and
// a second later closes the wheel and opens the win screen ("CompleteWindow"). The draw is
// ProbabilityHelper's; a player who has paid before weighs sector 6 10 more, 10 less after each
// sector-6 result.
//
// Leaving the wheel in any way other than "Collect" ("Exit", the back key) collects as well, so
// the win screen that stores the level's result always follows.
//
// A scene dialog of the game scene, pushed by name by the board's win flow; it fills itself on
// each showing. Main thread only.

#include <array>
#include <string_view>

#include "economy/RotateController.h"
#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace bubble {

class RankListPanel;

class TurnTableDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "TurnTableDialog";
  static constexpr std::size_t kRateSectors = 5;
  static constexpr std::array<int, kRateSectors> kRates = {1, 2, 3, 5, 6};
  static constexpr int kFirstPrice = 10;
  static constexpr int kPriceStep = 5;
  static constexpr int kTopPrice = 90;
  /// Extra weight of sector 6 for a player who has paid, lowered by this at each sector-6 result.
  static constexpr int kPayerUpWeight = 10;
  static constexpr double kEffectSeconds = 1.0;
  static constexpr double kCloseDelaySeconds = 1.0;
  static constexpr float kReferenceWidth = 1080.f;

  // --- the showing ---
  std::array<int, kRateSectors> rates = kRates;
  int currentRate = 1;
  int currentScorpionNum = 0;
  int spinCounter = 1;
  int upRateLimit = 0;
  int currentIndex = 0;
  int levelOrder = 0;
  int currentLevel = 0;

  // --- set in the template ---
  engine::Handle<RankListPanel> rankList;
  engine::Handle<RotateController> controller;
  std::array<engine::Handle<engine::Text>, kRateSectors> rateNums;
  engine::Handle<engine::Text> scorpionNumText, rateText, totalScorpionNumText, title, btnCollect, btnSpin, priceText;
  std::array<engine::Handle<engine::Animator>, kRateSectors> animators;
  std::array<engine::Handle<engine::GameObject>, kRateSectors> effects;
  std::vector<engine::Handle<engine::Animator>> resultAnimators;
  std::vector<engine::Handle<engine::GameObject>> resultEffects;

  int Price() const { return price; }
  /// Sets the price of the next spin and shows it.
  void SetPrice(int coins);

  void Awake() override;
  void OnDestroy() override;
  /// A new showing: fresh multipliers, price and spin number, the level's catch, the leaderboard.
  void OnShow() override;
  /// Back from the store: the coin counter returns and input is allowed again.
  void OnTranslucentShow() override;
  void OnClick(engine::GameObject* go) override;
  void OnBackPressed() override { Collect(); }

  /// Pays and spins; without the coins the store opens. False when nothing spun.
  bool Spin();
  /// The wheel settled on `currentIndex`.
  void OnRotateEnd();
  /// Counts the multiplied catch (once per showing) and leads on to the win screen.
  void Collect();

 private:
  void ShowRates();
  void ShowTotals();
  void ShowEffect(engine::Animator* animator, engine::GameObject* effect);
  void HideEffects();

  int price = kFirstPrice;
  bool collected = false;
  RotateController::Subscription rotateEnd = 0;
};

}  // namespace bubble
