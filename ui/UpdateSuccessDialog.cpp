/*
 * Shows the texts of the update reward and, on a click on "Ok", closes the dialog, reports the
 * reward to both statistics services and adds the coins. The same kRewardCoins feeds the reports
 * and the payment, so the amounts agree.
 */
#include "ui/UpdateSuccessDialog.h"

#include <string>

#include "core/KV.h"
#include "core/LanguageKey.h"
#include "core/PrefsHelper.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "ui/TextLocalizer.h"

namespace bubble {

void UpdateSuccessDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(title.get(), LanguageKey::UPDATE_REWARD_TITLE);
  TextLocalizer::Apply(Des.get(), LanguageKey::UPDATE_REWARD);
  TextLocalizer::Apply(UpdateButtonText.get(), LanguageKey::RATING_BTN_OK);
}

void UpdateSuccessDialog::OnClick(engine::GameObject* go) {
  // Tested before the base handler runs, so a click refused here has no effect at all.
  if (!CanClick()) return;
  Dialog::OnClick(go);
  // Clicks on other objects get the base handling and pay nothing.
  if (go->name() != "Ok") return;
  PopLayer();
  const std::string& version = engine::Device::Shared().AppVersion();
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_update_reward",
                                     std::to_string(kRewardCoins), version, "");
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_UPDATE_REWARD,
                               {KV::New("game_now_version", version), KV::New("update_reward", kRewardCoins)});
  PrefsHelper::Instance().AddCoins(kRewardCoins, true, false);
}

}  // namespace bubble
