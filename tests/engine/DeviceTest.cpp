/*
 * Checks how a Device turns locale names into language codes, keeps facts that the program can
 * set, tells openable addresses from refused ones and starts an outside program. Several tests
 * replace process-wide state: environment variables, the shared device, the clock and the log
 * sink. They restore or clear it before they end, so that later tests do not inherit it.
 */
#include "engine/Device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Puts environment variables back as they were.
class EnvironmentScope {
 public:
  // A null value removes the variable, which is not the same as setting it to an empty text. The
  // old state is saved first, since both calls overwrite it.
  void Set(const char* name, const char* value) {
    Remember(name);
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // Undoes the saves from last to first, because one name may be set several times. LC_ALL set to
  // null and then to "C" leaves two records; the older one, from before the test, has to be
  // written last.
  ~EnvironmentScope() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      it->hadValue ? setenv(it->name.c_str(), it->value.c_str(), 1) : unsetenv(it->name.c_str());
    }
  }

 private:
  struct Saved {
    std::string name;
    bool hadValue;
    std::string value;
  };
  void Remember(const char* name) {
    const char* old = std::getenv(name);
    // Copies the text, because the pointer from getenv may stop being valid at the next setenv.
    // The flag keeps an unset variable apart from an empty one.
    saved_.push_back({name, old != nullptr, old ? old : ""});
  }
  std::vector<Saved> saved_;
};

TEST(Device, LanguageCodeOfALocale) {
  struct Case {
    const char* locale;
    const char* code;
  };
  // The leading letters count, in lower case, and there may be three of them. "C" and "POSIX" name
  // no language and "p1" is not all letters, so these give an empty code.
  const Case cases[] = {
      {"pt_BR.UTF-8", "pt"}, {"th_TH", "th"}, {"en_US.UTF-8@euro", "en"}, {"DE", "de"}, {"ast_ES", "ast"},
      {"zh-Hans", "zh"},     {"C", ""},       {"C.UTF-8", ""},            {"POSIX", ""}, {"", ""},
      {"p1_XX", ""},         {"_BR", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.code) << c.locale;
}

TEST(Device, LanguageFollowsTheLocaleVariablesInTheirOrder) {
  EnvironmentScope environment;
  // All three variables are fixed first, so that the settings of the machine running the test
  // cannot show through.
  environment.Set("LC_ALL", nullptr);
  environment.Set("LC_MESSAGES", nullptr);
  environment.Set("LANG", "th_TH.UTF-8");
  EXPECT_EQ(Device::LanguageFromEnvironment(), "th");
  environment.Set("LC_MESSAGES", "pt_PT");
  EXPECT_EQ(Device::LanguageFromEnvironment(), "pt");
  environment.Set("LC_ALL", "");  // set but empty counts as unset
  EXPECT_EQ(Device::LanguageFromEnvironment(), "pt");
  // "C" is a value, so LC_ALL wins over the pt_PT still in LC_MESSAGES. It names no language, and
  // the answer falls back to "en".
  environment.Set("LC_ALL", "C");
  EXPECT_EQ(Device::LanguageFromEnvironment(), "en");
  environment.Set("LC_ALL", nullptr);
  environment.Set("LC_MESSAGES", nullptr);
  environment.Set("LANG", nullptr);
  EXPECT_EQ(Device::LanguageFromEnvironment(), "en");
  EXPECT_EQ(Device().SystemLanguage(), "en");
}

TEST(Device, FactsHaveDefaultsAndCanBeSet) {
  Device::Install(std::make_unique<Device>());
  Device& device = Device::Shared();
  EXPECT_EQ(device.AppVersion(), "1.0.0");
  EXPECT_EQ(device.PackageId(), "com.bubble.game");
  EXPECT_FALSE(device.InternetReachable());
  EXPECT_FALSE(device.Model().empty());
  EXPECT_EQ(device.ScreenWidthPixels(), Device::kDefaultScreenWidthPixels);

  device.SetScreenSize(1080, 2340);
  device.SetScreenSize(0, 100);  // ignored
  EXPECT_EQ(device.ScreenWidthPixels(), 1080);
  // The zero width rejected the pair as a whole: the height stays 2340 instead of becoming 100.
  EXPECT_EQ(device.ScreenHeightPixels(), 2340);
  device.SetInternetReachable(true);
  EXPECT_TRUE(Device::Shared().InternetReachable());

  // The device takes its offset from the installed clock, here four hours behind UTC, or -14400
  // seconds.
  Clock::Install(std::make_unique<ManualClock>(0, -4 * 3600));
  EXPECT_EQ(device.UtcOffsetSeconds(), -4 * 3600);
  Clock::Install(nullptr);

  EXPECT_FALSE(device.QuitRequested());
  device.Quit();
  EXPECT_TRUE(Device::Shared().QuitRequested());
  Device::Install(nullptr);
  EXPECT_FALSE(Device::Shared().QuitRequested());
}

TEST(Device, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* address;
    bool openable;
  };
  const Case cases[] = {
      {"https://example.org/bubble/statement.html", true},
      {"HTTP://example.org", true},
      {"market://details?id=com.bubble.game", true},
      {"mailto:help@example.org", true},
      {"", false},
      {"--help", false},
      {"example.org", false},
      {"https:", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/\nsecond line", false},
  };
  Device device;
  std::vector<std::string> opened;
  // Reports success for whatever it is given, so a false result from OpenUrl comes from the
  // address check.
  device.SetUrlOpener([&](const std::string& address) {
    opened.push_back(address);
    return true;
  });
  Log::SetSink([](LogLevel, std::string_view) {});
  for (const Case& c : cases) {
    EXPECT_EQ(Device::IsOpenableAddress(c.address), c.openable) << c.address;
    EXPECT_EQ(device.OpenUrl(c.address), c.openable) << c.address;
  }
  Log::SetSink({});
  // Four rows of the table are openable, so the refused ones never reached the opener. Index 2 is
  // the third of those rows.
  EXPECT_EQ(opened.size(), 4u);
  EXPECT_EQ(opened[2], "market://details?id=com.bubble.game");
}

TEST(Device, LaunchedProgramGetsTheAddressAsOneArgument) {
  std::string pattern = (fs::temp_directory_path() / "device_test_XXXXXX").string();
  // mkdtemp writes the unique name over the X characters, so it needs the string's own writable
  // buffer.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path folder = pattern;
  fs::path output = folder / "arguments";
  fs::path script = folder / "opener";
  // Writes the argument count and the first argument, then renames so the file appears whole.
  std::ofstream(script) << "#!/bin/sh\n"
                        << "printf '%s\\n%s' \"$#\" \"$1\" > '" << output.string() << ".part'\n"
                        << "mv '" << output.string() << ".part' '" << output.string() << "'\n";
  // The temporary stream closed at the end of its statement, so the script is complete and no
  // longer open for writing when it is run.
  fs::permissions(script, fs::perms::owner_all);

  // A shell parsing this text would split it at the spaces or semicolon and could run touch,
  // creating the file "injected". Handed over as a single argument, it arrives unchanged.
  const std::string address = "https://example.org/a b;touch '" + (folder / "injected").string() +
                              "'|$(id)&`id` \"quoted\" *";
  ASSERT_TRUE(Device::LaunchProgram(script.string(), address));

  // The program runs detached: wait for what it writes (generously; this is not a timing check).
  for (int i = 0; i < 1000 && !fs::exists(output); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // If the wait runs out, after about ten seconds (1000 times 10 ms), the text stays empty and the
  // comparison fails.
  std::stringstream seen;
  seen << std::ifstream(output).rdbuf();
  EXPECT_EQ(seen.str(), "1\n" + address);
  EXPECT_FALSE(fs::exists(folder / "injected"));
  fs::remove_all(folder);
}

TEST(Device, MissingProgramIsReportedAsAFailure) {
  std::vector<std::string> errors;
  Log::SetSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.push_back(std::string(text));
  });
  EXPECT_FALSE(Device::LaunchProgram("/nonexistent/bubble-opener", "https://example.org"));
  // The sink refers to the local vector, so it is removed before that goes away, and before an
  // ASSERT that may leave the test early.
  Log::SetSink({});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bubble-opener"), std::string::npos);
}

}  // namespace
}  // namespace engine
