#pragma once
// The dialog that announces a newly unlocked skill bubble (the one named by the data hub's
// currentUnlockType).
// interim: nothing is drawn; opening it only counts and logs. The dialog itself, its template
// and its layer come with the launcher and skills work.

namespace bubble {

class SkillUnlockDialog {
 public:
  /// Opens the announcement over the game scene.
  static void Show();
  /// How many times it was opened in this run.
  static int shownCount() { return shownCount_; }
  static void ResetShownCount() { shownCount_ = 0; }

 private:
  static inline int shownCount_ = 0;
};

}  // namespace bubble
