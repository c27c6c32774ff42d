#pragma once
// The challenge levels: rotation event 2. For three days the player gets 15 extra levels on the
// orders 10000 to 10014, played in order with their own stars and scores. Each edition takes the
// next 15 level ids of "Data_Challenge" that no earlier edition took, in table order (when fewer
// are left, the taken list starts again); a new edition locks the 15 orders again, clears their
// stars, scores, first-clear rewards and move counts and fills the challenge lives.
//
// Stored: "current_challenge_level" (the edition: order + 1 -> level id, as a saved map) and
// "used_challenge_level" (the ids taken, as a saved list). The edition is chosen and stored as
// soon as the rotation opens a new turn, so a quit before the next refresh never reuses the
// previous edition's progress. A stored record that does not read is logged and read as empty,
// which starts a new edition.
//
// The edition's map is the data hub's `challengeLevelOrder` (GameData), through which a
// challenge order finds its level asset. One instance for the whole run (Instance()). Main
// thread only.

#include <map>
#include <string>
#include <vector>

#include "events/ActivityBase.h"

namespace bubble {

class MapLayer;

class ChallengeLevelActivity : public ActivityBase {
 public:
  static constexpr int ChallengeLevelStartID = 10000;
  static constexpr int kEditionLevels = 15;
  /// Lives at each new edition.
  static constexpr int kFullHP = 5;

  static ChallengeLevelActivity& Instance();

  /// 10000 <= order < 10015.
  static bool IsChallengeLevel(int levelOrder);
  /// The edition: 1-based challenge order (10001..10015) -> "Data_Challenge" id.
  static std::map<int, int>& challengeLevelOrder();

  /// Lives never block play: always true.
  bool CheckChallengeHP() const { return true; }

  /// The edition set-up of every open refresh: a new edition when the rotation opened the event
  /// or none is stored, else the stored one.
  void GetChallengeLevel();
  /// Fills the edition from the ids not in `usedLevel`, appending them to it.
  void ChooseChallengeLevel(std::vector<int>& usedLevel);
  /// Stores the edition and the taken ids.
  void SaveChallengeLevelData(const std::vector<int>& usedLevel);
  /// Fills the lives and locks and clears the 15 levels.
  void UpdateChallengeLevelData();
  void LockChallengeLevel();
  /// Every "Data_Challenge" id, in table order.
  std::vector<int> GetDifficultLevel() const;

  void OnActivityOpen() override;
  void OnActivityNew() override;
  std::string TitleKey() const override { return "Challenge_Title"; }
  /// Main and Announcement: the announcement, with its way onto the challenge map.
  bool ShowScreen(Screen screen, MapLayer* map) override;

 private:
  ChallengeLevelActivity();
  void StartNewEdition();
  std::vector<int> LoadUsedLevels() const;
  bool LoadEdition();
};

}  // namespace bubble
