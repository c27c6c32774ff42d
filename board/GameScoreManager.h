#pragma once
// The top bar of the game layer: the level's running score, the score bar with its three star
// markers (or the boss's health bar on boss levels) and the counters of event pieces.
//
// Ownership: a component on the top bar of the game layer's template; the bar's images, texts
// and markers are objects of that template, held by handle. `Instance` is the live bar, set when
// the component wakes and cleared when it is destroyed. Every call takes effect at once.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace bubble {

class GameScoreManager : public engine::Component {
 public:
  static constexpr float Total_Bar_Length = 400.f;        // canvas units, score and boss bars
  static constexpr float topBarHeight = 518.0f;           // canvas units on the reference canvas
  static constexpr float topBarMiddleCenterY = 1067.7f;   // local y of the bar's middle centre
  static constexpr float starRate = 0.9f;                 // share of the bar where the third star sits
  static constexpr float kReferenceWidth = 1080.f;        // reference canvas, pixels
  static constexpr float kReferenceHeight = 1920.f;
  static constexpr float kEnlargedCameraSize = 9.6f;      // world units: above it the camera was enlarged
  static constexpr float kEnlargedBarZ = 939.1304f;       // local z of the bar on an enlarged camera
  static constexpr float kElementMargin = 10.f;           // canvas units above the visible bar's middle
  static constexpr int kStars = 3;

  /// The live top bar; null when there is none.
  static GameScoreManager* Instance() { return sInstance.get(); }
  /// Visible top-bar height: 259 - (local y - screen height * 0.5).
  static float GetTopBarHeight(float localY, float screenHeight);

  void Awake() override;
  void OnDestroy() override;

  int CurrentScore() const { return currentScore; }
  void SetCurrentScore(int score) { currentScore = score; }
  int currentStarGrade() const { return currentStarGrade_; }
  int totalScore() const { return totalScore_; }

  /// Resets the bar for a level: score 0, no stars, markers placed by the thresholds; without
  /// thresholds (boss levels, level order -1) the boss bar shows instead.
  void FixStarPos(std::optional<std::vector<int>> thresholds, int levelOrder);
  /// Adds to the score, shows it and lights every star the score now reaches, each with its sound.
  void ShowCurrentScore(int add);
  /// Fills the boss bar to the stages left after `stagesWon` of `stageCount` (empty after the
  /// last, full without stages).
  void UpdateHP(int stagesWon, int stageCount);
  void ShowScorpionCount(int count);
  void AddScorpionCount(int count);
  /// Shows the hammer icon.
  void AddHammer();
  /// Shows the scorpion counter when the level collects scorpions (LevelFlowHooks::canCollectItems),
  /// else hides it.
  void SetExtraTip(int levelOrder);

  /// Fits the bar to the screen's aspect (when the component wakes).
  void FixBarPosition();
  /// Places every element of `itemParent` at anchored y and scales it uniformly.
  void SetTopBarElementPos(float y, float scale);
  /// Places the boss bar's markers at the boundaries between the run's stages (the boss event's
  /// stage count); markers beyond the boundaries are hidden.
  void SetBossBarPos();

  // --- template values ---
  engine::Handle<engine::Image> scoreBar;
  engine::Handle<engine::Image> bossHPBar;
  engine::Handle<engine::Text> scoreText;
  std::array<engine::Handle<engine::RectTransform>, kStars> stars;
  engine::Handle<engine::GameObject> itemParent;
  engine::Handle<engine::GameObject> normalTrans;
  engine::Handle<engine::GameObject> collectTrans;
  engine::Handle<engine::Text> scorpionCountText;
  engine::Handle<engine::GameObject> scorpion;
  engine::Handle<engine::GameObject> hammer;
  engine::Handle<engine::Image> hammerImg;

  std::array<std::string, kStars> starSound;
  std::vector<int> levelScores;
  int currentScorpionCount = 0;

 private:
  void ShowScoreProgressBar(bool score);
  void ShowScorpionText();
  void SetStarLit(int index, bool lit);

  static inline engine::Handle<GameScoreManager> sInstance;
  int currentScore = 0;
  int currentStarGrade_ = 0;
  int totalScore_ = 0;
  bool hasThresholds_ = false;
};

}  // namespace bubble
