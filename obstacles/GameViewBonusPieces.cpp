// The bonus pieces that bubbles carry (advert coin, golden-egg hammer, critters), owned by the
// obstacle subsystem.
//
// interim: no coin or hammer piece is placed and a leaving bubble releases nothing but the
// bonus-coin flag; their placement, the pieces' flights and dialogs come with the event pieces on
// the board. The item-collect critters are placed (GenerateScorpions).

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"

namespace bubble {
namespace {

// The item-collect event's critters of a level: more on a hard level.
constexpr int kScorpions = 4;
constexpr int kScorpionsOnHardLevels = 5;

}  // namespace

Bubble* GameView::AddADCoinBubble(std::vector<Bubble*>& /*coinBubbles*/) { return nullptr; }

Bubble* GameView::AddHammerBubble(std::vector<Bubble*>& /*bubbles*/) { return nullptr; }

void GameView::GenerateScorpions(const std::vector<Bubble*>& visibleBubble) {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  hooks.startCollectLevel();
  const int order = PrefsHelper::Instance().GetCurrentLevelId();
  if (!hooks.canCollectItems(order)) return;
  const GameData& data = GameData::Instance();
  const int count = data.IsLevelHard(data.OrderToLevel(order + 1)) ? kScorpionsOnHardLevels : kScorpions;
  std::vector<Bubble*> uncaged = visibleBubble;
  RemoveBubbleWithPriority(uncaged, kAnimalPriority);
  hooks.placeCollectItems(uncaged, count, false);
}

void GameView::BubbleRenderStart(Bubble* coinBubble) {
  if (coinBubble && coinBubble->coinFlag) round.coinBubbleFlag = false;  // the bonus-coin dialog is about to open
}

void GameView::CoinBubbleEnd() { round.coinBubbleFlag = true; }

}  // namespace bubble
