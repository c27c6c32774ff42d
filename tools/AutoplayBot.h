#pragma once
// The simple player of the headless autoplay: for each shot it tries a fan of aims, predicts
// where each would come to rest with the shot's own path prediction, and takes the aim whose
// landing joins the largest group of the shot's colour; with no colour to join it aims at random.
//
// A test tool, not a game feature: it reads the board and the launcher and only chooses a
// direction; the launcher's own aim (Emitter::Aim) predicts the path and shoots. Its random choices come from the shared generator, so a seeded run
// plays the same shots.

#include <optional>

#include "board/Vector2Int.h"
#include "engine/Math.h"

namespace bubble {

class GameView;

class AutoplayBot {
 public:
  /// Aims tried per shot, spread evenly over the upward half-turn without its flattest ends and
  /// within the launcher's aim limit.
  static constexpr int kAimCount = 61;
  static constexpr float kMinAngleDegrees = 12.f;
  static constexpr float kMaxAngleDegrees = 168.f;

  /// The aim for the launcher's head bubble; none when there is nothing to shoot.
  static std::optional<engine::Vec2> ChooseAim(const GameView& view);
  /// On a boss run: the aim that meets the boss where its patrol will have taken it when a
  /// straight shot arrives; none without a patrolling boss.
  static std::optional<engine::Vec2> ChooseBossAim(const GameView& view);
  /// The cell (x = column, y = row) a shot resting at `point` takes: its own cell when free,
  /// else the nearest free neighbour; none when every one is taken.
  static std::optional<Vector2Int> LandingCell(const GameView& view, engine::Vec2 point);
  /// How many bubbles a shot of `colorMask` landing in `cell` joins: the connected bubbles that
  /// share a colour with it.
  static int GroupSize(const GameView& view, Vector2Int cell, int colorMask);
};

}  // namespace bubble
