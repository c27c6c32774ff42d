#pragma once
// The base of everything a canvas draws (images, texts): a colour, whether it takes touches,
// and the hook through which it adds its commands to a frame.
//
// A graphic draws only below a Canvas. It is drawn while its object is active and it is
// enabled; it takes touches when `raycastTarget` is also set and no canvas group above it
// lets touches through. The colour a frame uses is colour x tint (set by buttons and toggles
// to show their state) x the canvas groups' alpha.

#include "engine/AlphaTarget.h"
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public AlphaTarget {
 public:
  static constexpr ComponentRoles::Bits kRole = ComponentRoles::kGraphic;  // looked up without casts
  using RoleClass = Graphic;

  void Awake() override;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const override { return color_.a; }
  void SetAlpha(float a) override { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  RectTransform* rectTransform() const;
  /// The canvas this graphic draws with, or null outside any canvas.
  Canvas* canvas() const;

  /// Adds this graphic's commands; `ctx` maps its local space to the screen.
  virtual void EmitDraw(DrawList& out, const DrawContext& ctx) const = 0;
  /// Whether a local point hits the graphic (its rectangle by default).
  virtual bool HitsLocalPoint(Vec2 local) const;

 protected:
  Color drawColor() const;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
