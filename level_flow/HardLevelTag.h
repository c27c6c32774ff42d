#pragma once
// The hard-level mark that the pre-level dialog and the level banner share: for a hard level
// (difficulty above 0 in "Data_Level") its pass rate ("87% players passed") and the hard text,
// with the mark shown; for any other level the mark hidden, whatever the pass-rate table holds.
//
// Stateless; the widgets belong to the dialog that passes them, and any of them may be null.

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class HardLevelTag {
 public:
  /// Fills and shows or hides the mark for the level at 0-based `order`; true for a hard level.
  /// A hard level without a pass-rate row is logged and shows the hard text alone.
  static bool Show(int order, engine::GameObject* mark, engine::Text* passRateText, engine::Text* hardText);
};

}  // namespace bubble
