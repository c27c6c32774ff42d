#pragma once
// The win screen "CompleteWindow": it records the won level's score (stars and the unlock of the
// next level follow from it) and leads back to "Map" with the next level made current; after a
// win of the newest level the map's avatar walks on to the next one.
// interim: the score and stars, the paid-offer banner and one button "Continue"; the reward
// counting, the cash-reward level reward, the rating request and the replay button come with
// the level results work.
//
// A scene dialog; `scoreText` and `starsText` are its texts, set in the scene. It reads the
// level's score from the top bar when it shows. Main thread only.

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class RecommendItem;

class CompleteWindow : public Dialog {
 public:
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::Text> starsText;
  /// The paid-offer banner.
  engine::Handle<RecommendItem> recommendItem;

  /// Records the win of the current level with the top bar's score and shows the next offer.
  void OnShow() override;
  /// "Continue" returns to "Map" (asking for the avatar's walk after a win of the newest level);
  /// "Buy" takes the offer shown.
  void OnClick(engine::GameObject* go) override;

  /// Records a win: the level's best score (with its stars and the next level's unlock); the
  /// next level becomes current when it exists and is unlocked.
  void SetScore(int levelOrder, int score);

  int levelOrder() const { return mLevelOrder; }
  int score() const { return mScore; }

 private:
  int mLevelOrder = 0;
  int mScore = 0;
  bool mLeaving = false;
  bool mWonNewest = false;
};

}  // namespace bubble
