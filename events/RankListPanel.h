#pragma once
// A simulated leaderboard in an event dialog: a row of RankPlayer widgets in a horizontal
// container (`content`, laid out by a LinearLayoutGroup, clipped by this panel's rectangle), one
// widget per simulated player and the player's own row last, scrolled so that the player's row
// sits in the middle where the ends allow. Shared by the item-collect, boss and Christmas lists.
//
// Usage from another leaderboard (its own simulated players and rank):
//
//   std::vector<RankListPanel::Entry> entries = ...;   // display rank order, one per player
//   int pos = 0;
//   auto rows = RankListPanel::ShownRows(entries, userRank, pos);   // above the player + top 8
//   panel->ShowRows(rows, {myIcon, myName, userRank, myScore}, pos, /*scroll=*/true);
//
// The scroll rule alone is ContentOffset: with the player's row centre at x in the container, the
// container moves left by 0 near the start, by W - w near the end, else by x - w / 2. It waits
// for the container to have a width (its first layout) and runs in LateUpdate of that frame.
//
// Ownership: a component on the panel's object; the rows are children of `content`, found when
// the panel wakes (in child order). Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

namespace bubble {

class RankPlayer;

class RankListPanel : public engine::Component {
 public:
  /// One shown row.
  struct Row {
    int icon = 0;
    std::string name;
    int rank = 0;
    int score = 0;
  };
  /// One simulated player of a leaderboard at its display rank.
  struct Entry {
    int displayRank = 0;
    Row row;
  };

  /// Shown below the player are only the simulated players ranked up to this.
  static constexpr int kAlwaysShownRank = 8;
  /// The rank that stands for "not ranked yet" when choosing the rows.
  static constexpr int kUnrankedAs = 10000;

  /// The row container, its rows, the width of one row (-1 until read) and the player's place.
  engine::Handle<engine::RectTransform> content;
  std::vector<engine::Handle<RankPlayer>> playerList;
  float itemWidth = -1.f;
  int posIndex = 0;

  void Awake() override;
  void LateUpdate() override;

  /// The item-collect leaderboard (RankListController) with the player's profile and event
  /// total; with `forceUpdate` it also scrolls to the player.
  void ShowRankList(bool forceUpdate);
  /// Row widget c shows rows[c] (hidden when empty or beyond the list); the last widget shows the
  /// player in the player's colour, moved to place `playerPosition` among the rows.
  void ShowRows(const std::vector<std::optional<Row>>& rows, const Row& player, int playerPosition, bool scroll);
  /// Scrolls to the player's row once the container has a width.
  void SetContentPos() { scrollPending = true; }

  /// The rows of a leaderboard as the lists show them: every simulated player ranked above the
  /// player, and below the player only those ranked up to kAlwaysShownRank; `playerPosition`
  /// becomes the number of rows above the player. `userRank` 0 is unranked.
  static std::vector<std::optional<Row>> ShownRows(const std::vector<Entry>& entries, int userRank, int& playerPosition);
  /// How far the container moves left so that x (the player's row centre in the container)
  /// shows: 0 when x < w / 2, W - w when x > W - w / 2, else x - w / 2 (w the panel's width, W
  /// the container's).
  static float ContentOffset(float x, float panelWidth, float contentWidth);

 private:
  void FindRows();
  void FitContent();
  bool ApplyScroll();

  bool scrollPending = false;
};

}  // namespace bubble
