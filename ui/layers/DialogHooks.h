#pragma once
// What the settings, rating and update dialogs need of subsystems that stand above the interface
// (the map marker, remote configuration, the maker's privacy page and feedback mail). The
// composition root connects each link; the defaults answer as a game without those subsystems
// would.

#include <functional>
#include <string>
#include <vector>

namespace bubble {

struct DialogHooks {
  /// The text remote configuration gives when it announces no version.
  static constexpr const char* kNoRemoteVersion = "-1";

  /// MaxLevelEffect::Instance().SetUserIcon(): the player's map marker shows the saved portrait.
  std::function<void()> setMapUserIcon = [] {};
  /// The remote configuration text "app_android_version" (outside input: any text may come).
  std::function<std::string()> remoteAppVersion = [] { return std::string(kNoRemoteVersion); };
  /// Opens the maker's privacy statement page in the browser.
  std::function<void()> openPrivacyStatement = [] {};
  /// Composes a feedback mail to `address` with the device facts and the given lines.
  std::function<void(const std::string& address, const std::string& subject, const std::vector<std::string>& lines,
                     const std::string& suggestionText, const std::string& infoText)>
      sendFeedbackMail = [](const std::string&, const std::string&, const std::vector<std::string>&,
                            const std::string&, const std::string&) {};

  /// The links the dialogs use.
  static DialogHooks& Shared() {
    static DialogHooks hooks;
    return hooks;
  }
};

}  // namespace bubble
