#pragma once
// The cover drawn over the homeland component being built: one mask shared by every component
// view, moved onto the one being built. Its animator shows the "building" or the "built" cover;
// a puff of smoke hides each change.
//
// A change with smoke: the smoke shows at once, the new cover 0.15 s later, and the smoke clears
// 1 s after that (in the idle state the mask goes with it). A later change replaces a smoke
// sequence still running. The sequence is a routine of this component, on the scaled clock.

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "map/homeland/HomelandComponent.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace bubble {

class HomelandBuildingMask : public engine::Component {
 public:
  static constexpr double kCoverDelaySeconds = 0.15;
  static constexpr double kSmokeSeconds = 1.0;
  static constexpr const char* kBuildingState = "Occlusion_Building";
  static constexpr const char* kBuiltState = "Occlusion_Builded";

  /// An object with a particle effect (on it or its children).
  engine::Handle<engine::GameObject> smoke;
  engine::Handle<engine::Animator> anim;
  /// Run once when a change to the idle state shows (the collected component's new picture).
  std::function<void()> OnSmokeFinish;

  /// Shows the mask in a state, behind smoke when `showSmoke`, else at once.
  void ShowMask(HomelandPartState state, bool showSmoke);
  /// The cover of a state: "building", "built", or none (idle: runs OnSmokeFinish once).
  void ShowMask(HomelandPartState state);
  /// Hides the smoke, and in the idle state the mask.
  void HideSmoke(HomelandPartState state);
  void HideMask();

 private:
  engine::Routine ShowSmoke(HomelandPartState state);
  engine::RoutineHandle mSmoke;
};

}  // namespace bubble
