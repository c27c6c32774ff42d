#pragma once
// The star-rank league's explanation: how promotion and relegation work, and the five groups,
// best first, each with its name. "Exit" closes it.
//
// Made from the template "Layers/Prefab/Dialogs/StarRankLeagueDialog" by Show and destroyed when
// it closes. Main thread only.

#include <array>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class StarRankLeagueDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "StarRankLeagueDialog";

  // --- set in the template ---
  engine::Handle<engine::Text> titleText, descriptionText;
  std::array<engine::Handle<engine::Text>, 5> groupText, groupTitle;

  static StarRankLeagueDialog* Show();
  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
