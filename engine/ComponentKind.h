#pragma once
// What the engine knows of one class of component, worked out once per class: the engine roles
// it plays (a canvas, a renderer, a collider...) and the answers to "is it a T?" asked so far.
// Component lookups (GameObject::GetComponent and friends, the draw walker, the physics) go
// through it, so a lookup costs a few compares instead of a dynamic_cast per component.
//
// Each class that plays a role names it with one line:
//   static constexpr ComponentRoles::Bits kRole = ComponentRoles::kCanvas;  using RoleClass = Canvas;
// Classes derived from a role class inherit its role. Kinds live for the whole run. Lookups
// run on the main thread, as everything in the object tree does.

#include <cstdint>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;

/// The engine base classes that hot paths look for, as bits.
struct ComponentRoles {
  using Bits = std::uint32_t;
  static constexpr Bits kCanvas = 1u << 0;
  static constexpr Bits kCanvasGroup = 1u << 1;
  static constexpr Bits kSortingGroup = 1u << 2;
  static constexpr Bits kRenderer = 1u << 3;
  static constexpr Bits kGraphic = 1u << 4;
  static constexpr Bits kMask = 1u << 5;
  static constexpr Bits kRectTransform = 1u << 6;
  static constexpr Bits kLayoutGroup = 1u << 7;
  static constexpr Bits kCamera = 1u << 8;
  static constexpr Bits kCollider = 1u << 9;
  static constexpr Bits kRigidbody = 1u << 10;
};

namespace detail {
/// One address per type, to key the answers by without comparing type names.
template <class T>
inline constexpr char kTypeKey = 0;
}  // namespace detail

class ComponentKind {
 public:
  /// The kind of a component's most-derived class (call it once the component is built).
  static const ComponentKind& Of(const Component& c);

  ComponentRoles::Bits roles() const { return roles_; }
  const std::type_info& type() const { return *type_; }

  /// Whether components of this kind are T (asked of `c`, one of them, the first time).
  template <class T>
  bool Is(const Component& c) const {
    const void* key = &detail::kTypeKey<T>;
    for (const auto& [k, yes] : answers_)
      if (k == key) return yes;
    const bool yes = dynamic_cast<const T*>(&c) != nullptr;
    answers_.emplace_back(key, yes);
    return yes;
  }

 private:
  ComponentKind(const std::type_info& type, ComponentRoles::Bits roles) : type_(&type), roles_(roles) {}

  const std::type_info* type_;
  ComponentRoles::Bits roles_;
  mutable std::vector<std::pair<const void*, bool>> answers_;
};

template <class T>
concept RoleComponent = requires { T::kRole; typename T::RoleClass; };

/// `c` as a T, or null when it is none: the component-lookup cast of the engine.
template <class T, class C>
T* ComponentCast(C* c) {
  if constexpr (std::is_base_of_v<T, C>) {
    return c;
  } else {
    const ComponentKind& kind = c->kind();
    if constexpr (RoleComponent<T>) {
      if (!(kind.roles() & T::kRole)) return nullptr;
      if constexpr (std::is_same_v<T, typename T::RoleClass>) return static_cast<T*>(c);
    }
    if constexpr (requires { static_cast<T*>(c); }) {
      if (&kind.type() == &typeid(T) || kind.template Is<T>(*c)) return static_cast<T*>(c);
      return nullptr;
    } else {
      return kind.template Is<T>(*c) ? dynamic_cast<T*>(c) : nullptr;  // an interface: a cross cast
    }
  }
}

}  // namespace engine
