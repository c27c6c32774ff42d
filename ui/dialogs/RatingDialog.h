#pragma once
// The rating dialog (layer "RatingDialog"): the player picks one to five stars by touching the
// row of stars; OK sends a five-star rater to the app's store page and closes, any other rating
// only closes. Pushed by name from the settings dialog, the map and the win screen.

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class StarChanging;

class RatingDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "RatingDialog";
  /// The rating that sends the player to the store.
  static constexpr int kStoreGrade = 5;

  static RatingDialog* Show() { return ShowDialog<RatingDialog>(); }

  /// The store link, made on creation; empty when the app's identifier gives none.
  std::string url;
  // --- set in the template ---
  engine::Handle<StarChanging> starChanging;
  engine::Handle<engine::Text> dialogTitle, description, btnOK;

  /// Wires the buttons, then makes the store link.
  void Awake() override;
  void OnShow() override;
  void OnClick(engine::GameObject* go) override;

  void InitText();
};

}  // namespace bubble
