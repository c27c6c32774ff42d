#pragma once
// The player's profile: display name and portrait number, stored in the settings store and read
// by the settings dialog, the rank lists and the map marker.
//
// One controller per run, on its own object "UserDataController" kept across scene loads, made by
// the first Instance() call in the current world. Its values are empty (no name, portrait 0)
// until LoadData runs; after it, `userName` is never empty and `userIcon` always names a
// portrait that exists.
//
// A name is outside input (typed by the player, or read back from the store): it is cleaned to
// printable text of at most kMaxNameLength characters (code points, not bytes) before it is kept.

#include <mutex>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace bubble {

class UserDataController : public engine::Component {
 public:
  /// The portrait of a player who never chose one, and of any portrait number that does not exist.
  static constexpr int kDefaultIcon = 1;
  /// Portraits shipped as "Textures/RankPlayerIcon/Headportrait_1" to "_12".
  static constexpr int kIconCount = 12;
  /// The longest name kept, in characters; the settings dialog's name field has the same limit.
  static constexpr int kMaxNameLength = 16;
  static constexpr std::string_view kIconSpritePrefix = "Textures/RankPlayerIcon/Headportrait_";

  /// The controller, made on first use in the current world (detached when there is none).
  static UserDataController& Instance();

  /// The stored name ("you"/"你" by the language when none) and portrait (1 when none or out of range).
  void LoadData();
  /// "你" when the current language is simplified Chinese, else "you".
  static std::string GetUserDefaultName();
  /// Stores a name that is not empty once cleaned (reporting it to the analytics profile when it
  /// changed) and always a portrait: `icon` when it exists, else the current one (logged).
  void SaveData(const std::string& name, int icon);

  /// True for the numbers of the shipped portraits.
  static bool IsValidIcon(int icon) { return icon >= 1 && icon <= kIconCount; }
  /// The sprite path of a portrait; a number that does not exist gives the default portrait's.
  static std::string GetIconSpritePath(int icon);
  /// Printable text of at most kMaxNameLength characters: broken UTF-8, control and
  /// direction-override characters removed, spaces trimmed at both ends. Empty when nothing is left.
  static std::string CleanName(std::string_view name);

  std::string userName;
  int userIcon = 0;

  ~UserDataController() override;

 private:
  static inline UserDataController* instance_ = nullptr;
  static inline std::mutex lock_;
};

}  // namespace bubble
