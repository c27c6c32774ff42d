// The events' one-second countdown: its formats, the order of text and time by language, and its
// ticks on the frame clock until no time is left.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/tables/GameTables.h"
#include "core/texts/LanguageHelper.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "events/ActivityCountdown.h"
#include "tests/fixtures/FrameTime.h"

namespace bubble::test {
namespace {

using Format = ActivityCountdown::Format;
using ::testing::EndsWith;
using ::testing::StartsWith;

// The largest unit is hours and it may grow past two digits: 90061 = 25 * 3600 + 60 + 1 reads
// 25:01:01, three days read 72:00:00 and 360000 seconds read 100:00:00. A negative time is shown
// as zero. The two dialog formats add the colour tag and the spaces around it, while Map gives the
// bare digits.
TEST(ActivityCountdownFormat, HoursAreNotWrappedAndNoTimeReadsAsZero) {
  struct Case {
    std::int64_t seconds;
    Format format;
    const char* text;
  };
  for (const Case& c : {Case{1, Format::DialogHours, " <color=#fe7918>00H 00M 01S</color> "},
                        Case{90061, Format::Dialog, " <color=#fe7918>25:01:01</color> "},
                        Case{3 * 86400, Format::Map, "72:00:00"}, Case{-5, Format::Map, "00:00:00"},
                        Case{360000, Format::Map, "100:00:00"}})
    EXPECT_EQ(ActivityCountdown::FormatTime(c.seconds, c.format), c.text) << c.seconds;
}

class Countdown : public ::testing::Test {
 protected:
  Countdown() {
    EXPECT_TRUE(GameTables::LoadLanguageTable().failed.empty());
    LanguageHelper::SetCurrentLanguage(Language::English);
    text = engine::UiFactory::CreateText(world.CreateObject("Canvas"), "Time", "", 40, {600, 80});
    countdown = text->gameObject()->AddComponent<ActivityCountdown>();
    countdown->key = "Challenge_Countdown";
    countdown->format = Format::DialogHours;
    countdown->onEnd = [this] { ++ends; };
  }
  // The current language outlives the fixture, so it is put back for the tests that follow the
  // Arabic one.
  ~Countdown() override { LanguageHelper::SetCurrentLanguage(Language::English); }
  void Second() {
    // Sixty frames of kFrame move the countdown on by one second.
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
  }

  engine::World world;
  engine::Text* text = nullptr;
  ActivityCountdown* countdown = nullptr;
  int ends = 0;
};

// Opened with one second left, the text shows it at once and then stays as it is.
TEST_F(Countdown, ItShowsTheTimeAtOnceCountsEverySecondAndStaysAtItsLastSecond) {
  countdown->Start(2);
  EXPECT_EQ(text->text(), "Ends in <color=#fe7918>00H 00M 02S</color> ");
  Second();
  EXPECT_EQ(text->text(), "Ends in <color=#fe7918>00H 00M 01S</color> ");
  EXPECT_EQ(ends, 0);
  // The first of these seconds uses up the time and calls onEnd while the text keeps 01S; the two
  // after it must change nothing.
  Second();
  Second();
  Second();
  EXPECT_EQ(text->text(), "Ends in <color=#fe7918>00H 00M 01S</color> ");
  EXPECT_EQ(ends, 1) << "the end is told once";

  countdown->zerosAtEnd = true;
  // The same component is started again, and ends goes from 1 to 2 because the counter is not
  // reset.
  countdown->Start(1);
  Second();
  EXPECT_EQ(text->text(), "Ends in <color=#fe7918>00H 00M 00S</color> ");
  EXPECT_EQ(ends, 2);
}

TEST_F(Countdown, InArabicTheTimeComesFirst) {
  LanguageHelper::SetCurrentLanguage(Language::Arabic);
  // 61 seconds split into one minute and one second.
  countdown->Start(61);
  EXPECT_THAT(text->text(), StartsWith(" <color=#fe7918>00H 01M 01S</color> "));
  EXPECT_THAT(text->text(), EndsWith("ينتهي خلال"));
  EXPECT_EQ(ActivityCountdown::Compose("", 5, Format::Map), "00:00:05") << "no key: the time alone";
}

TEST_F(Countdown, AHiddenCountdownStopsAndAVisibleOneAsksForItsTimeAgain) {
  std::int64_t left = 100;
  // Start() is not called in this test: showing the object is what starts the countdown. The
  // source changes from 100 to 42 while it is hidden, so 00:00:42 proves that the time is asked
  // for again on activation.
  countdown->remainSource = [&left] { return left; };
  countdown->format = Format::Map;
  countdown->key.clear();
  text->gameObject()->SetActive(false);
  EXPECT_FALSE(countdown->Running());
  left = 42;
  text->gameObject()->SetActive(true);
  EXPECT_EQ(text->text(), "00:00:42");
  Second();
  EXPECT_EQ(text->text(), "00:00:41");
  text->gameObject()->SetActive(false);
  Second();
  EXPECT_FALSE(countdown->Running());
}

}  // namespace
}  // namespace bubble::test
