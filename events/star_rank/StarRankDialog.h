#pragma once
// The star-rank league's dialog: the league's name, the time left of the league and of the
// league day, the top cash prizes of group 1 in the player's currency, the player's group with
// its badge and name, and the standings of the group with the player's own row among them (in
// group 1 the rows ranked below the player past 10th are left out), each row with the badges of
// its reward. "Ranking" opens the explanation of the five groups; "Exit" closes.
//
// Opening it grows group 1 by the time of the league day (StarRankListController::UserRankDown).
// The standings and the prizes appear a second after it opens (the loading picture until then).
// Made from "Layers/Prefab/Dialogs/StarRankDialog" by Show, destroyed when it closes. Main
// thread only.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bubble {

class StarRankDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "StarRankDialog";
  static constexpr double kDelayShowSeconds = 1.0;
  static constexpr int kGroups = 5;

  // --- set in the template ---
  engine::Handle<engine::Text> title, descriptionTime, groupTimeText, groupTitle, groupText, topPrize;
  /// Holds the rows "Row0".."Row23" and "Player", each a RankPlayer (the shared leaderboard row)
  /// with a StarRankPlayerReward, and the zone lines, stacked by a layout in sibling order.
  engine::Handle<engine::GameObject> rows;
  /// One per paid place, first place first.
  std::vector<engine::Handle<engine::Text>> topPrizeText;
  engine::Handle<engine::Image> groupImage;
  /// The badges of groups 1 to 5.
  std::array<std::string, kGroups> groupSprites;
  std::vector<engine::Handle<engine::GameObject>> delayShowObjs;
  engine::Handle<engine::GameObject> loadingImg;

  /// Opens the dialog; null (logged) without a layer stack.
  static StarRankDialog* Show();

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;

  static constexpr std::string_view kPromotionLine = "PromotionLine";
  static constexpr std::string_view kDemotionLine = "DemotionLine";

  /// Fills the rows under `rows` from the league's shown list, with their reward badges, and
  /// places the promotion and relegation lines (children of `rows` with a "Text", when present)
  /// below the 10th and above the 16th place; the top group has neither, the bottom group no
  /// relegation line.
  static void ShowRankList(engine::GameObject* rows);
  /// The badge and the name of `group` (upper-cased in `title`); a group outside 1..5 shows no
  /// badge.
  static void ShowGroup(int group, const std::array<std::string, kGroups>& sprites, engine::Image* image,
                        engine::Text* text, engine::Text* title);
  /// The top prizes of group 1 in the player's currency: text i shows place i + 1's cash.
  static void ShowTopPrizes(const std::vector<engine::Handle<engine::Text>>& texts);
  /// A name of kLongNameChars characters or more shows its first kShortNameChars and "...".
  static constexpr std::size_t kLongNameChars = 12, kShortNameChars = 8;
  static std::string RowName(const std::string& name);
  /// A group's name as a title shows it: ASCII letters upper-cased.
  static std::string Upper(std::string text);

 private:
  static void ShowZoneLines(engine::GameObject* rows, int group);
  void ShowDelayed(bool shown);
};

}  // namespace bubble
