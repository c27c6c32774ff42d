#pragma once
// Makes the board's components known to object templates by name, with their field readers,
// together with the engine components the board and bubble templates carry, and names the two
// physics layers of the board. Call Register once before the first board or bubble template is
// made; later calls change nothing.
//
// Template fields, by component:
//   GameView        colCount, bubbleRadius, bottomEdge, forestBG, candyBG, shakeAnim, animalParent,
//                   animalCountText (object paths in the template), skillParents ([[paths]]),
//                   bubbleImages (sprite paths by colour value), gravityScale, iceMoveTime,
//                   scaleChangeTime, smallMoveTime, remainBubbleEffect, christmasViewPrefab,
//                   slimePrefab, hammerPrefab, dyePrefab, brushEffectPrefab (template paths)
//   BoardMovement   distance
//   Factory         bubblePrefab, reindeerPrefab
//   ColorBubbleHelper  soleColor, leftColor, rightColor: [{"color": 1, "sprite": "Bubbles/Color/Blue"}]
//   SpriteRenderer  sprite, sortingOrder, color ([r, g, b, a])
//   CircleCollider2D radius, isTrigger, offset;  EdgeCollider2D points, isTrigger
//   SortingGroup    sortingOrder;  Animator controller (resource path or inline JSON)
//   Camera          orthographicSize, backgroundColor;  Canvas sortingOrder, overrideSorting
//   RectTransform   anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;  Image sprite, color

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
