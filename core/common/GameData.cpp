/*
 * Keeps the shared game state behind one current object and answers questions that combine its
 * maps, flags and stored preferences. Constructing a state does not make it current; that takes a
 * MakeCurrent call from a derived class. The language and emitter setters change the member and
 * the stored preference together, so the two stay in step.
 */
#include "core/common/GameData.h"

#include <limits>

#include "core/common/GameConfig.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/texts/LanguageHelper.h"
#include "engine/Device.h"
#include "engine/Log.h"

namespace bubble {

GameData& GameData::Instance() {
  if (current_) return *current_;
  if (detachedState) return detachedState();
  static GameData detached;
  return detached;
}

GameData::GameData() {
  for (int i = 0; i < kLanguageCount; ++i) fonts[i] = LanguageHelper::FontFor(static_cast<Language>(i));
  font856 = LanguageHelper::kLatinFont;
  currentFont = fonts[static_cast<int>(Language::English)];
}

GameData::~GameData() {
  // Destroying a state that is not current leaves the pointer alone, so the running one stays
  // reachable.
  if (current_ == this) current_ = nullptr;
}

void GameData::SetCurrentLanguage(Language language) {
  const int value = static_cast<int>(language);
  if (value < 0 || value >= kLanguageCount) {
    engine::Log::Error("SetCurrentLanguage: ", value, " names no language; the language stays as it is");
    return;
  }
  // The language is shared by all instances, while the font belongs to this one.
  currentLanguage = language;
  currentFont = fonts[value];
  Prefs::Instance().SetInt(PrefsKeyDef::GAME_LANGUAGE, value);
}

std::int32_t GameData::GetSkillBubbleGrade(std::int32_t type) const {
  if (type == currentUnlockType) return 3;
  if (type < 0 || type >= kSkillBubbleCount) {
    engine::Log::Error("GetSkillBubbleGrade: no skill bubble ", type);
    return 0;
  }
  return skillBubbleGrade[type];
}

void GameData::SetNewEmitter(bool state) {
  newEmitter = state;
  Prefs::Instance().SetBool(PrefsKeyDef::USER_NEW_EMITTER, state);
}

bool GameData::NeedHideShop() const { return GameConfig::zirude_version; }

bool GameData::NetworkEnable() const { return engine::Device::Shared().InternetReachable(); }

std::int32_t GameData::OrderToLevel(std::int32_t order) const {
  // A miss here is not final: the order is still tried in the Christmas and normal maps.
  if (challengeLevel || order > kChallengeOrderStart) {
    if (auto it = challengeLevelOrder.find(order); it != challengeLevelOrder.end()) return it->second;
  }
  // The Christmas map is keyed by order minus one, so order 20001 looks up 20000. The limit check
  // keeps that subtraction from overflowing.
  if ((christmasLevel || order > kChristmasOrderStart) && order > std::numeric_limits<std::int32_t>::min()) {
    if (auto it = christmasLevelID.find(order - 1); it != christmasLevelID.end()) return it->second;
  }
  if (auto it = levelOrder.find(order); it != levelOrder.end()) return it->second;
  // A hole in the order table is a content fault; naming no asset lets the caller fall back to a
  // random level instead of ending the operation.
  engine::Log::Error("No level id for order ", order, " in the level order table");
  return kNoLevelId;
}

bool GameData::IsLevelHard(std::int32_t levelId) const {
  auto it = levelDifficulty.find(levelId);
  if (it == levelDifficulty.end()) {
    engine::Log::Error("No difficulty for level ", levelId, " in the level table");
    return false;
  }
  return it->second > 0;
}

}  // namespace bubble
