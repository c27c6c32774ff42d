#pragma once
// The invitation to a newer version announced by remote configuration ("app_android_version"):
// "Update" reports the click and opens the app's store page, "Close" closes. Made at run time
// from its template; the map queues its Show among the start pop-ups, at most once a day, when
// NewerVersionAnnounced says so.
//
// The remote text is outside input: only a plain dotted version counts as an announcement, and
// only such a text is reported.

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class UpdateGameDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "UpdateGameDialog";
  static constexpr const char* PREFAB_PATH = "Layers/Prefab/Dialogs/UpdateGameDialog";
  /// Longest remote version text taken as a version, and most parts and digits per part.
  static constexpr std::size_t kMaxVersionLength = 32;
  static constexpr int kMaxVersionParts = 6;
  static constexpr std::size_t kMaxPartDigits = 9;

  static UpdateGameDialog* Show() { return ShowDialog<UpdateGameDialog>(); }

  /// Whether a text is a plain dotted version ("1.2.10"): digits, single dots, no more than
  /// kMaxVersionParts parts of kMaxPartDigits digits each.
  static bool IsVersionText(std::string_view text);
  /// Whether the remote text announces a version newer than `appVersion`: false for "-1", for
  /// anything that is not a version text and for a version not above the app's.
  static bool NewerVersionAnnounced(std::string_view remoteVersion, std::string_view appVersion);
  /// The same against the app's own version, with the remote configuration's text.
  static bool NewerVersionAnnounced();

  // --- set in the template ---
  engine::Handle<engine::Text> title, Des, UpdateButtonText;

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
