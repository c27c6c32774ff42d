// What stays and what falls after a shot: the bubbles hanging from row 0 or from a holding cloud,
// the drop of the rest with its praise, energies and score, and the recolouring of the
// launcher's queue to the colours left on the board.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "board/Bubble.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "board/LevelDifficultyHelper.h"
#include "board/LevelFlowHooks.h"
#include "core/common/MathHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsMathHelperStore.h"
#include "core/resources/AudioManager.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/SinCos.h"
#include "engine/SortingGroup.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "obstacles/BubbleObstacle.h"
#include "obstacles/FlyController.h"

namespace bubble {
namespace {

constexpr int kCloudPriority = -4;
constexpr int kOwnColliderPriority = -6;  // an obstacle with a circle collider of its own
constexpr int kPraiseAbove = 4;           // dropped bubbles needed for praise and a cheer
constexpr float kDropMaxTurn = 45.f;      // degrees off straight up
constexpr float kDropMinSpeed = 3.f;      // world units per second
constexpr float kDropMaxSpeed = 5.f;
constexpr double kDropLifetime = 5.0;     // seconds a dropped bubble falls before it is removed

// The drop's passes reach, bubble after bubble, parts that lie apart in memory; each pass asks for
// what it will read a few bubbles ahead, so that the fetches overlap instead of queueing.
constexpr std::size_t kAhead = 8;
inline void Prefetch(const void* p) { __builtin_prefetch(p); }

// Held marks by cell, row-major over the grid as it stands (one byte a cell); kept in place for a
// grid of the usual size, so that a search allocates none.
class CellMarks {
 public:
  CellMarks(int rows, int cols) : cols_(cols) {
    const auto cells = static_cast<std::size_t>(rows * cols);
    if (cells > inline_.size()) heap_.resize(cells);
    marks_ = heap_.empty() ? inline_.data() : heap_.data();
    std::fill_n(marks_, cells, std::uint8_t{0});
  }
  CellMarks(const CellMarks&) = delete;
  CellMarks& operator=(const CellMarks&) = delete;
  bool Get(Vector2Int rc) const { return marks_[Index(rc)] != 0; }
  void Set(Vector2Int rc) { marks_[Index(rc)] = 1; }
  /// The marks of one row, `cols` of them.
  const std::uint8_t* Row(int row) const { return marks_ + Index({row, 0}); }

 private:
  std::size_t Index(Vector2Int rc) const { return static_cast<std::size_t>(rc.x * cols_ + rc.y); }
  int cols_;
  std::uint8_t* marks_;
  std::array<std::uint8_t, 512> inline_;  // cells: boards of 11 columns up to 46 rows
  std::vector<std::uint8_t> heap_;
};

// The grid's table seen as cells x = row, y = column, for the searches below.
class Grid {
 public:
  explicit Grid(const GameView& view)
      : table_(view.bubbleRows), rows_(view.rowCount()), cols_(view.bubbleRows.cols()) {}
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool OnGrid(Vector2Int rc) const { return rc.x >= 0 && rc.x < rows_ && rc.y >= 0 && rc.y < cols_; }
  /// Must be on the grid.
  std::size_t Index(Vector2Int rc) const { return table_.Index(rc.x, rc.y); }
  const BoardCells::Summary& Summary(Vector2Int rc) const { return table_.summaries()[Index(rc)]; }
  bool Held(Vector2Int rc) const { return Summary(rc).Has(BoardCells::kHeld); }
  Bubble* At(Vector2Int rc) const { return table_.bubbles()[Index(rc)]; }

 private:
  const BoardCells& table_;
  int rows_, cols_;
};

// Grows the group of `count` cells at the start of `group` (x = row, y = column, each marked in
// `seen`) by every occupied cell connected to it, breadth first; every reached cell is marked.
// `group` has room for every cell of the grid. Gives the group's new size.
[[gnu::hot]] std::size_t Spread(const Grid& grid, std::span<Vector2Int> group, std::size_t count, CellMarks& seen) {
  for (std::size_t i = 0; i < count; ++i) {
    const Vector2Int at = group[i];
    const auto& steps = GameViewHelper::adjacentsOffset[static_cast<std::size_t>(GameViewHelper::RowParity(at.x))];
    for (const Vector2Int step : steps) {
      const Vector2Int n{at.x + step.y, at.y + step.x};
      if (!grid.OnGrid(n) || seen.Get(n) || !grid.Held(n)) continue;
      seen.Set(n);
      group[count++] = n;
    }
  }
  return count;
}

// Adds to `held` the groups that a cloud holds (through a bubble that is no cloud itself).
// `queue` has room for every cell of the grid.
[[gnu::noinline]] void HeldByClouds(const GameView& view, const Grid& grid, std::span<Vector2Int> queue,
                                    CellMarks& held) {
  for (const auto& handle : view.obstacles.cloudObstacles) {
    const BubbleObstacle* cloud = handle.get();
    const Bubble* cloudBubble = cloud ? cloud->bubble.get() : nullptr;
    if (!cloudBubble || cloudBubble->gameObject()->IsDestroying()) continue;
    const Vector2Int cell = view.LocateBubble(cloudBubble->gameObject());
    const Vector2Int rc{cell.y, cell.x};
    if (!grid.OnGrid(rc) || grid.At(rc) != cloudBubble || held.Get(rc)) continue;
    CellMarks seen(grid.rows(), grid.cols());
    seen.Set(rc);
    queue[0] = rc;
    const std::size_t size = Spread(grid, queue, 1, seen);
    bool holds = false;
    for (std::size_t i = 1; i < size && !holds; ++i)
      holds = !grid.Summary(queue[i]).Has(BoardCells::kObstacles) ||
              !grid.At(queue[i])->FindObstacleWithPriority(kCloudPriority);
    if (holds)
      for (std::size_t i = 0; i < size; ++i) held.Set(queue[i]);
  }
}

// Marks in `held` (empty, of the grid's size) every bubble that hangs from row 0 or from a
// holding cloud. `queue`, the searches' storage, has room for every cell of the grid.
[[gnu::hot]] void HeldCells(const GameView& view, const Grid& grid, std::span<Vector2Int> queue, CellMarks& held) {
  if (grid.rows() == 0) return;
  // Everything connected to an occupied cell of row 0, in one search from all of them.
  std::size_t count = 0;
  for (int col = 0; col < grid.cols(); ++col)
    if (grid.Held({0, col})) {
      held.Set({0, col});
      queue[count++] = {0, col};
    }
  Spread(grid, queue, count, held);
  if (!view.obstacles.cloudObstacles.empty()) HeldByClouds(view, grid, queue, held);
}

// The fall of the dropped bubbles: off the grid's collisions, up and away under gravity. A bubble
// that brings a body of its own (a shot that landed) falls by that body, any other by the physics'
// body-less fall, which moves it alike. Each step is one pass over the whole drop (the bubbles'
// parts lie apart in memory, and short passes fetch them side by side); each bubble gets the same
// steps, and the random draws, in the same order as it would on its own.
void Fall(const std::vector<Bubble*>& drops, const std::vector<Bubble*>& withObstacles, float gravityScale,
          bool anyFlying, engine::World& world, engine::Physics2D& physics) {
  const std::size_t count = drops.size();
  // The bubbles' colliders, then their objects, each gathered in a pass that asks ahead for what
  // it reads. A bubble's mark and its collider lie side by side; its object is read from its
  // collider, which the switch below fetches anyway (the bubble's own field lies elsewhere).
  std::vector<engine::Component*> colliders(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) Prefetch(&drops[i + kAhead]->dropFlag);
    Bubble* b = drops[i];
    colliders[i] = b->collider();
    b->dropFlag = true;
  }
  engine::Component::SetAllEnabled(colliders, false);
  std::vector<engine::GameObject*> objects(count);
  for (std::size_t i = 0; i < count; ++i)
    objects[i] = colliders[i] ? colliders[i]->gameObject() : drops[i]->gameObject();

  for (Bubble* b : withObstacles)
    if (BubbleObstacle* own = b->FindObstacleWithPriority(kOwnColliderPriority)) {
      if (auto* c = own->gameObject()->GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
      if (auto* group = b->gameObject()->GetComponent<engine::SortingGroup>()) group->SetEnabled(true);
    }

  // Three draws a bubble, in the order the bubbles drop: the turn off straight up, the speed, and
  // the side the turn goes to.
  constexpr engine::Random::FloatRange kDraws[] = {{0.f, kDropMaxTurn}, {kDropMinSpeed, kDropMaxSpeed}, {0.f, 1.f}};
  // Storage of the drops, kept from one to the next so that a drop allocates none: the board runs
  // on the main thread, and no drop starts within another.
  static std::vector<float> work;
  static std::vector<engine::Vec2> velocities;
  work.resize(6 * count);
  velocities.resize(count);
  const std::span<float> draws(work.data(), 3 * count), turns(draws.data() + 3 * count, count),
      sines(turns.data() + count, count), cosines(sines.data() + count, count);
  engine::Random::Shared().Ranges(draws, kDraws);
  for (std::size_t i = 0; i < count; ++i) turns[i] = draws[3 * i] * engine::kDegToRad;
  engine::SinCos(turns, sines, cosines);
  for (std::size_t i = 0; i < count; ++i) {
    const float speed = draws[3 * i + 1];
    // Straight up, turned counter-clockwise, or clockwise for the lower half of the side draw.
    velocities[i] = {sines[i] * (draws[3 * i + 2] < 0.5f ? speed : -speed), cosines[i] * speed};
  }

  // Bodies move by their own (the engine's role bits tell without a search), the rest body-less.
  physics.StartFalls(objects, velocities, gravityScale);
  // A winged bubble flies back onto the board instead (its FlyController stops the fall). With no
  // flight under way no bubble can be flying, and its components are not searched.
  if (anyFlying)
    std::erase_if(objects, [](const engine::GameObject* o) {
      const auto* fly = o->GetComponent<FlyController>();
      return fly && fly->IsFlying();
    });
  world.Destroy(objects, kDropLifetime);
}

// What falls: the bubbles to drop, the cell (x = row, y = column) that held each ({-1, -1} for a
// stray), and those of them that carry obstacles, in the same order.
struct Drops {
  std::vector<Bubble*> bubbles;
  std::vector<Vector2Int> cells;
  std::vector<Bubble*> withObstacles;

  void Add(Bubble* b, Vector2Int cell, bool obstacles) {
    bubbles.push_back(b);
    cells.push_back(cell);
    if (obstacles) withObstacles.push_back(b);
  }
};

bool HasObstacles(const Bubble& b) {
  const auto* list = b.obstacles();
  return list && !list->empty();
}

// Whether a found bubble carries obstacles, from its cell while that cell still holds it.
bool CarriesObstacles(const BoardCells& table, Bubble* b, Vector2Int rc) {
  if (rc.x >= 0 && static_cast<std::size_t>(rc.x) < table.size()) {
    const std::size_t i = table.Index(rc.x, rc.y);
    if (table.bubbles()[i] == b) return table.summaries()[i].Has(BoardCells::kObstacles);
  }
  return HasObstacles(*b);
}

// A child of the container that the walk along the table below did not expect at cell `next`, and
// that is not being destroyed: a stray is added to the drop. Gives the cell the walk expects next:
// the one after the cell that holds the child's bubble, if one does.
[[gnu::hot, gnu::noinline]] std::size_t MeetChild(const GameView& view, const engine::GameObject* o, std::size_t next,
                                                  Drops& drops) {
  Bubble* b = o->GetComponent<Bubble>();
  if (!b) return next;
  const BoardCells& table = view.bubbleRows;
  if (const std::optional<Vector2Int> rc = table.CellOf(*b)) return table.Index(rc->x, rc->y) + 1;
  if (BoardCells::HeldTwice(*b) && std::find(table.bubbles().begin(), table.bubbles().end(), b) != table.bubbles().end())
    return next;
  if (b->dropFlag || o->GetComponent<engine::Rigidbody2D>()) return next;
  if (b->bubbleModel().bossOrder > 0) return next;
  const Vector2Int cell = view.LocateBubble(o);
  if (!view.GetBubbleAtCell(cell.y, cell.x)) drops.Add(b, {-1, -1}, HasObstacles(*b));
  return next;
}

// Strays: bubbles under the container that no cell holds, left behind by a move off their cell.
// The container's children come mostly in the order of the cells that hold them, so a walk along
// the table with them knows most of them by one comparison. The bubbles popped in this frame stay
// children until the end of the frame, and are passed by their mark; any other child is met on its
// own (out of line: the walk keeps its place in a register).
[[gnu::hot, gnu::noinline]] void CollectStrays(const GameView& view, Drops& drops) {
  const engine::GameObject* container = view.bubblesContainer();
  if (!container) return;
  const std::span<engine::GameObject* const> objects = view.bubbleRows.objects();
  auto occupiedFrom = [objects](std::size_t at) {
    while (at < objects.size() && !objects[at]) ++at;
    return at;
  };
  std::size_t next = occupiedFrom(0);  // the cell whose object the walk expects next
  for (const auto& child : container->children()) {
    const engine::GameObject* o = child.get();
    if (next < objects.size() && objects[next] == o)
      next = occupiedFrom(next + 1);
    else if (!o->IsDestroying())
      next = occupiedFrom(MeetChild(view, o, next, drops));
  }
}

// The lists a walk over the table fills, written in place: each has room for every cell.
struct DropList {
  Bubble** bubbles;
  Vector2Int* cells;
  std::size_t count = 0;

  void Add(Bubble* b, Vector2Int cell) {
    bubbles[count] = b;
    cells[count] = cell;
    ++count;
  }
};

// One row of the table and its held marks.
struct RowCells {
  Bubble* const* bubbles;
  const BoardCells::Summary* summaries;
  const std::uint8_t* held;
  int row;
};

// Adds the row's falling bubbles from column `col` on to `out`, in column order, up to the first
// one that carries a piece, a critter or obstacles; gives that one's column, or `cols` at the
// row's end. A bubble falls when no held mark keeps it (`heldStays` 0: none does). Every cell's
// entry is written, and kept only for a falling bubble: the walk calls nothing and keeps its
// place in registers.
[[gnu::hot]] int TakeRow(const RowCells& row, std::uint8_t heldStays, int col, int cols, DropList& out) {
  constexpr std::uint8_t kMore = BoardCells::kPiece | BoardCells::kScorpion | BoardCells::kObstacles;
  Bubble** const bubbles = out.bubbles;
  Vector2Int* const cells = out.cells;
  std::size_t count = out.count;
  for (; col < cols; ++col) {
    Bubble* b = row.bubbles[col];
    const bool falls = b && !(row.held[col] & heldStays);
    if (falls && (row.summaries[col].marks & kMore)) [[unlikely]]
      break;
    bubbles[count] = b;
    cells[count] = {row.row, col};
    count += falls ? 1 : 0;
  }
  out.count = count;
  return col;
}

// What FindDropBubbles gives, with the cells where the grid held them. The cells' marks tell
// which bubbles carry a piece, a critter or obstacles; a bubble's piece and critter are released
// as it is found, and what that changes in the grid is read afresh. The search's functions are
// marked hot: the linker keeps them beside the landing's other hot code.
[[gnu::hot]] Drops CollectDrops(GameView& view) {
  // The held search, the collection and the strays' walk read the whole table and the
  // container's list of children.
  view.bubbleRows.PrefetchSummaries();
  view.bubbleRows.PrefetchBubbles();
  view.bubbleRows.PrefetchObjects();
  if (const engine::GameObject* container = view.bubblesContainer()) {
    const auto& children = container->children();
    constexpr std::size_t kPerLine = 64 / sizeof(children[0]);  // a cache line is 64 bytes
    for (std::size_t i = 0; i < children.size(); i += kPerLine) Prefetch(&children[i]);
  }
  const Grid grid(view);
  Drops drops;
  // Each cell of the walk below adds at most one bubble: the lists are written in place, and cut
  // to what was kept at the end. Until then the cells' list is the held search's storage.
  const std::size_t room = static_cast<std::size_t>(grid.rows() * grid.cols());
  drops.bubbles.resize(room);
  drops.cells.resize(room);
  CellMarks held(grid.rows(), grid.cols());
  HeldCells(view, grid, drops.cells, held);
  const BoardCells& table = view.bubbleRows;
  DropList out{drops.bubbles.data(), drops.cells.data()};
  // With the boss hit everything drops, held or not.
  const std::uint8_t heldStays = view.boss.bossHitFlag ? 0 : 1;
  bool released = false;  // a release ran: the obstacle marks are read again at the end
  for (int row = 0; row < grid.rows() && row < view.rowCount(); ++row) {
    for (int col = 0;; ++col) {
      // The row's cells, read again after a release: it may have changed the table.
      const std::size_t first = table.Index(row, 0);
      const RowCells line{table.bubbles().data() + first, table.summaries().data() + first, held.Row(row), row};
      col = TakeRow(line, heldStays, col, grid.cols(), out);
      if (col == grid.cols()) break;
      // A falling bubble with a piece, a critter or obstacles.
      Bubble* b = line.bubbles[col];
      const BoardCells::Summary summary = line.summaries[col];
      if (summary.marks & (BoardCells::kPiece | BoardCells::kScorpion)) {
        bool scorpion = summary.Has(BoardCells::kScorpion);
        if (summary.Has(BoardCells::kPiece)) {
          view.BubbleRenderStart(b);
          scorpion = b->scorpionFlag();
        }
        if (scorpion) LevelFlowHooks::Shared().collectItem(b);
        released = true;
      }
      if (summary.Has(BoardCells::kObstacles)) drops.withObstacles.push_back(b);
      out.Add(b, {row, col});
    }
  }
  drops.bubbles.resize(out.count);
  drops.cells.resize(out.count);
  CollectStrays(view, drops);
  if (released) {
    drops.withObstacles.clear();
    for (std::size_t i = 0; i < drops.bubbles.size(); ++i)
      if (CarriesObstacles(table, drops.bubbles[i], drops.cells[i])) drops.withObstacles.push_back(drops.bubbles[i]);
  }
  return drops;
}

}  // namespace

std::unordered_set<const Bubble*> GameView::FindAttachedBubbleSet() const {
  const Grid grid(*this);
  std::vector<Vector2Int> queue(static_cast<std::size_t>(grid.rows() * grid.cols()));
  CellMarks held(grid.rows(), grid.cols());
  HeldCells(*this, grid, queue, held);
  std::unordered_set<const Bubble*> set;
  for (int row = 0; row < rowCount(); ++row)
    for (int col = 0; col < colCount(); ++col)
      if (const Bubble* b = GetBubbleAtCell(row, col); b && held.Get({row, col})) set.insert(b);
  return set;
}

std::vector<Bubble*> GameView::FindDropBubbles() { return CollectDrops(*this).bubbles; }

void GameView::BubbleDrop() {
  // Wings, cages and obstacles with colliders of their own are looked for only where there are
  // obstacles at all (most bubbles carry none), in the drop's order.
  const Drops found = CollectDrops(*this);
  const std::vector<Bubble*>& drops = found.bubbles;
  const std::vector<Bubble*>& withObstacles = found.withObstacles;
  // Only obstacles bring wings and cages.
  const int wings = withObstacles.empty() ? 0 : FindWingsObstacles(withObstacles);
  round.flyEndFlag = wings == 0;
  if (!withObstacles.empty()) FindAnimals(withObstacles);
  // Each bubble leaves the cell the search found it in, unless something moved it off that cell
  // since; then it leaves whatever cell holds it.
  bubbleRows.EmptyFound(
      drops, found.cells,
      [this](const BoardCells::Summary& summary, const Bubble* b) { ChangeStagingColors(summary, b, -1); },
      [this](Bubble* b) { RemoveBubbleFromCell(b); });
  // The cells winged bubbles fly to; with none flying the last ones are only forgotten.
  if (wings > 0)
    FindEmptyBubbleRowsPos(wings);
  else
    obstacles.wingsEndList.clear();

  const int count = static_cast<int>(drops.size()) - wings;
  if (count > kPraiseAbove) {
    const int grade = MathHelper::GetDropTip(count, PrefsMathHelperStore::Shared());
    if (grade >= 0) {
      LevelFlowHooks::Shared().showDropTip(grade, count);
      AudioManager::Play("drop");
    }
  }
  if (Emitter* e = emitter()) {
    e->PlayBigHappy(count > kPraiseAbove);
    e->UpdateBombEnergy(count, false);
    e->UpdateRoleSkillEnergy(count, false, true);
  }
  if (GameScoreManager* score = GameScoreManager::Instance()) score->ShowCurrentScore(MathHelper::GetScoreByDrop(count));
  engine::Physics2D& physics = engine::Physics2D::Of(world());
  Fall(drops, withObstacles, gravityScale, obstacles.flyingCount > 0, world(), physics);
}

void GameView::ChangeBubbleColor() {
  const std::vector<BubbleModel::Color> staged = stagingColors();
  Emitter* e = emitter();
  if (staged.empty() || !e) return;
  auto isStaged = [&](BubbleModel::Color c) { return std::find(staged.begin(), staged.end(), c) != staged.end(); };
  bool headChanged = false;
  for (std::size_t slot = 0; slot < e->bubbleList().size(); ++slot) {
    Bubble* b = e->bubbleList()[slot].get();
    if (!b || b->superPower() != SuperPower::None) continue;
    const auto& colors = b->bubbleModel().colors;
    std::vector<BubbleModel::Color> fresh;
    if (colors.size() == 1 && !isStaged(colors[0])) {
      fresh = {LevelDifficultyHelper::GetRandomColor(staged, stagingColorCounts)};
    } else if (colors.size() == 2 && (!isStaged(colors[0]) || !isStaged(colors[1]))) {
      fresh = staged.size() > 1 ? LevelDifficultyHelper::GetRandomColors(staged, stagingColorCounts)
                                : std::vector{LevelDifficultyHelper::GetRandomColor(staged, stagingColorCounts)};
    }
    if (fresh.empty()) continue;
    b->ChangeToColors(fresh);
    if (slot == 0) headChanged = true;
  }
  if (headChanged)
    if (Bubble* head = e->firstBubble()) e->SetLineColor(head->superPower());
}

}  // namespace bubble
