#pragma once
// The challenge lives purchase "HPBuyDialog": five lives for 50 coins. "Buy" first checks that a
// lives widget (HPController) is there to take the lives, and takes no coins when none is;
// short of coins it sends the player to the store above it and stays open. "Exit" closes it.
//
// One action per tap: a click closes the dialog's gate until the dialog is on top again.
//
// A dialog from the template "Layers/Prefab/Dialogs/HPBuyDialog". Main thread only.

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace bubble {

class HPBuyDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "HPBuyDialog";
  /// Lives bought at once and their price in coins.
  static constexpr int kLivesPerPurchase = 5;
  static constexpr int kPrice = 50;
  /// Where the dialog was opened from (enterType).
  static constexpr int kFromWidget = 0;  // the lives widget or the pre-level dialog
  static constexpr int kFromReplay = 1;  // a replay button

  // --- set in the template ---
  engine::Handle<engine::Image> titleImg;
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Image> descriptionTitleImg;

  static inline int enterType = kFromWidget;
  /// The level being played, read only when opened from a replay button.
  int currentLevel = 0;
  int levelOrder = 0;

  void OnShow() override;
  void OnTranslucentShow() override;
  /// "Buy" or "Exit"; any other name does nothing.
  void OnClick(engine::GameObject* go) override;

  void InitParam();
  void InitLevel();
  /// The level order + 1 as text when opened from a replay button, else empty.
  std::string GetCurrentLevel() const;

 private:
  void Buy();
};

}  // namespace bubble
