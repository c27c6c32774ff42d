#pragma once
// The shell dialogs' fixture (fresh settings store, English texts, recorded native calls, a
// stand-in "Map") with what the store, its dialogs and the counters also talk to: a manual
// clock, the reward dialog recorded instead of shown, the store known to the stack and the
// scene's coin counter on the map.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/CoinsController.h"
#include "economy/EconomyComponents.h"
#include "economy/PayCountHelper.h"
#include "economy/StoreDialog.h"
#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/JavaBridge.h"
#include "tests/fixtures/ShellDialogFixture.h"

namespace bubble::test {

inline constexpr std::int64_t kEconomyStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC

class EconomyFixture : public ShellDialogFixture {
 protected:
  EconomyFixture() {
    engine::Clock::Install(std::make_unique<engine::ManualClock>(kEconomyStartMillis));
    PrefsHelper::hooks = PrefsHelper::Hooks{};
    PrefsHelper::hooks.showRewardDialog = [this](int coins, int kind, bool video) {
      rewardDialogs.push_back({coins, kind, video});
    };
    PayCountHelper::Forget();
    EconomyComponents::Register();
    EconomyComponents::AddSceneDialogs(*manager);
    counter = CoinsController::AddCoinsComponent(map->gameObject());
    if (counter) counter->SetStatisticsParam(CoinsController::EnterType::Map, CoinsController::kNoLevel);
    StepFrames(1);
    for (const std::string& e : errors) ADD_FAILURE() << "while setting up the store: " << e;
    errors.clear();
  }
  ~EconomyFixture() override {
    PrefsHelper::hooks = PrefsHelper::Hooks{};
    Prefs::Instance().ResetListeners();
    PayCountHelper::Forget();
    engine::Clock::Install(nullptr);
  }

  StoreDialog* OpenStore() { return Open<StoreDialog>("StoreDialog"); }
  /// The named object of a layer, for presses handed to OnClick directly.
  static engine::GameObject* Named(LayerMain* layer, std::string_view path) { return layer->gameObject()->Find(path); }

  /// The event-analytics events of a name, as their properties.
  static std::vector<nlohmann::json> Events(const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& call : JavaBridge::Calls())
      if (call.method == "track" && call.args.at(0) == name) out.push_back(nlohmann::json::parse(call.args.at(1)));
    return out;
  }
  /// The protocol-103 records of an operation code, as (object, entrance, tab).
  static std::vector<std::vector<std::string>> Statistics(const std::string& operation) {
    std::vector<std::vector<std::string>> out;
    for (const auto& call : JavaBridge::Calls())
      if (call.method == "upload103Statistics" && call.args.at(1) == operation)
        out.push_back({call.args.at(2), call.args.at(4), call.args.at(3)});
    return out;
  }
  /// The analytics service's events, as (name, parameters).
  static std::vector<std::pair<std::string, nlohmann::json>> AnalyticsEvents() {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    for (const auto& call : JavaBridge::Calls())
      if (call.className == Analytics::kClientClass && call.method == "logEvent")
        out.emplace_back(call.args.at(0), nlohmann::json::parse(call.args.at(1)));
    return out;
  }

  static float TotalPaid() { return engine::SettingsStore::Shared().GetFloat(PrefsKeyDef::TOTAL_PAY_COUNT, 0.f); }
  static std::string Text(engine::GameObject* root, std::string_view path) {
    engine::GameObject* o = root ? root->Find(path) : nullptr;
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }

  struct RewardDialogCall {
    int coins;
    int kind;
    bool video;
  };

  CoinsController* counter = nullptr;
  std::vector<RewardDialogCall> rewardDialogs;
};

}  // namespace bubble::test
