#pragma once
// An object of the scene tree: a name, a tag, a layer, an active flag, a 2D transform, ordered
// children and components. Objects are made and destroyed through their World.
//
// Ownership: a parent owns its children and an object owns its components; the World owns the
// roots. Keep a Handle<GameObject> for anything that outlives the current frame.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ComponentKind.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Component;
class World;

class GameObject : public Object {
 public:
  ~GameObject() override;

  World& world() const { return *world_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  /// The object's own flag.
  bool activeSelf() const { return activeSelf_; }
  /// True when this object and every ancestor are active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Takes effect at once: components of objects that become active get Awake (the first time)
  /// and OnEnable; those of objects that become inactive get OnDisable.
  void SetActive(bool active);

  // --- tree ---
  GameObject* parent() const { return parent_; }
  /// Moves the object under a new parent (null: a root) at a sibling index (-1: last).
  /// Keeps the local transform.
  void SetParent(GameObject* parent, int siblingIndex = -1);
  int childCount() const { return static_cast<int>(children_.size()); }
  /// The child at an index; null when out of range.
  GameObject* GetChild(int index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  /// A descendant by name or by path of names ("Board/Bubbles"); inactive ones included.
  GameObject* Find(std::string_view path) const;
  /// True when this object is `other` or lies below it.
  bool IsChildOf(const GameObject* other) const;
  /// The root of this object's tree.
  GameObject* root();

  // --- transform (y grows upwards, rotation in degrees counter-clockwise) ---
  // The world matrix is cached: a change of a local value (or of the parent) marks this object
  // and everything below it, and the matrix is computed again on the next read.
  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkMoved();
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    MarkMoved();
  }
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkMoved();
  }
  /// Sort key among world objects drawn in the same order; kept for the renderer.
  float z() const { return z_; }
  void SetZ(float z) { z_ = z; }

  Affine2D LocalMatrix() const { return Affine2D::Trs(localPosition_, localRotation_, localScale_); }
  /// Local space to world space, as the tree stands now (cached between changes).
  Affine2D WorldMatrix() const {
    if (worldDirty_) RefreshWorldMatrix();
    return worldMatrix_;
  }
  Vec2 position() const;
  void SetPosition(Vec2 worldPosition);
  float rotation() const;
  void SetRotation(float worldDegrees);
  /// Product of the scales up the tree (exact when no ancestor is rotated non-uniformly).
  Vec2 lossyScale() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocalMatrix().Apply(world); }
  /// World space to local space (cached like the world matrix).
  Affine2D WorldToLocalMatrix() const {
    if (worldDirty_) RefreshWorldMatrix();
    if (inverseDirty_) {
      worldInverse_ = worldMatrix_.Inverse();
      inverseDirty_ = false;
    }
    return worldInverse_;
  }
  Vec2 TransformVector(Vec2 local) const { return WorldMatrix().ApplyVector(local); }

  // --- components ---
  /// Adds a component of type T, built with the given arguments. Its Awake and OnEnable run
  /// now when the object is active in the hierarchy, else when it first becomes active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    static const ComponentKind* kind = nullptr;  // T is the most-derived class here
    if (!kind) kind = &ComponentKind::Of(*raw);
    raw->kind_ = kind;
    Attach(std::move(owned));
    return raw;
  }
  /// Adds an already built component (used by the template loader).
  Component* AddComponent(std::unique_ptr<Component> component);
  /// The first component of type T on this object; null when none.
  template <class T>
  T* GetComponent() const {
    if (!MayHave<T>()) return nullptr;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !IsGone(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    if (!MayHave<T>()) return out;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !IsGone(c.get())) out.push_back(t);
    return out;
  }
  /// The first component of type T on this object or below it, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  /// The first component of type T on this object or an ancestor.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// The engine roles of the components on this object (those being destroyed included, until
  /// they are deleted at the end of the frame).
  ComponentRoles::Bits componentRoles() const { return roles_; }

  /// Calls the named message handler on the components of this object and of each ancestor,
  /// nearest first. Returns true when some component handled it.
  bool SendMessageUpwards(std::string_view method, const std::string& argument = {});
  /// Calls the named message handler on this object's components. True when handled.
  bool SendMessage(std::string_view method, const std::string& argument = {});

 private:
  friend class World;
  friend class Component;
  GameObject(World& world, std::string name);

  void Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  /// Marks the world matrices of this object and its subtree stale. A stale object's subtree is
  /// stale too (a matrix is refreshed only after its parent's), so the walk stops there.
  void MarkMoved();
  void RefreshWorldMatrix() const;
  static bool IsGone(const Component* c);
  /// False when no component here can be a T (a quick answer for the engine's role classes).
  template <class T>
  bool MayHave() const {
    if constexpr (RoleComponent<T>) return (roles_ & T::kRole) != 0;
    else return true;
  }
  void RefreshRoles();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  // What every walk, lookup and enable reads comes first, next to the object's own flags; the
  // name and the tag, read rarely, come last.
  World* world_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  mutable bool worldDirty_ = true;
  mutable bool inverseDirty_ = true;
  GameObject* parent_ = nullptr;
  ComponentRoles::Bits roles_ = 0;
  // A component here once started a routine or a timed call: destroying the object then looks
  // into each one to stop them. Otherwise its components are only marked, never read.
  bool componentTimedWork_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  Vec2 localPosition_;
  float localRotation_ = 0.f;
  Vec2 localScale_{1.f, 1.f};
  float z_ = 0.f;
  mutable Affine2D worldMatrix_;
  mutable Affine2D worldInverse_;
  std::string name_;
  std::string tag_ = "Untagged";
};

}  // namespace engine
