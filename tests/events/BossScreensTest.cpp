// The boss challenge's screens in the game scene driven headless: the event dialog opened from
// the map starts a free run on the board, buys one or tips that none is left; once the edition is
// over it pays the reward of the player's rank; the result window records a new best and starts
// the next run on the board that is shown. The screens' spider drops in on its thread a moment
// after the screen opens.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/RankRewardData.h"
#include "economy/PackGetDialog.h"
#include "engine/Animator.h"
#include "events/BossRankListController.h"
#include "events/boss/BossChallengeActivity.h"
#include "events/boss/BossChallengeDialog.h"
#include "events/boss/BossCountBuyDialog.h"
#include "events/boss/BossEndWindow.h"
#include "events/boss/NoBossTipDialog.h"
#include "map/MapLayer.h"
#include "obstacles/BossObstacle.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble::test {
namespace {

constexpr int kStartSeconds = static_cast<int>(kStartMillis / 1000);

class BossScreens : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    PrefsHelper::SetMaxUnlockedLevelId(8);
    for (const char* key : {PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, PrefsKeyDef::WINNING_STREAK_UNLOCK,
                            PrefsKeyDef::BOSS_CHALLENGE_UNLOCK, PrefsKeyDef::ITEM_COLLECT_UNLOCK,
                            PrefsKeyDef::VERSION_1_3_8_40})
      prefs.SetBool(key, true);
    // The boss challenge opened an hour ago, as the rotation opens it.
    prefs.SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, 3);
    engine::SettingsStore::Shared().SetString(PrefsKeyDef::CURRENT_LIVE_ACTIVITY_START_TIME,
                                              std::to_string(kStartSeconds - 3600));
    boss().SetRewardFlag(true);
    root = EnterGameScene();
    ASSERT_NE(root, nullptr);
    Idle(root);
  }

  static BossChallengeActivity& boss() { return BossChallengeActivity::Instance(); }
  static BossRankListController& list() { return BossRankListController::Instance(); }
  bool IdleOn(const char* layer) {
    return FramesUntil([this, layer] { return !root->IsBusy() && Current(root) == layer; }, 600);
  }
  LayerMain* Layer(const char* name) const { return root->GetLayer(name); }
  bool ShownIn(const char* layer, const char* path) const {
    LayerMain* l = Layer(layer);
    engine::GameObject* o = l ? l->gameObject()->Find(path) : nullptr;
    return o && o->activeInHierarchy();
  }
  std::string TextIn(const char* layer, const char* path) const {
    LayerMain* l = Layer(layer);
    engine::GameObject* o = l ? l->gameObject()->Find(path) : nullptr;
    const auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "(no text)";
  }
  /// The boss dialog, opened from the map's entry of the running event.
  /// The boss dialog over the map: the map's first look of the running event opens it by itself
  /// once after the map layer is made, later its entry's tap.
  bool OpenFromMap() {
    if (IdleOn("BossChallengeDialog")) return true;
    return Tap("/Canvas/Map/Boss") && IdleOn("BossChallengeDialog");
  }
  /// The dialog opened afresh from the map's entry (after the state it reads was changed).
  bool ReopenFromMap() { return CloseFirstLook() && Tap("/Canvas/Map/Boss") && IdleOn("BossChallengeDialog"); }
  /// Closes the dialog the map opened by itself, if it did; true when the map is on top.
  bool CloseFirstLook() {
    if (IdleOn("BossChallengeDialog") && !TapIn("BossChallengeDialog", "Panel/Exit")) return false;
    return IdleOn("Map");
  }
  /// Today's runs spent down to these counts.
  void RunsLeft(int free, int canBuy) {
    int buy = 0;
    boss().GetFreeCount(buy);
    prefs.SetInt(PrefsKeyDef::BOSS_FREE_PLAY_COUNT, free);
    prefs.SetInt(PrefsKeyDef::BOSS_BUY_PLAY_COUNT, canBuy);
  }

  GameMain* root = nullptr;
};

// The map's entry opens the dialog with the time left and today's two free runs; "Start" spends
// one and plays the first stage of a run on the board, without the level's banner.
TEST_F(BossScreens, TheMapOpensTheDialogWhoseStartPlaysAFreeRunOnTheBoard) {
  ASSERT_TRUE(IdleOn("BossChallengeDialog")) << "the first look of the running boss challenge";
  ASSERT_TRUE(TapIn("BossChallengeDialog", "Panel/Exit"));
  ASSERT_TRUE(IdleOn("Map"));
  ASSERT_TRUE(OpenFromMap()) << "the map's entry opens it again";
  EXPECT_EQ(TextIn("BossChallengeDialog", "Panel/Start/Badge/FreeCount"), "2");
  EXPECT_THAT(TextIn("BossChallengeDialog", "Panel/Time"), ::testing::StartsWith("Ends in"));
  EXPECT_TRUE(ShownIn("BossChallengeDialog", "Panel/Start"));
  EXPECT_TRUE(ShownIn("BossChallengeDialog", "Panel/Exit"));
  EXPECT_FALSE(ShownIn("BossChallengeDialog", "Panel/Collect"));
  EXPECT_FALSE(list().rankingDatas.empty()) << "the dialog grows and places the list before it shows it";

  ASSERT_TRUE(TapIn("BossChallengeDialog", "Panel/Start"));
  ASSERT_TRUE(IdleOn("Game"));
  EXPECT_TRUE(boss().IsBossLevel());
  EXPECT_EQ(boss().BossLevelIndex(), 1);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOSS_FREE_PLAY_COUNT), 1);
  ASSERT_NE(Board(), nullptr);
  EXPECT_TRUE(Board()->IsBossRun());
  EXPECT_FALSE(root->IsCurrentLayer("GameInfoDialog"));
  Seconds(3);
  EXPECT_NE(BossObstacle::Instance(), nullptr) << "the boss stands on its stage";
}

struct Purchase {
  int canBuy;
  int price;  // 0: no purchase dialog, the tip instead
};

class BossPurchase : public BossScreens, public ::testing::WithParamInterface<Purchase> {};

// With no free run left "Start" offers one of the day's five at a rising price; with none left to
// buy it shows the tip.
TEST_P(BossPurchase, StartOffersARunAtItsPriceOrTipsThatNoneIsLeft) {
  RunsLeft(0, GetParam().canBuy);
  ASSERT_TRUE(ReopenFromMap());
  EXPECT_EQ(TextIn("BossChallengeDialog", "Panel/Start/Badge/FreeCount"), "+");
  ASSERT_TRUE(TapIn("BossChallengeDialog", "Panel/Start"));
  if (GetParam().price == 0) {
    EXPECT_TRUE(IdleOn("NoBossTipDialog"));
    return;
  }
  ASSERT_TRUE(IdleOn("BossCountBuyDialog"));
  EXPECT_EQ(TextIn("BossCountBuyDialog", "Panel/Buy/Price"), std::to_string(GetParam().price));
}

INSTANTIATE_TEST_SUITE_P(RunsLeftToBuy, BossPurchase,
                         ::testing::Values(Purchase{5, 5}, Purchase{4, 5}, Purchase{3, 10}, Purchase{2, 10},
                                           Purchase{1, 15}, Purchase{0, 0}));

// Bought with coins, the run starts a second after the purchase dialog closes; short of coins the
// store opens above it and nothing is spent.
TEST_F(BossScreens, ABoughtRunStartsOnItsOwnAndAPurchaseWithoutCoinsOpensTheStore) {
  RunsLeft(0, 5);
  PrefsHelper::Instance().AddCoins(3);
  ASSERT_TRUE(ReopenFromMap());
  ASSERT_TRUE(TapIn("BossChallengeDialog", "Panel/Start"));
  ASSERT_TRUE(IdleOn("BossCountBuyDialog"));
  ASSERT_TRUE(TapIn("BossCountBuyDialog", "Panel/Buy"));
  ASSERT_TRUE(IdleOn("StoreDialog"));
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOSS_BUY_PLAY_COUNT), 5);
  EXPECT_FALSE(boss().NeedAutoPlayBossLevel());
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 3);

  root->PopLayer();
  ASSERT_TRUE(IdleOn("BossCountBuyDialog"));
  PrefsHelper::Instance().AddCoins(10);
  ASSERT_TRUE(TapIn("BossCountBuyDialog", "Panel/Buy"));
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 8);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOSS_BUY_PLAY_COUNT), 4);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOSS_FREE_PLAY_COUNT), 0) << "a bought run leaves the free count";
  ASSERT_TRUE(IdleOn("Game"));
  EXPECT_TRUE(Board()->IsBossRun());
  EXPECT_FALSE(boss().NeedAutoPlayBossLevel());
}

struct Collect {
  const char* name;
  int rank;  // 0: no score
  int coins, bombs, beams;
  const char* dialog;
};

class BossCollect : public BossScreens, public ::testing::WithParamInterface<Collect> {
 protected:
  void SetUp() override {
    BossScreens::SetUp();
    saved = RankRewardData::Instance();
    RankRewardData::Instance().Clear();
    RankRewardData::Instance().LoadFromText(
        R"({"excel":[{"id":1,"Rank":3,"Coins":500,"Bomb":3,"Beam":3},{"id":6,"Rank":10,"Coins":200,"Bomb":1,"Beam":0},)"
        R"({"id":7,"Rank":30,"Coins":0,"Bomb":0,"Beam":2},{"id":9,"Rank":200,"Coins":50,"Bomb":0,"Beam":0}]})");
  }
  void TearDown() override {
    RankRewardData::Instance() = saved;
    BossScreens::TearDown();
  }
  RankRewardData saved;
};

// Once the edition is over with its reward due, the dialog shows only "Collect"; the reward stays
// due until the tap, which pays the first reward row whose rank reaches the player's, and the
// dialog closes a second after the reward's own dialog.
TEST_P(BossCollect, TheEndedEditionPaysTheRewardOfTheRankOnCollect) {
  const Collect& c = GetParam();
  ASSERT_TRUE(CloseFirstLook());
  clock->Advance(3 * 86400 * 1000);  // past the edition's end
  list().UserRankDown();             // every simulated player has caught up with the 72 hours
  if (c.rank > 0) list().SetTestRank(c.rank);
  const int coins = PrefsHelper::Instance().GetCoins();
  const int bombs = prefs.GetInt(PrefsKeyDef::BOMB_COUNT);
  const int beams = prefs.GetInt(PrefsKeyDef::BEAM_COUNT);

  auto* dialog = BossChallengeDialog::Show(dynamic_cast<MapLayer*>(Layer("Map")));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(IdleOn("BossChallengeDialog"));
  EXPECT_EQ(list().rankUserData.rank, c.rank > 0 ? c.rank : 10000);
  EXPECT_TRUE(dialog->CollectState());
  EXPECT_TRUE(ShownIn("BossChallengeDialog", "Panel/Collect"));
  EXPECT_FALSE(ShownIn("BossChallengeDialog", "Panel/Start"));
  EXPECT_FALSE(ShownIn("BossChallengeDialog", "Panel/Exit"));
  EXPECT_TRUE(boss().CanCollectReward()) << "due until it is collected";

  ASSERT_TRUE(TapIn("BossChallengeDialog", "Panel/Collect"));
  EXPECT_FALSE(boss().CanCollectReward());
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::BOSS_COLLECT_REWARD_FLAG));
  EXPECT_EQ(PrefsHelper::Instance().GetCoins() - coins, c.coins) << "paid before any dialog shows";
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOMB_COUNT) - bombs, c.bombs);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BEAM_COUNT) - beams, c.beams);
  ASSERT_TRUE(IdleOn(c.dialog));
  root->PopLayer();
  ASSERT_TRUE(IdleOn("BossChallengeDialog"));
  Seconds(1.2);
  EXPECT_TRUE(IdleOn("Map")) << "the dialog closes a second after the reward's dialog";
}

INSTANTIATE_TEST_SUITE_P(
    Ranks, BossCollect,
    ::testing::Values(Collect{"SeventhWithBoosters", 7, 200, 1, 0, "PackGetDialog"},
                      Collect{"BoostersWithoutCoins", 20, 0, 0, 2, "PackGetDialog"},
                      Collect{"CoinsOnly", 100, 50, 0, 0, "RewardDialog"},
                      Collect{"UnrankedWinsNothing", 0, 0, 0, 0, "RankingFirstDialog"}),
    [](const auto& info) { return std::string(info.param.name); });

// The result window counts the run's score, records a beaten best (its mark by whether the last
// boss fell) and places it on the leaderboard; an equal score changes nothing. Its "Start" plays
// the next run on the board already shown.
TEST_F(BossScreens, TheResultWindowRecordsANewBestAndReplaysOnTheSameBoard) {
  ASSERT_TRUE(OpenFromMap());
  ASSERT_TRUE(TapIn("BossChallengeDialog", "Panel/Start"));
  ASSERT_TRUE(IdleOn("Game"));
  GameView* board = Board();
  ASSERT_NE(board, nullptr);
  Seconds(2);

  GameScoreManager::Instance()->SetCurrentScore(900);
  boss().SetBossLevelIndex(3);  // stages 1 and 2 beaten, the run lost on the third
  root->PushLayer("BossEndWindow");
  ASSERT_TRUE(IdleOn("BossEndWindow"));
  EXPECT_EQ(boss().GetScoreRecord(), 900);
  EXPECT_EQ(list().rankUserData.starCount, 900);
  EXPECT_TRUE(ShownIn("BossEndWindow", "Panel/NewRecord0"));
  EXPECT_FALSE(ShownIn("BossEndWindow", "Panel/NewRecord1"));
  Seconds(1);
  EXPECT_EQ(TextIn("BossEndWindow", "Panel/ScoreNumber"), "900") << "counted up to the score";
  EXPECT_EQ(TextIn("BossEndWindow", "Panel/Start/Badge/FreeCount"), "1");

  // The same score again: no mark, the list as it was.
  const int rank = list().rankUserData.rank;
  root->PopLayer();
  ASSERT_TRUE(IdleOn("Game"));
  boss().SetBossLevelIndex(BossChallengeActivity::StageCount() + 1);
  root->PushLayer("BossEndWindow");
  ASSERT_TRUE(IdleOn("BossEndWindow"));
  EXPECT_FALSE(ShownIn("BossEndWindow", "Panel/NewRecord0"));
  EXPECT_FALSE(ShownIn("BossEndWindow", "Panel/NewRecord1"));
  EXPECT_EQ(list().rankUserData.rank, rank);

  ASSERT_TRUE(TapIn("BossEndWindow", "Panel/Start"));
  ASSERT_TRUE(IdleOn("Game"));
  EXPECT_EQ(Board(), board) << "the next run plays on the board already shown";
  EXPECT_EQ(boss().BossLevelIndex(), 1);
  EXPECT_TRUE(board->IsBossRun());
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOSS_FREE_PLAY_COUNT), 0);
  Seconds(3);
  EXPECT_NE(BossObstacle::Instance(), nullptr);
}

// A beaten best of a run that beat the last boss shows the other mark.
TEST_F(BossScreens, ANewBestOfAWonRunShowsTheWonRunsMark) {
  boss().SetIsBossLevel(true);
  root->PushLayer("Game");
  ASSERT_TRUE(IdleOn("Game"));
  boss().SetBossLevelIndex(BossChallengeActivity::StageCount() + 1);  // every stage beaten
  GameScoreManager::Instance()->SetCurrentScore(2500);
  root->PushLayer("BossEndWindow");
  ASSERT_TRUE(IdleOn("BossEndWindow"));
  EXPECT_FALSE(ShownIn("BossEndWindow", "Panel/NewRecord0"));
  EXPECT_TRUE(ShownIn("BossEndWindow", "Panel/NewRecord1"));
}

class BossSpider : public BossScreens, public ::testing::WithParamInterface<const char*> {
 protected:
  /// Opens the screen as the game does, without waiting for it to come in.
  void Open(const std::string& screen) {
    if (screen == "BossChallengeDialog") {
      BossChallengeDialog::Show(dynamic_cast<MapLayer*>(Layer("Map")));
    } else if (screen == "BossCountBuyDialog") {
      BossCountBuyDialog::SetEnterType(1, 5);
      root->PushLayer("BossCountBuyDialog");
    } else if (screen == "NoBossTipDialog") {
      NoBossTipDialog::Show("Boss_TimesMax");
    } else {
      boss().SetIsBossLevel(true);
      root->PushLayer("Game");
      ASSERT_TRUE(IdleOn("Game"));
      root->PushLayer(screen);
    }
  }
  engine::GameObject* Spider(const char* screen) const {
    LayerMain* layer = Layer(screen);
    return layer ? layer->gameObject()->Find("Panel/Spider") : nullptr;
  }
};

// Each screen's spider is hidden as the screen opens, comes a quarter of a second later playing
// the screen's own state, which lets it down its thread, and then sways.
TEST_P(BossSpider, ComesAMomentAfterItsScreenOpensPlayingTheScreensState) {
  const char* screen = GetParam();
  ASSERT_TRUE(CloseFirstLook());
  Open(screen);
  ASSERT_TRUE(FramesUntil([&] { return Spider(screen) != nullptr; }, 120)) << "the screen opens";
  engine::GameObject* spider = Spider(screen);
  EXPECT_FALSE(spider->activeInHierarchy());
  Seconds(0.1);
  EXPECT_FALSE(spider->activeInHierarchy()) << "not before the delay";
  ASSERT_TRUE(FramesUntil([&] { return spider->activeInHierarchy(); }, 60));
  auto* animator = spider->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr) << "the template gives the spider its animator";
  EXPECT_EQ(animator->currentStateName(), std::string("Spider_") + screen);
  engine::GameObject* body = spider->Find("Body");
  ASSERT_NE(body, nullptr);
  Frames(1);
  const float high = body->localPosition().y;
  Seconds(1.5);
  EXPECT_LT(body->localPosition().y, high - 50) << "let down its thread";
  EXPECT_EQ(animator->currentStateName(), "Spider_sway");
  const float tilt = spider->localRotation();
  Seconds(0.5);
  EXPECT_NE(spider->localRotation(), tilt) << "it sways";
}

INSTANTIATE_TEST_SUITE_P(Screens, BossSpider,
                         ::testing::Values("BossChallengeDialog", "BossCountBuyDialog", "NoBossTipDialog", "BossEndWindow"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace bubble::test
