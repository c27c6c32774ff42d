#pragma once
// Pointer, touch and key state as game code reads it each frame, and the queue through which the
// window (or a test) feeds raw events.
//
// Every pointer that is down counts as a touch: fingers, and the mouse's left button (pointer
// id kMousePointer), so the game plays the same with a mouse. Raw events are queued and take
// effect in the next frame's input step (run by the EventSystem in the update phase): a touch
// shows phase Began in the frame after it went down, Moved or Stationary while held, and Ended
// in the frame after it went up, then disappears. A touch that goes down and up between two
// frames shows once, as Ended. Key presses show in GetKeyDown for exactly one frame. A turn of
// the mouse wheel is a scroll event at the pointer's position: mouseScrollDelta shows what was
// turned since the last frame, and the EventSystem hands it to the scroll handler under it.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       ///< screen pixels, lower-left origin
  Vec2 deltaPosition;  ///< movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape, Backspace, Return, Space, Left, Right, Up, Down, A };

class Input {
 public:
  static constexpr int kMousePointer = -1;

  struct PointerEvent {
    enum class Type { Down, Move, Up, Cancel, Scroll };
    Type type = Type::Move;
    int pointerId = 0;
    Vec2 position;
    Vec2 scrollDelta;  ///< Scroll only: wheel notches, +y away from the user, +x to the right
    bool atPointer = false;  ///< Scroll only: at the pointer's position when applied, not `position`
  };

  static int touchCount();
  /// The touch at an index (0 .. touchCount-1); a default touch when out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  /// The last known pointer position (mouse or finger).
  static Vec2 mousePosition();
  /// Whether the mouse's left button (or any finger) is held.
  static bool GetMouseButton(int button = 0);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  /// True in the frame after the back key (Escape) went down.
  static bool backPressed() { return GetKeyDown(KeyCode::Escape); }
  /// Text typed since the last frame (UTF-8).
  static const std::string& inputString();
  /// Mouse-wheel notches turned since the last frame: positive away from the user (scroll up).
  static float mouseScrollDelta();

  // --- feeding (window backend and tests); takes effect in the next input step ---
  static void InjectPointerDown(Vec2 screen, int pointerId = 0);
  static void InjectPointerMove(Vec2 screen, int pointerId = 0);
  static void InjectPointerUp(Vec2 screen, int pointerId = 0);
  static void InjectPointerCancel(int pointerId = 0);
  /// A wheel turn of `delta` notches with the pointer at a screen point.
  static void InjectScroll(Vec2 screen, Vec2 delta, int pointerId = kMousePointer);
  static void InjectKeyDown(KeyCode key);
  static void InjectKeyUp(KeyCode key);
  static void InjectText(const std::string& utf8);
  /// A vertical wheel turn at the last known pointer position.
  static void InjectScroll(float notches);

  // --- the input step (EventSystem) ---
  /// Ages last frame's touches and keys and hands over the queued pointer events, oldest first.
  static std::vector<PointerEvent> BeginFrame();
  /// Applies one pointer event to the touch state.
  static void Apply(const PointerEvent& e);
  /// Whether a pointer id is currently down.
  static bool IsDown(int pointerId);
  /// Forgets every touch, key and queued event.
  static void Reset();
};

}  // namespace engine
