#pragma once
// The game's remote-configuration keys, their defaults and their readers.
//
//   std::int64_t level = GameRemoteConfig::GetLong(GameRemoteConfig::AD_LEVEL);
//
// Readers ask the client each time, so a value activated later is read from then on. Until the
// fetch has completed, for keys the service does not send, and for a sent value that does not
// read as the key's kind (a number that is no whole number, say), the default below is read; a
// refused value is logged with the key.
//
// The component sits on a persistent object of the start scene: it keeps itself alive across
// scene loads and starts the client once, when it starts. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "services/sdk/RemoteConfigBase.h"

namespace bubble {

class GameRemoteConfig : public RemoteConfigBase {
 public:
  /// Interstitials only once the highest unlocked level order reaches this (default 5).
  static constexpr const char* AD_LEVEL = "ad_level";
  /// The interstitial cool-down in seconds (default 90).
  static constexpr const char* AD_INTERVAL = "ad_interval";
  /// The newest version in the store; "-1" means no newer version (default "-1").
  static constexpr const char* APP_ANDROID_VERSION = "app_android_version";
  /// Not read (default "-1").
  static constexpr const char* APP_IOS_VERSION = "app_ios_version";
  /// Not read (default 0).
  static constexpr const char* WAGMOOR_LEVELREWARD_SWITCH = "wagmoor_levelreward_switch";

  /// Every key with its default value as text.
  static const std::map<std::string, std::string>& Defaults();

  /// The key's value as a whole number (see above). A key without a default is a programming
  /// error: logged, 0.
  static std::int64_t GetLong(std::string_view key);
  /// The key's value as text; a key without a default is logged and reads "".
  static std::string GetString(std::string_view key);

  static GameRemoteConfig* Instance() { return sInstance; }

  /// Keeps the object across scene loads; a second one destroys itself.
  void Awake() override;
  /// Starts the client with an action that only logs.
  void Start() override;
  ~GameRemoteConfig() override;

 protected:
  std::map<std::string, std::string> getDefaults() const override { return Defaults(); }

 private:
  static inline GameRemoteConfig* sInstance = nullptr;
};

}  // namespace bubble
