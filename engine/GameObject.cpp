/*
 * Maintains the scene tree and runs the component hooks that follow from its changes. Ownership
 * moves between the children lists and the world's root list as objects are reparented. Active
 * state flows down: SetActive and SetParent both end in RefreshActive, which calls Awake, OnEnable
 * and OnDisable, while Attach does the enabling half for a component added to an active object.
 * Movement flows down only as stale marks from MarkMoved, and matrices are rebuilt on the next
 * read, parent first.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, so that no child ever sees a half-deleted parent.
  children_.clear();
  // Components are unregistered while they are still alive; clearing the list first would leave
  // the world with dangling pointers.
  for (auto& c : components_) world_->Unregister(c.get());
  components_.clear();
}

void GameObject::SetTag(std::string tag) {
  tag_ = std::move(tag);
  world_->NoteTreeChange();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root has no parent to switch it off, so it counts as having an active one.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged result ends the walk, because the objects below depend on this one only through
  // activeInHierarchy_.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  world_->NoteTreeChange();
  // Index loops: hooks may add components or children while we walk.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (IsGone(c)) continue;
    try {
      if (now) {
        if (!c->awoken_) {
          // Set before the call, so an Awake that switches its object off and on again is not
          // entered twice.
          c->awoken_ = true;
          c->Awake();
        }
        // Awake may have deactivated the object, or a nested activation may have sent OnEnable
        // already, so both are tested again.
        if (c->enabled_ && !c->enabledNotified_ && activeInHierarchy_) {
          c->enabledNotified_ = true;
          c->OnEnable();
        }
      } else if (c->enabledNotified_) {
        // Only a component that was sent OnEnable gets OnDisable, which keeps the two hooks
        // paired.
        c->enabledNotified_ = false;
        c->OnDisable();
      }
    } catch (const std::exception& e) {
      Log::Error("Exception in activation hook of ", name_, ": ", e.what());
    }
  }
  // Passes the member rather than `now`, since a hook above may have changed the state meanwhile.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

bool GameObject::IsGone(const Component* c) { return c == nullptr || c->IsDestroying(); }

// Several components can share a role bit, so the set is rebuilt from those left instead of
// clearing bits for a removed one.
void GameObject::RefreshRoles() {
  roles_ = 0;
  for (auto& c : components_) roles_ |= c->kind().roles();
}

void GameObject::SetParent(GameObject* parent, int siblingIndex) {
  // Such a move would make a cycle, and the walks up through parent_ would never end.
  if (parent == this || (parent && parent->IsChildOf(this))) {
    Log::Error("Cannot parent ", name_, " under itself or its own child");
    return;
  }
  auto& from = parent_ ? parent_->children_ : world_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  auto& to = parent ? parent->children_ : world_->roots_;
  // The index counts positions after removal: moving A to 2 in A, B, C leaves B, C and then gives
  // B, C, A.
  if (siblingIndex < 0 || siblingIndex > static_cast<int>(to.size())) siblingIndex = static_cast<int>(to.size());
  to.insert(to.begin() + siblingIndex, std::move(self));
  parent_ = parent;
  world_->NoteTreeChange();
  // Matrices are marked stale before activation hooks run, so a hook reading its position sees the
  // new parent.
  MarkMoved();
  RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  int current = siblingIndex();
  if (current < 0) return;
  world_->NoteTreeChange();
  std::unique_ptr<GameObject> self = std::move(list[static_cast<std::size_t>(current)]);
  list.erase(list.begin() + current);
  // The object is already out of the list here, so an index equal to the size means last, as does
  // a negative one.
  if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
  list.insert(list.begin() + index, std::move(self));
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "Board//Bubbles" finds the same object as "Board/Bubbles".
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    // The first live match is taken for good: with two children of one name, the second is never
    // searched for the rest of the path.
    for (auto& child : node->children_)
      if (child->name_ == part && !child->IsDestroying()) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    node = next;
  }
  // A path without any name, such as "" or "/", never leaves this object and yields null.
  return node == this ? nullptr : const_cast<GameObject*>(node);
}

bool GameObject::IsChildOf(const GameObject* other) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == other) return true;
  return false;
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void GameObject::MarkMoved() {
  // Colliders hear only of the first move after a matrix read; further moves stop here until the
  // matrix is read again.
  if (worldDirty_) return;
  worldDirty_ = true;
  if (roles_ & ComponentRoles::kCollider)
    for (auto& c : components_)
      if (auto* collider = ComponentCast<Collider2D>(c.get())) collider->ShapeChanged();
  for (auto& child : children_) child->MarkMoved();
}

void GameObject::RefreshWorldMatrix() const {
  // Reading the parent through WorldMatrix() refreshes stale ancestors first, so a fresh matrix
  // never sits below a stale one.
  worldMatrix_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
  worldDirty_ = false;
  inverseDirty_ = true;
}

Vec2 GameObject::position() const {
  const Affine2D m = WorldMatrix();
  return {m.tx, m.ty};
}

void GameObject::SetPosition(Vec2 worldPosition) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

float GameObject::rotation() const {
  float r = localRotation_;
  // Angles are summed without wrapping: 270 under 180 reads 450.
  for (const GameObject* p = parent_; p; p = p->parent_) r += p->localRotation_;
  return r;
}

void GameObject::SetRotation(float worldDegrees) {
  SetLocalRotation(worldDegrees - (parent_ ? parent_->rotation() : 0.f));
}

Vec2 GameObject::lossyScale() const {
  Vec2 s = localScale_;
  for (const GameObject* p = parent_; p; p = p->parent_) s = Vec2::Scale(s, p->localScale_);
  return s;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  Attach(std::move(component));
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->owner_ = this;
  world_->NoteTreeChange();
  roles_ |= c->kind().roles();
  // The component is listed and registered before Awake, so lookups made inside Awake already find
  // it.
  components_.push_back(std::move(component));
  world_->Register(c);
  // Awake stays pending here; RefreshActive runs it once the object becomes active.
  if (!activeInHierarchy_) return;
  try {
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && !c->enabledNotified_ && activeInHierarchy_ && !c->IsDestroying()) {
      c->enabledNotified_ = true;
      c->OnEnable();
    }
  } catch (const std::exception& e) {
    Log::Error("Exception in Awake/OnEnable on ", name_, ": ", e.what());
  }
}

bool GameObject::SendMessage(std::string_view method, const std::string& argument) {
  bool handled = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // `|=` does not short-circuit, so a handled message still reaches the remaining components.
    if (!IsGone(c)) handled |= c->ReceiveMessage(method, argument);
  }
  return handled;
}

bool GameObject::SendMessageUpwards(std::string_view method, const std::string& argument) {
  bool handled = false;
  for (GameObject* o = this; o; o = o->parent_) handled |= o->SendMessage(method, argument);
  return handled;
}

}  // namespace engine
