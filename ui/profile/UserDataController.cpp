#include "ui/profile/UserDataController.h"

#include <memory>
#include <vector>

#include "core/common/PlayAnalytics.h"
#include "core/common/KV.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/texts/LanguageHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace bubble {

namespace {

// Characters that would break a row of the rank lists or the marker: controls (line breaks
// included), what the decoder made of broken bytes, and the invisible marks that reorder the
// text drawn after them.
bool IsDropped(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  if (c == 0xFFFD || c == 0xFFFE || c == 0xFFFF) return true;
  if (c >= 0xD800 && c <= 0xDFFF) return true;
  if (c > 0x10FFFF) return true;
  if (c == 0x2028 || c == 0x2029) return true;                           // line and paragraph separators
  if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return true;  // embeddings, overrides, isolates
  return false;
}

bool IsSpace(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

}  // namespace

UserDataController& UserDataController::Instance() {
  if (instance_) return *instance_;
  std::lock_guard guard(lock_);
  if (!instance_) {
    if (engine::World* world = engine::World::Current()) {
      engine::GameObject* object = world->CreateObject("UserDataController");
      world->DontDestroyOnLoad(object);
      instance_ = object->AddComponent<UserDataController>();
    } else {
      // No world runs (tools, tests of plain code): a controller on no object serves them.
      static std::unique_ptr<UserDataController> detached;
      detached = std::make_unique<UserDataController>();
      instance_ = detached.get();
    }
  }
  return *instance_;
}

UserDataController::~UserDataController() {
  if (instance_ == this) instance_ = nullptr;
}

std::string UserDataController::GetUserDefaultName() {
  return LanguageHelper::CurrentLanguage() == Language::ChineseSimplified ? "你" : "you";
}

std::string UserDataController::CleanName(std::string_view name) {
  std::vector<char32_t> kept;
  for (char32_t c : engine::Utf8::Decode(name))
    if (!IsDropped(c)) kept.push_back(c);
  std::size_t begin = 0;
  std::size_t end = kept.size();
  while (begin < end && IsSpace(kept[begin])) ++begin;
  while (end > begin && IsSpace(kept[end - 1])) --end;
  if (end - begin > static_cast<std::size_t>(kMaxNameLength)) {
    end = begin + static_cast<std::size_t>(kMaxNameLength);
    while (end > begin && IsSpace(kept[end - 1])) --end;  // a cut may leave a space at the end
  }
  return engine::Utf8::Encode(std::vector<char32_t>(kept.begin() + static_cast<std::ptrdiff_t>(begin),
                                                    kept.begin() + static_cast<std::ptrdiff_t>(end)));
}

std::string UserDataController::GetIconSpritePath(int icon) {
  return std::string(kIconSpritePrefix) + std::to_string(IsValidIcon(icon) ? icon : kDefaultIcon);
}

void UserDataController::LoadData() {
  Prefs& prefs = Prefs::Instance();
  userName = GetUserDefaultName();
  if (prefs.ContainsKey(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME)) {
    const std::string stored = prefs.GetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME);
    const std::string cleaned = CleanName(stored);
    if (cleaned != stored)
      engine::Log::Warning("Stored player name is not a clean name of at most ", kMaxNameLength,
                           " characters; showing ", cleaned.empty() ? "the default name" : "it cleaned");
    if (!cleaned.empty()) userName = cleaned;
  }
  // The stored value is left as it is: it is only rewritten when the player saves.
  userIcon = prefs.GetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USERICON, kDefaultIcon);
  if (!IsValidIcon(userIcon)) {
    engine::Log::Warning("Stored player portrait ", userIcon, " does not exist; showing portrait ", kDefaultIcon);
    userIcon = kDefaultIcon;
  }
}

void UserDataController::SaveData(const std::string& name, int icon) {
  Prefs& prefs = Prefs::Instance();
  const std::string cleaned = CleanName(name);
  if (!cleaned.empty()) {
    if (cleaned != userName) PlayAnalytics::Shared().ProfileSet({KV::New("user_name", cleaned)});
    userName = cleaned;
    prefs.SetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME, userName);
  }
  if (!IsValidIcon(icon)) {
    engine::Log::Error("Portrait ", icon, " does not exist; keeping portrait ",
                       IsValidIcon(userIcon) ? userIcon : kDefaultIcon);
    icon = IsValidIcon(userIcon) ? userIcon : kDefaultIcon;
  }
  userIcon = icon;
  prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USERICON, userIcon);
}

}  // namespace bubble
