#pragma once
// The continue offer "WinningStopDialog" of a loss that would also cost event progress: the
// same five moves for 15 coins or for one rewarded video per level play, with a warning picture
// and text for the reason (LoseStopReason in Message::arg1: 1 winning-streak buff, 2 items
// collected, 3 Christmas level, 4 rescued animals). Declining ends the winning streak (not on a
// Christmas level) and opens the failure screen after the interstitial chance.
//
// One action per tap, as BubbleBuyDialog. A reason outside 1..4 shows no picture and no warning
// and offers the continue as any other.
//
// A dialog from the template "Layers/Prefab/Dialogs/WinningStopDialog". Main thread only.

#include <array>
#include <memory>
#include <string_view>

#include "core/common/Message.h"
#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace bubble {

class GameView;

class WinningStopDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "WinningStopDialog";
  static constexpr int kReasons = 4;
  /// The scale of the ItemCollect and ChristmasLevel pictures, and how far the ChristmasLevel
  /// content sits lower (local units).
  static constexpr float kLargeTipScale = 1.8f;
  static constexpr float kChristmasContentDrop = 150.f;

  int levelOrder = 0;
  int currentLevel = 0;
  engine::Handle<GameView> gameView;
  /// The loss reason of the request (GameView::LoseStopReason).
  int type = 0;

  // --- set in the template ---
  engine::Handle<engine::Text> dialogTitle;
  engine::Handle<engine::Text> descriptionTitle;
  engine::Handle<engine::Text> descriptionText;
  engine::Handle<engine::Text> stopTipText;
  engine::Handle<engine::Image> tipImage;
  /// Pictures by reason - 1.
  std::array<std::shared_ptr<engine::Sprite>, kReasons> tipImages;
  engine::Handle<engine::GameObject> shine;
  engine::Handle<engine::GameObject> parentObj;
  engine::Handle<engine::Text> videoBtnText;
  engine::Handle<engine::GameObject> videoBtn;

  /// The coins the continue costs here.
  static constexpr int price = 15;

  void OnShow() override;
  void OnTranslucentShow() override;
  /// "Buy", "Video" or "Exit"; any other name does nothing.
  void OnClick(engine::GameObject* go) override;
  /// Sets the reason and fills the dialog for it; false, as the base.
  bool HandleMessage(const Message& msg) override;
  void SetType(int reason) { type = reason; }

  void OnVideoFinish();
  void OnVideoFail();
  void OnADFinish();

 private:
  void Buy();
  void WatchVideo();
  void Exit();
  /// The warning line of the reason; empty for a reason without one.
  std::string StopTip() const;
};

}  // namespace bubble
