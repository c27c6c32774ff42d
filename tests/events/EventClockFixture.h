#pragma once
// The live events on an injected game clock: a fresh store, a manual clock at a fixed moment (UTC,
// local time equal to it), the events' memory as at a start of the app, and the log captured.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/GameConfig.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/SettingsStore.h"
#include "services/JavaBridge.h"
#include "tests/fixtures/LiveEvents.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble::test {

inline constexpr std::int64_t kDay = 86400;
inline constexpr std::int64_t kHour = 3600;

/// Game-clock seconds of 00:00 of a day.
inline std::int64_t DaySeconds(int year, int month, int day) {
  engine::CalendarTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  return TimeHelper::GetTimeFromDate(t);
}

class EventClockFixture : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStartSeconds = 1710072000;  // 2024-03-10 12:00:00

  EventClockFixture() {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    Prefs::Instance().ResetListeners();
    GameConfig::debug_version = false;
    JavaBridge::Clear();
    auto owned = std::make_unique<engine::ManualClock>(kStartSeconds * 1000);
    clock = owned.get();
    engine::Clock::Install(std::move(owned));
    ResetLiveEvents();
  }
  ~EventClockFixture() override {
    ResetLiveEvents();
    JavaBridge::Clear();
    engine::Clock::Install(nullptr);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }

  /// Game-clock seconds now.
  static std::int64_t Now() { return TimeHelper::GetTimeNow(); }
  /// Time passes.
  void Pass(std::int64_t seconds) { clock->Advance(seconds * 1000); }
  /// The clock is set to a moment (both readings, as after a change the clock cannot tell).
  void SetNow(std::int64_t seconds) { clock->SetUtcMillis(seconds * 1000); }
  /// The native calls that carry the statistics code `code`, each as its arguments joined by "|".
  static std::vector<std::string> Statistics(const std::string& code) {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls()) {
      std::string line;
      for (const std::string& arg : call.args) line += arg + "|";
      if (line.find("|" + code + "|") != std::string::npos) out.push_back(line);
    }
    return out;
  }
  /// The five unlock flags a won level sets.
  void UnlockEvents() {
    for (const char* key : {PrefsKeyDef::CHRISTMAS_UNLOCK, PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK,
                            PrefsKeyDef::WINNING_STREAK_UNLOCK, PrefsKeyDef::BOSS_CHALLENGE_UNLOCK,
                            PrefsKeyDef::ITEM_COLLECT_UNLOCK})
      prefs.SetBool(key, true);
  }

  Prefs& prefs = Prefs::Instance();
  engine::ManualClock* clock = nullptr;
  LogCapture log;
};

}  // namespace bubble::test
