/*
 * Fills the league dialog from StarRankListController and provides the static helpers that the
 * other league dialogs reuse for standings, group names and prizes. OnShow updates the standings
 * first, then fills rows, prizes and group, starts the two countdowns, and hides the delayed
 * objects until a timer shows them. ShowRankList packs the league's rows into numbered widgets and
 * then uses sibling order to slot the player's row and the zone lines between them. That makes its
 * order of steps matter: rows, player, lines.
 */
#include "events/star_rank/StarRankDialog.h"

#include <string>
#include <tuple>

#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/tables/TournamentCashData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "events/ActivityCountdown.h"
#include "events/CashPrizeText.h"
#include "events/RankPlayer.h"
#include "events/StarRankListController.h"
#include "events/star_rank/StarRankActivity.h"
#include "events/star_rank/StarRankLeagueDialog.h"
#include "events/star_rank/StarRankPlayerReward.h"
#include "services/sdk/WagmoorHelper.h"
#include "ui/profile/UserDataController.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kDelayTimer = "StarRankDelayShow";

// Null means either that no child has this name or that it lacks a RankPlayer. ShowRankList relies
// on that to find the end of the numbered rows.
RankPlayer* RowAt(engine::GameObject* list, const std::string& name) {
  engine::GameObject* row = list->Find(name);
  return row ? row->GetComponent<RankPlayer>() : nullptr;
}

void ShowRow(RankPlayer* row, int icon, const std::string& name, int rank, int stars, bool user) {
  row->SetPlayerData(true, icon, StarRankDialog::RowName(name), rank, stars, user);
  if (auto* reward = row->gameObject()->GetComponentInChildren<StarRankPlayerReward>(true)) {
    // Starts at 0 because GetReward writes it only for a paid place of the top group; otherwise
    // the row shows no cash.
    int topSix = 0;
    const StarRankRewardData data = StarRankListController::Instance().GetReward(rank, topSix);
    reward->SetReward(data.coin, data.bomb, data.beam, data.money, topSix);
  }
}

}  // namespace

StarRankDialog* StarRankDialog::Show() { return ShowDialog<StarRankDialog>(); }

void StarRankDialog::OnShow() {
  Dialog::OnShow();
  StarRankListController& league = StarRankListController::Instance();
  // Has to run before the rows are filled, since it can change the ranks and star counts they
  // show.
  league.UserRankDown(false);
  ShowRankList(rows.get());
  ShowTopPrizes(topPrizeText);
  ShowGroup(league.userGroup, groupSprites, groupImage.get(), groupText.get(), groupTitle.get());
  TextLocalizer::Apply(title.get(), "Tournament_Tournament");
  TextLocalizer::Apply(topPrize.get(), "Tournament_TopPrizes");
  const StarRankActivity& activity = StarRankActivity::Instance();
  for (auto [text, key, seconds] : {std::tuple{descriptionTime.get(), "Tournament_Ends", activity.CheckRemainTime()},
                                    std::tuple{groupTimeText.get(), "Tournament_League_Ends", activity.TodayRemainTime()}}) {
    if (!text) continue;
    auto* countdown = text->gameObject()->GetComponent<ActivityCountdown>();
    // An existing countdown is reused, so one text never gets two components writing to it from
    // here.
    if (!countdown) countdown = text->gameObject()->AddComponent<ActivityCountdown>();
    countdown->key = key;
    countdown->format = ActivityCountdown::Format::Dialog;
    countdown->zerosAtEnd = true;
    countdown->Start(seconds);
  }
  // Everything is already filled at this point; the delay only changes what is visible.
  ShowDelayed(false);
  // The timer captures a handle instead of `this`, so a dialog destroyed within the second
  // resolves to null and the callback does nothing.
  engine::Handle<StarRankDialog> self(this);
  Invoke(kDelayTimer, kDelayShowSeconds, [self] {
    if (StarRankDialog* dialog = self.get()) dialog->ShowDelayed(true);
  });
  ReleaseControl();
}

void StarRankDialog::ShowDelayed(bool shown) {
  for (const engine::Handle<engine::GameObject>& object : delayShowObjs)
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
  if (engine::GameObject* loading = loadingImg.get()) loading->SetActive(!shown);
}

void StarRankDialog::ShowRankList(engine::GameObject* list) {
  if (!list) return;
  const StarRankListController& league = StarRankListController::Instance();
  const int playerRank = league.rankUserData.rank;
  // `above` counts the rows ranked ahead of the player, `slot` the widgets filled so far. With the
  // player at rank 3 and rows ranked 1, 2, 4 and 5, they end as 2 and 4, and the player's row goes
  // to index 2, between Row1 and Row2.
  int above = 0;
  int slot = 0;
  for (const StarRankUserData& row : league.rankingDatas) {
    RankPlayer* widget = RowAt(list, "Row" + std::to_string(slot));
    // The template's rows are the limit: entries beyond the last widget are dropped.
    if (!widget) break;
    // In the top group the list stops at the player past the tenth place.
    const bool hidden = league.userGroup == StarRankListController::kTopGroup && row.rank >= playerRank &&
                        row.rank > StarRankListController::kPromotionRank;
    // Skipping leaves `slot` alone, so the shown rows stay packed. With the player at 5, row 10 is
    // shown and row 11 is not; with the player at 12, row 11 is still shown and row 13 is not.
    if (hidden) continue;
    if (row.rank < playerRank) ++above;
    ShowRow(widget, row.userData.icon, row.userData.name, row.rank, row.starCount, false);
    ++slot;
  }
  // Carries on from the first unfilled slot and clears widgets until a number has no row, so none
  // keeps the template's content.
  for (RankPlayer* unused = RowAt(list, "Row" + std::to_string(slot)); unused;
       unused = RowAt(list, "Row" + std::to_string(++slot)))
    unused->SetPlayerData(false, 0, {}, 0, 0, false);
  RankPlayer* player = RowAt(list, "Player");
  // Without a player row the zone lines are not placed either, as their positions count that row.
  if (!player) return;
  UserDataController& profile = UserDataController::Instance();
  profile.LoadData();
  ShowRow(player, profile.userIcon, profile.userName, playerRank, league.rankUserData.starCount, true);
  // Relies on the numbered rows being the first siblings, in order. It must precede ShowZoneLines,
  // whose indices include the player's row.
  player->gameObject()->SetSiblingIndex(above);
  ShowZoneLines(list, league.userGroup);
}

// The promotion line is moved first because the demotion index counts it as a sibling. Swapping
// the two steps could push the demotion line one place too low.
void StarRankDialog::ShowZoneLines(engine::GameObject* list, int group) {
  engine::GameObject* promotion = list->Find(kPromotionLine);
  engine::GameObject* demotion = list->Find(kDemotionLine);
  const bool lines = group != StarRankListController::kTopGroup;
  if (promotion) {
    promotion->SetActive(lines);
    if (lines) {
      if (engine::GameObject* text = promotion->Find("Text")) TextLocalizer::Apply(text->GetComponent<engine::Text>(), "Tournament_List_Promotion");
      // Below the ten places that promote.
      promotion->SetSiblingIndex(StarRankListController::kPromotionRank);
    }
  }
  if (demotion) {
    // `lines` already rules out the top group, so only the middle groups show both lines.
    const bool shown = lines && group != StarRankListController::kBottomGroup;
    demotion->SetActive(shown);
    if (shown) {
      if (engine::GameObject* text = demotion->Find("Text")) TextLocalizer::Apply(text->GetComponent<engine::Text>(), "Tournament_List_Demotion");
      // Above the places that relegate: the fifteen before them and the promotion line.
      demotion->SetSiblingIndex(StarRankListController::kRelegationRank);
    }
  }
}

// Groups count from 1 and the sprites from 0, so group 1 uses sprites[0]. A null image skips the
// badge entirely, and the sprites are then not read.
void StarRankDialog::ShowGroup(int group, const std::array<std::string, kGroups>& sprites, engine::Image* image,
                               engine::Text* text, engine::Text* title) {
  if (image) {
    const bool known = group >= 1 && group <= kGroups;
    image->gameObject()->SetActive(known);
    if (known) {
      image->SetSprite(sprites[static_cast<std::size_t>(group - 1)]);
      image->SetNativeSize();
    }
  }
  const std::string key(MathHelper::GetStarGroupKey(group));
  TextLocalizer::Apply(text, key);
  // The localized text is read back from the title to be upper-cased, and only when Apply reports
  // success.
  if (title && TextLocalizer::Apply(title, key)) title->SetText(Upper(title->text()));
}

void StarRankDialog::ShowTopPrizes(const std::vector<engine::Handle<engine::Text>>& texts) {
  std::string flag;
  // One lookup serves all the texts and also fills `flag`. Without a row each prize is formatted
  // as 0.
  const TournamentCashData* row = WagmoorHelper::GetCashData(flag);
  const bool arabic = GameData::Instance().ArabicLanguage();
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (engine::Text* text = texts[i].get()) {
      const double cash = row ? MathHelper::GetCashValue(static_cast<int>(i) + 1, *row) : 0.0;
      text->SetText(CashPrizeText::WithFlag(flag, cash, arabic));
    }
}

std::string StarRankDialog::RowName(const std::string& name) {
  // Counts code points, not bytes, so accented or Asian names are not cut early. "abcdefghijk"
  // (11) stays whole, while "abcdefghijkl" (12) becomes "abcdefgh...".
  if (engine::Utf8::CodePointCount(name) < kLongNameChars) return name;
  return RankPlayer::FirstChars(name, kShortNameChars) + std::string(RankPlayer::kEllipsis);
}

// Bytes of multi-byte UTF-8 characters lie outside a to z, so they pass through unchanged: "é"
// stays lower case, but the text stays valid.
std::string StarRankDialog::Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void StarRankDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() == "Ranking") StarRankLeagueDialog::Show();
  else if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
