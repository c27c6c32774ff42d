#pragma once
// The debug build's in-app console: a dark pane over the screen with the last log lines, newest
// at the bottom. While it exists the engine log goes both to stderr and to the console's lines;
// closing it gives the log back to stderr.
//
// Ownership: Toggle makes the console's own canvas object "DebugConsole" (kept across scene
// loads) and destroys it again on the next Toggle. Main thread only.

#include <deque>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace bubble {

class DebugConsole : public engine::Component {
 public:
  static constexpr const char* kObjectName = "DebugConsole";
  static constexpr std::size_t kLines = 40;

  /// Opens the console, or closes the open one.
  static void Toggle(engine::World& world);
  /// The open console, or null.
  static DebugConsole* Instance() { return instance_; }

  ~DebugConsole() override;
  void Update() override;
  const std::deque<std::string>& lines() const { return mLines; }

 private:
  void Add(std::string line);

  engine::Handle<engine::Text> mText;
  std::deque<std::string> mLines;
  bool mDirty = false;
  static inline DebugConsole* instance_ = nullptr;
};

}  // namespace bubble
