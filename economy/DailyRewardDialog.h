#pragma once
// "DailyRewardDialog": the seven-day reward the player collects once per calendar day from the
// map. Days 1 to 6 give coins, day 7 bombs and beams; a skipped day does not break the cycle, the
// next collection gives the next day. Cell 0 shows today's reward while it waits, cell 1 the
// next day's.
//
// The collection reads the date when it happens and pays only when that date is later than the
// date of the last collection, so a dialog left open over midnight stores the new day, and a
// clock moved back pays nothing until it passes the last collected day again.
//
// A layer of the game scene, pushed by name by the map; kept between showings. Main thread only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Sprite;
class Text;
}  // namespace engine

namespace bubble {

class DayRewardControl;

class DailyRewardDialog : public Dialog {
 public:
  static constexpr int kDays = 7;
  static constexpr const char* kNormalState = "DailyReward_normal";
  static constexpr const char* kCollectState = "DailyReward_collect";
  /// The reward dialog's notice for day 7's boosters.
  static constexpr int kNewRewardNotice = 3;

  // --- set in the template ---
  std::array<engine::Handle<DayRewardControl>, 2> days;
  std::array<std::shared_ptr<engine::Sprite>, kDays> images;
  int rewardIndex = 0;
  engine::Handle<engine::Animator> rewardAnimator;
  engine::Handle<engine::GameObject> firstDayShadow;
  engine::Handle<engine::Button> collectButton;
  engine::Handle<engine::Text> titleText;
  std::vector<engine::Handle<engine::Text>> btnText;
  engine::Handle<engine::Text> day7Text, day7Title;

  // --- state ---
  /// Today's date text, taken when the dialog shows.
  std::string now;
  /// The stored cycle position: the 0-based index of the next day to collect.
  int collectedCount = 0;

  /// Whether a reward last collected on `lastCollected` (a date text, empty for never) may be
  /// collected on `today`: only on a later day. A stored text that is no date allows it.
  static bool CanCollect(const std::string& lastCollected, const std::string& today);
  /// CanCollect with the stored date and today's.
  static bool CanCollectToday();

  /// The texts, then the cells: today's and the next day's while today's waits, else only the
  /// next day's.
  void OnShow() override;
  /// "Collect" collects once and disables its button; "Exit" dismisses the dialog.
  void OnClick(engine::GameObject* go) override;
  /// Pays the day's reward and advances the cycle; nothing (logged) when today's reward was
  /// already collected or the table lacks the day.
  void GetReward();

 private:
  static int StoredCount();
  void ShowCell(int cell, int day);
};

}  // namespace bubble
