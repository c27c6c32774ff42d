#include "launcher/SkillUnlockDialog.h"

#include "engine/Log.h"

namespace bubble {

void SkillUnlockDialog::Show() {
  ++shownCount_;
  engine::Log::Info("SkillUnlockDialog shown");
}

}  // namespace bubble
