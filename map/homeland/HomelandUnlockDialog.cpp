/*
 * Decides whether a won level should announce the homeland, and shows the dialog that then leads
 * to the map. QueueAfterWin both tests and records, so asking it uses up the one announcement.
 * Within a showing, mLeaving lets one tap through.
 */
#include "map/homeland/HomelandUnlockDialog.h"

#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

bool HomelandUnlockDialog::QueueAfterWin(int levelOrder, bool normalLevel) {
  Prefs& prefs = Prefs::Instance();
  // Order 10 is still refused and 11 is the first that passes.
  if (!normalLevel || levelOrder <= kAnnounceAboveOrder || prefs.GetBool(PrefsKeyDef::HOMELAND_UNLOCK, false) ||
      !PrefsHelper::Instance().DonutsEnough(kAnnounceDonuts))
    return false;
  // Stored when the dialog is queued, not when it is seen, so a second call answers false.
  prefs.SetBool(PrefsKeyDef::HOMELAND_UNLOCK, true);
  return true;
}

HomelandUnlockDialog* HomelandUnlockDialog::Show() { return ShowDialog<HomelandUnlockDialog>(); }

void HomelandUnlockDialog::OnShow() {
  Dialog::OnShow();
  mLeaving = false;
  TextLocalizer::Apply(unlockText.get(), LanguageKey::HOMELAND_UNLOCK_TIPS);
  TextLocalizer::Apply(okText.get(), LanguageKey::REWARD_GET_BTN_OK);
}

void HomelandUnlockDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!go || !CanClick() || mLeaving) return;
  if (go->name() != "btn_close" && go->name() != "btn_ok") return;
  // Set before leaving, so a second tap while the dialog closes cannot push the map or report the
  // result again.
  mLeaving = true;
  Dismiss();
  GameData& data = GameData::Instance();
  // The map greets the player with the homeland pointer instead of the avatar's walk.
  data.needMoveUser = false;
  data.showHomelandGuide = true;
  GameSensorsDataHelper::GameResult("胜利");
  PushLayer(LayerDef::LAYER_MAP);
}

}  // namespace bubble
