#pragma once
// The bridge to the event-analytics SDK: one static call on the SDK's Java entry class per
// operation, all values as Java strings (the log switch as a boolean).
//
// Ownership: a component on its own object "GameSensorsData", made on first use of Instance and
// kept across scene loads (without a running world, one on no object serves). The collection
// address carries the project token, so it is handed to the bridge as a secret and the call log
// shows it with the token withheld. Main thread, or an advert callback thread once Init has run.

#include <string>

#include "engine/Component.h"

namespace bubble {

class GameSensorsData : public engine::Component {
 public:
  static constexpr const char* kObjectName = "GameSensorsData";
  /// The SDK's Java entry class.
  static constexpr const char* kJavaClass = "com.gamesensors.analytics.GameSensorsAPI";

  static GameSensorsData& Instance();

  /// Takes the handle of the entry class and starts the SDK: "init"(collection URL, log switch).
  /// `shownUrl` is the address as logs may show it (the token withheld).
  void Init(const std::string& url, const std::string& shownUrl, bool enableLog);
  void Track(const std::string& eventName, const std::string& jsonData);
  void ProfileSet(const std::string& jsonData);
  void RegisterSuperProperties(const std::string& jsonData);
  void TrackInstallation(const std::string& jsonData);

  ~GameSensorsData() override;

 private:
  static inline GameSensorsData* instance_ = nullptr;
};

}  // namespace bubble
