#pragma once
// The base and singleton of an event that keeps its own schedule outside the rotation (the
// Christmas event, the power-ball lottery, the star-rank league): its own stored start
// (`timeStrKey`), its own unlock flag (`unlockKey`) and its own days. A subclass sets these in
// InitParam, writes its first start in OnSetStartTime and answers CheckRemainTime by its rule:
//
//   class PowerBallActivity : public NormalActivityBase<PowerBallActivity> {
//     friend NormalActivityBase<PowerBallActivity>;
//     PowerBallActivity() = default;
//     void InitParam() override { timeStrKey = "power_ball_start_time"; unlockKey = "power_ball_unlock"; durationDay = 1; }
//     void OnSetStartTime() override { SetStartTime(); }
//     std::int64_t CheckRemainTime() const override { ... }
//   };
//
// InitActivity refreshes it with the contract of the rotation events: -1 while locked, else the
// seconds left (above 0: OnActivityOpen), or what its rule answers when it is not running
// (OnActivityClose). Its start is written once, the first time it refreshes unlocked.
//
// Ownership: Instance() makes the one T on first use, under a lock, and runs its InitParam once
// before any caller sees it; it lives for the whole run. Main thread only after that.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "events/ActivityMapSlots.h"
#include "events/StoredTime.h"

namespace bubble {

template <class T>
class NormalActivityBase : public ActivityMapSlots {
 public:
  static constexpr std::int64_t kLocked = -1;
  static constexpr std::int64_t kSecondsPerDay = 86400;

  /// The one T, made (and its InitParam run) on first use.
  static T& Instance() {
    if (T* made = instance.load(std::memory_order_acquire)) return *made;
    std::lock_guard lock(_lock);
    if (!instance.load(std::memory_order_relaxed)) {
      T* made = new T();
      made->InitParam();
      instance.store(made, std::memory_order_release);
    }
    return *instance.load(std::memory_order_relaxed);
  }

  ~NormalActivityBase() override = default;

  /// The stored key of the start time (decimal game-clock seconds) and of the unlock flag.
  std::string timeStrKey = "NormalActivityBaseStart";
  std::string unlockKey = "NormalActivityBaseUnlock";
  int durationDay = 0;
  int intervalDay = 0;

  // --- the slots, in order ---
  /// Sets the keys and days; runs once, from Instance().
  virtual void InitParam() {}
  /// Writes the first start (OnSetStartTime) when no start is stored yet.
  virtual void InitStartTime() {
    if (!engine::SettingsStore::Shared().HasKey(timeStrKey)) OnSetStartTime();
  }
  virtual void OnSetStartTime() {}
  /// True while the stored bool `unlockKey` is false.
  virtual bool ActivityLocked() const { return !Prefs::Instance().GetBool(unlockKey, false); }
  virtual void OnActivityOpen() {}
  virtual void OnActivityClose() {}
  /// Stores the start: 00:00 of `date` (year, month, day) or now; a date that is not one is
  /// logged and stores nothing.
  virtual void SetStartTime(const std::optional<std::vector<int>>& date = std::nullopt) {
    std::int64_t seconds = TimeHelper::GetTimeNow();
    if (date) {
      if (date->size() != 3) {
        engine::Log::Error(timeStrKey, ": a start date needs year, month and day; nothing stored");
        return;
      }
      engine::CalendarTime day;
      day.year = (*date)[0];
      day.month = (*date)[1];
      day.day = (*date)[2];
      seconds = TimeHelper::GetTimeFromDate(day);
    }
    Prefs::Instance().SetString(timeStrKey, StoredTime::Text(seconds));
  }
  /// Seconds left by the event's own rule; the base has none (0).
  std::int64_t CheckRemainTime() const override { return 0; }

  /// Refreshes the event (see above).
  std::int64_t InitActivity() override {
    if (ActivityLocked()) return kLocked;
    InitStartTime();
    const std::int64_t remain = CheckRemainTime();
    if (remain > 0) OnActivityOpen();
    else OnActivityClose();
    return remain;
  }
  std::int64_t GetDuration() const { return durationDay * kSecondsPerDay; }
  std::int64_t GetInterval() const { return intervalDay * kSecondsPerDay; }

  /// The stored start in seconds; none when absent, or when the stored text is not a number
  /// (logged), which a subclass treats as a start never made.
  std::optional<std::int64_t> StartSeconds() const {
    if (!engine::SettingsStore::Shared().HasKey(timeStrKey)) return std::nullopt;
    return StoredTime::Parse(Prefs::Instance().GetString(timeStrKey, "0"), timeStrKey);
  }

 protected:
  NormalActivityBase() = default;
  NormalActivityBase(const NormalActivityBase&) = delete;
  NormalActivityBase& operator=(const NormalActivityBase&) = delete;

 private:
  static inline std::atomic<T*> instance{nullptr};
  static inline std::mutex _lock;
};

}  // namespace bubble
