#pragma once
// The homeland's reward preview, opened by the screen's treasure: the reward of the next tier of
// finished upgrades (the Hedgehog, a bomb, a beam, the Dog), or "coming soon" once every tier is
// reached. "btn_ok" closes it.
//
// Made from the template "Layers/Prefab/Dialogs/HomelandRewardDialog"; Show returns null (logged)
// without a layer stack. Main thread only.

#include <array>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bubble {

class HomelandRewardDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "HomelandRewardDialog";
  /// The tier reached after which no reward is left.
  static constexpr int kAllRewards = 4;

  /// Shows the reward that follows tier `rewardType` (0 to 4, the tier reached).
  static HomelandRewardDialog* Show(int rewardType);

  // --- set in the template ---
  /// The OK button's text; its button is the group that moves with the reward's kind.
  engine::Handle<engine::Text> btnOK;
  /// The reward pictures after tiers 0 to 3.
  std::array<std::string, 4> icons;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> developing;
  /// The scale of an item's picture; [0] for a character reward, [1] for an item.
  engine::Vec2 itemScale{1.f, 1.f};
  std::array<engine::Vec2, 2> itemPos{}, btnPos{};

  void InitReward(int rewardType);
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
