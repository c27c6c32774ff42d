/*
 * Fills one dialog in one of three forms and carries out the button that is tapped. Each Init
 * method sets the buttons, toMap and hireRole together, and OnClick and Hire later act on that
 * state alone. A hire offer holds a handle to the character view and reads role and price from it
 * at the tap. Payment comes first, and the stored hire time, the switch of character and the
 * analytics follow only when it succeeds.
 */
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
#include "map/homeland/HomelandRole.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

// A key without a text in the current language is shown as the key itself, so the label is not
// left blank.
std::string KeyText(std::string_view key) { return LanguageHelper::TryGetLanguageText(key).value_or(std::string(key)); }

// The text of `key` with {0} replaced by the character's name.
std::string NamedText(std::string_view key, EmitterRole role) {
  // A role without a name key puts an empty string in {0}; looking up the empty key is avoided.
  const std::string_view nameKey = HomelandTipsDialog::GetRoleText(role);
  return TextLocalizer::Format(KeyText(key), {nameKey.empty() ? std::string{} : KeyText(nameKey)});
}

void ShowText(const engine::Handle<engine::Text>& handle, const std::string& text) {
  engine::Text* widget = handle.get();
  if (!widget) return;
  widget->SetText(text);
  // The text is set directly here, so the current language's font has to be set along with it.
  widget->SetFont(LanguageHelper::CurrentFont());
}

}  // namespace

std::string_view HomelandTipsDialog::GetRoleText(EmitterRole role) {
  switch (role) {
    case EmitterRole::Hedgehog: return LanguageKey::HOMELAND_HEDGEHOG;
    case EmitterRole::Dog: return LanguageKey::HOMELAND_DOG;
    default: return {};
  }
}

HomelandTipsDialog* HomelandTipsDialog::Show(std::string_view key, bool leadsToMap) {
  HomelandTipsDialog* dialog = ShowDialog<HomelandTipsDialog>();
  if (dialog) dialog->InitNormalText(key, leadsToMap);
  return dialog;
}

HomelandTipsDialog* HomelandTipsDialog::Show(std::string_view key, EmitterRole role) {
  HomelandTipsDialog* dialog = ShowDialog<HomelandTipsDialog>();
  if (dialog) dialog->InitUnlockRoleText(key, role);
  return dialog;
}

HomelandTipsDialog* HomelandTipsDialog::Show(std::string_view key, HomelandRole& role) {
  HomelandTipsDialog* dialog = ShowDialog<HomelandTipsDialog>();
  if (dialog) dialog->InitHireText(key, role);
  return dialog;
}

void HomelandTipsDialog::InitNormalText(std::string_view key, bool leadsToMap) {
  InitText(key);
  toMap = leadsToMap;
  // Drops the view of an earlier offer, so that Hire would find nothing to pay for in this form.
  hireRole.reset();
  SetActive(close, leadsToMap);
  SetActive(okBtn, true);
  SetActive(hireBtn, false);
  // Without a way to the map this method leaves the OK label alone.
  if (leadsToMap) TextLocalizer::Apply(okText.get(), LanguageKey::CHALLENGE_BTN_GO);
}

void HomelandTipsDialog::InitUnlockRoleText(std::string_view key, EmitterRole role) {
  toMap = false;
  hireRole.reset();
  SetActive(close, false);
  SetActive(okBtn, true);
  SetActive(hireBtn, false);
  TextLocalizer::Apply(okText.get(), LanguageKey::RATING_BTN_OK);
  ShowText(descriptionText, NamedText(key, role));
}

void HomelandTipsDialog::InitHireText(std::string_view key, HomelandRole& role) {
  toMap = false;
  // A handle and not a bare pointer: the view can be destroyed while the dialog is open, and Hire
  // then gets null.
  hireRole = &role;
  SetActive(close, true);
  SetActive(okBtn, false);
  SetActive(hireBtn, true);
  // The same field that Hire charges, so the price shown is the price paid as long as the view's
  // cost stays unchanged.
  if (engine::Text* text = costText.get()) text->SetText(std::to_string(role.cost));
  ShowText(descriptionText, NamedText(key, role.role));
}

void HomelandTipsDialog::Hire() {
  HomelandRole* view = hireRole.get();
  if (!view) {
    engine::Log::Warning("Homeland: a hire without its character view; nothing hired");
    return;
  }
  // Role and price are copied before anything changes, so the payment, the switch and both reports
  // use the same values.
  const EmitterRole role = view->role;
  const int price = view->cost;
  // A refused payment returns before any hire state is written; OnClick still closes the dialog.
  if (!PrefsHelper::Instance().SpendDonuts(price)) return;
  // The start time is stored before the switch, so a view refreshed by the switch can already read
  // it. The key is the prefix plus the role's name, the value the time as decimal text.
  Prefs::Instance().SetString(PrefsKeyDef::ROLE_HIRE_TIME_PREFIX + HomelandManager::RoleName(role),
                              std::to_string(TimeHelper::GetTimeNow()));
  HomelandManager::Instance().SwitchRole(role, true);
  // The role is reported counted from one: an enum value of 1 is sent as "2".
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_homeland_animals", std::to_string(price),
                                     std::to_string(static_cast<int>(role) + 1), "");
  GameSensorsDataHelper::Track("bubble_homeland_animals",
                               {KV::New("donuts_cost", price),
                                KV::New("animals_type", role == EmitterRole::Hedgehog ? "刺猬" : "小狗")});
}

void HomelandTipsDialog::OnClick(engine::GameObject* go) {
  NormalTipDialog::OnClick(go);
  if (!go || !CanClick()) return;
  const std::string& name = go->name();
  if (name == "OK") {
    Dismiss();
    if (toMap) PushLayer(LayerDef::LAYER_MAP);
  } else if (name == "Hire") {
    // Must run before the reset below, since Hire takes the role and price from hireRole.
    Hire();
    // One offer, one hire: a second tap while the dialog closes pays nothing.
    hireRole.reset();
    Dismiss();
  }
}

}  // namespace bubble
