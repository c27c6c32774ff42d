#pragma once
// One launcher character on the homeland screen: its picture with the idle animation, its hire
// button and a countdown. The button shows the hire price for a free Hedgehog or Dog, the choose
// text ("Homeland_Role_Hire") for the Fox and for a hired character that is not on the launcher,
// and nothing for the one on the launcher or one cooling down; the countdown shows the hire time
// left, or the cool-down left. A locked character is hidden.
//
// Everything shown comes from the model (HomelandManager) when ResetState runs: each showing of
// the screen, after a switch of character and after an unlock. The countdown is a repeated call
// of this component, once a second, over the seconds read then; when it runs out the view is
// refreshed from the model, so a hire that ends while the screen shows turns into its cool-down
// and a cool-down that ends offers the hire again.
//
// Set in the scene: `role` and the handles. Main thread only.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "launcher/EmitterRole.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class HomelandRoleController;

class HomelandRole : public engine::Component {
 public:
  static constexpr const char* kCountDownCall = "CountDown";

  EmitterRole role = EmitterRole::Fox;
  /// The hire or choose button, named after the character ("Fox", "Hedgehog", "Dog").
  engine::Handle<engine::GameObject> hireBtn;
  engine::Handle<engine::Text> hireCost;
  engine::Handle<engine::GameObject> donutIcon;
  engine::Handle<engine::Text> cooldown;
  engine::Handle<HomelandRoleController> controller;

  /// Seconds the countdown shows.
  std::int64_t remainTime = 0;
  /// The hire price, from the role table (set by Init).
  int cost = 0;

  /// Reads the hire price.
  void Init();
  /// Shows the character's state with `current` the character on the launcher.
  void ResetState(EmitterRole current);
  /// The button shows when `visible`; with `withCost` it carries the price and the donut icon,
  /// else the choose text.
  void SetHireButtonState(bool visible, bool withCost);
  /// One tick of the countdown.
  void CountDown();
  /// The screen hides: the countdown and the idle animation stop.
  void OnHide();

 private:
  void StartCountDown();
  void StopCountDown();
};

}  // namespace bubble
