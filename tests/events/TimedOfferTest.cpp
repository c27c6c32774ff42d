// The table-driven timed offers on an injected game clock: an offer's windows over its cycles,
// the level gate and rows that cannot run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/common/TimeHelper.h"
#include "core/tables/ActivityData.h"
#include "engine/SettingsStore.h"
#include "events/timed_offers/ActivityHelper.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class TimedOffers : public EventClockFixture {
 protected:
  TimedOffers() : saved(ActivityData::Instance()) {
    prefs.SetInt(PrefsKeyDef::MAX_UNLOCKED_LEVEL_ID, 10);
  }
  ~TimedOffers() override { ActivityData::Instance() = saved; }

  /// Replaces the table with these rows (JSON objects without their braces' list).
  static void Table(const std::string& rows) {
    ActivityData::Instance().Clear();
    ActivityData::Instance().LoadFromText("{\"excel\":[" + rows + "]}");
  }
  static std::string Row(int id, const char* start, int durationType, int duration, int cdType, int cd, int value = 30) {
    return "{\"id\":" + std::to_string(id) + ",\"Start_Time\":\"" + start + "\",\"Duration_Type\":" +
           std::to_string(durationType) + ",\"Duration\":" + std::to_string(duration) + ",\"CD_Type\":" +
           std::to_string(cdType) + ",\"CD\":" + std::to_string(cd) + ",\"Type\":1,\"Value\":" + std::to_string(value) + "}";
  }
  static std::int64_t Day(int year, int month, int day) {
    engine::CalendarTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    return TimeHelper::GetTimeFromDate(t);
  }
  static void CashFeatureShown(bool shown) {
    JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", shown ? "1" : "-1");
  }

  ActivityData saved;
};

// Two days open, five days of cool-down, from 2019-01-01 00:00: open on days 1-2, 8-9, 15-16, ...
TEST_F(TimedOffers, AnOfferOpensForItsWindowInEveryCycleFromItsStartDate) {
  Table(Row(1, "2019,1,1", 1, 2, 1, 5));
  const std::int64_t start = Day(2019, 1, 1);
  struct Case {
    std::int64_t at;
    int offer;
    std::int64_t remain;
  };
  const Case cases[] = {
      {-1, -1, -1},                              // before the start date
      {0, 1, 2 * kDay},                          // day 1, 00:00
      {kDay + 12 * kHour, 1, 12 * kHour},        // day 2, noon
      {2 * kDay - 1, 1, 1},                      // the window's last second
      {2 * kDay, -1, -1},                        // day 3: cool-down
      {7 * kDay - 1, -1, -1},                    // day 7, 23:59:59
      {7 * kDay, 1, 2 * kDay},                   // day 8
      {8 * kDay + 1, 1, kDay - 1},               // day 9
      {9 * kDay, -1, -1},                        // day 10
      {14 * kDay + 5, 1, 2 * kDay - 5},          // day 15
  };
  for (const Case& c : cases) {
    SetNow(start + c.at);
    SCOPED_TRACE(c.at);
    EXPECT_EQ(ActivityHelper::CheckActivity(), c.offer);
    EXPECT_EQ(ActivityHelper::CheckRemainTime(1), c.remain);
    EXPECT_EQ(prefs.GetInt(PrefsKeyDef::CURRENT_ACTIVITY, 0), c.offer > 0 ? c.offer : 0);
  }
}

TEST_F(TimedOffers, AWindowCountedInHoursLastsThatManyHours) {
  Table(Row(1, "2024,3,10", 0, 12, 0, 12));
  SetNow(Day(2024, 3, 10));
  EXPECT_EQ(ActivityHelper::CheckActivity(), 1);
  EXPECT_EQ(ActivityHelper::CheckRemainTime(1), 12 * kHour);
  Pass(12 * kHour);
  EXPECT_EQ(ActivityHelper::CheckActivity(), -1);
  Pass(12 * kHour);
  EXPECT_EQ(ActivityHelper::CheckActivity(), 1);
}

// The start is copied from the table the first time the offer is considered, and stays.
TEST_F(TimedOffers, TheStartIsTakenOnceAndALaterTableDateDoesNotMoveIt) {
  Table(Row(1, "2024,3,10", 1, 1, 1, 1));
  SetNow(Day(2024, 3, 10) + kHour);
  EXPECT_TRUE(ActivityHelper::IsNewActivity(1));
  EXPECT_EQ(ActivityHelper::CheckActivity(), 1);
  EXPECT_FALSE(ActivityHelper::IsNewActivity(1));
  Table(Row(1, "2030,1,1", 1, 1, 1, 1));
  EXPECT_EQ(ActivityHelper::CheckActivity(), 1);
  EXPECT_EQ(ActivityHelper::CheckRemainTime(1), kDay - kHour);
}

TEST_F(TimedOffers, OffersRunOnlyPastTheLevelGate) {
  Table(Row(1, "2024,3,1", 1, 30, 1, 1));
  struct Case {
    bool cash;
    int maxLevel;
    int offer;
  };
  for (const Case& c : {Case{false, 4, -1}, Case{true, 29, -1}, Case{false, 5, 1}, Case{true, 30, 1}}) {
    SCOPED_TRACE(c.maxLevel);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    CashFeatureShown(c.cash);
    prefs.SetInt(PrefsKeyDef::MAX_UNLOCKED_LEVEL_ID, c.maxLevel);
    EXPECT_EQ(ActivityHelper::CheckActivity(), c.offer);
    EXPECT_EQ(ActivityHelper::IsNewActivity(1), c.offer < 0) << "nothing is written below the gate";
  }
}

// A row without a cycle or a start date is refused and logged; the next row still runs.
TEST_F(TimedOffers, ARowThatCannotRunIsRefusedAndTheNextOneRuns) {
  Table(Row(1, "2024,3,1", 1, 0, 1, 0) + "," + Row(2, "2024,3", 1, 2, 1, 1) + "," + Row(3, "2024,3,1", 0, 5, 0, -5) +
        "," + Row(4, "2024,3,1", 1, 30, 1, 1));
  EXPECT_EQ(ActivityHelper::CheckActivity(), 4);
  EXPECT_EQ(ActivityHelper::CheckRemainTime(1), -1);
  EXPECT_EQ(ActivityHelper::CheckRemainTime(3), -1);
  EXPECT_EQ(ActivityHelper::CheckRemainTime(99), -1) << "no such row";
  const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
  EXPECT_THAT(errors, Contains(HasSubstr("row 1")));
  EXPECT_THAT(errors, Contains(HasSubstr("row 2")));
  EXPECT_THAT(errors, Contains(HasSubstr("row 3")));
}

}  // namespace
}  // namespace bubble::test
