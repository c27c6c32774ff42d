#pragma once
// The table of an event's end rewards by rank: its title, the first prize and the rule, the
// launcher character, and the rows of the table (part of the template). Type 1 is the item-
// collect event (prize picture 0), type 2 the Christmas event (prize picture 1 while the cash-
// reward feature is shown, else 0); any other type keeps both pictures. "Exit" closes.
//
// Made from the template "Layers/Prefab/Dialogs/RankingRewardDialog" by Show and destroyed when
// it closes. Main thread only.

#include <array>
#include <string_view>

#include "engine/Object.h"
#include "events/RolePicture.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace bubble {

class RankingRewardDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "RankingRewardDialog";
  static constexpr int kItemCollect = 1;
  static constexpr int kChristmas = 2;

  // --- set in the template ---
  engine::Handle<engine::Text> title, firstPrizeText, description;
  /// The prize pictures: 0 the coins and boosters, 1 the cash prize.
  std::array<engine::Handle<engine::GameObject>, 2> prizes;
  engine::Handle<engine::Image> emitter;
  RolePicture::Sprites roles;

  /// Opens the table of an event type; null (logged) without a layer stack.
  static RankingRewardDialog* Show(int type);

  void OnClick(engine::GameObject* go) override;

  /// Fills the dialog for an event type.
  void Fill(int type);
};

}  // namespace bubble
