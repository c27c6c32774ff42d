#pragma once
// The star-rank league's announcement, queued by the map when the league starts: the league's
// name, its top cash prizes and what it is about. "Go" and "Exit" close it.
//
// Made from the template "Layers/Prefab/Dialogs/StarRankUnlockDialog" by Show and destroyed when
// it closes. Main thread only.

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class StarRankUnlockDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "StarRankUnlockDialog";

  // --- set in the template ---
  engine::Handle<engine::Text> title, descriptionText, btnText, topPrize;
  std::vector<engine::Handle<engine::Text>> topPrizeText;

  static StarRankUnlockDialog* Show();
  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
