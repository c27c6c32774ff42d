#pragma once
// The language dialog (layer "LanguageDialog"): one toggle per interface language, each named
// by the number of its language ("0" English to "5" simplified Chinese). Switching a toggle on
// makes its language current and reports the change; the dialog stays open, and the dialog
// below it refreshes its texts when this one closes.
//
// The toggles act as one group: exactly one is on, and a tap on the one that is on changes
// nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace bubble {

class LanguageDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "LanguageDialog";

  static LanguageDialog* Show() { return ShowDialog<LanguageDialog>(); }

  // --- set in the template ---
  std::vector<engine::Handle<engine::Toggle>> toggles;
  engine::Handle<engine::Text> dialogTitle;

  /// Wires the buttons and draws each toggle's label in the font of its language.
  void Awake() override;
  /// Listens to every toggle.
  void Start() override;
  void OnShow() override;
  void OnClick(engine::GameObject* go) override;

  /// Reports the opening and shows the current language's toggle on.
  void InitParam();
  /// A toggle changed to `value`; on: its language becomes current. A toggle not named by a
  /// language number is logged and changes nothing.
  void OnToggleClick(engine::Toggle* toggle, bool value);
  /// The analytics name of the current language ("英语", "阿拉伯语", ...).
  static std::string SwitchLanguage();
  /// The language number a toggle's object names; -1 when it names none.
  static int LanguageOf(const engine::Toggle& toggle);
};

}  // namespace bubble
