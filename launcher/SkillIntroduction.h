#pragma once
// Which skill bubble a level introduces: the lightning bubble on level order 30 and the black
// hole on order 50, each once per installation (its stored guide key, true until then, turns
// false in the same step that arms it). The launcher's guides keep the two flags and ask here at
// each level start (Arm) and during the board's set-up (Choose); a chosen skill reads as the top
// grade in its level (GameData::GetSkillBubbleGrade) and the board opens its SkillShowDialog.
//
// Stateless; calls take effect at once. Main thread only.

namespace bubble {

class SkillIntroduction {
 public:
  /// Skill types and the level orders that introduce them.
  static constexpr int kLightning = 1;
  static constexpr int kBlackHole = 2;
  static constexpr int kLightningOrder = 30;
  static constexpr int kBlackHoleOrder = 50;
  static constexpr int kNone = -1;

  /// Arms the introductions due on level `order` (each flag true at most once per installation,
  /// else false).
  static void Arm(int order, bool& teachLightning, bool& teachBlackHole);
  /// Takes the armed introduction (the lightning first), clears its flag and names it on the data
  /// hub (currentUnlockType, needShowSkillBubble); with none armed the hub names none. True when
  /// a skill is introduced.
  static bool Choose(bool& teachLightning, bool& teachBlackHole);

 private:
  static bool CheckGuideState(const char* key, int level, int order);
};

}  // namespace bubble
