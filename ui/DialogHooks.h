#pragma once
// What the settings, rating and update dialogs need of subsystems that stand outside the layer
// stack (the boss event, the map marker, remote configuration). Each link may be replaced; the
// defaults answer as a game without those subsystems would.
// interim: the links are filled by their owners once the events, the map and remote
// configuration exist.

#include <functional>
#include <string>

namespace bubble {

struct DialogHooks {
  /// The text remote configuration gives when it announces no version.
  static constexpr const char* kNoRemoteVersion = "-1";

  /// BossChallengeActivity::Instance().IsBossLevel: the level played is a boss-event level.
  std::function<bool()> isBossLevel = [] { return false; };
  /// MaxLevelEffect::Instance().SetUserIcon(): the player's map marker shows the saved portrait.
  std::function<void()> setMapUserIcon = [] {};
  /// The remote configuration text "app_android_version" (outside input: any text may come).
  std::function<std::string()> remoteAppVersion = [] { return std::string(kNoRemoteVersion); };

  /// The links the dialogs use.
  static DialogHooks& Shared() {
    static DialogHooks hooks;
    return hooks;
  }
};

}  // namespace bubble
