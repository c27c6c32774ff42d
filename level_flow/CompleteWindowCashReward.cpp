// The win screen's cash reward of cash-reward levels.

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Log.h"
#include "level_flow/CompleteWindow.h"
#include "services/sdk/WagmoorHelper.h"

namespace bubble {

void CompleteWindow::InitWagmoorReward() {
  // interim: the cash test only; the cash itself (its dialog, the SDK's payment and the map's
  // animation) comes with the cash-reward level reward's work, which queues ShowWagmoorReward.
  IsThisLevelTamblinRewardLevel = WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(levelOrder);
  DidThisLevelGetTamblinReward =
      Prefs::Instance().GetBool(PrefsHelper::NumberedKey(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE, levelOrder + 1));
  WagmoorRewardRewardType = 0;
}

void CompleteWindow::ShowWagmoorReward() {
  // interim: see InitWagmoorReward.
  engine::Log::Info("CompleteWindow: the cash reward of order ", levelOrder, " is not paid yet");
}

}  // namespace bubble
