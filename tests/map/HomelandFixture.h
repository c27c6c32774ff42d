#pragma once
// A headless world with a layer stack (so the homeland's messages open), an in-memory store, a
// manual game clock and the shipped homeland and language tables; the homeland model is made in
// this world on first use and goes with it.

#include <memory>
#include <string>

#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/GameTables.h"
#include "core/texts/LanguageHelper.h"
#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "economy/EconomyComponents.h"
#include "map/MapComponents.h"
#include "map/homeland/HomelandManager.h"
#include "map/homeland/HomelandTipsDialog.h"
#include "services/JavaBridge.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "tests/fixtures/LayerFixture.h"

namespace bubble::test {

inline constexpr std::int64_t kHomelandStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC

class HomelandFixture : public LayerFixture {
 protected:
  HomelandFixture() {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    auto owned = std::make_unique<engine::ManualClock>(kHomelandStartMillis);
    clock = owned.get();
    engine::Clock::Install(std::move(owned));
    Prefs::Instance().ResetListeners();
    JavaBridge::Clear();
    GameSensorsDataHelper::Reset();
    MapComponents::Register();
    EconomyComponents::Register();  // the screen's donut counter
    GameTables::LoadLanguageTable();
    GameTables::LoadHomelandTables();
  }
  ~HomelandFixture() override {
    Prefs::Instance().ResetListeners();
    JavaBridge::Clear();
    GameSensorsDataHelper::Reset();
    engine::Clock::Install(nullptr);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }

  HomelandManager& Model() { return HomelandManager::Instance(); }
  Prefs& Store() { return Prefs::Instance(); }
  void SetDonuts(int n) { Store().SetInt(PrefsKeyDef::DONUTS_COUNT, n); }
  void SetCoins(int n) { Store().SetInt(PrefsKeyDef::COINS_NUM, n); }
  int Donuts() { return PrefsHelper::Instance().GetDonuts(); }
  int Coins() { return PrefsHelper::Instance().GetCoins(); }
  std::int64_t Now() const { return TimeHelper::GetTimeNow(); }

  /// Game-clock seconds pass while the app runs: the world steps a second's frames per second.
  void RunSeconds(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      clock->AdvanceSeconds(1.0);
      StepFrames(60);
    }
  }
  /// The app is closed while `seconds` pass.
  void Closed(std::int64_t seconds) { clock->Advance(seconds * 1000); }

  /// The text of the homeland message on top of the stack; empty when none shows.
  std::string Message() {
    RunUntilIdle();
    auto* dialog = dynamic_cast<HomelandTipsDialog*>(manager->GetLayer(HomelandTipsDialog::PATH));
    if (!dialog || !dialog->IsVisible() || !dialog->descriptionText) return {};
    return dialog->descriptionText->text();
  }
  /// Closes the homeland message, if one shows.
  void CloseMessage() {
    RunUntilIdle();
    auto* dialog = dynamic_cast<HomelandTipsDialog*>(manager->GetLayer(HomelandTipsDialog::PATH));
    if (dialog && dialog->IsVisible()) dialog->Dismiss();
    RunUntilIdle();
  }
  static std::string Text(std::string_view key) { return LanguageHelper::GetLanguageText(key); }
  /// Every recorded native call's method and arguments joined, to look for an event in.
  static std::string NativeCalls() {
    std::string all;
    for (const auto& call : JavaBridge::Calls()) {
      all += call.method;
      for (const auto& arg : call.args) all += "|" + arg;
      all += "\n";
    }
    return all;
  }

  engine::ManualClock* clock = nullptr;
};

}  // namespace bubble::test
