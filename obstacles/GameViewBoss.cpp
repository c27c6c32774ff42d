// Boss runs on the board, owned by the obstacle subsystem: a chain of stages played on one board
// with one supply of moves and one score. Each stage's bubbles fly out of the boss's start cell
// to their own cells; the stage is won the moment a shot or a power reaches the boss (or the
// board is cleared of colour), every bubble drops, the boss walks to the next start cell and the
// next stage flies in. The run ends with the boss result window after its final stage, or when
// the moves run out and the continue is not taken.
//
// The run's stage index lives with the boss event; it, the stage levels and the stage count come
// through LevelFlowHooks.

#include <cmath>
#include <string>

#include "board/BoardMovement.h"
#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "board/ContinueVideos.h"
#include "board/Factory.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameData.h"
#include "core/common/PlayAnalytics.h"
#include "core/levels/LevelModel.h"
#include "core/levels/LevelUtils.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "obstacles/BossObstacle.h"

namespace bubble {
namespace {

constexpr double kContinueSettleSeconds = 0.5;  // after the launcher's refill on a continue
constexpr int kStartMark = 1;

int StageIndex() { return LevelFlowHooks::Shared().bossLevelIndex(); }

void SetGroupActive(std::vector<GameView::SkillParent>& groups, std::size_t index, bool active) {
  if (index >= groups.size()) return;
  for (const auto& parent : groups[index].parents)
    if (engine::GameObject* o = parent.get()) o->SetActive(active);
}

}  // namespace

std::string GameView::ValidateBossStage(const LevelModel& stage, bool firstLevel) {
  if (stage.colCount <= 0) return "it has no columns";
  int points = 0;
  int bubbles = 0;
  const BubbleModel* start = nullptr;
  const int rows = static_cast<int>(stage.stagedBubbles.size()) / stage.colCount;
  for (int i = 0; i < rows * stage.colCount; ++i) {
    const auto& cell = stage.stagedBubbles[static_cast<std::size_t>(i)];
    if (!cell) continue;
    if (cell->bossOrder >= kStartMark) {
      ++points;
      if (cell->bossOrder == kStartMark && !start) start = &*cell;
    } else {
      ++bubbles;
    }
  }
  if (!start) return "it marks no start cell (bossOrder 1)";
  if (bubbles == 0) return "it holds no bubble besides the boss";
  if (points < 2) return "it marks a single move point";
  if (firstLevel && !start->HasObstacle(BubbleModel::SpecialEffectType::Boss))
    return "its start cell carries no boss";
  return {};
}

bool GameView::IsFinalBossStage() const {
  return boss.bossRun && StageIndex() >= LevelFlowHooks::Shared().bossStageCount();
}

void GameView::PlayBossLevel(bool firstLevel) {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  boss.bossRun = true;
  const int id = hooks.bossStageLevel(firstLevel);
  if (firstLevel) ContinueVideos::Shared().SetRemainVideoCount(kVideoContinuesPerLevel);
  PlayAnalytics& analytics = PlayAnalytics::Shared();
  analytics.UpdateLevelContext();

  // A stage is never replaced by a generated level: a missing or broken one ends the run, which
  // keeps what the run has won so far, instead of waiting for a boss that cannot come.
  std::shared_ptr<const LevelModel> asset = id >= 0 ? LevelUtils::LoadLevel(id) : nullptr;
  std::string refused = asset ? ValidateBossStage(*asset, firstLevel) : "it cannot be loaded";
  if (refused.empty() && !firstLevel && !BossObstacle::Instance()) refused = "the boss of the run is gone";
  if (!refused.empty()) {
    engine::Log::Error("Boss stage ", StageIndex(), " (level ", id, ") is refused: ", refused, "; the run ends");
    ShowCompleteWindow();
    return;
  }

  if (firstLevel) {
    if (Emitter* e = emitter()) e->InitParam(kBossResetMoves);
    if (GameScoreManager* score = GameScoreManager::Instance()) score->FixStarPos(std::nullopt, -1);
    if (Emitter* e = emitter()) e->SetBubbleCount(GameData::Instance().bossMoves);
  }
  StartRoutine(LoadBossLevel(asset, firstLevel));
  boss.bossHitFlag = false;
  StartRoutine(StartBossGameDelay(true));
  analytics.SetShots(0);
  analytics.TrackWithLevelInfo("bubble_game", {});
}

engine::Vec2 GameView::FindBossStartPos(int rowLength, const LevelModel& level, bool worldPos) {
  const int cols = level.colCount;
  for (int row = 0; row < rowLength; ++row) {
    for (int col = 0; col < cols; ++col) {
      const auto& cell = level.stagedBubbles[static_cast<std::size_t>(col + cols * row)];
      if (!cell || cell->bossOrder != kStartMark) continue;
      return worldPos ? GetCellCenterWorldPosition(row, col) : GetCellCenterLocalPosition(row, col);
    }
  }
  return {};
}

engine::Routine GameView::LoadBossLevel(std::shared_ptr<const LevelModel> asset, bool firstLevel) {
  const LevelModel stage = asset->Instantiate();
  const int cols = stage.colCount;
  const int rowLength = static_cast<int>(stage.stagedBubbles.size()) / cols;
  boss.bossMovePoints.clear();
  boss.bossStartPos = FindBossStartPos(rowLength, stage, true);
  boss.setBubblePosEnd = false;
  boss.totalBubbleCount = 0;

  if (!firstLevel) {
    if (BossObstacle* b = BossObstacle::Instance()) {
      b->StartMoveToNextLevel(FindBossStartPos(rowLength, stage, false));
      // The walk ends on arrival, or at once should the boss go on the way.
      co_await engine::WaitUntil([] { return !BossObstacle::Instance() || BossObstacle::MoveEnd(); });
    }
  }

  bool recolourable = false;
  for (int row = 0; row < rowLength; ++row) {
    for (int col = 0; col < cols; ++col) {
      const auto& cell = stage.stagedBubbles[static_cast<std::size_t>(col + cols * row)];
      if (!cell || col >= colCount_) continue;
      const int order = cell->bossOrder;
      if (order > kStartMark || (order == kStartMark && !firstLevel)) {
        const BossMovePointData point{GetCellCenterLocalPosition(row, col), row, col};
        if (!boss.bossMovePoints.emplace(order, point).second)
          engine::Log::Warning("Boss stage marks move point ", order, " twice; the first is kept");
        continue;
      }
      Factory* factory = Factory::Instance();
      engine::GameObject* object = factory ? factory->CreateBubble() : nullptr;
      Bubble* bubble = object ? object->GetComponent<Bubble>() : nullptr;
      if (!bubble) {
        engine::Log::Error("Boss stage: no bubble could be made for cell (", row, ", ", col, ")");
        if (object) world().Destroy(object);
        continue;
      }
      bubble->SetBubbleModel(*cell);
      bubble->SetGameView(this);
      bubble->Build(SuperPower::None);
      const bool isBoss = order == kStartMark;
      if (isBoss) {
        boss.bossMovePoints.emplace(kStartMark, BossMovePointData{GetCellCenterLocalPosition(row, col), row, col});
        RefreshSortGroup(bubble, BUBBLE_SORTING_ORDER + kBossSortingRaise);
      } else {
        ++boss.totalBubbleCount;
      }
      SetBubbleAtCell(row, col, bubble, true, !isBoss, true);
      if (!recolourable && GetBubbleColors(bubble)) recolourable = true;
    }
  }

  ClearTempObj();
  if (BoardMovement* b = board()) b->SetInitPosition(true, false);
  StartRoutine(SetBubblePos());
  SetGroupActive(skillParents, kSkillParentBrush, recolourable);
  Emitter* launcher = emitter();
  SetGroupActive(skillParents, kSkillParentRoleSkill, launcher && launcher->currentRole != EmitterRole::Fox);
}

engine::Routine GameView::SetBubblePos() {
  co_await engine::WaitUntil([this] { return !board() || !board()->isMoving(); });
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < colCount_; ++col) {
      Bubble* b = GetBubbleAtCell(row, col);
      if (!b) continue;
      if (auto* move = b->gameObject()->GetComponent<BubbleMovement>()) {
        move->MoveToCellPos(GetCellCenterWorldPosition(row, col));
      } else {
        // A bubble that cannot fly is put in its place, so the stage still starts.
        SetBubbleAtCell(row, col, b, true, false, false);
        OnSetBubblePosEnd();
      }
    }
  }
}

void GameView::OnSetBubblePosEnd() {
  --boss.totalBubbleCount;
  if (boss.totalBubbleCount <= 0) boss.setBubblePosEnd = true;
}

void GameView::StartBossGame(bool first) { StartRoutine(StartBossGameDelay(first)); }

engine::Routine GameView::StartBossGameDelay(bool first) {
  co_await engine::WaitUntil([this] { return boss.setBubblePosEnd; });
  if (gameFlow.IsRunning()) {
    engine::Log::Warning("StartBossGame(", first, ") while a play flow runs; the running one stops");
    StopRoutine(gameFlow);
  }
  gameFlow = StartRoutine(BossGameFlow(first));
}

engine::Routine GameView::BossGameFlow(bool first) {
  if (!emitter() || !board()) {
    engine::Log::Error("GameView: a boss stage cannot be played without its launcher and board");
    co_return;
  }
  co_await SetupEmitterAndBoardInBoss(first);
  co_await GameLoop();

  if (!boss.bossHitFlag) {
    if (HasStagedColoredBubbles()) {
      BossLose();
      co_return;
    }
    // The board was cleared of colour without reaching the boss: the boss takes the hit anyway.
    if (BossObstacle* b = BossObstacle::Instance()) b->OnBossHit();
  }
  if (IsFinalBossStage()) {
    if (Emitter* e = emitter()) e->PlayWin();
    co_await CalculateRemainBubble();
  }
  BossWin();
}

engine::Routine GameView::SetupEmitterAndBoardInBoss(bool first) {
  Emitter* e = emitter();
  board()->AdjustBoardPosition(kSetUpBoardSpeed, true, true);
  e->colorRange = stagingColors();
  e->ShowSkillBubbleGuide();
  if (first) {
    e->PushUpBubble(e->colorRange, true, true, SuperPower::None, Emitter::kSecondSlot);
    e->PushUpBubble(e->secondBubbleColorRange, false, false, SuperPower::None, Emitter::kThirdSlot);
    if (GameData::Instance().newEmitter) e->PushUpBubble(e->colorRange, false, false, SuperPower::None, Emitter::kFourthSlot);
    co_await engine::WaitUntil([this] { return !board() || !board()->isMoving(); });
    EventDispatcher::TriggerEvent(EventDef::EVENT_GAME_START);
  } else {
    e->PushUpBubble(e->colorRange, true, false, SuperPower::None, Emitter::kSecondSlot);
    e->PushUpBubble(e->colorRange, false, false, SuperPower::None, Emitter::kThirdSlot);
    if (GameData::Instance().newEmitter) e->PushUpBubble(e->colorRange, false, false, SuperPower::None, Emitter::kFourthSlot);
    co_await engine::WaitForSeconds(kContinueSettleSeconds);
  }
  ChangeBubbleColor();
  if (Emitter* em = emitter()) em->StartCheckTime();
}

void GameView::SetBossHitFlag(bool state) { boss.bossHitFlag = state; }

void GameView::BossWin() {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  if (GameScoreManager* score = GameScoreManager::Instance()) score->UpdateHP(StageIndex(), hooks.bossStageCount());
  hooks.setBossLevelIndex(StageIndex() + 1);
  if (StageIndex() > hooks.bossStageCount()) {
    engine::Handle<GameView> self(this);
    hooks.offerAdvertAfterWin([self] {
      if (GameView* view = self.get()) view->ShowCompleteWindow();
    });
    return;
  }
  if (BoardMovement* b = board()) b->SetInitPosition(true, true);
  StartRoutine(PlayNextBossLevel());
}

engine::Routine GameView::PlayNextBossLevel() {
  co_await engine::WaitUntil([this] { return !board() || !board()->isMoving(); });
  PlayBossLevel(false);
}

void GameView::BossLose() {
  if (Emitter* e = emitter()) e->SetMsg(static_cast<int>(BubbleBuyType::Continue));
  LevelFlowHooks::Shared().pushLayer("BubbleBuyDialog", msg);
}

bool GameView::CheckBossIn(int row, int col) const {
  const BossObstacle* b = BossObstacle::Instance();
  if (!boss.bossRun || !b || b->NeedHit) return false;
  const Bubble* carrier = b->bubble.get();
  if (!carrier) return false;
  const engine::Vec2 d = GetCellCenterWorldPosition(row, col) - carrier->gameObject()->position();
  return std::sqrt(d.SqrLength()) <= kBossReach;
}

}  // namespace bubble
