#pragma once
// Scales content designed for a 1080 x 1920 portrait screen to the screen at hand: by width, by
// height, or to fit a reference rectangle.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace bubble {

class AutoScale : public engine::Component {
 public:
  enum class ScaleType { Width = 0, Height = 1, Auto = 2 };
  static constexpr float kDesignWidth = 1080.f;   // canvas units
  static constexpr float kDesignHeight = 1920.f;  // canvas units

  ScaleType scaleType = ScaleType::Width;             // template
  engine::Handle<engine::RectTransform> alignmentObj;  // template

  void Awake() override;
  void OnEnable() override;

  /// 1 on screens as tall as 9:16 or taller; wider screens shrink in proportion.
  static float GetWidthScale();
  /// 1 on screens as wide as 9:16 or wider; narrower screens shrink in proportion.
  static float GetHeightScale();
  void StandardWidthScale();
  void StandardHeightScale();
  /// With alignmentObj: the scale that fits the design size into its rectangle.
  void AutoWidthScale();

 private:
  bool enabledOnce_ = false;
};

}  // namespace bubble
