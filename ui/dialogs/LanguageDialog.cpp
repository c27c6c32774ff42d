/*
 * Lets the player choose the interface language with toggles whose object names are language
 * numbers, which LanguageOf reads. Awake sets the label fonts, Start attaches the listeners, and
 * each OnShow runs InitParam to light the current language's toggle. A tap arrives in
 * OnToggleClick, which settles the toggles first, then reports the choice, makes the language
 * current and sends the setting change.
 */
#include "ui/dialogs/LanguageDialog.h"

#include <charconv>

#include "core/common/PlayAnalytics.h"
#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/texts/Language.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "ui/dialogs/SettingDialog.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/dialogs/SettingDialog.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

int LanguageDialog::LanguageOf(const engine::Toggle& toggle) {
  const std::string& name = toggle.gameObject()->name();
  int index = -1;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name must be a number from 0 to kLanguageCount - 1: "2" gives 2, while "2a", "-1"
  // and an empty name give -1.
  if (error != std::errc() || end != name.data() + name.size() || index < 0 || index >= kLanguageCount) return -1;
  return index;
}

std::string LanguageDialog::SwitchLanguage() {
  switch (GameData::currentLanguage) {
    case Language::English: return "英语";
    case Language::Arabic: return "阿拉伯语";
    case Language::German: return "德语";
    case Language::Portuguese: return "葡语";
    case Language::Thai: return "泰语";
    case Language::ChineseSimplified: return "中文";
  }
  // A value outside the cases above is reported by its number.
  return std::to_string(static_cast<int>(GameData::currentLanguage));
}

void LanguageDialog::Awake() {
  Dialog::Awake();
  // Each label names its language in that language, so each needs that language's font.
  for (auto& handle : toggles)
    if (engine::Toggle* toggle = handle.get())
      if (int language = LanguageOf(*toggle); language >= 0)
        for (engine::Text* label : toggle->gameObject()->GetComponentsInChildren<engine::Text>(true))
          label->SetFont(LanguageHelper::FontFor(static_cast<Language>(language)));
}

void LanguageDialog::Start() {
  for (auto& handle : toggles) {
    engine::Toggle* toggle = handle.get();
    if (!toggle) continue;
    engine::Handle<LanguageDialog> self(this);
    engine::Handle<engine::Toggle> which(toggle);
    // Every toggle gets its own listener with its own `which`, so OnToggleClick learns which one
    // changed. The handles cover a dialog or toggle destroyed before the event.
    toggle->onValueChanged().AddListener([self, which](bool value) {
      LanguageDialog* dialog = self.get();
      if (dialog && which) dialog->OnToggleClick(which.get(), value);
    });
  }
}

void LanguageDialog::OnShow() {
  Dialog::OnShow();
  InitParam();
}

void LanguageDialog::InitParam() {
  PlayAnalytics::Shared().Statistic("bubble_language_click", "", "", "");
  TextLocalizer::Apply(dialogTitle.get(), LanguageKey::SETTING_LANGUAGE);
  const int current = static_cast<int>(GameData::currentLanguage);
  // Showing the state is no choice of the player's: nothing may be reported or stored for it.
  for (auto& handle : toggles)
    if (engine::Toggle* toggle = handle.get()) toggle->SetIsOnWithoutNotify(LanguageOf(*toggle) == current);
}

void LanguageDialog::OnToggleClick(engine::Toggle* toggle, bool value) {
  if (!toggle) return;
  // Brings the toggle in line with `value` for direct callers too. A notifying setter could come
  // back into this method through the listener added in Start.
  toggle->SetIsOnWithoutNotify(value);
  // With only "0" on, a tap on it arrives here as false: the loop finds no toggle on, "0" is lit
  // again, and the return skips the report and the store.
  if (!value) {
    // A tap on the language already chosen keeps it chosen.
    bool anyOn = false;
    for (auto& handle : toggles) anyOn = anyOn || (handle && handle->isOn());
    if (!anyOn) toggle->SetIsOnWithoutNotify(true);
    return;
  }
  const int index = LanguageOf(*toggle);
  // Checked before the other toggles are switched off, so a badly named toggle leaves the previous
  // choice lit.
  if (index < 0) {
    engine::Log::Error("Language toggle ", toggle->gameObject()->name(), " is not named by a language number");
    toggle->SetIsOnWithoutNotify(false);
    return;
  }
  // The others go off silently; otherwise each would report its own change to false back to this
  // method.
  for (auto& handle : toggles)
    if (engine::Toggle* other = handle.get(); other && other != toggle) other->SetIsOnWithoutNotify(false);

  PlayAnalytics::Shared().Statistic("bubble_language_set",
                                     std::string(MathHelper::GetStatisticsIndex(index)), "", "");
  GameData::Instance().SetCurrentLanguage(static_cast<Language>(index));
  // SwitchLanguage names the language that is current at the time of the call, so this has to
  // follow SetCurrentLanguage; sent earlier, it would report the old language.
  SettingDialog::SendSettingClick(SettingDialog::kChangeTypeLanguage, SwitchLanguage());
}

void LanguageDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
