#pragma once
// One row of a simulated leaderboard: portrait, name, rank (a medal picture for ranks 1 to 3 when
// the row has one) and score, the name in the player's colour on the player's own row. Shared by
// the item-collect, boss, Christmas and league lists.
//
// Usage (a list fills its rows through RankListPanel::ShowRows, or one row directly):
//
//   row->SetPlayerData(true, icon, name, rank, score, /*user=*/false);
//   row->SetPlayerData(false, 0, {}, 0, 0, false);  // hides the row
//
// A name wider than `maxNameWidth` is cut, character by character, to its first n characters and
// "..." (never to fewer than kMinNameChars). A row whose widgets are absent in its template
// skips them.
//
// Ownership: a component on the row's object, its widgets objects of the same template.
// Main thread only; every call takes effect at once.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace bubble {

class RankPlayer : public engine::Component {
 public:
  static constexpr std::string_view kIconPrefix = "Textures/RankPlayerIcon/Headportrait_";
  static constexpr std::string_view kMedalPrefix = "Textures/RankIcon/rank_";
  static constexpr int kMedalRanks = 3;
  /// Canvas units of name a row shows before the name is cut.
  static constexpr float kMaxNameWidth = 170.f;
  static constexpr int kMinNameChars = 1;
  static constexpr std::string_view kEllipsis = "...";

  engine::Handle<engine::Image> iconImage;
  engine::Handle<engine::Text> userNameText;
  engine::Handle<engine::Image> rankImage;  // may be absent
  engine::Handle<engine::Text> rankText;
  engine::Handle<engine::Text> scoreText;
  engine::Color userColor{1.f, 0.f, 0.f, 1.f};
  engine::Color playerColor{105.f / 255.f, 105.f / 255.f, 105.f / 255.f, 1.f};
  float maxNameWidth = kMaxNameWidth;

  /// Shows the row with these values (the player's own row when `user`), or hides it.
  void SetPlayerData(bool show, int icon, const std::string& name, int rank, int score, bool user);
  /// Sets the name, cut to fit `maxNameWidth`.
  void SetPlayerName(const std::string& name);

  /// The first `count` characters (code points) of a text.
  static std::string FirstChars(std::string_view text, std::size_t count);
};

}  // namespace bubble
