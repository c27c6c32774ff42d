/*
 * Decides what a "Start" tap leads to, and later hands a bought run to the screen that asked for
 * it.
 */
#include "events/boss/BossStartButton.h"

#include "events/boss/BossChallengeActivity.h"
#include "events/boss/BossCountBuyDialog.h"
#include "events/boss/NoBossTipDialog.h"
#include "ui/layers/Dialog.h"
#include "ui/layers/LayerDef.h"

namespace bubble {

BossStartButton::Outcome BossStartButton::Press(Dialog& screen, const std::function<void()>& startRun) {
  BossChallengeActivity& boss = BossChallengeActivity::Instance();
  int canBuy = 0;
  const int free = boss.GetFreeCount(canBuy);
  // Spending must succeed too; if it fails, the tap goes on to the purchase or the tip.
  if (free > 0 && boss.UseFreeCount(1)) {
    startRun();
    return Outcome::FreeRun;
  }
  if (canBuy > 0) {
    BossCountBuyDialog::SetEnterType(1, canBuy);
    screen.PushLayer(LayerDef::LAYER_BOSSCOUNTBUYDIALOG);
    return Outcome::Purchase;
  }
  NoBossTipDialog::Show("Boss_TimesMax");
  return Outcome::NoneLeft;
}

bool BossStartButton::TakeBoughtRun(Dialog& screen) {
  BossChallengeActivity& boss = BossChallengeActivity::Instance();
  if (!boss.NeedAutoPlayBossLevel()) return false;
  screen.GetControl();
  // Cleared as it is taken, so one purchase starts one run and a later return to the top does not
  // start another.
  boss.SetNeedAutoPlayBossLevel(false);
  return true;
}

}  // namespace bubble
