/*
 * Turns a ranked field of simulated players and the player's own rank into a scrolled row of
 * widgets. ShownRows picks the entries to show and counts those above the player; ShowRows writes
 * them into the widgets and moves the player's widget to that place; FitContent then sizes the
 * container to what is visible. A scroll is only requested at that point: scrollPending stays set
 * until LateUpdate finds a container with a width and ApplyScroll can work from posIndex and
 * itemWidth.
 */
#include "events/RankListPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LinearLayoutGroup.h"
#include "engine/RectTransform.h"
#include "events/RankListController.h"
#include "events/RankPlayer.h"
#include "ui/profile/UserDataController.h"

namespace bubble {

void RankListPanel::Awake() {
  FindRows();
  SetContentPos();
}

// Keeps the children in their present order, and ShowRows relies on the player's widget being
// last. Once ShowRows has moved that widget among its siblings, a new search would find another
// order, so it searches again only while playerList is empty.
void RankListPanel::FindRows() {
  playerList.clear();
  engine::RectTransform* container = content.get();
  if (!container) return;
  engine::GameObject* parent = container->gameObject();
  for (int i = 0; i < parent->childCount(); ++i)
    if (auto* row = parent->GetChild(i)->GetComponent<RankPlayer>()) playerList.emplace_back(row);
}

std::vector<std::optional<RankListPanel::Row>> RankListPanel::ShownRows(const std::vector<Entry>& entries,
                                                                        int userRank, int& playerPosition) {
  playerPosition = 0;
  // An unranked player is compared as rank 10000. With userRank 3 and display ranks 1, 2, 4 to 11,
  // ranks 1 and 2 count as above (position 2), 4 to 8 still show, and 9 to 11 become empty slots.
  const int player = userRank > 0 ? userRank : kUnrankedAs;
  std::vector<std::optional<Row>> rows;
  for (const Entry& e : entries) {
    const bool above = e.displayRank < player;
    if (above) ++playerPosition;
    if (above || e.displayRank <= kAlwaysShownRank) rows.emplace_back(e.row);
    else rows.emplace_back(std::nullopt);
  }
  return rows;
}

void RankListPanel::ShowRankList(bool forceUpdate) {
  const RankListController& list = RankListController::Instance();
  std::vector<Entry> entries;
  for (const auto& [displayRank, index] : list.rankList) {
    Row row;
    if (auto it = list.rankPlayerIcon.find(index); it != list.rankPlayerIcon.end()) row.icon = it->second;
    if (auto it = list.rankPlayerName.find(index); it != list.rankPlayerName.end()) row.name = it->second;
    row.rank = displayRank;
    if (index >= 0 && static_cast<std::size_t>(index) < list.rankPlayerScore.size())
      row.score = list.rankPlayerScore[static_cast<std::size_t>(index)];
    entries.push_back({displayRank, row});
  }
  int position = 0;
  std::vector<std::optional<Row>> rows = ShownRows(entries, list.userRank, position);
  UserDataController& profile = UserDataController::Instance();
  profile.LoadData();
  ShowRows(rows, {profile.userIcon, profile.userName, list.userRank, list.Total()}, position, forceUpdate);
}

void RankListPanel::ShowRows(const std::vector<std::optional<Row>>& rows, const Row& player, int playerPosition,
                             bool scroll) {
  if (playerList.empty()) FindRows();
  if (playerList.empty()) return;
  const std::size_t simulated = playerList.size() - 1;
  for (std::size_t c = 0; c < simulated; ++c) {
    RankPlayer* widget = playerList[c].get();
    if (!widget) continue;
    if (c < rows.size() && rows[c]) widget->SetPlayerData(true, rows[c]->icon, rows[c]->name, rows[c]->rank, rows[c]->score, false);
    else widget->SetPlayerData(false, 0, {}, 0, 0, false);
  }
  // With entries in rank order the empty slots lie below the player, so this place is also the
  // number of visible rows before it, which ApplyScroll multiplies by the row width.
  posIndex = std::clamp(playerPosition, 0, static_cast<int>(simulated));
  if (RankPlayer* me = playerList.back().get()) {
    me->SetPlayerData(true, player.icon, player.name, player.rank, player.score, true);
    me->gameObject()->SetSiblingIndex(posIndex);
  }
  FitContent();
  if (scroll) SetContentPos();
}

void RankListPanel::FitContent() {
  engine::RectTransform* container = content.get();
  if (!container) return;
  float spacing = 0.f;
  engine::Padding padding;
  if (auto* layout = container->gameObject()->GetComponent<engine::LinearLayoutGroup>()) {
    spacing = layout->spacing();
    padding = layout->padding();
  }
  float width = padding.left + padding.right;
  int shown = 0;
  for (const auto& handle : playerList) {
    RankPlayer* row = handle.get();
    if (!row || !row->gameObject()->activeSelf()) continue;
    auto* rt = row->gameObject()->GetComponent<engine::RectTransform>();
    const float w = rt ? rt->sizeDelta().x : 0.f;
    // The first positive width found is kept and stands for every row when scrolling, so the rows
    // are expected to be equally wide.
    if (itemWidth < 0.f && w > 0.f) itemWidth = w;
    width += w;
    ++shown;
  }
  // Gaps lie only between visible rows: three rows of 100 with spacing 10 and padding 5 on each
  // side give 10 + 300 + 20 = 330.
  if (shown > 1) width += spacing * static_cast<float>(shown - 1);
  container->SetSizeDelta({width, container->sizeDelta().y});
}

// With a panel of 600 and a container of 1500, x = 250 gives 0, x = 700 gives 400, and x = 1300
// gives 900, the furthest move.
float RankListPanel::ContentOffset(float x, float panelWidth, float contentWidth) {
  if (x < panelWidth / 2.f) return 0.f;
  // A container narrower than the panel never moves right of its start.
  if (x > contentWidth - panelWidth / 2.f) return std::max(0.f, contentWidth - panelWidth);
  return x - panelWidth / 2.f;
}

void RankListPanel::LateUpdate() {
  if (scrollPending && ApplyScroll()) scrollPending = false;
}

bool RankListPanel::ApplyScroll() {
  engine::RectTransform* container = content.get();
  auto* self = gameObject()->GetComponent<engine::RectTransform>();
  if (!container || !self || container->rect().width <= 0.f) return false;
  // Awake requests a scroll before ShowRows need have run, so the row width may still be unread
  // here.
  if (itemWidth < 0.f) FitContent();
  float spacing = 0.f;
  float left = 0.f;
  if (auto* layout = container->gameObject()->GetComponent<engine::LinearLayoutGroup>()) {
    spacing = layout->spacing();
    left = layout->padding().left;
  }
  const float item = std::max(itemWidth, 0.f);
  // The centre of the player's row: with rows of 100, spacing 10, left padding 5 and posIndex 2 it
  // is 110 * 2 + 5 + 50 = 275.
  const float x = (item + spacing) * static_cast<float>(posIndex) + left + item / 2.f;
  const float offset = ContentOffset(x, self->rect().width, container->rect().width);
  container->SetAnchoredPosition({-offset, container->anchoredPosition().y});
  return true;
}

}  // namespace bubble
