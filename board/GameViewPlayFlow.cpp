// One level's play flow: the set-up of the launcher and the board, one round per shot, and the
// finale that leads to Win or Lose. Every wait tests its condition once per frame and has no
// time limit; the flags it waits on are raised by the shot, the launcher and the obstacles.

#include <string>

#include "board/BoardMovement.h"
#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/LevelEvents.h"
#include "board/LevelFlowHooks.h"
#include "core/common/ColorHelper.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/prefs/PrefsHelper.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/tables/LevelData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "launcher/SkillShowDialog.h"
#include "obstacles/WaterObstacleManager.h"

namespace bubble {
namespace {

constexpr double kContinueSettleSeconds = 0.5;  // after the launcher's refill on a continue
constexpr double kGuideDelaySeconds = 0.8;      // before an obstacle guide or the skill introduction

// Wait conditions here capture only pointers: g++ 12 destroys a closure with non-trivial
// captures (a handle, say) twice when it is built inside a co_await expression.
//
// A wait on one flag. In a debug build a wait that holds the round up for more than
// kLongWaitSeconds is logged once with the flag's name: a flag nobody sets stops the level
// there, and the log says where.
engine::detail::WaitAwaiter WaitFlag(GameView* view, const char* flag, std::function<bool()> done) {
  const double start = view->world().time().time;
  return engine::WaitUntil([view, flag, done = std::move(done), start, logged = false]() mutable {
    if (done()) return true;
    if (GameConfig::debug_version && !logged && view->world().time().time - start > GameView::kLongWaitSeconds) {
      engine::Log::Warning("The play flow has waited over ", GameView::kLongWaitSeconds, " s on ", flag);
      logged = true;
    }
    return false;
  });
}

bool IsPlayableColor(int number) {
  return number >= 1 && number < BubbleModel::kColorSlots;
}

void ShowGroup(std::vector<GameView::SkillParent>& groups, std::size_t index) {
  if (index >= groups.size()) return;
  for (const auto& parent : groups[index].parents)
    if (engine::GameObject* o = parent.get()) o->SetActive(true);
}

// The level's guide page: the level table's for a campaign level, the Christmas table's for a
// Christmas level, none otherwise or when the table has no row for the level.
int GuideIndex(int order, int levelId) {
  if (order < GameData::kChallengeOrderStart) {
    const LevelData* row = LevelData::Instance().dataMap.find(levelId);
    return row ? row->Teach : 0;
  }
  if (LevelFlowHooks::Shared().isChristmasLevel(order)) {
    const ChristmasLevelData* row = ChristmasLevelData::Instance().dataMap.find(order + 1);
    return row ? row->teach : 0;
  }
  return 0;
}

// Whether a reindeer lives on the board; asked through the handle alone, so the flow does not
// depend on the reindeer's own class.
bool HasReindeer(const engine::Handle<ReindeerMovement>& reindeer) {
  return !(reindeer == engine::Handle<ReindeerMovement>{}) && !reindeer.expired();
}

}  // namespace

engine::Routine GameView::GameFlow(bool first) {
  if (!emitter() || !board()) {
    engine::Log::Error("GameView: a level cannot be played without its launcher and board");
    co_return;
  }
  co_await SetupEmitterAndBoard(first);
  co_await SetFireBubbleInBoard();
  co_await GameLoop();

  if (HasStagedColoredBubbles() && !christmas.reindeerMoveToTop && !animal.saveAllAnimals) {
    Lose();
    co_return;
  }
  if (christmas.reindeerMoveToTop) {
    SetChristmasViewFlag(true);
    StartReindeerRun();
    if (BlastAllBubble()) co_await WaitFlag(this, "blastAllBubbleFlag", [this] { return !round.blastAllBubbleFlag; });
    co_await WaitFlag(this, "christmasViewFlag", [this] { return !christmas.christmasViewFlag; });
  } else if (animal.saveAllAnimals) {
    if (BlastAllBubble()) co_await WaitFlag(this, "blastAllBubbleFlag", [this] { return !round.blastAllBubbleFlag; });
  }
  if (Emitter* e = emitter()) e->PlayWin();
  PlayAnimalWinEffect();
  co_await CalculateRemainBubble();
  Win();
}

engine::Routine GameView::SetupEmitterAndBoard(bool first) {
  Emitter* e = emitter();
  GameData& hub = GameData::Instance();
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();

  board()->AdjustBoardPosition(kSetUpBoardSpeed, true, false);
  e->colorRange = stagingColors();
  const bool skillIntroduced = e->ShowSkillBubbleGuide();
  const int order = PrefsHelper::Instance().GetCurrentLevelId();
  bool specialChristmas = false;
  if (hub.christmasLevel) {
    const bool* special = ChristmasLevelData::Instance().specialLevel.find(order);
    specialChristmas = special && *special;
  }

  if (!first) {
    e->PushUpBubble(e->colorRange, true, false, SuperPower::None, Emitter::kSecondSlot);
    e->PushUpBubble(e->colorRange, false, false, SuperPower::None, Emitter::kThirdSlot);
    if (hub.newEmitter) e->PushUpBubble(e->colorRange, false, false, SuperPower::None, Emitter::kFourthSlot);
    co_await engine::WaitForSeconds(kContinueSettleSeconds);
  } else {
    const int levelId = hub.OrderToLevel(order + 1);
    if (specialChristmas) SetUpChristmasScene();
    else ShowGroup(skillParents, kSkillParentBars);

    // A level without a row of first colours (the random stand-in, for one) draws from the board.
    InitBubbleColor initColors;
    if (auto it = hub.levelBubbleColor.find(levelId); it != hub.levelBubbleColor.end()) initColors = it->second;
    if (skillIntroduced) {
      e->PushUpBubble(e->colorRange, false, false, MathHelper::SkillTypeToPower(hub.currentUnlockType),
                      Emitter::kSecondSlot);
      e->PushUpBubble(e->colorRange, false, false, SuperPower::None, Emitter::kThirdSlot);
    } else if (initColors.color1 < 1) {
      e->PushUpBubble(e->colorRange, false, true, SuperPower::None, Emitter::kSecondSlot);
      e->PushUpBubble(e->secondBubbleColorRange, false, false, SuperPower::None, Emitter::kThirdSlot);
    } else {
      auto colorOf = [&](int number) {
        if (IsPlayableColor(number)) return std::vector<BubbleModel::Color>{ColorHelper::NumToBubbleColor(number)};
        engine::Log::Error("Level ", levelId, " names launcher colour ", number, "; a board colour is used");
        return e->colorRange;
      };
      e->PushUpBubble(colorOf(initColors.color1), false, false, SuperPower::None, Emitter::kSecondSlot);
      e->PushUpBubble(colorOf(initColors.color2), false, false, SuperPower::None, Emitter::kThirdSlot);
    }
    if (hub.newEmitter) e->PushUpBubble(e->colorRange, false, false, SuperPower::None, Emitter::kFourthSlot);

    co_await WaitFlag(this, "BoardMovement.isMoving", [this] { return !board() || !board()->isMoving(); });
    const int guide = GuideIndex(order, levelId);
    if (guide >= 1) {
      co_await engine::WaitForSeconds(kGuideDelaySeconds);
      hooks.showObstacleGuide(guide);
    }
    EventDispatcher::TriggerEvent(EventDef::EVENT_GAME_START);
  }

  co_await WaitFlag(this, "GameInfoDialog.IsInfoShowFinish", [&hooks] { return hooks.isInfoShowFinish(); });
  if (Emitter* em = emitter()) em->ShowSwitchGuide();
  if (skillIntroduced) {
    co_await engine::WaitForSeconds(kGuideDelaySeconds);
    SkillShowDialog::Show();
  } else {
    co_await WaitFlag(this, "ObstacleGuideDialog.IsGuideShowFinish", [&hooks] { return hooks.isObstacleGuideShowFinish(); });
    if (Emitter* em = emitter()) em->ShowChargeSkillGuide();
  }
  if (Emitter* em = emitter()) em->StartCheckTime();
  if (specialChristmas) {
    AdjustChristmasPostion();
    co_await WaitFlag(this, "reindeerMoveFlag/christmasBoardMoveFlag/christmasClearFlag", [this] {
      return !christmas.reindeerMoveFlag && !christmas.christmasBoardMoveFlag && !christmas.christmasClearFlag;
    });
  }
}

engine::Routine GameView::GameLoop() {
  GameData& hub = GameData::Instance();
  while (HasStagedColoredBubbles() && HasBubblesToShoot() && !boss.bossHitFlag && !christmas.reindeerMoveToTop &&
         !animal.saveAllAnimals) {
    Emitter* e = emitter();
    round.blastFlag = false;
    round.colorMatchFlag = false;
    round.stopFlag = false;
    round.coinBubbleFlag = true;
    round.iceSpreadEndFlag = true;
    InitSoundClampCount();

    if (!e->firstBubble()) {
      e->colorRange = stagingColors();
      const bool skillShot = hub.needShowSkillBubble && e->currentLevelShootCount % kSkillBubbleShotInterval == 0;
      e->PushUpBubble(e->colorRange, true, false,
                      skillShot ? MathHelper::SkillTypeToPower(hub.currentUnlockType) : SuperPower::None);
    }
    if (!e->firstBubble()) {
      // Nothing to aim with would leave the round waiting for a shot that never comes.
      engine::Log::Error("The launcher could not load a bubble; the level's rounds end");
      break;
    }
    co_await WaitFlag(this, "Emitter.PushUpBubbleFinish", [this] { return !emitter() || emitter()->PushUpBubbleFinish(); });

    e = emitter();
    e->GainControl();
    e->ShowFingerGuide();
    e->ShowObstacleGuide();
    // The player's aim has no time limit and is no flag: it is not reported as a long wait.
    co_await engine::WaitUntil([this] { return !emitter() || !emitter()->firstBubble(); });
    if (Emitter* em = emitter()) em->ReleaseControl();
    co_await WaitFlag(this, "stopFlag", [this] { return round.stopFlag; });
    co_await WaitFlag(this, "iceSpreadEndFlag", [this] { return round.iceSpreadEndFlag; });

    BubbleDrop();
    co_await WaitFlag(this, "flyEndFlag", [this] { return round.flyEndFlag; });
    co_await WaitFlag(this, "animalMoveCount", [this] { return round.animalMoveCount == 0; });
    co_await WaitFlag(this, "coinBubbleFlag", [this] { return round.coinBubbleFlag; });

    if (HasReindeer(christmas.reindeerMovement)) {
      AdjustChristmasPostion();
      co_await WaitFlag(this, "reindeerMoveFlag/christmasBoardMoveFlag/christmasClearFlag", [this] {
        return !christmas.reindeerMoveFlag && !christmas.christmasBoardMoveFlag && !christmas.christmasClearFlag;
      });
    } else {
      co_await AdjustBoardPosition();
    }

    std::vector<Bubble*> visible = FixStagingColors(false);
    ChangeBubbleColor();
    RemoveBubbleWithPriority(visible, kAnimalPriority);
    LevelEvents::RoundEnd(visible, !round.blastFlag);
    animal.saveAllAnimals = SaveAllAnimals();
    EventDispatcher::TriggerEvent(EventDef::EVENT_ROUND_END);
  }
}

engine::Routine GameView::AdjustBoardPosition() {
  BoardMovement* b = board();
  if (!b) co_return;
  b->AdjustBoardPosition(kRoundBoardSpeed, false, false);
  co_await WaitFlag(this, "board tweens", [this] {
    const BoardMovement* moving = board();
    return !moving || engine::Tween::Count(moving->gameObject()) == 0;
  });
  if (!round.blastFlag && !round.colorMatchFlag && waterObstacleManager) waterObstacleManager->Spread();
}

}  // namespace bubble
