#include "ui/widgets/LanguageLabel.h"

#include "core/tables/LanguageData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void LanguageLabel::OnEnable() {
  Prefs::Instance().AddOnValueChangeListener(PrefsKeyDef::GAME_LANGUAGE, this, &LanguageLabel::OnLanguageChanged);
  Apply();
}

void LanguageLabel::OnDisable() {
  Prefs::Instance().RemoveOnValueChangeListener(PrefsKeyDef::GAME_LANGUAGE, this, &LanguageLabel::OnLanguageChanged);
}

void LanguageLabel::OnLanguageChanged(const std::string&) { Apply(); }

void LanguageLabel::Apply() {
  // Nothing to look up yet: the hub loads the table as it starts, and the language it then sets
  // applies every label.
  if (key.empty() || LanguageData::Instance().dataMap.empty()) return;
  TextLocalizer::Apply(gameObject()->GetComponent<engine::Text>(), key);
}

void LanguageLabel::Refresh(engine::GameObject* root) {
  if (!root) return;
  for (LanguageLabel* label : root->GetComponentsInChildren<LanguageLabel>(true)) label->Apply();
}

LanguageLabel* LanguageLabel::Attach(engine::GameObject* textObject, std::string key) {
  if (!textObject) return nullptr;
  auto* label = textObject->AddComponent<LanguageLabel>();
  label->key = std::move(key);
  // An active object applied it as it was enabled, with the key still empty.
  if (label->isActiveAndEnabled()) label->Apply();
  return label;
}

}  // namespace bubble
