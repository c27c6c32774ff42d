/*
 * Turns a level's order into two one-shot flags, then hands at most one of them to the data hub as
 * the skill to show. Arm has to run before Choose, which looks only at the flags.
 */
#include "launcher/SkillIntroduction.h"

#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"

namespace bubble {

bool SkillIntroduction::CheckGuideState(const char* key, int level, int order) {
  Prefs& prefs = Prefs::Instance();
  // The order is compared first, so starting any other level leaves the stored key unspent.
  if (order != level || !prefs.GetBool(key, true)) return false;
  prefs.SetBool(key, false);
  return true;
}

void SkillIntroduction::Arm(int order, bool& teachLightning, bool& teachBlackHole) {
  teachLightning = CheckGuideState(PrefsKeyDef::NEEDTEACHLIGHTNINGGUIDE, kLightningOrder, order);
  teachBlackHole = CheckGuideState(PrefsKeyDef::NEEDTEACHBLACKHOLEGUIDE, kBlackHoleOrder, order);
}

bool SkillIntroduction::Choose(bool& teachLightning, bool& teachBlackHole) {
  GameData& hub = GameData::Instance();
  int type = kNone;
  if (teachLightning) {
    type = kLightning;
    teachLightning = false;
  } else if (teachBlackHole) {
    type = kBlackHole;
    teachBlackHole = false;
  }
  hub.currentUnlockType = type;
  hub.needShowSkillBubble = type != kNone;
  return type != kNone;
}

}  // namespace bubble
