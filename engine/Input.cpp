/*
 * Keeps one process-wide input state and advances it a frame at a time. The Inject calls only
 * queue, so what game code reads stays the same until the input step. In that step BeginFrame ages
 * the touches and settles keys and text at once, but returns the pointer events, which its caller
 * passes to Apply in order. A pointer id has at most one touch in the list, and a finished touch
 * stays listed until the next BeginFrame.
 */
#include "engine/Input.h"

#include <algorithm>
#include <set>
#include <utility>

namespace engine {
namespace {
struct State {
  std::vector<Touch> touches;
  std::vector<Input::PointerEvent> queue;
  Vec2 mouse;
  Vec2 scroll;
  std::set<KeyCode> held, down, queuedDown, queuedUp;
  std::string typed, queuedText;
};
State& S() {
  static State s;
  return s;
}
// The pointer leads into the touch vector, so adding or erasing a touch invalidates it.
Touch* Find(int id) {
  for (auto& t : S().touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return {};
  return S().touches[static_cast<std::size_t>(index)];
}
// This is the live list: BeginFrame, Apply and Reset change it, so copy it before looping over
// code that may call them.
const std::vector<Touch>& Input::touches() { return S().touches; }
Vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int button) {
  if (button != 0) return false;
  return std::any_of(S().touches.begin(), S().touches.end(),
                     [](const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; });
}
bool Input::GetKeyDown(KeyCode key) { return S().down.contains(key); }
bool Input::GetKey(KeyCode key) { return S().held.contains(key); }
const std::string& Input::inputString() { return S().typed; }
float Input::mouseScrollDelta() { return S().scroll.y; }

void Input::InjectPointerDown(Vec2 p, int id) { S().queue.push_back({PointerEvent::Type::Down, id, p, {}, false}); }
void Input::InjectPointerMove(Vec2 p, int id) { S().queue.push_back({PointerEvent::Type::Move, id, p, {}, false}); }
void Input::InjectPointerUp(Vec2 p, int id) { S().queue.push_back({PointerEvent::Type::Up, id, p, {}, false}); }
void Input::InjectPointerCancel(int id) { S().queue.push_back({PointerEvent::Type::Cancel, id, {}, {}, false}); }
void Input::InjectScroll(Vec2 p, Vec2 delta, int id) {
  S().queue.push_back({PointerEvent::Type::Scroll, id, p, delta, false});
}
void Input::InjectKeyDown(KeyCode key) { S().queuedDown.insert(key); }
void Input::InjectKeyUp(KeyCode key) { S().queuedUp.insert(key); }
void Input::InjectText(const std::string& utf8) { S().queuedText += utf8; }
void Input::InjectScroll(float notches) {
  S().queue.push_back({PointerEvent::Type::Scroll, kMousePointer, {}, {0.f, notches}, true});
}

// Must run before the frame's events are applied: it resets phases and deltas, and would otherwise
// wipe out what Apply had just recorded.
std::vector<Input::PointerEvent> Input::BeginFrame() {
  State& s = S();
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  s.down.clear();
  s.scroll = {};
  for (KeyCode k : s.queuedDown) {
    // A repeated key-down for a key already held is not a new press.
    if (!s.held.contains(k)) s.down.insert(k);
    s.held.insert(k);
  }
  // Releases come after presses, so a key tapped between two frames shows in GetKeyDown though
  // GetKey is already false.
  for (KeyCode k : s.queuedUp) s.held.erase(k);
  s.queuedDown.clear();
  s.queuedUp.clear();
  s.typed = std::move(s.queuedText);
  // A moved-from string has no guaranteed content, so it is emptied explicitly.
  s.queuedText.clear();
  // The queue is left empty, so events injected while these are handled wait for the next frame.
  return std::exchange(s.queue, {});
}

void Input::Apply(const PointerEvent& e) {
  State& s = S();
  Touch* t = Find(e.pointerId);
  switch (e.type) {
    case PointerEvent::Type::Down:
      s.mouse = e.position;
      // A second Down for a pointer still held only moves it; the touch keeps its phase.
      if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
        t->position = e.position;
        break;
      }
      // The pointer went up and down again within one frame: the finished touch gives way to the
      // new one, keeping ids unique.
      if (t) std::erase_if(s.touches, [&](const Touch& x) { return x.fingerId == e.pointerId; });
      s.touches.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
      break;
    case PointerEvent::Type::Move:
      s.mouse = e.position;
      if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
        // Several moves in one frame add up: x going 10, 13, 18 gives a delta of 8.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // Began outlasts moves in the same frame, so readers don't miss the start of the touch.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      break;
    case PointerEvent::Type::Up:
      s.mouse = e.position;
      if (t) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Ended;
      }
      break;
    case PointerEvent::Type::Cancel:
      // A cancel carries no position, so the mouse position and the touch's last place stay.
      if (t) t->phase = TouchPhase::Canceled;
      break;
    case PointerEvent::Type::Scroll:
      s.mouse = e.position;
      s.scroll += e.scrollDelta;
      break;
  }
}

bool Input::IsDown(int id) {
  Touch* t = Find(id);
  return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
