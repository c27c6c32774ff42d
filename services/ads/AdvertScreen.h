#pragma once
// What the stand-in advert network (LocalAdsSDK) shows in the window: a full-screen advert panel
// with the label "Advert", a countdown of the advert's length and a close button, and a banner
// strip at the bottom centre. It also keeps the network's timers, on real time.
//
// The panel is drawn above everything and takes every touch while it shows; a tap on the panel
// outside the close button counts as a click on the advert. The close button works at any time:
// the countdown only says when the advert has run its length. While the banner shows, the game
// scene's root ("GameMain") is told its height, as the native side would.
//
// A component on its own persistent object "AdvertScreen" (an overlay canvas), made by Create
// and owned by the world; its timers and events stop when it is destroyed. Main thread only.

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Text;
class World;
}  // namespace engine

namespace bubble {

class AdvertScreen : public engine::Component {
 public:
  static constexpr const char* kObjectName = "AdvertScreen";
  static constexpr const char* kPanelName = "AdvertPanel";
  static constexpr const char* kCloseName = "AdvertClose";
  static constexpr const char* kCountdownName = "AdvertCountdown";
  static constexpr const char* kBannerName = "AdvertBanner";
  /// Above every layer of the game.
  static constexpr int kSortingOrder = 30000;
  /// The banner strip's height in canvas units of the 1080 x 1920 reference screen.
  static constexpr float kBannerHeight = 156.f;

  enum class Kind { Interstitial, RewardedVideo };
  struct Events {
    /// The advert has run its length (the countdown reached 0).
    std::function<void()> completed;
    /// The close button was tapped; the panel is gone.
    std::function<void()> closed;
    /// The panel was tapped outside the close button.
    std::function<void()> clicked;
  };

  /// Makes the screen's object in a world, kept across scene loads.
  static AdvertScreen* Create(engine::World& world);

  /// Shows the panel for an advert of `seconds` real seconds; false (nothing changes) while an
  /// advert shows already.
  bool Show(Kind kind, double seconds, Events events);
  bool IsShowing() const { return mShowing; }
  /// Whole real seconds the advert on screen has left (0 once it has run its length).
  int SecondsLeft() const;
  /// Closes the advert on screen as its close button does.
  void Close();

  /// Shows or hides the banner strip; `onClick` runs when the strip is tapped.
  void SetBannerVisible(bool visible, std::function<void()> onClick = {});
  bool IsBannerVisible() const;

  /// Runs `fn` after `seconds` of real time, unless the screen is destroyed first.
  void After(double seconds, std::function<void()> fn);

  void Awake() override;
  void Update() override;

 private:
  void Build();
  void ApplyTexts();
  void ShowCountdown();
  void TellBannerHeight(bool visible);
  engine::Routine Delay(double seconds, std::function<void()> fn);

  engine::Handle<engine::Canvas> mCanvas;
  engine::Handle<engine::GameObject> mPanel;
  engine::Handle<engine::GameObject> mBanner;
  engine::Handle<engine::Text> mCountdown;
  engine::Handle<engine::Text> mLabel, mCloseLabel, mBannerLabel;
  Kind mKind = Kind::Interstitial;
  Events mEvents;
  std::function<void()> mBannerClick;
  bool mShowing = false;
  bool mCompleted = false;
  double mEndsAt = 0.0;
  int mShownSeconds = -1;
};

}  // namespace bubble
