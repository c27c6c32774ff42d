#pragma once
// The launcher folder's one registration file: makes the launcher's components known to object
// templates by name, with their field readers. The board's registration calls it, so every
// board template finds its launcher. Calling it again changes nothing.
//
// Template fields, by component (object paths are from the template's root):
//   Emitter       gap, angle (degrees), tipLine, guideLine (line objects holding TipLinePoint
//                 dots), bombRange (SpriteRenderer), rangeSprites (7 sprite paths), swapBtns
//                 ([classic, new] buttons), skillIcon; bombBtn, beamBtn, pinwheelBtn, brushBtn,
//                 roleSkillBtn (buttons whose clicks call the launcher's handlers); the booster counters bombCountText,
//                 beamCountText, pinwheelCountText, brushCountText (Text), bombPlus, beamPlus,
//                 pinwheelPlus, brushPlus, bombFullEffect, beamFullEffect, bombGuideObj,
//                 beamGuideObj (objects), bombGuideText, beamGuideText (Text), energyBombImg,
//                 energyBeamImg (RectTransform), roleSkillAnim (Animator), roleSkillProgress
//                 (Image); the booster use bombMoveAnim, beamMoveAnim, pinwheelMoveAnim,
//                 pierceMoveAnim, kiteMoveAnim, chargeAnimMove, guideFinger, switchGuideObj,
//                 obstacleGuideObjContainer (objects), switchGuideText, chargeSkillDesc,
//                 uniqueSkillDesc (Text), chargeSkillGuideMask, uniqueSkillGuideMask (GuideMask),
//                 brushFullScreenEffectPrefab (template path), animTime, animDelayTime,
//                 skillAnimDelayTime (seconds)
//   EmitterType   big, small, mini, basket (objects), icon (sprite path, may be empty)
//   TipLinePoint  circle, point (SpriteRenderer objects)
//   FingerMove    moveTime (seconds of a stroke), speed ([x, y] world units per fixed step)
//   BuyNormalBubbleTip  buyBtn (Button)
//   EmitterAnimationEvent: no fields

namespace bubble {

class LauncherComponents {
 public:
  static void Register();
};

}  // namespace bubble
