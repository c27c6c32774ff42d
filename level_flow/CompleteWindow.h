#pragma once
// The win screen "CompleteWindow": it records the won level's score (stars and the unlock of the
// next level follow from it), gives the donuts of a normal level's first win and leads back to
// "Map" with the next level made current. Dialogs due after the win (the homeland's
// announcement) wait in its follow-up queue and show, one at a time, when the player leaves it.
// interim: the score and stars, the paid-offer banner and one button "Continue"; the reward
// counting, the cash-reward level reward, the rating request and the replay button come with
// the level results work.
//
// A scene dialog; `scoreText` and `starsText` are its texts, set in the scene. It reads the
// level's score from the top bar when it shows. Main thread only.

#include <deque>
#include <functional>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class RecommendItem;

class CompleteWindow : public Dialog {
 public:
  /// Donuts for the first win of a normal level.
  static constexpr int kLevelDonuts = 50;

  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::Text> starsText;
  /// The paid-offer banner.
  engine::Handle<RecommendItem> recommendItem;

  /// Records the win of the current level with the top bar's score and shows the next offer.
  void OnShow() override;
  /// "Continue" returns to "Map", or shows the first follow-up dialog, which leads on itself;
  /// "Buy" takes the offer shown.
  void OnClick(engine::GameObject* go) override;

  /// Records a win: the level's best score (with its stars and the next level's unlock); the
  /// next level becomes current when it exists and is unlocked.
  void SetScore(int levelOrder, int score);

  /// Gives a normal level's donuts on its first win (not below the order the homeland's gift to
  /// earlier players covered), then asks the homeland whether to announce itself.
  void GiveLevelRewards(int levelOrder);
  /// Queues a dialog that shows when the player leaves the win screen.
  void QueueFollowUp(std::function<void()> show) { mFollowUps.push_back(std::move(show)); }

  int levelOrder() const { return mLevelOrder; }
  int score() const { return mScore; }

 private:
  int mLevelOrder = 0;
  int mScore = 0;
  bool mLeaving = false;
  std::deque<std::function<void()>> mFollowUps;
};

}  // namespace bubble
