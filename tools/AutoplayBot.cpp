/*
 * Picks shot directions from a read-only view of the board. ChooseAim sweeps a fan of angles,
 * feeds the end of each predicted path to LandingCell and that cell to GroupSize, and keeps the
 * directions with the highest score. ChooseBossAim instead plays the boss's patrol ahead in small
 * time steps until a straight shot could have reached it. No state is kept between calls, and
 * cells travel as (column, row) while the grid calls take the row first.
 */
#include "tools/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "launcher/Emitter.h"
#include "obstacles/BossObstacle.h"

namespace bubble {
namespace {
constexpr float kDegreesToRadians = 3.14159265f / 180.f;
constexpr float kLookAheadSeconds = 3.f;
constexpr float kLookAheadStep = 1.f / 240.f;
}  // namespace

std::optional<engine::Vec2> AutoplayBot::ChooseBossAim(const GameView& view) {
  const BossObstacle* boss = BossObstacle::Instance();
  const Emitter* e = view.emitter();
  const engine::GameObject* container = view.bubblesContainer();
  if (!boss || !boss->bubble || !e || !e->firstBubble() || !container || boss->targetPoint == 0) return std::nullopt;
  const auto& points = view.boss.bossMovePoints;
  auto at = [&](int index) { return container->TransformPoint(points.at(index).pos); };
  // The patrol played forward: the leg to `target`, then on as BossObstacle::StartMove goes.
  engine::Vec2 pos = boss->bubble->gameObject()->position();
  int target = boss->targetPoint;
  int offset = boss->offset;
  // The first target is checked here and later ones before they are taken, so points.at() always
  // finds its key.
  if (!points.count(target)) return std::nullopt;
  const engine::Vec2 from = e->firstBubble()->gameObject()->position();
  for (float t = 0.f; t < kLookAheadSeconds; t += kLookAheadStep) {
    // The shot's reach grows with t, so the first step where it covers the distance to the boss is
    // the meeting point. The result is not normalised: its length is that distance.
    if (engine::Vec2::Distance(pos, from) <= BubbleMovement::SHOOTING_VELOCITY * t) return pos - from;
    float step = BossObstacle::kMoveSpeed * kLookAheadStep;
    // One step may span several legs: with 5 units to go and 2 left to the point, the remaining 3
    // are spent on the next leg.
    while (step > 0.f) {
      const engine::Vec2 to = at(target);
      const float left = engine::Vec2::Distance(pos, to);
      if (left > step) {
        pos = pos + (to - pos) * (step / left);
        break;
      }
      pos = to;
      step -= left;
      if (points.count(target + offset)) {
        target += offset;
      } else {
        offset = -offset;  // the zero-length leg back to the point just reached
      }
      // Without this a patrol of a single point would loop forever, because a zero-length leg uses
      // up none of the step.
      if (left == 0.f) break;  // a turn costs a frame, not distance
    }
  }
  return std::nullopt;
}

std::optional<Vector2Int> AutoplayBot::LandingCell(const GameView& view, engine::Vec2 point) {
  const Vector2Int own = view.LocateBubble(point);
  if (!view.GetBubbleAtCell(own.y, own.x)) return own;
  std::optional<Vector2Int> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir) {
    const Vector2Int rc = GameView::GetNeighborRC(own.y, own.x, dir);  // (row, column)
    if (rc.x < 0 || rc.y < 0 || rc.y >= view.colCount() || view.GetBubbleAtCell(rc.x, rc.y)) continue;
    const float d = engine::Vec2::Distance(view.GetCellCenterWorldPosition(rc.x, rc.y), point);
    // The strict comparison keeps the earlier direction when two free neighbours are equally near.
    if (d < bestDistance) {
      bestDistance = d;
      best = Vector2Int{rc.y, rc.x};
    }
  }
  return best;
}

// Flood fill from the landing cell, which is not counted itself. Each bubble is compared with the
// shot's mask, not with its neighbour's: for mask 1, a bubble of mask 3 joins, but a mask 2 bubble
// behind it does not.
int AutoplayBot::GroupSize(const GameView& view, Vector2Int cell, int colorMask) {
  if (colorMask == 0) return 0;
  std::unordered_set<const Bubble*> seen;
  std::vector<Vector2Int> open{cell};  // (column, row)
  int size = 0;
  while (!open.empty()) {
    const Vector2Int at = open.back();
    open.pop_back();
    for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir) {
      const Bubble* b = view.FindNeighbor(at.y, at.x, dir);
      if (!b || !seen.insert(b).second || (b->bubbleModel().colorMask() & colorMask) == 0) continue;
      ++size;
      const Vector2Int rc = GameView::GetNeighborRC(at.y, at.x, dir);
      open.push_back({rc.y, rc.x});
    }
  }
  return size;
}

std::optional<engine::Vec2> AutoplayBot::ChooseAim(const GameView& view) {
  const Emitter* launcher = view.emitter();
  const Bubble* head = launcher ? launcher->firstBubble() : nullptr;
  if (!head) return std::nullopt;
  const auto* movement = head->gameObject()->GetComponent<BubbleMovement>();
  const int mask = head->bubbleModel().colorMask();

  // Only aims the launcher takes: within its limit from straight up, a degree to spare.
  const float lowest = std::max(kMinAngleDegrees, 90.f - launcher->angle + 1.f);
  // A launcher limit of 60 degrees gives 31 to 149; a limit of 85 leaves the bot's own 12 to 168
  // in force.
  const float highest = std::min(kMaxAngleDegrees, 90.f + launcher->angle - 1.f);
  std::vector<engine::Vec2> best;
  int bestGroup = 0;
  for (int i = 0; i < kAimCount; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kAimCount - 1);
    const float angle = (lowest + t * (highest - lowest)) * kDegreesToRadians;
    const engine::Vec2 aim{std::cos(angle), std::sin(angle)};
    if (!movement) break;
    const std::vector<engine::Vec2> path = movement->PredictPath(aim * BubbleMovement::SHOOTING_VELOCITY);
    const std::optional<Vector2Int> cell = LandingCell(view, path.back());
    if (!cell) continue;
    const int group = GroupSize(view, *cell, mask);
    // Groups of 2, 3, 3 and 1 leave the two aims that scored 3. Aims that join nothing are not
    // stored, so an empty list means a random shot.
    if (group > bestGroup) {
      bestGroup = group;
      best.clear();
    }
    if (group == bestGroup && group > 0) best.push_back(aim);
  }
  engine::Random& random = engine::Random::Shared();
  if (!best.empty()) return best[static_cast<std::size_t>(random.Range(0, static_cast<int>(best.size())))];
  const float angle = random.Range(lowest, highest) * kDegreesToRadians;
  return engine::Vec2{std::cos(angle), std::sin(angle)};
}

}  // namespace bubble
