#pragma once
// A dialog with the privacy text in a vertical scroll area (layer "PrivacyInfoDialog"); it opens
// at the top of the text. Nothing in the game opens it yet.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace bubble {

class PrivacyInfoDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "PrivacyInfoDialog";
  static constexpr std::string_view kTextKey = "Privacy_Info";

  static PrivacyInfoDialog* Show() { return ShowDialog<PrivacyInfoDialog>(); }

  // --- set in the template ---
  engine::Handle<engine::Text> content;
  engine::Handle<engine::ScrollRect> scrollView;

  /// Shows the text in the current language, sizes it to its height and scrolls to its top.
  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
