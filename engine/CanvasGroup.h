#pragma once
// Alpha and touch switches for a whole subtree of the interface: the alpha multiplies down the
// tree (nested groups multiply), `blocksRaycasts` false lets touches pass through every graphic
// below it, `interactable` false disables every button, toggle and field below it.
// `ignoreParentGroups` starts a fresh product at this group. Read when a frame is drawn or a
// pointer event is dispatched.

#include "engine/AlphaTarget.h"
#include "engine/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component, public AlphaTarget {
 public:
  static constexpr ComponentRoles::Bits kRole = ComponentRoles::kCanvasGroup;  // looked up without casts
  using RoleClass = CanvasGroup;

  float alpha() const override { return alpha_; }
  void SetAlpha(float a) override { alpha_ = a < 0 ? 0 : a > 1 ? 1 : a; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  /// The product of the enabled groups' alphas at and above an object.
  static float AlphaAt(const GameObject* object);
  /// False when an enabled group at or above the object is not interactable.
  static bool InteractableAt(const GameObject* object);
  /// False when an enabled group at or above the object does not block raycasts.
  static bool BlocksRaycastsAt(const GameObject* object);

 private:
  float alpha_ = 1.f;
  bool blocksRaycasts_ = true;
  bool interactable_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
