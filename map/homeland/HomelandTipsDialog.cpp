#include "map/homeland/HomelandTipsDialog.h"

#include <string>

#include "core/common/KV.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "map/homeland/HomelandManager.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

// The text of `key` with {0} replaced by the character's name.
std::string NamedText(std::string_view key, EmitterRole role) {
  std::string text = LanguageHelper::TryGetLanguageText(key).value_or(std::string(key));
  const std::string_view nameKey = HomelandTipsDialog::RoleTextKey(role);
  const std::string name = nameKey.empty() ? std::string{} : LanguageHelper::TryGetLanguageText(nameKey).value_or("");
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
  return text;
}

void ShowText(const engine::Handle<engine::Text>& handle, const std::string& text) {
  engine::Text* widget = handle.get();
  if (!widget) return;
  widget->SetText(text);
  widget->SetFont(LanguageHelper::CurrentFont());
}

}  // namespace

std::string_view HomelandTipsDialog::RoleTextKey(EmitterRole role) {
  switch (role) {
    case EmitterRole::Hedgehog: return LanguageKey::HOMELAND_HEDGEHOG;
    case EmitterRole::Dog: return LanguageKey::HOMELAND_DOG;
    default: return {};
  }
}

HomelandTipsDialog* HomelandTipsDialog::Show(std::string_view key, bool leadsToMap) {
  HomelandTipsDialog* dialog = ShowDialog<HomelandTipsDialog>();
  if (dialog) dialog->InitText(key, leadsToMap);
  return dialog;
}

HomelandTipsDialog* HomelandTipsDialog::ShowHireOffer(std::string_view key, EmitterRole role, int cost) {
  HomelandTipsDialog* dialog = ShowDialog<HomelandTipsDialog>();
  if (dialog) dialog->InitHireText(key, role, cost);
  return dialog;
}

void HomelandTipsDialog::InitText(std::string_view key, bool leadsToMap) {
  toMap = leadsToMap;
  hireOffer = false;
  SetActive(close, leadsToMap);
  SetActive(okBtn, true);
  SetActive(hireBtn, false);
  TextLocalizer::Apply(okText.get(), leadsToMap ? LanguageKey::CHALLENGE_BTN_GO : LanguageKey::RATING_BTN_OK);
  ShowText(descriptionText, LanguageHelper::TryGetLanguageText(key).value_or(std::string(key)));
}

void HomelandTipsDialog::InitHireText(std::string_view key, EmitterRole role, int cost) {
  toMap = false;
  hireOffer = true;
  hireRole = role;
  hireCost = cost;
  SetActive(close, true);
  SetActive(okBtn, false);
  SetActive(hireBtn, true);
  if (engine::Text* text = costText.get()) text->SetText(std::to_string(cost));
  ShowText(descriptionText, NamedText(key, role));
}

void HomelandTipsDialog::Hire() {
  if (!hireOffer || !PrefsHelper::Instance().SpendDonuts(hireCost)) return;
  Prefs::Instance().SetString(PrefsKeyDef::ROLE_HIRE_TIME_PREFIX + HomelandManager::RoleName(hireRole),
                              std::to_string(TimeHelper::GetTimeNow()));
  HomelandManager::Instance().SwitchRole(hireRole, true);
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_homeland_animals",
                                     std::to_string(hireCost), std::to_string(static_cast<int>(hireRole) + 1), "");
  GameSensorsDataHelper::Track("bubble_homeland_animals",
                               {KV::New("donuts_cost", hireCost),
                                KV::New("animals_type", hireRole == EmitterRole::Hedgehog ? "刺猬" : "小狗")});
}

void HomelandTipsDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!go || !CanClick()) return;
  const std::string& name = go->name();
  if (name == "btn_close") {
    Dismiss();
  } else if (name == "OK") {
    Dismiss();
    if (toMap) PushLayer(LayerDef::LAYER_MAP);
  } else if (name == "Hire") {
    Hire();
    hireOffer = false;
    Dismiss();
  }
}

}  // namespace bubble
