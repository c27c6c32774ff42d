#pragma once
// An interface picture: a sprite stretched over the rectangle, tinted by the colour. With no
// sprite it is a plain rectangle of its colour (dark masks, panels).
//
// The override sprite, when set, is shown in place of the sprite (a picture swapped by code
// without losing the template's own). A filled image shows the part `fillAmount` (0..1) of the
// picture from its fill origin, horizontally or vertically (score and health bars). The grey
// look draws the picture without colour (locked map nodes). All changes show on the next frame.

#include <memory>
#include <string_view>

#include "engine/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };
  enum class FillOrigin { Start, End };  ///< left or bottom, right or top

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Loads the sprite of a resource path (a missing one shows "UIRes/default").
  void SetSprite(std::string_view path);
  const std::shared_ptr<Sprite>& overrideSprite() const { return override_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { override_ = std::move(sprite); }
  /// The sprite drawn: the override when set, else the sprite.
  const std::shared_ptr<Sprite>& activeSprite() const { return override_ ? override_ : sprite_; }

  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin o) { fillOrigin_ = o; }
  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1 (a score past the full bar shows a full bar).
  void SetFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  bool gray() const { return gray_; }
  void SetGray(bool v) { gray_ = v; }

  /// Sizes the rectangle to the active sprite's pixel size; nothing without a sprite.
  void SetNativeSize();

  void EmitDraw(DrawList& out, const DrawContext& ctx) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> override_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Start;
  float fillAmount_ = 1.f;
  bool preserveAspect_ = false;
  bool gray_ = false;
};

}  // namespace engine
