#pragma once
// The in-level coin purchase "BubbleBuyDialog": one booster (bomb, beam, pinwheel, brush), ten
// more moves, or, when the moves have run out, five more moves to continue the level. Only the
// continue also offers a rewarded video, and declining it leads to the failure screen (the boss
// result on a boss level) after the interstitial chance.
//
// Pushed by name with a request: Message::arg1 the kind (BubbleBuyType), arg2 the price in
// coins. One action per tap: a click closes the dialog's gate, which opens again when the
// dialog shows, when it is the top layer again (after the store or a notice above it) and when
// a video ends unpaid.
//
// A dialog from the template "Layers/Prefab/Dialogs/BubbleBuyDialog"; its widgets are template
// fields. Main thread only.

#include <array>
#include <memory>
#include <string_view>

#include "board/ContinueVideos.h"
#include "core/common/Message.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace bubble {

class GameView;

class BubbleBuyDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "BubbleBuyDialog";
  /// Kinds of request (BubbleBuyType 0..5) and the two pictures of the video button.
  static constexpr int kKinds = 6;
  static constexpr int kVideoReadyImage = 0;
  static constexpr int kVideoCoolingImage = 1;
  /// Seconds between two refreshes of the video button.
  static constexpr double kVideoRefreshSeconds = 1.0;

  /// The 0-based map order of the level being played and its level id, read when it shows.
  int levelOrder = 0;
  int currentLevel = 0;
  /// Continue videos left in the level being played, shared with WinningStopDialog: every play of
  /// a level gives back one (ContinueVideos), each continue video watched takes one.
  static inline int remainVideoCount = 1;

  // --- set in the template ---
  std::array<std::shared_ptr<engine::Sprite>, kKinds> bubbleImages;
  engine::Handle<engine::Text> descriptionTitle;
  engine::Handle<engine::Text> descriptionText;
  engine::Handle<engine::Image> bubbleImg;
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::GameObject> videoBtn;
  std::array<std::shared_ptr<engine::Sprite>, 2> videoBtnImages;
  engine::Handle<engine::Text> videoBtnText;
  /// The colour of the video button's caption while ready and while cooling down.
  engine::Color canShadowColor = engine::Color::White();
  engine::Color cannotShadowColor{0.6f, 0.6f, 0.6f, 1.f};
  engine::Handle<engine::Text> dialogTitle;

  // --- from the request ---
  int price = 0;
  int type = 0;
  bool canWatchVideo = false;
  /// The board of the scene, found when the dialog shows.
  engine::Handle<GameView> gameView;

  /// The continue offers as the level's start reaches them: the start sets remainVideoCount.
  static ContinueVideos& Videos();

  void OnShow() override;
  /// The store or a notice above it closed: the coin counter comes back and the gate opens.
  void OnTranslucentShow() override;
  /// "Buy", "Video" or "Exit"; any other name does nothing.
  void OnClick(engine::GameObject* go) override;
  /// Fills the dialog from the request; false, as the base.
  bool HandleMessage(const Message& msg) override;
  void OnDisable() override;

  /// The request's kind, texts, picture and price; starts the refresh of the video button.
  void SetContent(const Message& msg);
  /// The video button by kind, A/B mode, videos left and cool-down (see the source).
  void ShowVideoButton();
  /// The completions of the continue video: paid, closed early, and the interstitial chance of
  /// "Exit".
  void OnVideoFinish();
  void OnVideoFail();
  void OnADFinish();

 private:
  void Buy();
  void WatchVideo();
  void Exit();
  /// Whether the request's grant can be made now (a known kind and a launcher to take it).
  bool CanGrant() const;
  void Grant();
};

}  // namespace bubble
