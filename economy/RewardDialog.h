#pragma once
// "RewardDialog": the one dialog that tells the player what was just granted: a number of coins
// (kind 0), or a short notice: not yet available (1), no video ready (2), a new reward (3), the
// cash-reward page loading (4). It never grants the first amount: whoever grants coins adds them
// and then opens it (PrefsHelper::AddCoins with its dialog flag does both). For coins it can
// offer to double the amount by a rewarded video, once; only that doubling adds coins here.
//
// Made for each showing from the template "Layers/Prefab/Dialogs/RewardDialog"; the layer is
// destroyed when it closes. Main thread only; the video's answers arrive on the main thread.

#include <array>
#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Image;
class LinearLayoutGroup;
class Sprite;
class Text;
}  // namespace engine

namespace bubble {

class RewardDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "RewardDialog";
  /// The kinds callers ask for.
  enum Kind { kCoins = 0, kDeveloping = 1, kNoVideo = 2, kNewReward = 3, kCashLoading = 4, kKinds = 5 };
  /// Seconds after a coin amount shows until its coin effect and sound.
  static constexpr double kCoinEffectDelaySeconds = 0.3;
  /// The button column's spacing with the OK button and with the close button.
  static constexpr float kSpacingWithOk = 0.f;
  static constexpr float kSpacingWithClose = 50.f;
  /// The new-reward picture's size.
  static constexpr float kNewRewardPictureSize = 300.f;

  // --- set by the template ---
  engine::Handle<engine::Text> m_Info;
  /// "btn_ok"; `okText` is its caption.
  engine::Handle<engine::GameObject> btnOK;
  engine::Handle<engine::Text> okText;
  /// "btn_close".
  engine::Handle<engine::GameObject> btnClose;
  /// The kinds' pictures: coins, not yet available, no video (also the cash page's), new
  /// reward, and the new reward's second picture.
  std::array<std::shared_ptr<engine::Sprite>, 5> tipImgs;
  engine::Handle<engine::Image> tipImage, tipImage2;
  engine::Handle<engine::GameObject> coinEffect;
  /// The double-by-video buttons: "btn_video" and a way out ("btn_ok" or "btn_close").
  engine::Handle<engine::GameObject> videoBtns;
  engine::Handle<engine::LinearLayoutGroup> verticalLayoutGroup;

  // --- what it shows ---
  int currentCoinNum = 0;
  int currentCoinTipType = 0;
  bool currentNeedVideo = false;
  /// The stored current level: its id and its 0-based map order.
  int currentLevel = 0;
  int levelOrder = 0;

  /// Opens the dialog for `coinsNum` coins or the notice of `coinTipType`, with the video offer
  /// when `needVideo` (coins only); null (logged) without a layer stack.
  static RewardDialog* Show(int coinsNum, int coinTipType, bool needVideo);

  /// Shows the coin line for `coins`; its coin effect and sound follow 0.3 s later.
  void SetReward(int coins);
  /// The base show; the dialog takes clicks and reads the current level.
  void OnShow() override;
  /// The notice above it closed: it takes clicks again.
  void OnTranslucentShow() override;
  /// "btn_ok" and "btn_close" close it, "btn_video" asks for the doubling video; each accepted
  /// click turns the coin effect off.
  void OnClick(engine::GameObject* go) override;

 private:
  void SetUp();
  void ReadLevel();
  void ShowPicture();
  void ShowButtons(bool ok, bool video);
  void AskForVideo();
  void OnVideoFinish();
};

}  // namespace bubble
