#pragma once
// The base of the two small dialogs that present a skill bubble (the one named by the data hub's
// currentUnlockType): SkillUnlockDialog announces a skill just unlocked on the map,
// SkillShowDialog teaches the skill introduced in the level being started. Both show the
// skill's picture with its particle effects a moment after opening, one line of text, and close
// on "btn_close" or "btn_ok" (or the back key).
//
// `bubbleImage` has one child per skill type, in type order (0 two-colour, 1 lightning, 2 black
// hole); only the child of the shown type is ever shown, and its effects draw above the dialog
// at whatever depth the stack puts it.
//
// A dialog made from its template on each Show and destroyed when it closes. Main thread only.

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "launcher/SkillParticles.h"
#include "ui/layers/Dialog.h"

namespace bubble {

class SkillIntroDialog : public Dialog {
 public:
  /// Seconds from opening until the picture shows.
  static constexpr float kPictureDelay = 0.2f;

  // --- set in the template ---
  /// One child per skill type, in type order.
  engine::Handle<engine::GameObject> bubbleImage;
  /// The child of the shown type (null when the type has none).
  engine::Handle<engine::GameObject> currentImage;

  /// Whether `type` names a skill bubble (0..2).
  static bool IsSkillType(int type);

  /// Base show; then the picture and texts of the hub's current skill.
  void OnShow() override;
  /// Nothing while the dialog refuses clicks; else the base, and "btn_close" or "btn_ok" close it.
  void OnClick(engine::GameObject* go) override;

  /// Picks the child of `type` (hiding the others), lifts its effects above the dialog, fills
  /// the texts and shows the picture `delay` seconds from now.
  void ShowBubbleImageDelay(int type, float delay);
  /// The picture's effects at their template order + `sortingOrder`.
  void ChangeParticlesOrder(int sortingOrder);
  void ShowBubbleImage();

 protected:
  /// Fills the dialog's texts for `type`.
  virtual void ShowTexts(int type) = 0;

 private:
  SkillParticles particles_;
};

}  // namespace bubble
