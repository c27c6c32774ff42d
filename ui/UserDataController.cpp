/*
 * Keeps the player's name and icon in memory and in Prefs, behind one controller that Instance
 * creates on first use.
 */
#include "ui/UserDataController.h"

#include <memory>

#include "core/KV.h"
#include "core/LanguageHelper.h"
#include "core/Prefs.h"
#include "core/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/GameSensorsDataHelper.h"

namespace bubble {

UserDataController& UserDataController::Instance() {
  if (instance_) return *instance_;
  // The pointer is tested again under the lock, since another thread may have created the
  // controller while this one waited.
  std::lock_guard guard(lock_);
  if (!instance_) {
    if (engine::World* world = engine::World::Current()) {
      engine::GameObject* object = world->CreateObject("UserDataController");
      // Keeps the object alive across scene loads, so instance_ stays valid.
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
  // Only the registered controller clears the pointer; the next Instance call then creates a new
  // one.
  if (instance_ == this) instance_ = nullptr;
}

std::string UserDataController::GetUserDefaultName() {
  return LanguageHelper::CurrentLanguage() == Language::ChineseSimplified ? "你" : "you";
}

void UserDataController::LoadData() {
  Prefs& prefs = Prefs::Instance();
  // A default stands in for a missing key but is not written back to Prefs.
  userName = prefs.ContainsKey(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME)
                 ? prefs.GetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME)
                 : GetUserDefaultName();
  userIcon = prefs.ContainsKey(PrefsKeyDef::ITEM_COLLECT_RANK_USERICON)
                 ? prefs.GetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USERICON, kDefaultIcon)
                 : kDefaultIcon;
}

void UserDataController::SaveData(const std::string& name, int icon) {
  Prefs& prefs = Prefs::Instance();
  // An empty name keeps the old one, yet the icon is still saved: SaveData("", 3) changes just the
  // icon.
  if (!name.empty()) {
    // Must compare before userName is overwritten, or no change would ever be reported.
    if (name != userName) GameSensorsDataHelper::ProfileSet({KV::New("user_name", name)});
    userName = name;
    prefs.SetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME, userName);
  }
  userIcon = icon;
  prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USERICON, userIcon);
}

}  // namespace bubble
