#include "launcher/Emitter.h"

#include <algorithm>

#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "board/Factory.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/common/PlayAnalytics.h"
#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/common/TimeHelper.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "launcher/BubbleBuyType.h"

namespace bubble {
namespace {
// A shot must climb at least this much per unit of travel, so it always reaches the grid.
constexpr float kMinUpward = 0.05f;

}  // namespace

void Emitter::InitParam(int moves) {
  bubbleCount_ = moves;
  currentLevelShootCount = 0;
  bombUseCount = beamUseCount = pinwheelUseCount = brushUseCount = pierceUseCount = kiteUseCount = 0;
  bombEnergy = roleSkillEnergy = 0;
  LoadBoosterStock();
}

void Emitter::ResetParam() {
  for (const auto& slot : bubbleList)
    if (Bubble* b = slot.get()) world().Destroy(b->gameObject());
  if (Bubble* shot = shootingBubble.get()) world().Destroy(shot->gameObject());
  bubbleList.clear();
  firstBubble.reset();
  shootingBubble.reset();
  controlled_ = false;
}

void Emitter::SetBubbleCount(int count) {
  bubbleCount_ = std::max(count, 0);
  PlayAnalytics::Shared().SetMovesLeft(bubbleCount_);
}

int Emitter::QueueSize() const {
  return GameData::Instance().newEmitter ? kNewEmitterQueueSize : kQueueSize;
}

void Emitter::PushUpBubble(const std::vector<BubbleModel::Color>& currentColorRange, bool removeFirst,
                           bool decreaseColorRange, SuperPower skillPower, int parent) {
  if (removeFirst && !bubbleList.empty() && !bubbleList.front()) bubbleList.erase(bubbleList.begin());
  std::erase_if(bubbleList, [](const engine::Handle<Bubble>& slot) { return !slot; });

  auto queued = static_cast<int>(bubbleList.size());
  // A slot number asks for that one slot; without one, every free slot fills.
  const int want = parent >= kHeadSlot ? std::min(parent - kHeadSlot + 1, QueueSize()) : QueueSize();
  bool first = true;
  while (queued < want && bubbleCount_ > queued) {
    if (currentColorRange.empty()) {
      engine::Log::Warning("Emitter: no colour to draw a launcher bubble from");
      break;
    }
    std::vector<BubbleModel::Color> range = currentColorRange;
    if (first && decreaseColorRange && range.size() > 1) range.pop_back();
    Bubble* made = MakeQueueBubble({BubbleModel::GetRandomColor(range)}, first ? skillPower : SuperPower::None);
    if (!made) break;
    bubbleList.emplace_back(made);
    first = false;
    ++queued;
  }
  firstBubble = bubbleList.empty() ? nullptr : bubbleList.front().get();

  secondBubbleColorRange = colorRange;
  if (Bubble* head = firstBubble.get()) {
    const auto& headColors = head->bubbleModel().colors;
    std::erase_if(secondBubbleColorRange, [&](BubbleModel::Color c) {
      return std::find(headColors.begin(), headColors.end(), c) != headColors.end();
    });
  }
  if (secondBubbleColorRange.empty()) secondBubbleColorRange = colorRange;
  PlaceQueue();
}

Bubble* Emitter::MakeQueueBubble(std::vector<BubbleModel::Color> colors, SuperPower power) {
  Factory* factory = Factory::Instance();
  engine::GameObject* object = factory ? factory->CreateBubble() : nullptr;
  Bubble* bubble = object ? object->GetComponent<Bubble>() : nullptr;
  if (!bubble) {
    engine::Log::Error("Emitter: no bubble factory or template; the launcher stays empty");
    if (object) world().Destroy(object);
    return nullptr;
  }
  BubbleModel model;
  model.colors = std::move(colors);
  bubble->SetBubbleModel(std::move(model));
  bubble->SetGameView(gameView.get());
  bubble->Build(power);
  if (power != SuperPower::None) bubble->UpgradeBubble(power);
  // A queued bubble is no obstacle to the shot: the flight's casts must not meet it.
  if (engine::CircleCollider2D* c = bubble->collider()) c->SetEnabled(false);
  object->SetParent(gameObject());
  return bubble;
}

void Emitter::PlaceQueue() {
  const engine::Vec2 origin = gameObject()->position();
  for (std::size_t i = 0; i < bubbleList.size(); ++i) {
    Bubble* b = bubbleList[i].get();
    if (!b) continue;
    engine::GameObject* o = b->gameObject();
    const float scale = i == 0 ? 1.f : kNextSlotScale;
    o->SetPosition(i == 0 ? origin : origin + kNextSlotOffset * static_cast<float>(i));
    o->SetLocalScale({scale, scale});
  }
}

bool Emitter::ShootTowards(engine::Vec2 direction) {
  if (!controlled_ || !firstBubble) return false;
  const engine::Vec2 dir = direction.Normalized();
  if (dir.y < kMinUpward) return false;
  Prefs& prefs = Prefs::Instance();
  if (!prefs.GetBool(PrefsKeyDef::LEVEL_FIRSTSHOOTFLAG, false)) {
    prefs.SetBool(PrefsKeyDef::LEVEL_FIRSTSHOOTFLAG, true);
    TimeHelper::levelTime = 0;
  }
  Shoot(dir);
  return !firstBubble;
}

void Emitter::Shoot(engine::Vec2 dir) {
  Bubble* shot = firstBubble.get();
  if (!shot) return;
  auto* movement = shot->gameObject()->GetComponent<BubbleMovement>();
  if (!movement) {
    engine::Log::Error("Emitter: the head bubble carries no BubbleMovement");
    return;
  }
  engine::Handle<Emitter> self(this);
  shot->onBubbleHit = [self](int count, SuperPower power) {
    if (Emitter* e = self.get()) {
      e->AddBeamBubbleCount(count, power);
      e->AddRoleSkillCount(count, power);
    }
  };
  firstBubble.reset();
  if (!bubbleList.empty() && bubbleList.front().get() == shot) bubbleList.front().reset();
  shootingBubble = shot;
  // The shot leaves the launcher: it flies in world space and lands under the board.
  engine::GameObject* o = shot->gameObject();
  const engine::Vec2 at = o->position();
  o->SetParent(nullptr);
  o->SetPosition(at);
  o->SetLocalScale({1.f, 1.f});
  SetBubbleCount(bubbleCount_ - 1);
  if (bubbleCount_ == kMovesLeftNotice) LevelFlowHooks::Shared().showDropTip(kMovesLeftTip, 0);
  ++currentLevelShootCount;
  PlayAnalytics::Shared().SetShots(currentLevelShootCount);
  movement->ShootBubble(dir);
}

// interim: the beam bar fills with the launcher subsystem; the score is the board's already.
void Emitter::AddBeamBubbleCount(int hitBubbleCount, SuperPower /*power*/) {
  if (hitBubbleCount <= 0) return;
  if (GameScoreManager* score = GameScoreManager::Instance())
    score->ShowCurrentScore(MathHelper::GetScoreByHit(hitBubbleCount));
}

// interim: the role skill comes with the launcher subsystem.
void Emitter::AddRoleSkillCount(int /*hitBubbleCount*/, SuperPower /*power*/) {}

void Emitter::AddBubbleCount(int count) {
  SetBubbleCount(bubbleCount_ + count);
  if (count != kContinueMoves) return;
  if (GameView* view = gameView.get()) view->StartGame(false);
}

void Emitter::SetMsg(int type) {
  GameView* view = gameView.get();
  if (!view) return;
  view->msg = Message{};
  if (type != kMsgContinue) {
    engine::Log::Warning("Emitter::SetMsg: purchase request ", type, " is not offered yet");
    return;
  }
  view->msg.arg1 = kMsgContinue;
  view->msg.arg2 = kContinuePrice;
  view->msg.extra = "+" + std::to_string(kContinueMoves);
}

void Emitter::UpdateBombEnergy(int dropCount, bool clear) {
  bombEnergy = clear ? 0 : std::min(bombEnergy + dropCount, GameView::EnergyBomb_TotalCount);
}

void Emitter::UpdateRoleSkillEnergy(int count, bool clear, bool /*anim*/) {
  roleSkillEnergy = clear ? 0 : std::min(roleSkillEnergy + count, GameView::EnergyRoleSkill_TotalCount);
}

bool Emitter::ShowSkillBubbleGuide() {
  GameData& hub = GameData::Instance();
  hub.currentUnlockType = -1;
  hub.needShowSkillBubble = false;
  return false;
}

}  // namespace bubble
