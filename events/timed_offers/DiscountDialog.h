#pragma once
// The announcement of the skill-upgrade discount (layer "DiscountDialog"), which the map shows
// once per start of the app while offer 1 is current: its title and discount, the time left of
// the offer's window counted down every second ("Discount_Finish" and hours, minutes and
// seconds; zero time, and no current offer in the data hub, once it is over), "Go" (to the
// skill-bubble dialog while the discount runs) and "Exit".
//
// A dialog of the game scene, made from "Layers/Prefab/Dialogs/DiscountDialog" and kept.
// Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class DiscountDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "DiscountDialog";

  // --- set in the template ---
  engine::Handle<engine::Text> title, description, descriptionTitle, discountText, goText;

  /// The statistics record, the texts and the countdown.
  void OnShow() override;
  /// "Go" reports the skills' grades and discounted prices and leads on to the skill-bubble
  /// dialog while offer 1 is current; "Go" and "Exit" close.
  void OnClick(engine::GameObject* go) override;

 private:
  void ReportEnter();
};

}  // namespace bubble
