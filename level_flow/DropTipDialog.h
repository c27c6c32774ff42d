#pragma once
// The toast over the board: praise for a big drop ("+" and the number of bubbles, under the
// praise word of its grade) or the notice that 10 moves are left. One object made on first use,
// never a layer of the stack; it hides itself kShowSeconds after it shows, and a toast asked
// for while one shows is dropped, not queued.
//
// Made from the template "Layers/Prefab/Dialogs/DropTipDialog" under the game scene's interface
// canvas, drawn above every layer; it lives until its scene ends, and the next Instance after
// that makes a new one. Main thread only.

#include <array>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class DropTipDialog : public engine::Component {
 public:
  static constexpr std::string_view kTemplatePath = "Layers/Prefab/Dialogs/DropTipDialog";
  /// Seconds a toast stays.
  static constexpr double kShowSeconds = 1.5;
  /// The toast's drawing order: above every layer of the stack.
  static constexpr int kSortingOrder = 5000;
  /// The toast kinds: a new drop record on the level, more than 14 dropped, 10 to 14, 5 to 9,
  /// and 10 moves left.
  enum Type { kNewRecord = 0, kWonderful = 1, kAmazing = 2, kGreat = 3, kMovesLeft = 4, kTypes = 5 };

  // --- set by the template ---
  engine::Handle<engine::Text> tipText;
  /// The number's outline, a copy of it drawn behind it in the type's colour.
  engine::Handle<engine::Text> tipOutline;
  /// Outline colours of the praise types 0..3.
  std::array<engine::Color, 4> tipColors{};
  engine::Color shotsLeftColor{};
  /// One picture per type.
  std::array<engine::Handle<engine::GameObject>, kTypes> tipImgs;

  /// A toast is visible.
  bool currentShow = false;
  /// The toast's direct children, shown and hidden together.
  std::vector<engine::Handle<engine::GameObject>> childs;

  /// The toast of the running game scene, made on first use; null (logged) without a scene
  /// stack to put it on or without its template.
  static DropTipDialog* Instance();

  /// Records the children and hides them.
  void Awake() override;
  /// Shows a toast of `type` for `count` bubbles, unless one is visible. A type outside 0..4
  /// shows "+" and the count with no outline and no picture.
  void Show(int type, int count);

 private:
  static inline engine::Handle<DropTipDialog> sInstance;
};

}  // namespace bubble
