#pragma once
// Sends pointer events to interface objects: press, release, click, enter, exit and drag begin,
// drag and drag end, each to the topmost graphic under the pointer that takes touches (canvases
// by drawing order, the last drawn first; inside a canvas the last drawn first), or to its
// nearest ancestor that handles the event. A graphic on top blocks everything below it, even
// when it handles nothing itself (a dark overlay); masks hide what lies outside them.
//
// One event system serves a world. It runs in the world's update phase: it takes the input
// queued since the last frame (Input), applies each event to the touch state and dispatches it.
// Tests queue pointer events through Input, or Tap an object by name, and step a frame: the
// events then travel exactly the path of real touches, so a covered object stays covered.
//
// A click is sent on release when the object that took the press is also the click receiver
// under the release point and no drag began. A drag begins once the pointer has moved
// `dragThreshold` pixels from where it went down; when the dragged object is not the pressed one
// (a button inside a scroll view), the press is cancelled (release without click). A wheel turn
// goes to the scroll handler under the pointer (or its nearest ancestor that takes it).

#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerEventData.h"

namespace engine {

class Canvas;
class GameObject;
class World;

class EventSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.f;  // screen pixels

  struct RaycastResult {
    GameObject* object;
    Canvas* canvas;
  };

  /// Registers itself in the world's update phase and as the current event system.
  explicit EventSystem(World& world);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  /// The event system made last that is still alive, or null.
  static EventSystem* current();

  /// The input step: takes queued events and dispatches them (called by the update hook).
  void Process();

  /// The interface objects under a screen point that take touches, topmost first.
  static std::vector<RaycastResult> RaycastAll(World& world, Vec2 screen);
  std::vector<RaycastResult> RaycastAll(Vec2 screen) const { return RaycastAll(world_, screen); }
  /// The topmost interface object under a screen point, or null.
  GameObject* RaycastTop(Vec2 screen) const;
  /// Whether a pointer (any pointer: -2) is over an interface object that takes touches.
  bool IsPointerOverGameObject(int pointerId = kAnyPointer) const;
  static constexpr int kAnyPointer = -2;

  /// The object holding the selection (an input field being edited), or null.
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);

  /// Queues a press and release at the screen centre of the named object (by World::Find),
  /// delivered in the next frame. False (and a warning) when there is no such object.
  bool Tap(std::string_view name, int pointerId = 0);
  /// Queues a press and release at a screen point.
  void TapAt(Vec2 screen, int pointerId = 0);
  /// The screen point of an object's centre: its rectangle's, or its world position through
  /// the main camera.
  static Vec2 ScreenPointOf(const GameObject& object);

  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

 private:
  struct Pointer {
    int id = 0;
    bool down = false;
    Vec2 position;
    Vec2 pressPosition;
    Handle<GameObject> enter, press, drag;
    bool eligibleForClick = false;
    bool dragging = false;
  };
  Pointer& PointerFor(int id);
  void Dispatch(const Input::PointerEvent& e);
  void OnDown(Pointer& p, GameObject* hit);
  void OnMove(Pointer& p, GameObject* hit, Vec2 delta);
  void OnUp(Pointer& p, GameObject* hit);
  void UpdateHover(Pointer& p, GameObject* hit);
  PointerEventData DataFor(const Pointer& p, GameObject* hit, Vec2 delta) const;

  World& world_;
  int hookId_ = 0;
  float dragThreshold_ = kDefaultDragThreshold;
  std::vector<Pointer> pointers_;
  Handle<GameObject> selected_;
  EventSystem* previous_ = nullptr;
};

}  // namespace engine
