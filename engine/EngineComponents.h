#pragma once
// The engine's own components as object templates know them, each registered once with its
// template field reader: the interface (RectTransform, Canvas, CanvasGroup, Image, Text, Button,
// Toggle, InputField, ScrollRect, GridLayoutGroup, LinearLayoutGroup, Mask, GraphicRaycaster), world drawing (SpriteRenderer,
// SortingGroup, Camera, TrailRenderer, ParticleSystem, Animator) and physics (CircleCollider2D, EdgeCollider2D).
// ComponentRegistry::Shared() registers them when it is first used, so every folder of the game
// reads them alike; game code registers only its own components.
//
// Template fields, by component (absent fields keep the component's defaults):
//   RectTransform   anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition ([x, y])
//   Canvas          sortingOrder, overrideSorting;   CanvasGroup alpha, blocksRaycasts, interactable
//   Image           sprite, color, raycastTarget;    Text text, fontSize, color, alignment, raycastTarget
//   Button          interactable;   Toggle graphic (path), isOn, interactable
//   InputField      textComponent, placeholder (paths), characterLimit, text
//   ScrollRect      content, viewport (paths), horizontal, vertical, movementType, inertia,
//                   elasticity, decelerationRate
//   GridLayoutGroup cellSize, spacing, padding ([left, right, top, bottom]), childAlignment,
//                   constraint ("Flexible", "FixedColumnCount", "FixedRowCount"), constraintCount
//   LinearLayoutGroup direction ("Horizontal", "Vertical"), spacing, childAlignment,
//                   childForceExpand, childControlCrossSize
//   Mask            showMaskGraphic;   GraphicRaycaster: no fields (a canvas with one takes touches)
//   SpriteRenderer  sprite, sortingOrder, color;   SortingGroup sortingOrder
//   Camera          orthographicSize, backgroundColor;   Animator controller (path or inline JSON)
//   TrailRenderer   time, startWidth, endWidth, startColor, endColor
//   ParticleSystem  duration, loop, playOnAwake, startLifetime, startSpeed, startSize, startColor,
//                   gravity, rateOverTime, maxParticles, sprite, sortingOrder; attractor, trigger,
//                   collider (paths) with attractSpeed, triggerRadius, collisionRadius, bounce
//   CircleCollider2D radius, isTrigger, offset;   EdgeCollider2D points ([[x, y], ...]), isTrigger
// A colour is [r, g, b] or [r, g, b, a] in 0..1, or hexadecimal text "RRGGBB" / "AARRGGBB"
// (with or without "#"); an alignment is a TextAnchor name ("UpperLeft" ... "LowerRight").

namespace engine {

class ComponentRegistry;

class EngineComponents {
 public:
  /// Registers every component above in `registry`, replacing entries of the same names.
  static void Register(ComponentRegistry& registry);
};

}  // namespace engine
