#pragma once
// The opacity of something drawn: images, canvas groups and sprite renderers implement it, so
// fades and animation curves can drive any of them without knowing which.
//
// A component implements it beside Component (`class Image : public Component, public
// AlphaTarget`); Collect finds those components on an object, and below it when asked.

#include <vector>

namespace engine {

class Component;
class GameObject;

class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  /// The opacity in [0, 1].
  virtual float alpha() const = 0;
  /// Takes effect at once; the value is already clamped to [0, 1].
  virtual void SetAlpha(float alpha) = 0;

  /// The live components of `object` (and, with `withChildren`, of its descendants, inactive
  /// ones included) that implement this interface, in tree order. The pointers are valid for
  /// the current call only.
  static std::vector<Component*> Collect(const GameObject* object, bool withChildren);
};

}  // namespace engine
