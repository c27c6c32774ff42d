/*
 * Opens the teaching dialog only when the hub's skill has a teach text, testing this before the
 * dialog is created, and fills in that text later through ShowTexts.
 */
#include "launcher/SkillShowDialog.h"

#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

SkillShowDialog* SkillShowDialog::Show() {
  const int type = GameData::Instance().currentUnlockType;
  if (!IsSkillType(type) || MathHelper::SkillTypeToTeachKey(type).empty()) {
    engine::Log::Warning("SkillShowDialog: skill ", type, " has no introduction");
    return nullptr;
  }
  return ShowDialog<SkillShowDialog>();
}

void SkillShowDialog::ShowTexts(int type) {
  // An empty key leaves the text as it was.
  const std::string_view key = MathHelper::SkillTypeToTeachKey(type);
  if (!key.empty()) TextLocalizer::Apply(descriptionText.get(), key);
}

}  // namespace bubble
