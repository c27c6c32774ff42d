#include "services/sdk/GameRemoteConfig.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/sdk/RemoteConfigClient.h"
#include "services/sdk/RemoteValueText.h"

namespace bubble {

const std::map<std::string, std::string>& GameRemoteConfig::Defaults() {
  static const std::map<std::string, std::string> defaults = {
      {AD_LEVEL, "5"},
      {AD_INTERVAL, "90"},
      {APP_ANDROID_VERSION, "-1"},
      {APP_IOS_VERSION, "-1"},
      {WAGMOOR_LEVELREWARD_SWITCH, "0"},
  };
  return defaults;
}

std::int64_t GameRemoteConfig::GetLong(std::string_view key) {
  const auto fallback = Defaults().find(std::string(key));
  if (fallback == Defaults().end()) {
    engine::Log::Error("GameRemoteConfig: \"", key, "\" is no remote configuration key");
    return 0;
  }
  const std::int64_t byDefault = RemoteValueText::ToWholeNumber(fallback->second).value_or(0);
  const std::optional<std::string> text = RemoteConfigClient::Shared().GetValue(key);
  if (!text) return byDefault;
  if (std::optional<std::int64_t> value = RemoteValueText::ToWholeNumber(*text)) return *value;
  engine::Log::Warning("GameRemoteConfig: \"", key, "\" = \"", *text, "\" is no whole number; the default ", byDefault,
                       " is used");
  return byDefault;
}

std::string GameRemoteConfig::GetString(std::string_view key) {
  const auto fallback = Defaults().find(std::string(key));
  if (fallback == Defaults().end()) {
    engine::Log::Error("GameRemoteConfig: \"", key, "\" is no remote configuration key");
    return {};
  }
  return RemoteConfigClient::Shared().GetValue(key).value_or(fallback->second);
}

void GameRemoteConfig::Awake() {
  if (sInstance && sInstance != this) {
    world().Destroy(gameObject());
    return;
  }
  sInstance = this;
  world().DontDestroyOnLoad(gameObject());
}

void GameRemoteConfig::Start() {
  if (sInstance != this) return;
  init([] {
    engine::Log::Info("GameRemoteConfig Init Finish");
    engine::Log::Info("GameRemoteConfig-AdInterval:", GetLong(AD_INTERVAL));
  });
}

GameRemoteConfig::~GameRemoteConfig() {
  if (sInstance == this) sInstance = nullptr;
}

}  // namespace bubble
