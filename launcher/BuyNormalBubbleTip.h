#pragma once
// The ten-moves offer in a level: a button that appears the first time the moves left reach 10
// and opens the purchase dialog for ten more moves for 13 coins. It shows once per level played:
// once shown it stays until it is bought, the board is cleared or the game layer hides.
//
// A component of the running game's board (set by its template); `Instance` is the live one,
// set when it wakes, and reads null once its object is gone. Main thread only.

#include "core/common/Message.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
}

namespace bubble {

class BuyNormalBubbleTip : public engine::Component {
 public:
  /// The moves of the offer and their price in coins.
  static constexpr int kMoves = 10;
  static constexpr int kPrice = 13;

  /// The tip of the running game; null when there is none.
  static BuyNormalBubbleTip* Instance();

  /// Becomes the live tip and binds the button's click.
  void Awake() override;

  /// Shows the button unless it was shown in this level already.
  void ShowBuyButton();
  /// Hides the button; with `reset` the next ShowBuyButton shows it again.
  void HideBuyButton(bool reset);
  void ResetParam();
  /// Records the offer and opens the purchase dialog for ten moves.
  void GoToBuyDialog();

  /// The ten-moves button (set by the template).
  engine::Handle<engine::Button> buyBtn;
  /// Whether the next ShowBuyButton shows the button.
  bool needShowBtn = true;
  /// The offer's own request record.
  Message msg;

 private:
  static inline engine::Handle<BuyNormalBubbleTip> sInstance;
};

}  // namespace bubble
