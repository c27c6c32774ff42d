#pragma once
// The player's profile: display name and portrait number, stored in the settings store and read
// by the settings dialog, the rank lists and the map marker.
//
// One controller per run, on its own object "UserDataController" kept across scene loads, made by
// the first Instance() call in the current world. Its values are empty (no name, portrait 0)
// until LoadData runs.

#include <mutex>
#include <string>

#include "engine/Component.h"

namespace bubble {

class UserDataController : public engine::Component {
 public:
  /// The portrait of a player who never chose one.
  static constexpr int kDefaultIcon = 1;

  /// The controller, made on first use in the current world (detached when there is none).
  static UserDataController& Instance();

  /// The stored name ("you"/"你" by the language when none) and portrait (1 when none).
  void LoadData();
  /// "你" when the current language is simplified Chinese, else "you".
  static std::string GetUserDefaultName();
  /// Stores a non-empty name (reporting it to the analytics profile when it changed) and always
  /// the portrait.
  void SaveData(const std::string& name, int icon);

  std::string userName;
  int userIcon = 0;

  ~UserDataController() override;

 private:
  static inline UserDataController* instance_ = nullptr;
  static inline std::mutex lock_;
};

}  // namespace bubble
