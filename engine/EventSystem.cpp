/*
 * Turns the input queued for a frame into calls on interface components. Process applies each
 * event and hands it to Dispatch, which looks up the topmost object at the pointer and passes it
 * to the hover, press, move or release step. These steps share one Pointer record per pointer id,
 * kept between frames, whose handles tie a press to the moves and the release that follow.
 * HandlerOf picks the receiver and Execute calls it.
 */
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawListBuilder.h"
#include "engine/EventHandlers.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

namespace engine {
namespace {
EventSystem* gCurrent = nullptr;

// A disabled or dying component does not count, so the search in HandlerOf goes on to the
// ancestors.
template <class Handler>
bool Handles(GameObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  for (auto& c : o->components())
    if (ComponentCast<Handler>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroying()) return true;
  return false;
}

/// The object itself or its nearest ancestor that takes the event.
template <class Handler>
GameObject* HandlerOf(GameObject* o) {
  for (; o; o = o->parent())
    if (Handles<Handler>(o)) return o;
  return nullptr;
}

/// Calls every enabled handler on the object; true when there was one.
template <class Handler, class Fn>
bool Execute(GameObject* o, Fn fn) {
  if (!Handles<Handler>(o)) return false;
  // The targets are gathered before the first call because a handler may add or remove components,
  // which would upset a loop over the live list. Each one is checked again just before its turn.
  std::vector<Handle<Component>> targets;
  for (auto& c : o->components())
    if (ComponentCast<Handler>(c.get())) targets.emplace_back(c.get());
  for (auto& h : targets)
    if (Component* c = h.get(); c && c->isActiveAndEnabled() && !c->IsDestroying()) {
      // A throwing handler is logged and passed over, so the other handlers and the rest of the
      // dispatch still run.
      try {
        fn(*ComponentCast<Handler>(c));
      } catch (const std::exception& e) {
        Log::Error("Exception in interface event handler on ", o->name(), ": ", e.what());
      }
    }
  return true;
}

template <class Handler, class Fn>
GameObject* ExecuteHierarchy(GameObject* o, Fn fn) {
  GameObject* target = HandlerOf<Handler>(o);
  if (target) Execute<Handler>(target, fn);
  return target;
}
}  // namespace

EventSystem::EventSystem(World& world) : world_(world), previous_(gCurrent) {
  gCurrent = this;
  // The hook captures this, so the destructor has to remove it.
  hookId_ = world_.AddFrameHook(World::Phase::Update, [this] { Process(); });
}

EventSystem::~EventSystem() {
  world_.RemoveFrameHook(hookId_);
  if (gCurrent == this) gCurrent = previous_;
}

EventSystem* EventSystem::current() { return gCurrent; }

std::vector<EventSystem::RaycastResult> EventSystem::RaycastAll(World& world, Vec2 screen) {
  std::vector<RaycastResult> out;
  auto items = DrawListBuilder::CollectCanvasItems(world);
  // Items are walked backwards so that the last drawn comes out first, which RaycastTop relies on.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const auto& item = *it;
    Graphic* g = item.graphic;
    if (!g->raycastTarget() || !item.blocksRaycasts) continue;
    auto* raycaster = item.canvas->gameObject()->GetComponent<GraphicRaycaster>();
    if (!raycaster || !raycaster->enabled()) continue;
    if (item.clipped && !item.clip.Contains(screen)) continue;
    // The inverse of the drawing matrix brings the screen point into the graphic's own space, so
    // moved, scaled or turned graphics are tested correctly.
    if (!g->HitsLocalPoint(item.toScreen.Inverse().Apply(screen))) continue;
    out.push_back({g->gameObject(), item.canvas});
  }
  return out;
}

GameObject* EventSystem::RaycastTop(Vec2 screen) const {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front().object;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const Pointer& p : pointers_)
    if ((pointerId == kAnyPointer || p.id == pointerId) && RaycastTop(p.position)) return true;
  // Before the first event there are no pointer records, so the mouse position stands in for them.
  if (pointerId == kAnyPointer && pointers_.empty()) return RaycastTop(Input::mousePosition()) != nullptr;
  return false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* old = selected_.get();
  if (old == object) return;
  // Stored before the callbacks, so a handler that asks for the selection already sees the new
  // object.
  selected_ = object;
  if (old) Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
  if (object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

Vec2 EventSystem::ScreenPointOf(const GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return rt->ScreenCenter();
  return Camera::WorldToScreenMatrix(Camera::main()).Apply(object.position());
}

bool EventSystem::Tap(std::string_view name, int pointerId) {
  GameObject* o = world_.Find(name);
  if (!o) {
    Log::Warning("Tap: no object named ", name);
    return false;
  }
  TapAt(ScreenPointOf(*o), pointerId);
  return true;
}

// Both events carry the same point, so no drag can begin between them.
void EventSystem::TapAt(Vec2 screen, int pointerId) {
  Input::InjectPointerDown(screen, pointerId);
  Input::InjectPointerUp(screen, pointerId);
}

// The reference holds only until a new id is added, since the vector may then move its records.
EventSystem::Pointer& EventSystem::PointerFor(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return p;
  pointers_.push_back({});
  pointers_.back().id = id;
  return pointers_.back();
}

void EventSystem::Process() {
  auto events = Input::BeginFrame();
  if (events.empty()) return;
  for (auto& e : events) {
    if (e.atPointer) e.position = Input::mousePosition();
    // Applied before the dispatch so that handlers reading Input see this event's effect.
    Input::Apply(e);
    Dispatch(e);
  }
}

// Copies the pointer's state at this moment; callers that change the pointer afterwards must
// update the copy too.
PointerEventData EventSystem::DataFor(const Pointer& p, GameObject* hit, Vec2 delta) const {
  PointerEventData d;
  d.pointerId = p.id;
  d.position = p.position;
  d.delta = delta;
  d.pressPosition = p.pressPosition;
  d.pointerCurrentRaycast = hit;
  d.pointerPress = p.press.get();
  d.pointerDrag = p.drag.get();
  d.pointerEnter = p.enter.get();
  d.eligibleForClick = p.eligibleForClick;
  d.dragging = p.dragging;
  return d;
}

void EventSystem::Dispatch(const Input::PointerEvent& e) {
  using Type = Input::PointerEvent::Type;
  const int id = e.pointerId;
  Pointer& p = PointerFor(id);
  Vec2 delta = e.position - p.position;
  // A cancel keeps the last known position.
  if (e.type != Type::Cancel) p.position = e.position;
  GameObject* hit = RaycastTop(p.position);
  switch (e.type) {
    case Type::Down:
      UpdateHover(p, hit);
      OnDown(p, hit);
      break;
    case Type::Move:
      UpdateHover(p, hit);
      OnMove(p, hit, delta);
      break;
    case Type::Up:
      OnUp(p, hit);
      // A finger that lifts leaves whatever it was over; the mouse stays over it.
      if (id != Input::kMousePointer) UpdateHover(p, nullptr);
      break;
    case Type::Cancel:
      // With a null hit the pressed object still gets its release, but no click receiver can
      // match.
      OnUp(p, nullptr);
      UpdateHover(p, nullptr);
      break;
    case Type::Scroll: {
      UpdateHover(p, hit);
      PointerEventData d = DataFor(p, hit, {});
      d.scrollDelta = e.scrollDelta;
      ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(d); });
      break;
    }
  }
}

// Receivers are compared, not hits: moving between two children of one handling parent sends
// neither exit nor enter.
void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
  GameObject* target = HandlerOf<IPointerEnterHandler>(hit);
  GameObject* old = p.enter.get();
  if (target == old) return;
  PointerEventData d = DataFor(p, hit, {});
  if (old) Execute<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  p.enter = target;
  d.pointerEnter = target;
  if (target) Execute<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::OnDown(Pointer& p, GameObject* hit) {
  p.down = true;
  p.pressPosition = p.position;
  p.dragging = false;
  p.eligibleForClick = true;
  // Pressing anything but the selected field (or nothing) ends its editing.
  GameObject* selectable = HandlerOf<ISelectHandler>(hit);
  // Done before the press handlers run, so a selection made by one of them is not undone here.
  if (selectable != selected_.get()) SetSelectedGameObject(selectable);
  PointerEventData d = DataFor(p, hit, {});
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // An object that takes only clicks must still be remembered as pressed, or the release would
  // find nothing to click.
  if (!pressed) pressed = HandlerOf<IPointerClickHandler>(hit);
  p.press = pressed;
  GameObject* drag = HandlerOf<IDragHandler>(hit);
  p.drag = drag;
  d.pointerPress = pressed;
  d.pointerDrag = drag;
  if (drag) Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::OnMove(Pointer& p, GameObject* hit, Vec2 delta) {
  if (!p.down) return;
  GameObject* drag = p.drag.get();
  if (!drag) return;
  // Measured straight from the press point: with a threshold of 10, a press at (100, 100) starts
  // dragging at (106, 108), as the distance is 10. The same event then also sends the first
  // OnDrag.
  if (!p.dragging && Vec2::Distance(p.position, p.pressPosition) >= dragThreshold_) {
    PointerEventData d = DataFor(p, hit, delta);
    d.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    p.dragging = true;
    if (GameObject* pressed = p.press.get(); pressed && pressed != drag) {
      Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      p.press = nullptr;
    }
    // Also covers a pressed object that is itself dragged: it keeps its press and gets the
    // release, but no click.
    p.eligibleForClick = false;
  }
  if (p.dragging) {
    PointerEventData d = DataFor(p, hit, delta);
    // Read again from the handle, because OnBeginDrag may have destroyed the object.
    if (GameObject* dragged = p.drag.get()) Execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(d); });
  }
}

void EventSystem::OnUp(Pointer& p, GameObject* hit) {
  if (!p.down) return;
  PointerEventData d = DataFor(p, hit, {});
  if (GameObject* pressed = p.press.get()) {
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // If a child took the press and only its parent takes clicks, the two differ and no click is
    // sent.
    if (p.eligibleForClick && HandlerOf<IPointerClickHandler>(hit) == pressed)
      Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (p.dragging)
    if (GameObject* dragged = p.drag.get()) Execute<IEndDragHandler>(dragged, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  // Cleared last, since the steps above still need the press and drag; a second release then
  // returns at once.
  p.down = false;
  p.dragging = false;
  p.eligibleForClick = false;
  p.press = nullptr;
  p.drag = nullptr;
}

}  // namespace engine
