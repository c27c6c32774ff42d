#pragma once
// The homeland screen, the layer "Homeland": the home with its seven component views inside a
// zoomable, pannable picture, the three launcher characters, the bar of reward progress with its
// treasure, the donut counter with its exchange ("Add"), the bottom button bar, the style preview that confirms an upgrade,
// a photo mode that clears the screen for the picture, and the tutorial pointer. Taps become
// calls of the model (HomelandManager), which in turn tells the screen when a component or a
// character changed; the screen gives the reward of each tier of finished upgrades.
//
// Dialogs that the screen opens by itself (the welcome on the first visit, the tutorial's start)
// wait in a queue and show one at a time: each time a dialog above the screen closes, the next
// queued one runs.
//
// A component on the layer's root object; its views and widgets are objects of the scene, set
// before the layer first wakes (map/homeland/HomelandLayout builds them). The photo-mode slides
// are tweens owned by the layer's object. Main thread only.

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "launcher/EmitterRole.h"
#include "map/homeland/HomelandComponent.h"
#include "ui/layers/LayerMain.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bubble {

class AnimationEvent;
class HomelandBuildingMask;
class HomelandGuideStep;
class HomelandPart;
class HomelandPreviewButton;
class HomelandRole;
class UIScaler;

class HomelandLayer : public LayerMain {
 public:
  /// The bottom bar slides this far down in photo mode.
  static constexpr float kPhotoBarDrop = 285.f;
  /// On the way back the picture starts rising once the bar is this far from its place.
  static constexpr float kPhotoPictureRiseAt = 235.f;
  /// The tutorial is offered from this many donuts on (the House's first level and more).
  static constexpr int kGuideDonuts = 600;
  static constexpr const char* kTreasureState = "Treasure";

  // --- set in the scene ---
  std::vector<engine::Handle<HomelandPart>> parts;
  std::vector<engine::Handle<HomelandRole>> roles;
  /// The style preview panel, its two texts and its three style buttons ("Style1".."Style3").
  engine::Handle<engine::GameObject> stylePreview;
  engine::Handle<engine::Text> previewTitle, previewDesc;
  std::array<engine::Handle<HomelandPreviewButton>, 3> previewButtons;
  /// Style button backgrounds: [0] not selected, [1] selected.
  std::array<std::string, 2> previewBg;
  /// Where the preview panel stands (its pivot at its top edge): below the top of the screen when
  /// the previewed component's buttons are in the lower half of the screen, else above the bottom.
  float previewTopY = 0.f, previewBottomY = 0.f;
  /// The reward area, its three progress pieces, the treasure that plays a tier's reward with its
  /// animator and the relay of the animation's end.
  engine::Handle<engine::GameObject> reward;
  std::array<engine::Handle<engine::GameObject>, 3> progress;
  engine::Handle<engine::GameObject> treasure;
  engine::Handle<engine::Animator> anim;
  engine::Handle<AnimationEvent> rewardAnimEvent;
  /// The treasure's two pictures of a reward (an item or a character) and the reward of each tier.
  engine::Handle<engine::Image> itemImage, roleImage;
  std::array<std::string, 4> rewardSprites;
  /// Blocks the screen while the treasure plays.
  engine::Handle<engine::GameObject> dialogMask;
  /// The donut counter area, and the slot in it where the layer makes the counter when it first
  /// wakes.
  engine::Handle<engine::GameObject> donuts, donutsSlot;
  /// The bottom button bar, the button that ends photo mode ("ExitPhoto") and the container of
  /// the per-component button groups.
  engine::Handle<engine::GameObject> bottomBtns, cancelBtn, buttonsParent;
  engine::Handle<HomelandBuildingMask> buildingMask;
  engine::Handle<HomelandGuideStep> homelandGuideStep;
  engine::Handle<UIScaler> scaler;
  /// Canvas units per second of the photo-mode slides.
  float moveSpeed = 900.f;

  // --- state ---
  /// The picture's height when photo mode began.
  float photoY = 0.f;
  /// The bottom bar is on its way back; the picture's return has started.
  bool moveUp = false, scaleMoveUp = false;
  /// The view whose style preview is open, or none.
  engine::Handle<HomelandPart> lastSelect;
  /// A style was picked since the preview opened.
  bool upgradePreview = false;
  /// Dialogs waiting to show, one at a time.
  std::deque<std::function<void()>> showDialog;
  /// The tutorial was queued during this visit.
  bool showGuide = false;
  /// Progress pieces shown; -1 before the first count.
  int lastProgress = -1;

  void Awake() override;
  void OnDestroy() override;
  /// Refreshes every view, opens the visit's dialogs (the welcome on the first visit, then the
  /// tutorial) and reports the visit.
  void OnShow() override;
  /// A dialog above closed: zooming comes back and the next queued dialog shows.
  void OnTranslucentShow() override;
  void OnHide() override;
  void OnTranslucentHide() override;
  void OnClick(engine::GameObject* go) override;

  // --- for the model ---
  /// Redraws one component, with smoke over the change.
  void ResetPartState(HomelandComponent component);
  /// Redraws every component; with `mask` the building mask goes onto the one being built.
  void ResetPartsState(bool mask);
  /// Redraws one character with the current launcher character.
  void ResetRoleState(EmitterRole role, EmitterRole current);
  /// Redraws every character.
  void ResetRolesState(EmitterRole current);

  // --- for the views and the tutorial ---
  /// Counts the finished upgrades into the progress bar, and gives the reward of a tier reached
  /// whose reward was not given yet (the treasure plays it).
  void UpdateReward();
  /// The treasure's animation ended: a character tier announces the character.
  void ShowRewardEnd();
  /// The House's first countdown ended: the tutorial points at its finish button.
  void ShowGuideFinish();
  /// A tap on a component's upgrade button: the first opens its style preview (when the upgrade
  /// is allowed now), the second on the same component confirms the picked style.
  void IdleClick(HomelandPart* currentSelect);
  void SetPreviewVisible(bool visible);
  /// A style button was tapped: the view shows its next level in that style.
  void UpgradePreview(engine::GameObject* go, int style);
  HomelandPart* GetPart(HomelandComponent component) const;
  HomelandRole* GetRole(EmitterRole role) const;
  /// The language key of a component's name; empty for others.
  static std::string_view GetPartText(HomelandComponent component);

  /// Photo mode on: the bars and buttons clear away and the picture comes down; off: they show.
  void PhotoMode(bool state);
  /// Bound to the cancel button: the bar and the picture come back.
  void ExitPhotoMode();

  /// Queues a dialog behind the ones waiting; it shows when the screen is current.
  void QueueDialog(std::function<void()> show) { showDialog.push_back(std::move(show)); }
  /// Shows the first queued dialog, if any.
  void ShowDialog();
  /// Queues the tutorial when it is due this visit; hides the pointer otherwise.
  void CheckGuideShow();

 private:
  void OnPhotoMode();
  void SetPictureY(float y);
  void GiveTierReward(int tier);
  void PlacePreview(const HomelandPart& selected);
  void SetButtonGroupsVisible(bool visible);
  std::map<HomelandComponent, engine::Handle<HomelandPart>> partsDict;
  std::map<EmitterRole, engine::Handle<HomelandRole>> rolesDict;
  int mBuildUpgradedListener = 0;
  int mRewardEndListener = 0;
};

}  // namespace bubble
