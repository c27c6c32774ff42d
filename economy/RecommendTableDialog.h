#pragma once
// "RecommendTableDialog": the coin wheel shown once to a player who came back into the game
// through the re-engagement dialog. "Spin" draws a slot by the weights of "Data_ReturnSpin",
// spins the wheel onto it and grants its coins with the coin reward dialog; the wheel dialog
// then closes itself. One showing spins at most once: the spin closes its click gate for good.
//
// The draw keeps each row's weight with its own coins and slot: the slot spun to is the drawn
// row's id, so the coins granted are the ones under the pointer. Rows whose id names no slot of
// the wheel are left out of the draw (logged).
//
// Made from "Layers/Prefab/Dialogs/RecommendTableDialog" by Show, destroyed when it closes.
// Main thread only.

#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/RotateController.h"
#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class TableRewardItem;

class RecommendTableDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "RecommendTableDialog";
  static constexpr double kCloseDelaySeconds = 0.5;

  // --- set in the template ---
  engine::Handle<engine::Text> spinText;
  /// The slots' labels under the wheel, in child order: label k shows the row with id k + 1.
  std::vector<engine::Handle<TableRewardItem>> rewards;
  engine::Handle<RotateController> rotateController;

  // --- the draw ---
  int coinNum = 0;
  int index = 0;

  /// Opens the wheel; null (logged) without a layer stack.
  static RecommendTableDialog* Show();
  /// The days between two launch times (seconds), rounded half to even; 0 when the earlier one
  /// is not above 0.
  static double DaysAway(std::int64_t lastEnter, std::int64_t enter);

  void Awake() override;
  void OnDestroy() override;
  /// The spin text and the slots' coins; the click gate opens.
  void OnShow() override;
  /// One click per showing: "btn_close" dismisses, "Spin" draws and spins.
  void OnClick(engine::GameObject* go) override;
  /// A layer above closed (the reward dialog): the wheel closes itself a moment later.
  void OnTranslucentShow() override;

  /// Draws a slot and starts the wheel; false (logged) when the table offers no slot.
  bool Spin();
  /// The wheel settled: reports the spin and grants its coins.
  void OnRotateEnd();

 private:
  RotateController::Subscription mRotateEnd = 0;
  engine::Handle<RotateController> mSubscribedTo;
};

}  // namespace bubble
