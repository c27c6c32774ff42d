// The reindeer's path search of Christmas levels: a best-first search per goal over the empty
// cells the board names, and the simplification of a path into straight legs. Owned by the
// obstacle subsystem's Christmas mode.

#include <algorithm>
#include <deque>

#include "board/GameViewHelper.h"
#include "obstacles/PathPoint.h"

namespace bubble {
namespace {

// Above any F a search on the board reaches: the running minimum of the open list starts here.
constexpr int kNoBestF = 1000;

bool Contains(const std::vector<Vector2Int>& cells, Vector2Int cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// One goal's search; the path from the goal back to the start, or empty when it is not reached.
std::vector<Vector2Int> SearchGoal(Vector2Int start, Vector2Int goal, const GameViewHelper::NeighborFunction& next) {
  std::deque<PathPoint> nodes;  // stable addresses for the parents
  std::vector<PathPoint*> open{&nodes.emplace_back(start, goal, nullptr)};
  std::vector<const PathPoint*> closed;
  while (!open.empty()) {
    int bestF = kNoBestF;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < open.size(); ++i)
      if (open[i]->F() < bestF) {  // the earliest of equal F wins
        bestF = open[i]->F();
        bestIndex = i;
      }
    PathPoint* current = open[bestIndex];
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(bestIndex));
    closed.push_back(current);
    const std::vector<Vector2Int> neighbors = next(current->pos.x, current->pos.y);
    if (Contains(neighbors, goal)) {
      std::vector<Vector2Int> path{goal};
      for (const PathPoint* p = current; p; p = p->parent) path.push_back(p->pos);
      return path;
    }
    for (Vector2Int cell : neighbors) {
      if (std::any_of(closed.begin(), closed.end(), [&](const PathPoint* p) { return p->pos == cell; })) continue;
      auto known = std::find_if(open.begin(), open.end(), [&](const PathPoint* p) { return p->pos == cell; });
      if (known != open.end()) {
        if (current->g + 1 < (*known)->g) (*known)->SetParent(current);
        continue;
      }
      open.push_back(&nodes.emplace_back(cell, goal, current));
    }
  }
  return {};
}

}  // namespace

int GameViewHelper::StepDirection(Vector2Int from, Vector2Int to) {
  const Vector2Int step{to.x - from.x, to.y - from.y};
  const auto& steps = offset2dir[static_cast<std::size_t>(RowParity(from.x))];
  for (int d = 0; d < kDirectionCount; ++d)
    if (steps[static_cast<std::size_t>(d)] == step) return d;
  return -1;
}

std::vector<Route> GameViewHelper::FindMovePath(Vector2Int start, const std::vector<Vector2Int>& goals,
                                                const NeighborFunction& findNeighbors) {
  std::vector<Vector2Int> best;
  for (Vector2Int goal : goals) {
    std::vector<Vector2Int> path = SearchGoal(start, goal, findNeighbors);
    if (best.empty() || (!path.empty() && path.size() < best.size())) best = std::move(path);
  }
  std::reverse(best.begin(), best.end());
  if (best.size() < 2) return {};
  return SimplifyPath(best);
}

std::vector<Route> GameViewHelper::SimplifyPath(const std::vector<Vector2Int>& path) {
  std::vector<Route> routes;
  if (path.empty()) return routes;
  routes.push_back({path[0], -1});
  if (path.size() < 2) return routes;
  int dir = StepDirection(path[0], path[1]);
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    const int next = StepDirection(path[i], path[i + 1]);
    if (next != dir) {
      routes.push_back({path[i], dir});
      dir = next;
    }
  }
  routes.push_back({path.back(), dir});
  return routes;
}

}  // namespace bubble
