// Starting a level on the board: the level asset laid out cell by cell, the launcher's moves,
// the level-start reports, and the clearing of the board before a replay or when the level is
// left.

#include <string>

#include "board/BoardMovement.h"
#include "board/Bubble.h"
#include "board/ContinueVideos.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/LevelDifficultyHelper.h"
#include "board/LevelEvents.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/common/PlayAnalytics.h"
#include "core/levels/LevelModel.h"
#include "core/levels/LevelOrders.h"
#include "core/levels/LevelUtils.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "launcher/BuyNormalBubbleTip.h"
#include "launcher/Emitter.h"
#include "obstacles/BossObstacle.h"

namespace bubble {
namespace {

using Kind = BubbleModel::SpecialEffectType;


std::string Num(int n) { return std::to_string(n); }

// The random level stands in for a missing asset, which also means there is no boss, no animal
// count and no Christmas data for it: kinds that need them are left out.
bool NeedsOwnLevelData(Kind kind) { return kind == Kind::Boss || kind == Kind::Animal; }

LevelModel RandomStandInLevel() {
  LevelModel level = LevelModel::CreateRandomLevel(GameView::kRandomLevelRows, GameView::kRandomLevelCols);
  for (auto& cell : level.stagedBubbles) {
    if (!cell) continue;
    for (Kind& kind : cell->specialEffectTypes)
      if (NeedsOwnLevelData(kind)) kind = Kind::None;
  }
  return level;
}

void SetGroupActive(std::vector<GameView::SkillParent>& groups, std::size_t index, bool active) {
  if (index >= groups.size()) return;
  for (const auto& parent : groups[index].parents)
    if (engine::GameObject* o = parent.get()) o->SetActive(active);
}

void ReportLevelStart(int levelOrder, int levelId) {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  PlayAnalytics& analytics = PlayAnalytics::Shared();
  if (LevelOrders::IsChallengeOrder(levelOrder)) {
    analytics.Statistic("bubble_challenge_open", "", "", Num(levelId + 1));
    analytics.TrackWithLevelInfo("bubble_game", {});
  } else if (hooks.isChristmasLevel(levelOrder)) {
    const int snow = hooks.christmasSnowCount();
    analytics.Statistic("bubble_xmas_levelenter", Num(snow), Num(levelOrder + 1), "");
    analytics.Track("bubble_xmas_levelenter", {KV::New("snow_remain", snow), KV::New("xmas_level", levelOrder + 1)});
  } else {
    analytics.Statistic("bubble_game_open", "", analytics.CashText(), Num(levelId + 1));
    analytics.TrackWithLevelInfo("bubble_game", {});
  }
}

}  // namespace

void GameView::PlayLevel(int levelOrder, bool isTest) {
  PlayAnalytics::Shared().UpdateLevelContext();
  Prefs::Instance().SetBool(PrefsKeyDef::LEVEL_FIRSTSHOOTFLAG, false);

  const int levelId = isTest ? levelOrder : GameData::Instance().OrderToLevel(levelOrder + 1);
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  const bool challenge = LevelOrders::IsChallengeOrder(levelOrder);
  const bool christmas = !challenge && hooks.isChristmasLevel(levelOrder);
  ReportLevelStart(levelOrder, levelId);
  ContinueVideos::Shared().SetRemainVideoCount(kVideoContinuesPerLevel);

  std::shared_ptr<const LevelModel> asset = LevelUtils::LoadLevel(levelId);
  if (!asset) {
    engine::Log::Info("No level asset ", levelId, " for order ", levelOrder, "; playing a random level");
    asset = std::make_shared<const LevelModel>(RandomStandInLevel());
  }

  if (Emitter* e = emitter()) e->InitParam(asset->moves);
  ClearFireFlag();  // the winning streak's fire bubbles may come once in this level
  if (GameScoreManager* score = GameScoreManager::Instance()) score->FixStarPos(asset->stars, levelOrder);
  LoadLevel(*asset);
  ChangeLevelDifficulty(challenge ? levelOrder : levelId);
  boss.bossHitFlag = false;
  InitAnimalsInfo(levelOrder);
  StartGame(true);
  LevelEvents::LevelStart(levelOrder);

  if (hooks.cashFeatureShown() && hooks.cashLevelRewardOn() && hooks.cashSdkReady()) {
    engine::Handle<GameView> self(this);
    hooks.refreshCashBalance([self, levelOrder](bool success) {
      // The start is counted whatever the cash refresh gives: a failed refresh must not lose it.
      if (success) {
        LevelFlowHooks::Shared().reportCashTotal();
      } else {
        engine::Log::Warning("The cash balance could not be refreshed at the start of level ", levelOrder);
      }
      if (GameView* view = self.get()) view->LogLevelStart(levelOrder);
    });
  } else {
    LogLevelStart(levelOrder);
  }

  if (engine::GameObject* bg = forestBG.get()) bg->SetActive(!challenge && !christmas);
  if (engine::GameObject* bg = candyBG.get()) bg->SetActive(challenge);
  if (engine::GameObject* bg = christmasBG.get()) bg->SetActive(christmas);
}

void GameView::LoadLevel(const LevelModel& levelModel) {
  const LevelModel playable = levelModel.Instantiate();
  LayOutResult laid = LayOutBubbles(playable);
  std::vector<Bubble*>& candidates = laid.candidates;
  RemoveBubbleWithPriority(candidates, kAnimalPriority);
  Bubble* coin = AddADCoinBubble(candidates);
  if (coin) std::erase(candidates, coin);
  Bubble* hammer = AddHammerBubble(candidates);

  if (BoardMovement* b = board()) b->SetInitPosition(false, false);
  std::vector<Bubble*> visible = FixStagingColors(true);
  RemoveUsedBubble(visible, {coin, hammer});
  GenerateScorpions(visible);

  if (Emitter* launcher = emitter()) launcher->SetBubbleCount(playable.moves);
  if (playable.animals > 0) ShowAnimalCount(0, playable.animals);
  SetGroupActive(skillParents, kSkillParentBrush, laid.recolourable);
  const Emitter* e = emitter();
  SetGroupActive(skillParents, kSkillParentRoleSkill, e && e->currentRole != EmitterRole::Fox);
}

void GameView::ChangeLevelDifficulty(int level) {
  Emitter* e = emitter();
  if (!e) return;
  Prefs& prefs = Prefs::Instance();
  const std::string key = PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_MOVES_PREFIX, level);
  if (!prefs.ContainsKey(key)) {
    int moves = e->bubbleCount();
    const std::optional<int> leagueStars = LevelFlowHooks::Shared().starRankStars();
    if (!GameData::Instance().challengeLevel && leagueStars && *leagueStars >= kStarRankMovesStars)
      moves += LevelDifficultyHelper::GetStarRankLimitMoves(level);
    prefs.SetInt(key, moves);
  }
  const int stored = prefs.GetInt(key, 0);
  if (stored < 1) {
    // A level without moves would be lost before its first shot: the stored value is damaged.
    engine::Log::Error("Stored move count ", stored, " of level ", level, " is not playable; the level's own ",
                       e->bubbleCount(), " moves are stored instead");
    prefs.SetInt(key, e->bubbleCount());
    return;
  }
  e->SetBubbleCount(stored);
}

void GameView::LogLevelStart(int levelOrder) {
  Prefs& prefs = Prefs::Instance();
  const std::string key = PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_COUNT_PREFIX, levelOrder);
  const int n = prefs.GetInt(key, 0);
  PlayAnalytics::Shared().LevelStart(levelOrder, n);
  prefs.SetInt(key, n + 1);
}

void GameView::StartGame(bool first) {
  if (boss.bossRun && !first) {
    StartBossGame(false);
    return;
  }
  // One flow plays a board: a restart that finds one still running replaces it.
  if (gameFlow.IsRunning()) {
    engine::Log::Warning("StartGame(", first, ") while a play flow runs; the running one stops");
    StopRoutine(gameFlow);
  }
  gameFlow = StartRoutine(GameFlow(first));
}

void GameView::ClearBubbles() {
  StopAllRoutines();
  gameFlow = {};
  for (engine::GameObject* o : bubbleRows.objects())
    if (o) world().Destroy(o);
  bubbleRows.clear();
  // The boss's bubble is in no cell; a boss already gone reads null and is not destroyed again.
  BossObstacle::DestroyInstance();
  round.colorMatchFlag = false;
  round.stopFlag = false;
  round.blastFlag = false;
  if (Emitter* e = emitter()) e->ResetParam();
  if (BuyNormalBubbleTip* tip = BuyNormalBubbleTip::Instance()) tip->HideBuyButton(true);
}

}  // namespace bubble
