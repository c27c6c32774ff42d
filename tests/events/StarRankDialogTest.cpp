// The league's dialog in the game scene: the group's standings with the player's own row at its
// place and the reward badges of every row, the top group's list stopping at the player past
// tenth place with the cash of the paid places, the top prizes, the group's badge and names, the
// two countdowns, and the explanation it opens; the map's league entry with the player's rank,
// which plays its change once after the rank moved.

#include <gtest/gtest.h>

#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "events/StarRankListController.h"
#include "events/star_rank/StarRankActivity.h"
#include "events/star_rank/StarRankDialog.h"
#include "map/MapLayer.h"
#include "services/JavaBridge.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble::test {
namespace {

constexpr const char* kRows = "/Canvas/StarRankDialog/Panel/Rows";

class StarRankDialogTest : public OnTheMap {
 protected:
  void SetUp() override {
    OnTheMap::SetUp();
    JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", "1");
    prefs.SetBool(PrefsKeyDef::STAR_RANK_UNLOCK, true);
    ASSERT_GT(StarRankActivity::Instance().InitActivity(), 0);
  }
  StarRankDialog* Open() {
    StarRankDialog* dialog = StarRankDialog::Show();
    Idle(root);
    EXPECT_FALSE(Active(kRows)) << "the standings wait for the loading picture";
    Seconds(StarRankDialog::kDelayShowSeconds + 0.1);
    EXPECT_TRUE(Active(kRows));
    EXPECT_FALSE(Active("/Canvas/StarRankDialog/Panel/Loading"));
    return dialog;
  }
  int ShownRows() const {
    int shown = 0;
    for (int i = 0; i < StarRankListController::kGroupPlayers; ++i)
      shown += Active((std::string(kRows) + "/Row" + std::to_string(i)).c_str()) ? 1 : 0;
    return shown;
  }
  /// The reward badge `badge` of row `row`: its text, or "hidden".
  std::string Badge(const std::string& row, const char* badge) const {
    const std::string path = std::string(kRows) + "/" + row + "/Reward/" + badge;
    return Active(path.c_str()) ? TextAt(path + "/Text") : "hidden";
  }
  int PlayerPlace() const { return world.Find(std::string(kRows) + "/Player")->siblingIndex(); }
  StarRankListController& list = StarRankListController::Instance();
};

TEST_F(StarRankDialogTest, TheGroupsStandingsShowThePlayerAtItsPlace) {
  list.UserAddStar(3);
  const int rank = list.rankUserData.rank;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ShownRows(), 24);
  EXPECT_EQ(PlayerPlace(), rank - 1 + (rank > 10 ? 1 : 0)) << "the promotion line stands below the 10th";
  EXPECT_EQ(world.Find(std::string(kRows) + "/PromotionLine")->siblingIndex(), 10);
  EXPECT_EQ(TextAt(std::string(kRows) + "/PromotionLine/Text"), "Promotion zone");
  EXPECT_FALSE(Active((std::string(kRows) + "/DemotionLine").c_str())) << "no relegation from the bottom group";
  EXPECT_EQ(TextAt(std::string(kRows) + "/Player/Stars"), "3");
  EXPECT_EQ(TextAt("/Canvas/StarRankDialog/Panel/GroupText"), "Squires");
  EXPECT_EQ(TextAt("/Canvas/StarRankDialog/Panel/GroupTitle"), "SQUIRES");
  EXPECT_EQ(TextAt("/Canvas/StarRankDialog/Panel/Time"), "League ends in <color=#fe7918>119:59:59</color> ") << "a second after it opened";
  // The top prizes are group 1's, in dollars without a stored country.
  EXPECT_EQ(TextAt("/Canvas/StarRankDialog/Panel/Prizes/Prize1"), "$100");
  EXPECT_EQ(TextAt("/Canvas/StarRankDialog/Panel/Prizes/Prize6"), "$5");
  // Group 5's rewards: the first row covering the rank; no cash in this group.
  const bool firstIsFirst = TextAt(std::string(kRows) + "/Row0/Rank") == "1";
  EXPECT_EQ(Badge("Row0", "Coin"), firstIsFirst ? "x150" : "x100");
  EXPECT_EQ(Badge("Row0", "Bomb"), firstIsFirst ? "x2" : "x1");
  EXPECT_EQ(Badge("Row0", "Money"), "hidden");
  EXPECT_EQ(Badge("Row11", "Coin"), "x30") << "the row of places 11 to 16";
  EXPECT_EQ(Badge("Row11", "Bomb"), "hidden");
  ASSERT_TRUE(TapIn("StarRankDialog", "Panel/Ranking"));
  Idle(root);
  ASSERT_EQ(Current(root), "StarRankLeagueDialog");
  EXPECT_EQ(TextAt("/Canvas/StarRankLeagueDialog/Panel/GroupTitle1"), "KING’S GUARD");
  ASSERT_TRUE(TapIn("StarRankLeagueDialog", "Panel/Exit"));
  Idle(root);
  ASSERT_TRUE(TapIn("StarRankDialog", "Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

TEST_F(StarRankDialogTest, TheTopGroupsListStopsAtThePlayerPastTheTenthPlace) {
  list.userGroup = StarRankListController::kTopGroup;
  list.RefreshTopPlayerData();
  list.rankUserData.starCount = 13;  // between the rows ranked 15 (16 stars) and 20 (12 stars)
  list.CreateTopRankingDatas(0);
  ASSERT_EQ(list.rankUserData.rank, 19);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ShownRows(), 11) << "the first ten and the row ranked 15, then the player";
  EXPECT_EQ(PlayerPlace(), 11);
  EXPECT_FALSE(Active((std::string(kRows) + "/PromotionLine").c_str())) << "the top group has no zones";
  EXPECT_EQ(TextAt(std::string(kRows) + "/Player/Rank"), "19");
  // The ten cash places show their cash from the prize table; the seventh to tenth the sixth's.
  EXPECT_EQ(Badge("Row0", "Money"), "$100");
  EXPECT_EQ(Badge("Row6", "Money"), "$5");
  EXPECT_EQ(Badge("Row6", "Beam"), "hidden");
  EXPECT_EQ(Badge("Row10", "Money"), "hidden") << "15th: no cash";
  EXPECT_EQ(Badge("Row10", "Coin"), "x80");
  EXPECT_EQ(Badge("Player", "Coin"), "x80");
}

TEST(StarRankRowNameTest, ANameOfTwelveCharactersOrMoreShowsItsFirstEight) {
  EXPECT_EQ(StarRankDialog::RowName("BubbleQueen"), "BubbleQueen") << "11 characters: whole";
  EXPECT_EQ(StarRankDialog::RowName("BubbleQueens"), "BubbleQu...");
  EXPECT_EQ(StarRankDialog::RowName("Ünïcödé-Nämé"), "Ünïcödé-...") << "characters, not bytes";
  EXPECT_EQ(StarRankDialog::RowName(""), "");
}

TEST_F(StarRankDialogTest, TheMapsEntryShowsTheRankAndPlaysItsChangeOnce) {
  auto* map = dynamic_cast<MapLayer*>(root->GetLayer("Map"));
  ASSERT_NE(map, nullptr);
  engine::Animator* anim = map->starRankTextAnim.get();
  ASSERT_NE(anim, nullptr);
  ASSERT_NE(anim->controller(), nullptr) << "the animation file loads";
  list.rankChanged = false;
  map->InitStarRank(true);
  EXPECT_NE(anim->currentStateName(), MapLayer::kRankChangeClip) << "no change, no animation";

  const int before = list.rankUserData.rank;
  list.UserAddStar(3);
  ASSERT_NE(list.rankUserData.rank, before);
  ASSERT_TRUE(list.rankChanged);
  map->InitStarRank(true);
  EXPECT_EQ(TextAt("/Canvas/Map/StarRank/Label"), "Rank " + std::to_string(list.rankUserData.rank));
  EXPECT_EQ(anim->currentStateName(), MapLayer::kRankChangeClip);
  EXPECT_FALSE(list.rankChanged) << "played once";
  Seconds(0.15);
  EXPECT_GT(world.Find("/Canvas/Map/StarRank/Label")->localScale().x, 1.2f);
  Seconds(1);
  EXPECT_NE(anim->currentStateName(), MapLayer::kRankChangeClip) << "back at rest";
  EXPECT_FLOAT_EQ(world.Find("/Canvas/Map/StarRank/Label")->localScale().x, 1.f);
}

}  // namespace
}  // namespace bubble::test
