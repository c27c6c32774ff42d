/*
 * Runs a star league in which the player competes with a stored field of simulated players, split
 * into groups where a lower number is a higher league. InitData restores or creates the field,
 * UserAddStar grows it along with the player's stars, UserRankDown grows the top group by elapsed
 * time, and UpdateGroup changes league and starts a new field. rankPlayerDatas holds the simulated
 * players alone and is saved; rankingDatas is the shown list derived from it, with ranks shifted
 * to make room for the player. After a change to the field, it is ordered first, then the shown
 * list is built, then all is saved.
 */
#include "events/StarRankListController.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/prefs/JsonSerialization.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/TournamentRankData.h"
#include "core/tables/TournamentTopRankData.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "events/star_rank/StarRankActivity.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"

namespace bubble {
namespace {

constexpr std::string_view kNameSource = "Excel2Json/name_AI_game";

// The stored rows: {"excel":[row, ...]}.
struct RowList {
  std::vector<StarRankUserData> excel;
  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"excel", &RowList::excel}}; }
};

// The top table's row for a 1-based position; null (logged once per position) when missing.
const TournamentTopRankData* TopRow(std::size_t position) {
  const TournamentTopRankData* row = TournamentTopRankData::Instance().dataMap.find(static_cast<std::int32_t>(position));
  if (!row) engine::Log::Error("\"Data_TournamentTopRank\" has no row ", position, "; that position does not grow");
  return row;
}

// The upper bound is excluded: Draw(2, 4) yields 2 or 3.
int Draw(int low, int highExcluded) { return engine::Random::Shared().Range(low, highExcluded); }

}  // namespace

StarRankListController& StarRankListController::Instance() {
  static StarRankListController instance;
  return instance;
}

// ---- storage ----------------------------------------------------------------------------------

void StarRankListController::InitData() {
  // Loading must come first, as both the empty test and the choice of group depend on what was
  // stored. The shown list is not stored, so a restored field still needs it rebuilt.
  LoadData();
  if (rankPlayerDatas.empty()) {
    if (userGroup == kTopGroup) RefreshTopPlayerData();
    else RefreshPlayerData();
  } else if (userGroup == kTopGroup) {
    CreateTopRankingDatas(0);
  } else {
    CreateRankingDatas();
  }
  SaveData();
  MarkLoaded();
}

void StarRankListController::LoadData() {
  Prefs& prefs = Prefs::Instance();
  RowList rows;
  if (!engine::JsonRecord::FromText(prefs.GetString(PrefsKeyDef::STAR_RANK_PLAYER_DATAS, "{}"), rows,
                                    PrefsKeyDef::STAR_RANK_PLAYER_DATAS))
    engine::Log::Error("Stored league rows do not all read; what read is kept");
  rankPlayerDatas = std::move(rows.excel);
  // Resetting first keeps values of an earlier row in memory from surviving a stored text that
  // lacks them.
  rankUserData = StarRankUserData{};
  engine::JsonRecord::FromText(prefs.GetString(PrefsKeyDef::STAR_RANK_USER_DATA, "{}"), rankUserData,
                               PrefsKeyDef::STAR_RANK_USER_DATA);
  const int group = prefs.GetInt(PrefsKeyDef::STAR_RANK_USER_GROUP, kBottomGroup);
  // Group numbers grow downwards, so kTopGroup is the lower bound of the clamp.
  userGroup = std::clamp(group, kTopGroup, kBottomGroup);
  if (userGroup != group) engine::Log::Error("Stored league group ", group, " is not a group; read as ", userGroup);
}

void StarRankListController::SaveData() {
  Prefs& prefs = Prefs::Instance();
  prefs.SetString(PrefsKeyDef::STAR_RANK_PLAYER_DATAS, engine::JsonRecord::ToText(RowList{rankPlayerDatas}));
  prefs.SetString(PrefsKeyDef::STAR_RANK_USER_DATA, engine::JsonRecord::ToText(rankUserData));
  prefs.SetInt(PrefsKeyDef::STAR_RANK_USER_GROUP, userGroup);
}

// ---- the league change ------------------------------------------------------------------------

void StarRankListController::UpdateGroup() {
  updateState = 0;
  const int rank = rankUserData.rank;
  int g = userGroup;
  if (rank <= kPromotionRank) {
    updateState = 1;
    // Moving up lowers the number. The bottom group is excluded from relegation below, so a poor
    // rank there leaves updateState at 0.
    --g;
  } else if (g != kBottomGroup && rank >= kRelegationRank) {
    updateState = -1;
    ++g;
  }
  // A top player stays in the top group, and is reported there.
  g = std::clamp(g, kTopGroup, kBottomGroup);
  userGroup = g;
  engine::Log::Info("userGroup ", userGroup);

  // The reports must go out before the refresh at the end, which resets the player's stars and
  // rank for the new league.
  const int day = Prefs::Instance().GetInt(PrefsKeyDef::STAR_RANK_DAY_COUNT, 0);
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103,
                                     CompanySDKID::Protocol103OperationCode::BUBBLE_TOURNAMENT_LEAGUE,
                                     std::string(MathHelper::GetStatisticsGroupIndex(updateState)), std::to_string(g),
                                     std::to_string(day));
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103,
                                     CompanySDKID::Protocol103OperationCode::BUBBLE_TOURNAMENT_STAR,
                                     std::to_string(rankUserData.starCount), std::to_string(rank), std::to_string(day));
  GameSensorsDataHelper::Track("bubble_tournament_league",
                               {KV::New("league_change", SwitchUpdateState(updateState)), KV::New("league_type", day),
                                KV::New("result_star", rankUserData.starCount), KV::New("league_rank", rank),
                                KV::New("result_league", SwitchGroup(g))});

  // Runs after userGroup is set, because the refresh fills the field for that group and saves the
  // group with it.
  if (userGroup == kTopGroup) RefreshTopPlayerData();
  else RefreshPlayerData();
}

// Gives the league label sent with the tracking event, from 1 for the highest league to 5 for the
// lowest; another number is sent as its digits.
std::string StarRankListController::SwitchGroup(int group) {
  switch (group) {
    case 1: return "王者";
    case 2: return "白金";
    case 3: return "黄金";
    case 4: return "白银";
    case 5: return "青铜";
    default: return std::to_string(group);
  }
}

std::string StarRankListController::SwitchUpdateState(int state) {
  if (state == 1) return "升段";
  if (state == -1) return "掉段";
  return "不变";
}

// Changes and stores the group alone. The simulated rows and the player's rank stay as they are
// until a refresh replaces them.
void StarRankListController::TestKing() {
  userGroup = kTestKingGroup;
  Prefs::Instance().SetInt(PrefsKeyDef::STAR_RANK_USER_GROUP, userGroup);
}

// Clears the state in memory and drops the OnMoneyGet callback, but leaves the stored keys alone,
// so a later InitData can read the league back.
void StarRankListController::OnAppStart() {
  rankingDatas.clear();
  rankPlayerDatas.clear();
  rankUserData = StarRankUserData{};
  userGroup = kBottomGroup;
  rankChanged = false;
  updateState = 0;
  OnMoneyGet = nullptr;
}

// ---- simulated players ------------------------------------------------------------------------

std::vector<UserData> StarRankListController::LoadNames() const {
  try {
    return JsonSerialization<UserData>::FromJson(engine::Resources::Shared().LoadText(kNameSource)).ToList();
  } catch (const std::exception& e) {
    engine::Log::Error("The simulated players' names do not load (", e.what(), "); the players go unnamed");
    return {};
  }
}

// Removes the drawn entry from the caller's list, so no entry is drawn twice within one field.
UserData StarRankListController::GetRandomData(std::vector<UserData>& names) {
  if (names.empty()) return UserData{};
  const int at = Draw(0, static_cast<int>(names.size()));
  UserData picked = std::move(names[static_cast<std::size_t>(at)]);
  names.erase(names.begin() + at);
  return picked;
}

void StarRankListController::RefreshPlayerData() {
  std::vector<UserData> names = LoadNames();
  if (names.size() < static_cast<std::size_t>(kGroupPlayers))
    engine::Log::Error("The name list holds ", names.size(), " names for ", kGroupPlayers, " players; some go unnamed");
  rankPlayerDatas.clear();
  // The rank i is provisional: OrderPlayerData renumbers the rows by their starting stars of 0 to
  // 3.
  for (int i = 1; i <= kGroupPlayers; ++i) rankPlayerDatas.push_back({GetRandomData(names), i, Draw(0, 4), 0});
  OrderPlayerData(rankPlayerDatas);
  // With 0 stars no simulated row can have fewer, so CreateRankingDatas leaves the player on this
  // last rank.
  rankUserData.rank = kGroupBottomRank;
  rankUserData.starCount = 0;
  rankUserData.usedTimer = 0;
  CreateRankingDatas();
  SaveData();
}

void StarRankListController::RefreshTopPlayerData() {
  std::vector<UserData> names = LoadNames();
  rankPlayerDatas.clear();
  // Each row starts from the table's stars and rank. BaseTime becomes its usedTimer, so
  // UserRankDown grows it only for minutes beyond that point.
  for (const auto& [id, row] : TournamentTopRankData::Instance().dataMap)
    rankPlayerDatas.push_back({GetRandomData(names), row.Ranking, row.Base_Value, row.BaseTime});
  if (rankPlayerDatas.empty()) engine::Log::Error("\"Data_TournamentTopRank\" has no rows; the top group is empty");
  rankUserData.rank = kTopBottomRank;
  rankUserData.starCount = 0;
  rankUserData.usedTimer = 0;
  CreateTopRankingDatas(0);
  SaveData();
}

// The sort is stable, so rows with equal stars keep their order instead of swapping places at each
// update. Ranks are then 1, 2, 3 and so on without gaps.
void StarRankListController::OrderPlayerData(std::vector<StarRankUserData>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const StarRankUserData& a, const StarRankUserData& b) { return a.starCount > b.starCount; });
  for (std::size_t i = 0; i < list.size(); ++i) list[i].rank = static_cast<int>(i) + 1;
}

// Unlike in the other groups, ranks come from the table by position and may have gaps. A position
// without a table row leaves the rank its player already had.
void StarRankListController::OrderTopPlayerData(std::vector<StarRankUserData>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const StarRankUserData& a, const StarRankUserData& b) { return a.starCount > b.starCount; });
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (const TournamentTopRankData* row = TopRow(i + 1)) list[i].rank = row->Ranking;
  }
}

// ---- the player's stars -----------------------------------------------------------------------

void StarRankListController::UserAddStar(int addStar) {
  if (addStar < 1) {
    engine::Log::Warning("League stars of ", addStar, " are not a gain; ignored");
    return;
  }
  // The gain is added before the field is updated, because the top-group code subtracts addStar
  // again to find the gap before it.
  rankUserData.starCount += addStar;
  if (userGroup == kTopGroup) UpdateTopPlayerData(addStar);
  else UpdatePlayerData();
}

// Each gain of the player, whatever its size, lets every simulated row below its ceiling grow
// once.
void StarRankListController::UpdatePlayerData() {
  const std::vector<TournamentRankData>* ceilings = TournamentRankData::Instance().rankGroupDatas.find(userGroup);
  if (!ceilings || ceilings->empty())
    engine::Log::Error("\"Data_TournamentRank\" has no rows for group ", userGroup, "; its players do not grow");
  // One index serves all rows because rows and ceilings both run by ascending rank. With ceilings
  // at ranks 3 and 10, rows 1 to 3 use the first and rows 4 to 10 the second.
  std::size_t j = 0;
  for (StarRankUserData& row : rankPlayerDatas) {
    if (!ceilings) break;
    while (j < ceilings->size() && (*ceilings)[j].Ranking < row.rank) ++j;
    if (j >= ceilings->size()) break;  // the table ends above this rank: no ceiling, no growth
    // The limit is tested before the gain, so a row can pass it slightly: at limit 20, a row with
    // 19 ends on 21 or 22.
    if (row.starCount < (*ceilings)[j].Limit) row.starCount += Draw(2, 4);
  }
  OrderPlayerData(rankPlayerDatas);
  CreateRankingDatas();
  SaveData();
}

// Grows the top group in up to two ways: the first kBoostedGains gains lift every row by its
// position's Rate, and the leading three also gain whenever third place is no more than kChaseGap
// stars ahead of the player, or is behind.
void StarRankListController::UpdateTopPlayerData(int addStar) {
  Prefs& prefs = Prefs::Instance();
  const int boosted = prefs.GetInt(PrefsKeyDef::STAR_RANK_TOP_UPDATE_COUNT, 0);
  if (boosted < kBoostedGains) {
    prefs.SetInt(PrefsKeyDef::STAR_RANK_TOP_UPDATE_COUNT, boosted + 1);
    for (std::size_t p = 0; p < rankPlayerDatas.size(); ++p) {
      if (const TournamentTopRankData* row = TopRow(p + 1))
        rankPlayerDatas[p].starCount += static_cast<int>(std::trunc(row->Rate * static_cast<float>(addStar)));
    }
  }
  // Must precede the chase test, which reads index 2 as third place.
  OrderTopPlayerData(rankPlayerDatas);
  if (rankPlayerDatas.size() >= 3 && rankPlayerDatas[2].starCount - rankUserData.starCount <= kChaseGap) {
    // The top three chase the player; the multiplier never falls from third place to first. A
    // range that would be empty (Rate below the multiplier so far) keeps the multiplier.
    int m = 1;
    // Runs from third to first so that m can only rise. If third has a whole Rate of 3, it draws 1
    // to 3; after a 2, second place draws from 2 upwards. Better places thus gain at least as
    // much, and the order needs no new sort.
    for (std::size_t p = 3; p >= 1; --p) {
      const TournamentTopRankData* row = TopRow(p);
      const int high = row ? static_cast<int>(std::trunc(row->Rate)) + 1 : m;
      if (high > m) m = Draw(m, high);
      rankPlayerDatas[p - 1].starCount += addStar * m;
    }
  }
  CreateTopRankingDatas(addStar);
  SaveData();
}

int StarRankListController::GetPassedMinutes() {
  return static_cast<int>(StarRankActivity::Instance().GetPassedTime() / 60);
}

// Applies the time-based growth of the top group; the other groups do not change with time. With
// `final` the whole day counts, whatever time has passed.
void StarRankListController::UserRankDown(bool final) {
  if (userGroup != kTopGroup) return;
  const int t = final ? kDayMinutes : GetPassedMinutes();
  for (std::size_t p = 0; p < rankPlayerDatas.size(); ++p) {
    const TournamentTopRankData* table = TopRow(p + 1);
    if (!table) continue;
    StarRankUserData& row = rankPlayerDatas[p];
    // CD is in hours, the timer in minutes. Growth for a position stops once its CD has been used
    // up.
    const int limit = std::min(t, table->CD * 60);
    const int d = limit - row.usedTimer;
    // Also skips a negative d, as when a row has already used more time than its present position
    // allows.
    if (d < kGrowthStepMinutes) continue;
    const int k = d / kGrowthStepMinutes;
    // Only whole steps are marked as used: for two and a half steps k is 2, and the remaining half
    // counts towards a later call.
    row.usedTimer += kGrowthStepMinutes * k;
    for (int step = 0; step < k; ++step) row.starCount += Draw(table->Lower, table->Upper + 1);
  }
  // Sorted only after the loop, so every row grows by the table row of the position it held before
  // this call.
  OrderTopPlayerData(rankPlayerDatas);
  CreateTopRankingDatas(0);
  SaveData();
}

// ---- the shown list ---------------------------------------------------------------------------

void StarRankListController::CreateRankingDatas() {
  rankingDatas.clear();
  const int before = rankUserData.rank;
  int rank = kGroupBottomRank;
  bool below = false;
  for (const StarRankUserData& source : rankPlayerDatas) {
    StarRankUserData row{source.userData, source.rank, source.starCount, 0};
    // A tie leaves the player below: with rows of 9, 7 and 4 stars and a player on 7, the player
    // takes rank 3 and the row with 4 shows as rank 4.
    if (!below && row.starCount < rankUserData.starCount) {
      rank = row.rank;
      below = true;
    }
    if (below) ++row.rank;
    rankingDatas.push_back(std::move(row));
  }
  rankUserData.rank = rank;
  // Only ever raised here, so a following rebuild without a change does not hide an earlier one.
  if (rank != before) rankChanged = true;
}

// Finds the player's rank in the top group, where neighbouring rows can be many ranks apart. Near
// the top the player takes the rank of the first row with fewer stars; further down the rank is
// estimated between that row and the one above. A non-zero addStar moves on from the previous
// rank, while 0 interpolates from the stars alone.
void StarRankListController::CreateTopRankingDatas(int addStar) {
  rankingDatas.clear();
  const int r0 = rankUserData.rank;
  const int stars = rankUserData.starCount;
  int rank = kTopBottomRank;
  bool below = false;
  for (std::size_t i = 0; i < rankPlayerDatas.size(); ++i) {
    StarRankUserData row{rankPlayerDatas[i].userData, rankPlayerDatas[i].rank, rankPlayerDatas[i].starCount, 0};
    if (!below && row.starCount < stars) {
      below = true;
      const StarRankUserData& x = rankPlayerDatas[i];
      if (x.rank <= kPromotionRank || i == 0) {
        if (x.rank > kPromotionRank) engine::Log::Error("The first top-group row ranks ", x.rank, "; the player takes it");
        rank = x.rank;
      } else {
        const StarRankUserData& p = rankPlayerDatas[i - 1];
        if (addStar != 0) {
          // P was passed over by the test above, so it has at least the player's stars, and d is
          // no smaller than a positive gain.
          const int d = addStar + p.starCount - stars;  // the gap to P before this gain
          if (d == 0) {
            rank = p.rank + 1;
          } else if (d > 0) {
            // The player covers the share of the ranks to P that the gain covers of the star gap.
            // From rank 100 with P at rank 40 and 50 stars, a gain of 10 to reach 30 stars gives d
            // = 30, c = 60 * 10 / 30 = 20 and rank 80.
            const int c = (r0 - p.rank) * addStar / d;
            engine::Log::Info("upperRank ", c);
            rank = r0 - c;
          } else {
            rank = r0;
          }
        } else if (p.starCount == stars) {
          rank = p.rank + 1;
        } else {
          // Linear between the two rows: with x at rank 100 and 20 stars, P at rank 50 and 40
          // stars, and the player on 30, c = 50 * 10 / 20 = 25 and the rank is 75. P has more
          // stars than x here, so the divisor is positive.
          const int c = (x.rank - p.rank) * (stars - x.starCount) / (p.starCount - x.starCount);
          rank = x.rank - c;
          engine::Log::Info("userRank ", rank);
        }
        // The player stands between the two rows around it, whatever rank was kept before.
        rank = std::clamp(rank, p.rank + 1, std::max(p.rank + 1, x.rank));
      }
    }
    // Only ranks up to kPromotionRank make room for the player; rows further down keep their table
    // ranks.
    if (below && row.rank <= kPromotionRank) ++row.rank;
    rankingDatas.push_back(std::move(row));
  }
  rankUserData.rank = rank;
  if (rank != r0) rankChanged = true;
}

}  // namespace bubble
