#pragma once
// The notice the map's piggy button shows while the piggy bank is still locked: why it is
// locked (win more levels, or earn stars first) and an OK. Made from
// "Layers/Prefab/Dialogs/PiggyLockedDialog" by Show, destroyed when it closes. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class PiggyLockedDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "PiggyLockedDialog";
  /// The notice's text: win more levels; earn stars first; none.
  static constexpr int kTextWin = 1;
  static constexpr int kTextStars = 2;

  // --- set in the template ---
  engine::Handle<engine::Text> okText, unlockText;

  /// Opens the notice with the text of `type`. Null (logged) without a layer stack.
  static PiggyLockedDialog* Show(int type);

  /// "btn_close" and "btn_ok" dismiss it.
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
