#pragma once
// The homeland screen, the layer "Homeland": the home with its seven component views inside a
// zoomable, pannable picture, the donut counter with its exchange ("Add"), the three launcher
// characters and the style preview that confirms an upgrade. Taps become calls of the model (HomelandManager), which in
// turn tells the screen when a component or a character changed.
// interim: the component views, the style preview and plain character buttons; the reward bar
// and treasure, photo mode, the dialog queue with the welcome and the tutorial pointer, the
// character views with their animations and the analytics of a visit come with the homeland
// screen's work, which replaces this class.
//
// A component on the layer's root object; its views and widgets are objects of the scene, set
// before the layer first wakes (map/homeland/HomelandLayout builds them). Main thread only.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "launcher/EmitterRole.h"
#include "map/homeland/HomelandComponent.h"
#include "ui/layers/LayerMain.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class HomelandBuildingMask;
class HomelandPart;
class HomelandPreviewButton;
class UIScaler;

class HomelandLayer : public LayerMain {
 public:
  static constexpr double kRoleRefreshSeconds = 1.0;

  // --- set in the scene ---
  std::vector<engine::Handle<HomelandPart>> parts;
  engine::Handle<HomelandBuildingMask> buildingMask;
  engine::Handle<UIScaler> scaler;
  /// Where the donut counter stands; the layer makes it there when it first wakes.
  engine::Handle<engine::GameObject> donutsSlot;
  /// The style preview panel, its description and its three style buttons ("Style1".."Style3").
  engine::Handle<engine::GameObject> stylePreview;
  engine::Handle<engine::Text> previewTitle, previewDesc;
  std::array<engine::Handle<HomelandPreviewButton>, 3> previewButtons;
  /// Style button backgrounds: [0] not selected, [1] selected.
  std::array<std::string, 2> previewBg;
  /// Where the preview panel stands (its pivot at its top edge): below the top bar when the
  /// previewed component's buttons are in the lower half of the screen, else above the bottom bar.
  float previewTopY = 0.f, previewBottomY = 0.f;
  /// The per-component button groups, hidden while the preview shows.
  engine::Handle<engine::GameObject> buttonsParent;
  /// The character buttons "Fox", "Hedgehog", "Dog", each with a child text "Label".
  std::array<engine::Handle<engine::GameObject>, 3> roles;

  /// The view whose style preview is open, or none.
  engine::Handle<HomelandPart> lastSelect;
  bool upgradePreview = false;

  void Awake() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnTranslucentShow() override;
  void OnHide() override;
  void OnTranslucentHide() override;
  void OnClick(engine::GameObject* go) override;

  // --- for the model ---
  /// Redraws one component, with smoke over the change.
  void ResetPartState(HomelandComponent component);
  /// Redraws every component; with `mask` the building mask goes onto the one being built.
  void ResetPartsState(bool mask);
  /// Redraws one character button with the current launcher character.
  void ResetRoleState(EmitterRole role, EmitterRole current);
  /// After a collected build's finish effect. interim: the reward tiers come with the screen.
  void UpdateReward() {}
  /// The House's first countdown ended. interim: the tutorial pointer comes with the screen.
  void ShowGuideFinish() {}

  HomelandPart* GetPart(HomelandComponent component) const;
  /// A tap on a component's upgrade button: the first opens its style preview (when the upgrade
  /// is allowed now), the second on the same component confirms the picked style.
  void IdleClick(HomelandPart* currentSelect);
  void SetPreviewVisible(bool visible);
  /// A style button was tapped: the view shows its next level in that style.
  void UpgradePreview(engine::GameObject* go, int style);
  /// The language key of a component's name; empty for others.
  static std::string_view GetPartText(HomelandComponent component);

 private:
  void PlacePreview(const HomelandPart& selected);
  void RefreshRoles();
  std::map<HomelandComponent, engine::Handle<HomelandPart>> partsDict;
  int mBuildUpgradedListener = 0;
};

}  // namespace bubble
