/*
 * Opens the announcement for the hub's current skill, refusing a type outside the skill range
 * before the dialog is created, and fills its two texts through ShowTexts.
 */
#include "launcher/SkillUnlockDialog.h"

#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

SkillUnlockDialog* SkillUnlockDialog::Show() {
  const int type = GameData::Instance().currentUnlockType;
  if (!IsSkillType(type)) {
    engine::Log::Warning("SkillUnlockDialog: no skill ", type, " to announce");
    return nullptr;
  }
  return ShowDialog<SkillUnlockDialog>();
}

void SkillUnlockDialog::ShowTexts(int type) {
  TextLocalizer::Apply(okText.get(), LanguageKey::REWARD_GET_BTN_OK);
  const std::string_view key = MathHelper::SkillTypeToRewardKey(type);
  // A type without a reward key still gets its OK caption; only the unlock text is left alone.
  if (!key.empty()) TextLocalizer::Apply(unlockText.get(), key);
}

}  // namespace bubble
