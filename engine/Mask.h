#pragma once
// Clips everything below its object to its rectangle (the screen-aligned bounds of it, so a
// rotated mask clips to its bounding box): nothing outside is drawn or takes touches. The
// object's own graphic still draws unless `showMaskGraphic` is off; it takes touches either way.

#include "engine/Component.h"

namespace engine {

class Mask : public Component {
 public:
  static constexpr ComponentRoles::Bits kRole = ComponentRoles::kMask;  // looked up without casts
  using RoleClass = Mask;

  void Awake() override;
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
