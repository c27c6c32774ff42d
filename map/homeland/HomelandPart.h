#pragma once
// One homeland component on the homeland screen: its picture at its level and style, and the
// button group of its build state: upgrade (with the donut price, grey while the donuts fall
// short), building (a countdown with the skip price) or finish. The shared building mask covers it
// while it is built; the Trod has its own building animation instead. The style preview shows
// the next level in a picked style until it is confirmed or closed.
//
// The view shows the model's state (HomelandManager) and keeps only the countdown, the picked
// style and the prices last shown. From ResetState(true) (each showing of the screen) until
// OnHide it follows the donut count. The countdown is a repeated call of this component, once a
// second; when it runs out the state is read from the model again.
//
// Set in the scene (or by the layout that builds the screen): every handle and sprite path below
// except `remainTime`, `state`, `isBackground`, `style`, `fastCostDonuts`, `idleVisible`, `cost`.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "map/homeland/HomelandComponent.h"
#include "map/homeland/LevelSprite.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bubble {

class AnimationEvent;
class GrayImage;
class HomelandBuildingMask;
class HomelandLayer;

class HomelandPart : public engine::Component {
 public:
  static constexpr const char* kCountDownCall = "UpgradeCountDown";
  static constexpr const char* kTrodBuildingState = "TrodBuilding";
  static constexpr const char* kTrodBuiltState = "TrodBuilded";
  /// The tint of a picture whose component is being built, or was never built.
  static constexpr float kGreyLevel = 0.55f;

  HomelandComponent component = HomelandComponent::None;
  engine::Handle<engine::Image> image;
  /// The picture of level 0.
  std::string defaultSprite;
  /// One entry per built level (index level - 1), each with one picture per style.
  std::vector<LevelSprite> sprites;
  /// One entry per current level (index level), each with the next level's icon per style.
  std::vector<LevelSprite> icons;
  /// The cover over a level-0 component (not the Trod's).
  engine::Handle<engine::GameObject> defaultMask;
  /// Where the shared building mask sits on this component.
  engine::Handle<engine::GameObject> maskParent;
  engine::Handle<engine::GameObject> idle;
  engine::Handle<GrayImage> idleImage;
  engine::Handle<engine::Text> upgradeCost;
  engine::Handle<engine::GameObject> upgrading;
  engine::Handle<engine::Text> remainText, fastCost;
  engine::Handle<engine::GameObject> coinIcon;
  engine::Handle<engine::GameObject> upgraded;
  engine::Handle<engine::Text> finishText;
  engine::Handle<engine::Animator> trodAnim;
  engine::Handle<AnimationEvent> trodFinishEnd;

  std::int64_t remainTime = 0;
  HomelandPartState state = HomelandPartState::Idle;
  bool isBackground = false;
  /// The style picked in the preview; 0 when none.
  int style = 0;
  int fastCostDonuts = 0;
  engine::Handle<HomelandLayer> layer;
  bool idleVisible = false;
  int cost = 0;

  void InitComponent(HomelandLayer* screen);
  /// Shows the model's state; with `show` also starts following the donut count.
  void ResetState(bool show);
  /// Shows the model's state of this component; `delay` leaves the picture hidden (a mask reveals it).
  void ResetSingleState(bool delay);
  void SetState(HomelandPartState newState, bool delay);
  HomelandPartState GetState() const { return state; }
  /// The upgrade may show: below MaxLevel and not above the Background.
  bool IdleButtonVisible() const;
  /// Greys the upgrade group while the donuts do not cover the price (the key is ignored).
  void RefreshIdle(const std::string& key);
  /// Shows the skip price: "Free" without the coin icon at 0, else the number.
  void SetFastCost(int price);
  /// One tick of the countdown; when it runs out the state is read again.
  void UpgradeCountDown();
  /// Shows the picture of a level in a style (clamped to the pictures there are).
  void SetLevelSprite(int level, int pictureStyle, bool delay);
  /// Shows the next level in `pickedStyle` and remembers it for the upgrade.
  void UpgradePreview(int pickedStyle);
  /// Back to the stored level and style.
  void ResetPreview();
  /// The tapped button of the current state: upgrade in the picked style, skip, or collect.
  void OnClick();
  /// Places the shared mask (the Trod: its animation) for the current state, with smoke.
  void SetBuildingMask(HomelandBuildingMask* mask, bool smoke);
  void HideTrodMask();
  void OnTrodFinishEnd();
  /// Stops following the donut count and the countdown.
  void OnHide();

  /// "01:02:05": hours (not wrapped at 24), minutes and seconds of `seconds` (00:00:00 below 1).
  static std::string FormatCountDown(std::int64_t seconds);

 private:
  void StopCountDown();
  void ShowPicture(bool show);
  int mTrodListener = 0;
  bool mFollowingDonuts = false;
};

}  // namespace bubble
