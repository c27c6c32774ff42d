#pragma once
// The board folder's one registration file: makes the board's components known to object
// templates by name, with their field readers, and names the two physics layers of the board.
// The engine's own components (SpriteRenderer, colliders, Image...) come registered with the
// engine (engine/EngineComponents), the launcher's with the launcher (launcher/LauncherComponents,
// which Register calls too). Call Register once before the first board or bubble template is
// made; later calls change nothing.
//
// Template fields, by component:
//   GameView        colCount, bubbleRadius, bottomEdge, forestBG, candyBG, christmasBG, shakeAnim, animalParent,
//                   animalCountText (object paths in the template), skillParents ([[paths]]),
//                   bubbleImages (the aim-line dot pictures: blue, green, red, yellow, purple,
//                   orange, power), gravityScale, iceMoveTime,
//                   scaleChangeTime, smallMoveTime, remainBubbleEffect, christmasViewPrefab,
//                   slimePrefab, hammerPrefab, dyePrefab, brushEffectPrefab (template paths)
//   BoardMovement   distance
//   Factory         bubblePrefab, reindeerPrefab
//   ColorBubbleHelper  soleColor, leftColor, rightColor: [{"color": 1, "sprite": "Bubbles/Color/Blue"}]
//   ColorBubble, Bubble, CameraAdjust, BubbleMovement, RippleEffector, DestroyDelay,
//   GameScoreManager, MoveAndRotate, PinwheelEffectMove, BubbleDropMove, DropEffector,
//   DestroyOnParticleFinish, DestroyOnTrailFinish: no fields

namespace bubble {

class BoardComponents {
 public:
  /// Physics layer of the bubbles' colliders.
  static constexpr int kBubblesLayer = 8;
  /// Physics layer of the play field's borders.
  static constexpr int kBoundsLayer = 9;

  /// Registers everything above; idempotent.
  static void Register();
};

}  // namespace bubble
