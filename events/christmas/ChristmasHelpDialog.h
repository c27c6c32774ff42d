#pragma once
// The Christmas event's help: three guide texts ("Christmas_Event_Guide1" to 3) with their
// pictures, which appear a quarter of a second after the dialog opens. "Close" closes it. The
// map shows it once a day when the Christmas map opens.
//
// Made from the template "Layers/Prefab/Dialogs/ChristmasHelpDialog" by Show and destroyed when
// it closes. Main thread only.

#include <array>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class ChristmasHelpDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "ChristmasHelpDialog";
  static constexpr double kDelaySeconds = 0.25;

  // --- set in the template ---
  std::array<engine::Handle<engine::Text>, 3> guideText;
  /// Shown kDelaySeconds after the dialog opens.
  std::vector<engine::Handle<engine::GameObject>> delayObjs;

  /// Opens the help; null (logged) without a layer stack.
  static ChristmasHelpDialog* Show();

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
