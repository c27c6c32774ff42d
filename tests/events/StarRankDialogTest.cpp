// The league's dialog in the game scene: the group's standings with the player's own row at its
// place, the top group's list stopping at the player past tenth place, and the two countdowns.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "events/StarRankListController.h"
#include "events/star_rank/StarRankActivity.h"
#include "events/star_rank/StarRankDialog.h"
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
    return dialog;
  }
  int ShownRows() const {
    int shown = 0;
    for (int i = 0; i < StarRankListController::kGroupPlayers; ++i)
      shown += Active((std::string(kRows) + "/Row" + std::to_string(i)).c_str()) ? 1 : 0;
    return shown;
  }
  int PlayerPlace() const { return world.Find(std::string(kRows) + "/Player")->siblingIndex(); }
  StarRankListController& list = StarRankListController::Instance();
};

TEST_F(StarRankDialogTest, TheGroupsStandingsShowThePlayerAtItsPlace) {
  list.UserAddStar(3);
  const int rank = list.rankUserData.rank;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ShownRows(), 24);
  EXPECT_EQ(PlayerPlace(), rank - 1);
  EXPECT_EQ(TextAt(std::string(kRows) + "/Player/Stars"), "3");
  EXPECT_EQ(TextAt("/Canvas/StarRankDialog/Panel/Group"), "Squires");
  EXPECT_EQ(TextAt("/Canvas/StarRankDialog/Panel/Time"), "League ends in <color=#fe7918>120:00:00</color> ");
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
  EXPECT_EQ(TextAt(std::string(kRows) + "/Player/Rank"), "19");
}

}  // namespace
}  // namespace bubble::test
