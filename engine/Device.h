#pragma once
// Facts about the device the game runs on (language, time offset, model, screen, network, the
// app's own version and identifier), opening web addresses in the system browser, and the request
// to quit.
//
// Shared() owns the installed instance; tests install a fresh Device and set the facts they need.
// Every setter takes effect at once. The window sets the screen size when it opens.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Device {
 public:
  /// Opens an address somewhere; true when it was handed over.
  using UrlOpener = std::function<bool(const std::string& address)>;

  static constexpr const char* kDefaultLanguage = "en";
  static constexpr const char* kDefaultAppVersion = "1.0.0";
  static constexpr const char* kDefaultPackageId = "com.bubble.game";
  // A portrait phone screen, until the window reports its own size.
  static constexpr int kDefaultScreenWidthPixels = 720;
  static constexpr int kDefaultScreenHeightPixels = 1280;
  // The desktop's "open with the preferred application" command.
  static constexpr const char* kSystemOpener = "xdg-open";

  /// The device the game reads: made on first use unless one was installed.
  static Device& Shared();
  /// Replaces the shared device now; null makes a fresh one on the next use.
  static void Install(std::unique_ptr<Device> device);

  /// Reads the language from the environment and the model from the system.
  Device();

  /// The system language as a lower-case code ("en", "pt", "th"...), "en" when none is set.
  const std::string& SystemLanguage() const { return language_; }
  void SetSystemLanguage(std::string code) { language_ = std::move(code); }
  /// The language code of a locale name ("pt_BR.UTF-8" gives "pt"); empty for "C", "POSIX" or
  /// anything that does not start with a two- or three-letter code.
  static std::string LanguageFromLocale(std::string_view locale);
  /// The language of the first set variable of LC_ALL, LC_MESSAGES and LANG, as the C library
  /// chooses; "en" when that gives none.
  static std::string LanguageFromEnvironment();

  /// The device's current offset of local time from UTC, in seconds (from the shared clock).
  std::int32_t UtcOffsetSeconds() const;

  /// The device model text ("Linux x86_64" on a desktop).
  const std::string& Model() const { return model_; }
  void SetModel(std::string model) { model_ = std::move(model); }

  /// The screen size in pixels.
  int ScreenWidthPixels() const { return screenWidth_; }
  int ScreenHeightPixels() const { return screenHeight_; }
  void SetScreenSize(int widthPixels, int heightPixels);

  /// Whether the device reports some internet reachability. False until someone says otherwise:
  /// nothing is probed.
  bool InternetReachable() const { return internetReachable_; }
  void SetInternetReachable(bool reachable) { internetReachable_ = reachable; }

  /// The app's version text and package identifier.
  const std::string& AppVersion() const { return appVersion_; }
  void SetAppVersion(std::string version) { appVersion_ = std::move(version); }
  const std::string& PackageId() const { return packageId_; }
  void SetPackageId(std::string id) { packageId_ = std::move(id); }

  /// Opens a web address (http, https, mailto or market) in the system browser, or hands it to
  /// the installed opener. Other addresses are refused and logged. True when it was handed over.
  bool OpenUrl(const std::string& address);
  /// Replaces how addresses are opened (tests record them); empty brings back the browser.
  void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
  /// Whether OpenUrl accepts the address: a known scheme, something after it, no control characters.
  static bool IsOpenableAddress(std::string_view address);
  /// Starts program with argument as its one argument (no shell), detached from the game, and
  /// returns once it has started; false, after logging, when it could not be started.
  static bool LaunchProgram(const std::string& program, const std::string& argument);

  /// Asks the app to quit: the one quit request of the game (the exit confirmation, closing the
  /// window). Stage::RunFrame reads QuitRequested() and the frame loop ends after the frame.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  std::string language_;
  std::string model_;
  int screenWidth_ = kDefaultScreenWidthPixels;
  int screenHeight_ = kDefaultScreenHeightPixels;
  bool internetReachable_ = false;
  std::string appVersion_ = kDefaultAppVersion;
  std::string packageId_ = kDefaultPackageId;
  UrlOpener opener_;
  bool quitRequested_ = false;
};

}  // namespace engine
