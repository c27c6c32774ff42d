/*
 * Fills in the texts when the dialog is shown and, on a click on "Ok", closes the dialog, reports
 * the reward and adds the coins. Clicks on other objects get only the base's sound and listener.
 */
#include "ui/dialogs/UpdateSuccessDialog.h"

#include <string>

#include "core/common/PlayAnalytics.h"
#include "core/common/KV.h"
#include "core/prefs/PrefsHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void UpdateSuccessDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(title.get(), LanguageKey::UPDATE_REWARD_TITLE);
  TextLocalizer::Apply(Des.get(), LanguageKey::UPDATE_REWARD);
  TextLocalizer::Apply(UpdateButtonText.get(), LanguageKey::RATING_BTN_OK);
}

void UpdateSuccessDialog::OnClick(engine::GameObject* go) {
  if (!CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() != "Ok") return;
  // Popped before the coins are added: once the exit has begun, CanClick refuses further clicks,
  // so a double tap on "Ok" pays out once.
  PopLayer();
  const std::string& version = engine::Device::Shared().AppVersion();
  PlayAnalytics::Shared().Statistic("bubble_update_reward",
                                     std::to_string(kRewardCoins), version, "");
  PlayAnalytics::Shared().Track("bubble_update_reward",
                               {KV::New("game_now_version", version), KV::New("update_reward", kRewardCoins)});
  PrefsHelper::Instance().AddCoins(kRewardCoins, true, false);
}

}  // namespace bubble
