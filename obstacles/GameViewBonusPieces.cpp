// The event pieces that bubbles carry (the free-coin bubble's coin, the golden egg's hammer, the
// item-collect event's ladybugs): their placement when a level is laid out and the release of
// the coin and the hammer when their bubble leaves the board. Owned by the obstacle subsystem.

#include <string>
#include <vector>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/common/PlayAnalytics.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "obstacles/BubbleRender.h"
#include "obstacles/CoinRender.h"
#include "obstacles/HammerRender.h"
#include "obstacles/PieceMoves.h"

namespace bubble {
namespace {

// The item-collect event's ladybugs of a level: more on a hard level.
constexpr int kScorpions = 4;
constexpr int kScorpionsOnHardLevels = 5;

std::string Num(int n) { return std::to_string(n); }

int CurrentOrder() { return PrefsHelper::Instance().GetCurrentLevelId(); }

// The list must not be empty, as the drawn number indexes it directly; both callers rule that out
// first.
Bubble* PickAtRandom(const std::vector<Bubble*>& bubbles) {
  return bubbles[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(bubbles.size())))];
}

// Takes the first child that has a piece and is not already being destroyed, as such a child can
// still be listed. Null means the bubble carries none.
BubbleRender* FindPiece(const Bubble* bubble) {
  for (const auto& child : bubble->gameObject()->children())
    if (auto* piece = child->GetComponent<BubbleRender>(); piece && !child->IsDestroying()) return piece;
  return nullptr;
}

}  // namespace

// Picks one candidate to carry a coin and returns it, or returns null. Both outcomes are tracked
// under the same event, told apart by its result field.
Bubble* GameView::AddADCoinBubble(std::vector<Bubble*>& coinBubbles) {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  PlayAnalytics& analytics = PlayAnalytics::Shared();
  const int levelId = GameData::Instance().OrderToLevel(CurrentOrder() + 1);
  const std::string tab = Num(levelId + 1);
  // Asked before the candidates are looked at: a yes starts the interval to the next coin bubble
  // even when no bubble can take this one.
  if (hooks.canShowCoinBubble() && !coinBubbles.empty()) {
    analytics.Statistic("bubble_bonus_appear", "", "", tab);
    const int coins = MathHelper::GetRnadomADCoins();
    analytics.TrackWithLevelInfo("bubble_bonus_appear", {KV::New("bonus_appear_result", true),
                                                         KV::New("bonus_appear_fail", "出现了"), KV::New("bonus_type", coins)});
    Bubble* bubble = PickAtRandom(coinBubbles);
    bubble->AddNormalRender(CoinRender::kName);
    bubble->SetCoinFlag(true);
    // The amount waits on the bubble until BubbleRenderStart copies it to the piece for the offer.
    bubble->adCoin = coins;
    return bubble;
  }
  // An empty list takes precedence: with no candidates the reason is the missing place, even if
  // the hooks refused too.
  const int reason = coinBubbles.empty() ? kCoinFailNoPlace : hooks.coinBubbleRefusal();
  analytics.Statistic("bubble_bonus_disappear", Num(reason), "", tab);
  analytics.TrackWithLevelInfo("bubble_bonus_appear", {KV::New("bonus_appear_result", false),
                                                       KV::New("bonus_appear_fail", SwitchADCoinFail(reason)),
                                                       KV::New("bonus_type", 0)});
  return nullptr;
}

std::string GameView::SwitchADCoinFail(int reason) {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  // This check and the next come before the switch and override the reason passed in, so a boss
  // level is reported as such even when the caller found no place.
  if (GameData::Instance().challengeLevel || hooks.isBossLevel()) return "未设定";
  if (hooks.coinBubbleOffersLeft() <= 0) return "每日次数无";
  switch (reason) {
    case kCoinFailWaiting: return "CD中";
    case kCoinFailLocked: return "没解锁";
    case kCoinFailPaid: return "付费用户";
    case kCoinFailNoVideo: return "没有网络";
    case kCoinFailNoPlace: return "没有放置位置";
    // Keeps the number in the text, so that reasons without a case can still be told apart.
    default: return " 未知原因(" + Num(reason) + ")";
  }
}

Bubble* GameView::AddHammerBubble(std::vector<Bubble*>& bubbles) {
  // The list is tested first, so the hooks are not asked when there is no bubble to take the
  // hammer.
  if (bubbles.empty() || !LevelFlowHooks::Shared().canShowHammer(CurrentOrder())) return nullptr;
  Bubble* bubble = PickAtRandom(bubbles);
  bubble->AddNormalRender(HammerRender::kName);
  bubble->SetHammerFlag(true);
  return bubble;
}

int GameView::GetScorpionNum(int levelId) {
  return GameData::Instance().IsLevelHard(levelId) ? kScorpionsOnHardLevels : kScorpions;
}

void GameView::GenerateScorpions(const std::vector<Bubble*>& visibleBubble) {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  // Runs ahead of the check below, so the hooks hear of a level even when it gets no items.
  hooks.startCollectLevel();
  const int order = CurrentOrder();
  if (!hooks.canCollectItems(order)) return;
  // Works on a copy, since the caller's list is const and the caged bubbles have to be taken out
  // before the placing.
  std::vector<Bubble*> uncaged = visibleBubble;
  RemoveBubbleWithPriority(uncaged, kAnimalPriority);
  hooks.placeCollectItems(uncaged, GetScorpionNum(GameData::Instance().OrderToLevel(order + 1)), false);
}

int GameView::GetBubbleCount() const {
  const engine::GameObject* container = bubblesContainer();
  // Counts the container's direct children without testing whether they are being destroyed; no
  // container gives 0.
  return container ? static_cast<int>(container->children().size()) : 0;
}

// Collects the neighbours a ladybug could go to: alive, in view, not caged and without one
// already. A null bubble gives an empty list.
std::vector<Bubble*> GameView::FindScorpionTarget(const Bubble* bubble) const {
  std::vector<Bubble*> targets;
  if (!bubble) return targets;
  for (Bubble* b : FindNeighbors(bubble)) {
    if (!b || b->IsDestroying() || b->scorpionFlag() || !IsBubbleInViewport(b->gameObject())) continue;
    if (b->FindObstacleWithPriority(kAnimalPriority)) continue;
    targets.push_back(b);
  }
  return targets;
}

// Starts the release of a coin or hammer as its bubble leaves. The callback is chosen from the
// flags, the flags are cleared, and the piece then gets the callback to run at its end. A bubble
// with both flags is treated as a coin, and both are cleared.
void GameView::BubbleRenderStart(Bubble* bubble) {
  if (!bubble || (!bubble->coinFlag() && !bubble->hammerFlag())) return;
  // The callback may run after the board has gone, so it holds a handle and checks it instead of
  // keeping `this`.
  engine::Handle<GameView> self(this);
  BubbleRender::EndCallback callback;
  const bool coin = bubble->coinFlag();
  const int coins = bubble->adCoin;
  if (coin) {
    // Stays false until CoinBubbleEnd sets it again.
    round.coinBubbleFlag = false;
    callback = [self](Bubble*, BubbleRender& piece) {
      if (GameView* view = self.get()) view->OnShowADCoinDialog(piece.coins);
    };
  } else {
    callback = [self](Bubble*, BubbleRender& piece) {
      if (GameView* view = self.get()) view->OnHammerMoveStart(&piece);
    };
    // Counted before the piece is looked up, so a missing or hidden hammer still counts.
    LevelFlowHooks::Shared().hammerPopped();
  }
  // Released once: a bubble found to drop is removed later without a second release.
  bubble->SetCoinFlag(false);
  bubble->SetHammerFlag(false);

  BubbleRender* piece = FindPiece(bubble);
  if (!piece) {
    engine::Log::Error("The ", coin ? "coin" : "hammer", " bubble carries no piece; it ends without one");
    // The amount was read from the bubble, so the coin offer can be made without a piece; a hammer
    // has nothing left to fly.
    if (coin) OnShowADCoinDialog(coins);
    return;
  }
  if (!piece->gameObject()->activeSelf()) {
    // Swept away with its bubble (a Christmas row sweep or the end sweep hid it): no offer and
    // no flight; a hammer still counts.
    engine::Log::Info("The ", coin ? "coin" : "hammer", " was swept away with its bubble");
    // No offer will follow to end the coin's turn, so the flag is set back here.
    if (coin) CoinBubbleEnd();
    world().Destroy(piece->gameObject());
    return;
  }
  piece->bubble = engine::Handle<Bubble>(bubble);
  // Must be set before the callback is handed over, because the callback reads the amount from the
  // piece.
  piece->coins = coins;
  // OnHammerMoveStart compares its piece with this handle, so it too has to be stored before the
  // release starts.
  if (!coin) obstacles.hammerRender = engine::Handle<engine::GameObject>(piece->gameObject());
  piece->OnBubbleRenderDestroy(std::move(callback));
}

void GameView::OnShowADCoinDialog(int coins) {
  LevelFlowHooks::Shared().showCoinBubbleOffer(coins, this);
  engine::Log::Info("BUBBLE_BONUS_SHOW");
  const int order = CurrentOrder();
  PlayAnalytics& analytics = PlayAnalytics::Shared();
  analytics.Statistic("bubble_bonus_show", Num(coins), "", Num(order + 1));
  analytics.TrackWithLevelInfo("bubble_bonus_show", {KV::New("bonus_type", coins)});
}

void GameView::OnHammerMoveStart(BubbleRender* piece) {
  engine::GameObject* hammer = obstacles.hammerRender.get();
  engine::Log::Info("hammerRender ", hammer ? hammer->name() : std::string("(none)"));
  // Ignores a piece other than the stored hammer; a null piece passes and the stored one is used.
  if (!hammer || (piece && piece->gameObject() != hammer)) return;
  if (!engine::TemplateLoader::Exists(hammerMovePrefab)) {
    engine::Log::Error("No flying hammer template \"", hammerMovePrefab, "\"");
    return;
  }
  // Created under the hammer and set to its local origin to start from its place, then handed to
  // the hammer's parent so that it does not depend on the hammer.
  engine::GameObject* flying = engine::TemplateLoader::Instantiate(world(), hammerMovePrefab, hammer);
  flying->SetLocalPosition({0.f, 0.f});
  PieceMoves::MoveUnder(flying, hammer->parent());
}

void GameView::CoinBubbleEnd() { round.coinBubbleFlag = true; }

}  // namespace bubble
