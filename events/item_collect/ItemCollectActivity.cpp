/*
 * Keeps the ladybug bookkeeping of the event; the board calls in through the hooks that
 * ConnectLevelFlow fills. OnNewLevelStart has to run before GenerateScorpions, because it empties
 * the list of placed ladybugs which GenerateScorpions fills. Collect takes a ladybug off that list
 * and counts it for the round; OnRoundEnd then adds the round to the level's catch and tries to
 * place as many anew. SetTotalCollectCount and SetRewardFlag write the member and Prefs together,
 * so the two agree.
 */
#include "events/item_collect/ItemCollectActivity.h"

#include <algorithm>

#include "board/Bubble.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameData.h"
#include "core/levels/LevelOrders.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/RankListController.h"
#include "events/item_collect/ItemCollectDialog.h"
#include "events/item_collect/ItemCollectRewardDialog.h"
#include "obstacles/ScorpionRender.h"

namespace bubble {
namespace {

constexpr int kActivityId = 0;
constexpr int kDays = 4;

std::string LevelKey(int levelOrder) { return PrefsHelper::NumberedKey(PrefsKeyDef::ITEM_COLLECT_LEVEL_PREFIX, levelOrder); }

}  // namespace

ItemCollectActivity::ItemCollectActivity()
    : ActivityBase({PrefsKeyDef::ITEM_COLLECT_UNLOCK, kActivityId, kDays, 0}) {}

ItemCollectActivity& ItemCollectActivity::Instance() {
  static ItemCollectActivity instance;
  return instance;
}

void ItemCollectActivity::ConnectLevelFlow(LevelFlowHooks& h) {
  h.itemCollectOpen = [] {
    const ItemCollectActivity& collect = Instance();
    return collect.itemCollectOpen && collect.IsOpen();
  };
  h.calculateRankList = [] { RankListController::Instance().CalculateRankList(false, false); };
  h.collectItem = [](Bubble* bubble) { Instance().Collect(bubble); };
  h.itemCollectCount = [] { return Instance().levelCollectCount; };
  h.canCollectItems = [](int order) { return Instance().CanCollectScorpion(order); };
  h.startCollectLevel = [] { Instance().OnNewLevelStart(); };
  h.placeCollectItems = [](const std::vector<Bubble*>& bubbles, int count, bool show) {
    Instance().GenerateScorpions(bubbles, count, show);
  };
}

int ItemCollectActivity::TotalCollectCount() {
  // Zero doubles as "not loaded yet", so a total that really is 0 is read from Prefs again on each
  // call, with the same result.
  if (totalCollectCount == 0) totalCollectCount = Prefs::Instance().GetInt(PrefsKeyDef::ITEM_TOTAL_COLLECT_COUNT, 0);
  return totalCollectCount;
}

void ItemCollectActivity::SetTotalCollectCount(int total) {
  totalCollectCount = total;
  Prefs::Instance().SetInt(PrefsKeyDef::ITEM_TOTAL_COLLECT_COUNT, total);
}

bool ItemCollectActivity::CanCollectScorpion(int levelOrder) const {
  return itemCollectOpen && IsOpen() && levelOrder >= 0 && levelOrder < LevelOrders::kChallengeStart &&
         !HasGetReward(levelOrder);
}

bool ItemCollectActivity::HasGetReward(int levelOrder) const { return Prefs::Instance().GetBool(LevelKey(levelOrder), false); }

bool ItemCollectActivity::NeedShowFailTip() const { return itemCollectOpen && IsOpen() && levelCollectCount >= kFailTipCatch; }

int ItemCollectActivity::LossWarning(int /*levelOrder*/) const { return NeedShowFailTip() ? kLossWarning : 0; }

void ItemCollectActivity::SetRewardFlag(bool flag) {
  canCollectReward = flag;
  Prefs::Instance().SetBool(PrefsKeyDef::ITEM_COLLECT_REWARD_FLAG, flag);
}

bool ItemCollectActivity::RewardPending() const {
  return Prefs::Instance().GetBool(PrefsKeyDef::ITEM_COLLECT_REWARD_FLAG, false);
}

bool ItemCollectActivity::ShowEndReward() { return ItemCollectRewardDialog::Show() != nullptr; }

bool ItemCollectActivity::IsActivityEnable() const {
  return !Prefs::Instance().GetBool(PrefsKeyDef::ITEM_COLLECT_RANK_FIRST, false);
}

void ItemCollectActivity::OnActivityNew() {
  SetTotalCollectCount(0);
  SetRewardFlag(true);
  Prefs& prefs = Prefs::Instance();
  // Uncounts the levels of the last turn; a flag left set would make CanCollectScorpion refuse
  // ladybugs for that level.
  for (int order = 0; order < GameData::Instance().total_levels_count; ++order) prefs.SetBool(LevelKey(order), false);
  RankListController::Instance().InitNewRankList();
}

bool ItemCollectActivity::ShowScreen(Screen screen, MapLayer*) {
  if (screen == Screen::Main) return ItemCollectDialog::Show() != nullptr;
  if (screen != Screen::EndReward) return false;
  // The reward stays pending until the end dialog pays it (a kill or "Exit" keeps it for the next
  // visit to the map).
  return ShowEndReward();
}

void ItemCollectActivity::OnAppStart() {
  ActivityBase::OnAppStart();
  itemCollectOpen = false;
  // Not a reset of the stored total: 0 makes the next TotalCollectCount read it from Prefs.
  totalCollectCount = 0;
  canCollectReward = Prefs::Instance().GetBool(PrefsKeyDef::ITEM_COLLECT_REWARD_FLAG, false);
  levelCollectCount = roundCollectCount = hideScorpionCount = 0;
  scorpions.clear();
  scorpionBackCounter.clear();
}

void ItemCollectActivity::OnNewLevelStart() {
  levelCollectCount = 0;
  roundCollectCount = 0;
  hideScorpionCount = 0;
  scorpions.clear();
  scorpionBackCounter.clear();
  if (GameScoreManager* bar = GameScoreManager::Instance()) bar->ShowScorpionCount(0);
  // The bus may have been reset since the last level; listen afresh each level.
  if (listening) EventDispatcher::RemoveEventListener(EventDef::EVENT_GAME_START, gameStartListener);
  // The returned key is kept so that the next level start can remove this listener before adding
  // another; otherwise they would pile up.
  gameStartListener = EventDispatcher::AddEventListener(EventDef::EVENT_GAME_START, [] { Instance().ShowScorpions(); });
  listening = true;
}

void ItemCollectActivity::ShowScorpions() {
  for (ScorpionRender* s : Scorpions()) s->Show(true);
}

// Builds a new vector of raw pointers, so callers can loop over it without holding iterators into
// the member list. A handle counts only while its object exists, is not being destroyed and still
// has a bubble.
std::vector<ScorpionRender*> ItemCollectActivity::Scorpions() const {
  std::vector<ScorpionRender*> alive;
  for (const auto& handle : scorpions)
    if (ScorpionRender* s = handle.get(); s && !s->IsDestroying() && s->parent()) alive.push_back(s);
  return alive;
}

// The list is taken by value because it is used up: each drawn bubble is erased from the copy,
// which keeps the picks distinct. Bubbles that already carry the scorpion flag are dropped first.
void ItemCollectActivity::GenerateScorpions(std::vector<Bubble*> visibleBubbles, int num, bool show) {
  std::erase_if(visibleBubbles, [](const Bubble* b) { return !b || b->IsDestroying() || b->scorpionFlag(); });
  if (num > static_cast<int>(visibleBubbles.size()))
    engine::Log::Warning("Only ", visibleBubbles.size(), " bubbles can take ", num, " ladybugs; ",
                         visibleBubbles.size(), " are placed");
  for (int i = 0; i < num && !visibleBubbles.empty(); ++i) {
    const int drawn = engine::Random::Shared().Range(0, static_cast<int>(visibleBubbles.size()));
    Bubble* bubble = visibleBubbles[static_cast<std::size_t>(drawn)];
    visibleBubbles.erase(visibleBubbles.begin() + drawn);
    engine::GameObject* piece = bubble->AddScorpionRender();
    // A bubble that yields no piece still uses up one of the `num` tries, so fewer can be placed
    // than asked for even with enough bubbles. OnRoundEnd therefore measures how much the list has
    // grown.
    if (!piece) continue;
    auto* render = piece->GetComponent<ScorpionRender>();
    if (!render) render = piece->AddComponent<ScorpionRender>();
    render->SetParent(bubble);
    render->Show(show);
    scorpions.emplace_back(render);
  }
}

void ItemCollectActivity::Collect(Bubble* bubble) {
  if (!bubble) return;
  for (auto it = scorpions.begin(); it != scorpions.end(); ++it) {
    ScorpionRender* s = it->get();
    if (!s || s->parent() != bubble) continue;
    // Erasing invalidates the iterator, so the loop ends with this ladybug. Once off the list it
    // can no longer crawl or be chosen to leave in OnRoundEnd.
    scorpions.erase(it);
    s->Collect();
    ++roundCollectCount;
    return;
  }
}

void ItemCollectActivity::OnRoundEnd(const std::vector<Bubble*>& visibleBubbles, bool needRemoveOne) {
  if (!itemCollectOpen || !IsOpen()) return;
  std::vector<Bubble*> visible = visibleBubbles;
  // Dead entries go first, so that front() below is a living ladybug that can be told to leave.
  std::erase_if(scorpions, [](const engine::Handle<ScorpionRender>& h) {
    return !h.get() || h->IsDestroying() || !h->parent();
  });

  if (needRemoveOne && roundCollectCount == 0 && !scorpions.empty()) {
    ScorpionRender* leaving = scorpions.front().get();
    scorpions.erase(scorpions.begin());
    leaving->Remove();
    // The loop below already counts this shot: 3 becomes 2 now, 1 after the next shot and 0 after
    // the one following, when the ladybug is due back.
    scorpionBackCounter.push_back(kReturnAfterShots);
  }
  int returning = 0;
  for (int& shots : scorpionBackCounter)
    if (--shots <= 0) ++returning;
  std::erase_if(scorpionBackCounter, [](int shots) { return shots <= 0; });

  // What is owed: ladybugs due back, those caught this round and those an earlier round could not
  // place. With 1, 2 and 1 of them, num is 4.
  const int num = returning + roundCollectCount + hideScorpionCount;
  for (ScorpionRender* s : Scorpions()) {
    s->Move();
    // The parent is read after Move, so the bubble ruled out is the one the ladybug sits on then.
    if (num > 0) std::erase(visible, s->parent());
  }
  GameView* view = visible.empty() ? nullptr : visible.front()->gameView();
  // Both limits are strict, and the first counts visible bubbles without ladybugs: 21 of them and
  // 51 on the board are enough, 20 or 50 are not. An empty list gives no view and so places
  // nothing.
  if (num > 0 && static_cast<int>(visible.size()) > kMinVisibleBubbles && view && view->GetBubbleCount() > kMinBoardBubbles) {
    const std::size_t before = scorpions.size();
    GenerateScorpions(visible, num, true);
    // Whatever could not be placed stays owed: with num 4 and 3 added to the list, 1 is carried to
    // the next round.
    hideScorpionCount = num - static_cast<int>(scorpions.size() - before);
  } else {
    // Assigned, not added, since num already contains the old debt.
    hideScorpionCount = num;
  }
  // The level's catch grows only here, so the fail tip and the hook's count leave out catches of a
  // round still running. Zeroing the round keeps them from being counted twice.
  levelCollectCount += roundCollectCount;
  roundCollectCount = 0;
}

}  // namespace bubble
