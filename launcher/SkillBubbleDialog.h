#pragma once
// The skill-bubble upgrade screen ("SkillBubbleDialog"): one row per skill bubble (two-colour,
// lightning, black hole) with its level, price and effect. "Buy1".."Buy3" upgrade a skill by one
// grade for coins (grades 2 and 3 are bought here; grade 1 comes with the skill's unlock level),
// "Exit" closes. While the timed upgrade discount runs, the rows show the discounted and the
// full price and a countdown shows its time left; when it runs out the discount ends for the
// whole game.
//
// A buy press takes effect at once: the coins are spent and the grade stored in the same step,
// or, when the coins are short, nothing changes and the store opens above the screen. One press
// at a time: after a purchase the buttons wait for the next frame.
//
// A scene dialog from the template "Layers/Prefab/Dialogs/SkillBubbleDialog", pushed by name
// from the map, the failure screen and the discount offer. Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "launcher/SkillBubbleParam.h"
#include "ui/layers/Dialog.h"

namespace engine {
class LinearLayoutGroup;
class Text;
}  // namespace engine

namespace bubble {

class SkillBubbleDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "SkillBubbleDialog";
  static constexpr int kSkills = 3;
  static constexpr int kMaxGrade = 3;
  /// Row spacing of `content` with and without the countdown line.
  static constexpr float kSpacingWithCountdown = 30.f;
  static constexpr float kSpacingPlain = 75.f;
  /// The store-entrance label of a purchase short of coins.
  static constexpr const char* kShortOfCoinsEntrance = "技能升级金币不足";

  // --- set in the template ---
  SkillBubbleParam::ButtonSprites buttonSprites;
  /// The rows of skills 0, 1, 2.
  std::array<engine::Handle<SkillBubbleParam>, kSkills> skillBubbles;
  /// Seconds before each row's picture shows.
  float delayTime = 0.3f;
  engine::Handle<engine::LinearLayoutGroup> content;
  engine::Handle<engine::Text> countDownTime;
  engine::Handle<engine::Text> dialogTitle;

  /// Seconds left of the discount, counted down here.
  std::int64_t remainTime = 0;

  /// Base show; the coin counter comes onto this screen; rows, title and countdown are set up.
  void OnShow() override;
  /// Base; the coin counter comes back onto this screen (a dialog above it closed).
  void OnTranslucentShow() override;
  /// Base; then, while the layer takes clicks, "Buy1".."Buy3" and "Exit".
  void OnClick(engine::GameObject* go) override;
  /// The countdown stops with the screen.
  void OnDisable() override;

  void InitText();
  /// Fills every row from the stored grades.
  void SetItemParam();
  /// Shows the discount countdown while the discount runs, counting down every second.
  void ShowActivity();
  /// One countdown step; at 0 the discount ends for the whole game and the full prices show.
  void ShowCountDown();

  /// Upgrades skill `type` by one grade when it can be bought (see the header comment).
  void OnClickBuy(int type);
  /// The skill is unlocked and below the top grade (grade 1 or 2).
  bool CheckSkillGrade(int type) const;
  /// The stored grade of `type`, read as 0..3; 0 for an unknown type.
  static int StoredGrade(int type);
  /// The countdown text of `seconds` left: hours, minutes and seconds with two digits each.
  static std::string CountDownText(std::int64_t seconds);

 private:
  void SendShortOfCoins();
  void SendUpgrade(int type, int newGrade, int cost, bool discount);
};

}  // namespace bubble
