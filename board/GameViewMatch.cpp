// The colour match of a landed shot: breadth-first rings of bubbles sharing a colour bit with
// the shot, through the closed-form neighbour lookup.

#include <unordered_set>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {
namespace {

constexpr std::size_t kMinOthersToMatch = 2;  // the shot and two more make a group

// Whether an obstacle on the bubble keeps it out of a landing's match (slime does).
bool Slimed(const Bubble* b) {
  bool blocked = false;
  b->ForEachObstacle([&blocked](BubbleObstacle& o) { blocked = blocked || o.BlocksColorMatch(); });
  return blocked;
}

}  // namespace

std::optional<std::vector<GameView::BubbleList>> GameView::FindNewColorMatchedBubbles(Bubble* bubble, int rowFromTop,
                                                                                       int colFromLeft) const {
  if (!bubble) return std::nullopt;
  const auto& colors = bubble->bubbleModel().colors;
  if (colors.empty()) return std::nullopt;
  const int first = BubbleModel::GetColorMask(std::span(&colors[0], 1));
  if (colors.size() == 1) return FindNewColorMatchedBubbles(bubble, rowFromTop, colFromLeft, first);
  // A two-colour shot matches each colour on its own: two reds and one blue pop the reds only.
  const int second = BubbleModel::GetColorMask(std::span(&colors[1], 1));
  return MergeList(FindNewColorMatchedBubbles(bubble, rowFromTop, colFromLeft, first),
                   FindNewColorMatchedBubbles(bubble, rowFromTop, colFromLeft, second));
}

std::vector<GameView::BubbleList> GameView::FindNewColorMatchedBubbles(Bubble* bubble, int /*rowFromTop*/,
                                                                       int /*colFromLeft*/, int colorMask) const {
  // Breadth first through the cells: the shot from the cell its position gives, every other
  // bubble from the cell that holds it. A cell is visited once, also when its bubble fails.
  const int rows = rowCount(), cols = colCount_;
  std::vector<char> visited(static_cast<std::size_t>(rows * cols), 0);
  auto mark = [&](Vector2Int rc) -> char& { return visited[static_cast<std::size_t>(rc.x * cols + rc.y)]; };
  struct Found {
    Bubble* bubble;
    Vector2Int rc;
  };
  const Vector2Int shotCell = GameViewHelper::LocateBubble(bubble, boardObject(), bubbleRadius_);
  const Vector2Int shotRC{shotCell.y, shotCell.x};
  if (GetBubbleAtCell(shotRC.x, shotRC.y) == bubble) mark(shotRC) = 1;

  std::vector<BubbleList> rings;
  std::vector<Found> frontier{{bubble, shotRC}}, ring;
  std::size_t matched = 0;
  while (!frontier.empty()) {
    ring.clear();
    for (const Found& from : frontier) {
      if (from.rc.x < 0) continue;  // a shot above the top row has no neighbours in the grid
      for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir) {
        // The mark is read before the cell's bubble: most neighbours of a ring were met before.
        const Vector2Int rc = GetNeighborRC(from.rc.x, from.rc.y, dir);
        if (rc.x < 0 || rc.x >= rows || rc.y < 0 || rc.y >= cols || mark(rc)) continue;
        Bubble* n = bubbleRows[static_cast<std::size_t>(rc.x)].bubbles[static_cast<std::size_t>(rc.y)].get();
        if (!n || n == bubble) continue;
        mark(rc) = 1;
        if ((n->bubbleModel().colorMask() & colorMask) != 0 && CheckBubbleObstacle(n)) ring.push_back({n, rc});
      }
    }
    if (ring.empty()) break;
    matched += ring.size();
    BubbleList& list = rings.emplace_back();
    list.reserve(ring.size());
    for (const Found& f : ring) list.emplace_back(f.bubble);
    std::swap(frontier, ring);
  }
  if (matched < kMinOthersToMatch) return {};
  // Slime on every direct match holds the whole group back; one clean direct match lets it pop,
  // slimed bubbles further out included.
  bool allSlimed = true;
  for (const auto& b : rings.front())
    if (!Slimed(b.get())) allSlimed = false;
  if (allSlimed) return {};
  return rings;
}

std::vector<GameView::BubbleList> GameView::MergeList(std::vector<BubbleList> list1, std::vector<BubbleList> list2) {
  const bool firstIsLonger = list1.size() >= list2.size();
  std::vector<BubbleList>& longer = firstIsLonger ? list1 : list2;
  const std::vector<BubbleList>& shorter = firstIsLonger ? list2 : list1;
  std::unordered_set<const Bubble*> present;
  for (const auto& ring : longer)
    for (const auto& b : ring) present.insert(b.get());
  for (std::size_t i = 0; i < shorter.size(); ++i)
    for (const auto& b : shorter[i])
      if (present.insert(b.get()).second) longer[i].push_back(b);
  return std::move(longer);
}

bool GameView::CheckBubbleObstacle(const Bubble* neighbor) const {
  const auto* list = neighbor->obstacles();
  if (!list) return true;
  for (const auto& o : *list)
    if (o && !o->LetsMatchThrough()) return false;
  return true;
}

}  // namespace bubble
