/*
 * Passes each operation on as a static Java call, with JSON text that the caller has already
 * built. The component is made on the first Instance call and remembered in a static pointer,
 * which its destructor clears so that a later call makes a new one.
 */
#include "services/analytics/GameSensorsData.h"

#include "services/JavaBridge.h"
#include "services/PersistentService.h"

namespace bubble {

GameSensorsData& GameSensorsData::Instance() {
  if (!instance_) instance_ = MakePersistentService<GameSensorsData>(kObjectName);
  return *instance_;
}

GameSensorsData::~GameSensorsData() {
  // Destroying some other instance must leave the pointer to the current one alone.
  if (instance_ == this) instance_ = nullptr;
}

void GameSensorsData::Init(const std::string& url, const std::string& shownUrl, bool enableLog) {
  JavaBridge::CallStatic(kJavaClass, "init", {JavaBridge::Value::Secret(url, shownUrl), enableLog});
}

void GameSensorsData::Track(const std::string& eventName, const std::string& jsonData) {
  JavaBridge::CallStatic(kJavaClass, "track", {eventName, jsonData});
}

void GameSensorsData::ProfileSet(const std::string& jsonData) {
  JavaBridge::CallStatic(kJavaClass, "profileSet", {jsonData});
}

void GameSensorsData::RegisterSuperProperties(const std::string& jsonData) {
  JavaBridge::CallStatic(kJavaClass, "registerSuperProperties", {jsonData});
}

void GameSensorsData::TrackInstallation(const std::string& jsonData) {
  JavaBridge::CallStatic(kJavaClass, "trackInstallation", {jsonData});
}

}  // namespace bubble
