#pragma once
// "ADCoinDialog": the free-coin offer, a line and two buttons: "NoWatch" declines, "Video"
// watches a rewarded video for `coins` coins (1 to 3). With a board it is the coin bubble's
// offer, without one the store exit's; each counts its own declines and payouts
// (ADCoinHelper). The coins come with the coin RewardDialog above the offer, which closes
// itself half a second after that dialog has gone.
//
// Made for each offer from the template "Layers/Prefab/Dialogs/ADCoinDialog"; the layer is
// destroyed when it closes. Main thread only; the video's answers arrive on the main thread.

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class GameView;

class ADCoinDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "ADCoinDialog";
  /// Seconds after the coins' dialog has gone until the offer closes itself.
  static constexpr double kCloseDelaySeconds = 0.5;
  /// What the rewarded video is for; the opener sets it before Show ("关卡免费金币" for the
  /// coin bubble, "商店免费金币" for the store exit).
  static inline std::string entranceString;
  /// The entrance of the coin bubble's offer.
  static constexpr const char* kCoinBubbleEntrance = "关卡免费金币";

  // --- set by the template ---
  engine::Handle<engine::Text> tipText, noText, watchText;

  /// The stored current level: its id and its 0-based map order.
  int currentLevel = 0;
  int levelOrder = 0;
  /// The coin bubble's board; null for the store exit's offer.
  engine::Handle<GameView> mGameView;
  /// The coins have been granted; the offer closes once it is the top layer again.
  bool closeFlag = false;
  int coins = 0;

  /// Opens the offer of `randomCoins` coins, for the coin bubble of `gameView` or, with none,
  /// for the store exit; null (logged) without a layer stack.
  static ADCoinDialog* Show(int randomCoins, GameView* gameView);

  void OnShow() override;
  /// The coins' dialog closed: the offer closes itself; a notice closed: it takes clicks again.
  void OnTranslucentShow() override;
  void OnClick(engine::GameObject* go) override;
  /// The coin bubble's round goes on.
  void OnHide() override;

 private:
  void AskForVideo();
  void OnVideoFinish();
  void SetRefusals(int count) const;
  int Refusals() const;
};

}  // namespace bubble
