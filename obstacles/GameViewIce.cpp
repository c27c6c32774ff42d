// Ice rings that jump, owned by the obstacle subsystem: a plain hit on an iced bubble sends its
// ring to the first qualifying neighbour; the ring flies there while its pieces shrink and
// regrow, and becomes a new ring on its new bubble. The round waits until every moving ring has
// arrived before it drops the bubbles that no longer hang.

#include <memory>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "obstacles/IceRingObstacle.h"

namespace bubble {
namespace {

constexpr int kScaledPieces = 3;  // pieces under the ring's first child that shrink and regrow

bool Qualifies(const Bubble* b) {
  if (!b || b->clearFlag || b->gameObject()->IsDestroying()) return false;
  const auto* list = b->obstacles();
  // A bubble that never carried an obstacle takes the ring; one whose list was emptied does not.
  if (!list) return true;
  for (const auto& h : *list)
    if (h && h->iceSpreadable()) return true;
  return false;
}

engine::Tween ScalePiece(engine::GameObject* piece, engine::Vec2 scale, float seconds) {
  return engine::Tween::ScaleTo(piece, scale, seconds).SetEase(engine::Ease::InQuad);
}

// Lets the round go on should a moving ring die before it arrives (its new bubble gone).
engine::Routine WatchRing(GameView* view, std::shared_ptr<bool> arrived, engine::Handle<IceRingObstacle> ring) {
  const bool* done = arrived.get();
  const engine::Handle<IceRingObstacle>* moving = &ring;
  co_await engine::WaitUntil([done, moving] { return *done || !*moving; });
  if (*done) co_return;
  engine::Log::Warning("An ice ring was lost on its way to a new bubble");
  if (view->obstacles.iceMovingCount > 0) --view->obstacles.iceMovingCount;
  view->round.iceSpreadEndFlag = view->obstacles.iceMovingCount == 0;
  view->obstacles.iceSoundIsPlaying = false;
}

}  // namespace

bool GameView::SpreadIceRingObstacle(Bubble* bubble, Bubble* /*source*/, IceRingObstacle* ring) {
  round.iceSpreadEndFlag = false;
  Bubble* neighbor = nullptr;
  if (bubble && ring) {
    for (int dir : obstacles.spreadOrder) {
      Bubble* n = FindNeighbor(bubble, dir);
      if (Qualifies(n)) {
        neighbor = n;
        break;
      }
    }
  }
  if (!neighbor) {
    // Rings of the same round that are still on their way keep the round waiting.
    round.iceSpreadEndFlag = obstacles.iceMovingCount == 0;
    return false;
  }

  if (!obstacles.iceSoundIsPlaying) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleSound("ice");
    obstacles.iceSoundIsPlaying = true;
  }
  ++obstacles.iceMovingCount;
  engine::GameObject* ringObject = ring->gameObject();
  const engine::Vec2 onScreen = ringObject->position();
  ringObject->SetParent(neighbor->gameObject());
  ringObject->SetPosition(onScreen);
  RefreshSortGroup(neighbor, kBurstNeighborSortingOrder);

  // The arrival runs from the tween, which dies with the ring; WatchRing covers that case.
  auto arrived = std::make_shared<bool>(false);
  SpreadIceParam param{neighbor, ring};
  engine::Tween::MoveTo(ringObject, {}, iceMoveTime, engine::Space::Local)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([this, param, arrived] {
        *arrived = true;
        BubbleAddObstacle(param);
      });
  StartRoutine(WatchRing(this, arrived, engine::Handle<IceRingObstacle>(ring)));
  ChangeIceScale(ringObject);
  return true;
}

void GameView::ChangeIceScale(engine::GameObject* ring) {
  engine::GameObject* body = ring ? ring->GetChild(0) : nullptr;
  if (!body) return;
  std::vector<engine::GameObject*> pieces{body};
  for (int i = 0; i < kScaledPieces && i < body->childCount(); ++i) pieces.push_back(body->GetChild(i));
  for (engine::GameObject* piece : pieces) {
    engine::Handle<engine::GameObject> handle(piece);
    ScalePiece(piece, obstacles.smallScale, scaleChangeTime).OnComplete([this, handle] {
      if (engine::GameObject* p = handle.get()) OnScaleSmall(p);
    });
  }
}

void GameView::OnScaleSmall(engine::GameObject* piece) { RecoverOriScaleDelay(piece, smallMoveTime); }

void GameView::RecoverOriScaleDelay(engine::GameObject* piece, float seconds) {
  if (!piece) return;
  ScalePiece(piece, {1.f, 1.f}, scaleChangeTime).SetDelay(seconds);
}

void GameView::RecoverOriScale(engine::GameObject* piece) {
  if (piece) ScalePiece(piece, {1.f, 1.f}, scaleChangeTime);
}

void GameView::BubbleAddObstacle(const SpreadIceParam& param) {
  if (obstacles.iceMovingCount > 0) --obstacles.iceMovingCount;
  round.iceSpreadEndFlag = obstacles.iceMovingCount == 0;
  Bubble* neighbor = param._neighbor.get();
  if (neighbor) {
    RefreshSortGroup(neighbor, BUBBLE_SORTING_ORDER);
    neighbor->AddObstacle("IceRingObstacle");
  }
  if (IceRingObstacle* ring = param._iceRingObstacle.get()) ring->SelfHide();
  obstacles.iceSoundIsPlaying = false;
}

}  // namespace bubble
