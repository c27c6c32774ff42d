#include "obstacles/ScorpionRender.h"

#include <vector>

#include "board/Bubble.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace bubble {

void ScorpionRender::SetParent(Bubble* bubble) {
  if (Bubble* old = parent_.get()) old->scorpionFlag = false;
  parent_ = engine::Handle<Bubble>(bubble);
  if (!bubble) return;
  bubble->scorpionFlag = true;
  gameObject()->SetParent(bubble->gameObject());
  gameObject()->SetLocalPosition({0.f, 0.f});
}

void ScorpionRender::Show(bool show) { gameObject()->SetActive(show); }

void ScorpionRender::Move() {
  Bubble* from = parent_.get();
  GameView* view = from ? from->gameView() : nullptr;
  if (!view) return;
  std::vector<Bubble*> targets;
  for (Bubble* b : view->FindNeighbors(from)) {
    if (!b || b->IsDestroying() || b->scorpionFlag) continue;
    if (b->bubbleModel().HasObstacle(BubbleModel::SpecialEffectType::Animal)) continue;
    if (!view->IsBubbleInViewport(b->gameObject())) continue;
    targets.push_back(b);
  }
  if (targets.empty()) return;
  SetParent(targets[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(targets.size())))]);
}

void ScorpionRender::Collect() {
  if (GameScoreManager* bar = GameScoreManager::Instance()) bar->AddScorpionCount(1);
  Leave();
}

void ScorpionRender::Remove() { Leave(); }

void ScorpionRender::Leave() {
  if (Bubble* bubble = parent_.get()) bubble->scorpionFlag = false;
  parent_ = {};
  world().Destroy(gameObject());
}

}  // namespace bubble
