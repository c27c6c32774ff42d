#pragma once
// The result of a boss run, shown after every run (won or not continued): the run's score
// counted up from 0, a new-best mark when it beat the edition's best (one for a run that beat
// the last boss, one for a run that did not), the boss leaderboard scrolled to the player and
// today's free runs. "Start" begins the next run on the board that is already shown (a free run,
// a bought one, or the tip that none is left); "Home" returns to the map.
//
// A scene dialog pushed by its layer name "BossEndWindow"; it is kept and reused, so everything
// it shows is set again in OnShow. Main thread only.

#include <array>
#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class BossRankListPanel;
class ScrollNumber;

class BossEndWindow : public Dialog {
 public:
  static constexpr std::string_view PATH = "BossEndWindow";
  static constexpr double kAutoStartDelaySeconds = 1.0;
  /// The reference canvas: the leaderboard widens on screens wider than 9:16.
  static constexpr float kReferenceWidth = 1080.f;
  static constexpr float kReferenceHeight = 1920.f;

  // --- set in the template ---
  engine::Handle<engine::Text> freePlayCountText, scoreText, scoreTitle;
  engine::Handle<engine::GameObject> spider;
  engine::Handle<BossRankListPanel> rankList;
  engine::Handle<ScrollNumber> scrollNumber;
  /// [0] the new-best mark of a run that did not beat the last boss, [1] of one that did.
  std::array<engine::Handle<engine::GameObject>, 2> newRecords;

  int freePlayCount = 0;
  int canBuyPlayCount = 0;

  /// The leaderboard panel's width on a screen of this size (canvas units).
  static float PanelWidth(float screenWidth, float screenHeight);

  void Awake() override;
  void OnShow() override;
  void OnTranslucentShow() override;
  void OnClick(engine::GameObject* go) override;

  /// Today's runs, the marks hidden, the decoration.
  void InitParam();
  /// The run's score, its reports and, when it beat the best, the new best and its mark; then
  /// the leaderboard.
  void SetScore();

 private:
  void ShowFreePlays();
  engine::Routine PlayBossLevel(double delay);
};

}  // namespace bubble
