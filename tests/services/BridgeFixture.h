#pragma once
// A clean native bridge and analytics state around each test: no recorded calls, event analytics
// not started, a fresh analytics model and currency state, an in-memory settings store and the
// shipped SDK settings loaded. `Sent()` gives the recorded calls as "Class.method|arg|arg".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/Prefs.h"
#include "engine/SettingsStore.h"
#include "core/common/GameConfig.h"
#include "services/JavaBridge.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsModel.h"
#include "services/sdk/CompanySDKID.h"

namespace bubble::test {

class BridgeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    Prefs::Instance().ResetListeners();
    CompanySDKID::LoadSettings();
    Clean();
  }
  void TearDown() override {
    Clean();
    GameConfig::debug_version = false;
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }

  static void Clean() {
    JavaBridge::Clear();
    JavaBridge::SetCallLog({});
    GameSensorsDataHelper::Reset();
    GameSensorsModel::source = {};
    Analytics& analytics = Analytics::Instance();
    analytics.updateCurrencyInfoSuccess = false;
    analytics.updatingCurrencyInfo = false;
  }

  /// Starts event analytics and forgets its start-up calls.
  static void StartEventAnalytics() {
    GameSensorsDataHelper::Init();
    JavaBridge::Clear();
  }

  /// The recorded calls, each as the class's last name, ".", the method and "|" + each argument.
  static std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls()) {
      std::string line = call.className.substr(call.className.rfind('.') + 1) + "." + call.method;
      for (const std::string& arg : call.args) line += "|" + arg;
      out.push_back(line);
    }
    return out;
  }
};

}  // namespace bubble::test
