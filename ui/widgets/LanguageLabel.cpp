#include "ui/widgets/LanguageLabel.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void LanguageLabel::Apply() {
  if (key.empty()) return;
  TextLocalizer::Apply(gameObject()->GetComponent<engine::Text>(), key);
}

void LanguageLabel::Refresh(engine::GameObject* root) {
  if (!root) return;
  for (LanguageLabel* label : root->GetComponentsInChildren<LanguageLabel>(true)) label->Apply();
}

}  // namespace bubble
