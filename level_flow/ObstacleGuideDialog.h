#pragma once
// The obstacle guide dialog: one page per obstacle kind, opened over the game scene.
// interim: the pages are not drawn; opening one only records and logs the page, and a guide is
// always finished. The dialog itself comes with the level-entry work, over the dialog base.

namespace bubble {

class ObstacleGuideDialog {
 public:
  /// The animals page.
  static constexpr int kAnimalsPage = 16;

  /// Loads the dialog's template once and keeps it; run once from the data hub's table loading.
  static void PreInitPref();
  /// Opens guide page `index` over the game scene.
  static void Show(int index);
  /// True when no guide is showing.
  static bool IsGuideShowFinish() { return true; }

  /// The page opened last (-1: none yet).
  static int lastShownPage() { return lastShownPage_; }
  static bool prefLoaded() { return prefLoaded_; }

 private:
  static inline int lastShownPage_ = -1;
  static inline bool prefLoaded_ = false;
};

}  // namespace bubble
