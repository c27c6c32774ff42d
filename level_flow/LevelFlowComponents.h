#pragma once
// Makes the level-flow dialogs that object templates name known to the component registry, with
// their template fields: "GameSettingDialog" (the settings dialog's fields and restartBtn), and
// the level-end dialogs and the lives widget (LevelEndDialogs).
// Call Register once before the first such template is made; later calls change nothing.

namespace bubble {

class LevelFlowComponents {
 public:
  /// Registers everything above; idempotent.
  static void Register();
};

}  // namespace bubble
