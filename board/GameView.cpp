/*
 * Stores the board's bubbles by cell and converts between cells and world positions. Bubbles enter
 * through SetBubbleAtCell, which LayOutBubbles reaches by way of CreateBubbleAtCell, and leave
 * through it or RemoveBubbleFromCell; a row's count and the staging colour counts change together
 * with the cell. Awake has to run first, since it finds the launcher, board and container that the
 * other methods read through handles. Searches go from a world point through LocateBubble to a
 * cell, then to its neighbours. Mind the two pair orders: LocateBubble returns x = column, y =
 * row, GetNeighborRC the reverse.
 */
#include "board/GameView.h"

#include <algorithm>

#include "board/BoardMovement.h"
#include "board/Bubble.h"
#include "board/Factory.h"
#include "board/GameViewHelper.h"
#include "core/levels/LevelModel.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "obstacles/BubbleObstacle.h"
#include "obstacles/WaterObstacleManager.h"

namespace bubble {
namespace {
constexpr const char* kShakeState = "Shake";
}  // namespace

GameView::GameView() = default;
// Defined here because the header only forward-declares WaterObstacleManager, and destroying the
// unique_ptr to it needs the complete type.
GameView::~GameView() = default;

void GameView::Awake() {
  engine::GameObject* self = gameObject();
  if (engine::GameObject* e = self->Find("Emitter")) emitter_ = e->GetComponent<Emitter>();
  if (Emitter* e = emitter_.get()) e->gameView = this;
  else engine::Log::Error("GameView: the board has no child \"Emitter\" with a launcher");

  // The container is looked up under "Board", so a template without that child logs both errors
  // below.
  if (engine::GameObject* b = self->Find("Board")) {
    board_ = b->GetComponent<BoardMovement>();
    bubblesContainer_ = b->Find("Bubbles");
  }
  if (BoardMovement* b = board_.get()) b->SetGameView(this);
  else engine::Log::Error("GameView: the board has no child \"Board\" with a board movement");
  if (!bubblesContainer_) engine::Log::Error("GameView: the board has no \"Board/Bubbles\"");

  stagingColorCounts.fill(0);

  if (engine::GameObject* bg = self->Find("BackgroundCanvas")) backgroundCanvas = bg->GetComponent<engine::Canvas>();
  if (engine::Canvas* canvas = backgroundCanvas.get()) canvas->SetSortingOrder(BACKGROUND_SORTING_ORDER);

  waterObstacleManager = std::make_unique<WaterObstacleManager>();
  // A plain back pointer: the manager is owned by this view and cannot outlive it unless its
  // ownership is moved elsewhere.
  waterObstacleManager->gameView = this;

  PlaceBottomEdge();
  InitTipLineImages();
}

void GameView::PlaceBottomEdge() {
  const engine::Camera* camera = engine::Camera::main();
  const float halfHeight = camera ? camera->orthographicSize() : engine::Camera::kDefaultOrthographicSize;
  // Recorded before the null check, so a board without a bottom edge does not make LateUpdate call
  // this again every frame.
  bottomEdgeHalfHeight_ = halfHeight;
  engine::GameObject* edge = bottomEdge.get();
  if (!edge) return;
  // With a half-height of 9.6 the edge goes to local y = -(9.6 + 3.4) = -13.
  edge->SetLocalPosition({0.f, -(halfHeight + kBottomEdgeBelowView)});
  edge->SetZ(0.f);
}

void GameView::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  // The exact float comparison works because the stored value is a plain copy of the camera's
  // size; it differs only after a real change.
  if (camera && camera->orthographicSize() != bottomEdgeHalfHeight_) PlaceBottomEdge();
}

Emitter* GameView::emitter() const { return emitter_.get(); }

BoardMovement* GameView::board() const { return board_.get(); }

engine::GameObject* GameView::bubblesContainer() const { return bubblesContainer_.get(); }

engine::GameObject* GameView::boardObject() const {
  BoardMovement* b = board_.get();
  return b ? b->gameObject() : nullptr;
}

// Scans upward from the last row by the rows' counts, so empty rows left at the bottom of the grid
// are passed over.
int GameView::lastBusyRow() const {
  for (int row = rowCount() - 1; row >= 0; --row)
    if (bubbleRows[static_cast<std::size_t>(row)].count > 0) return row;
  return -1;
}

Bubble* GameView::GetBubbleAtCell(int rowFromTop, int colFromLeft) const {
  if (rowFromTop < 0 || rowFromTop >= rowCount() || colFromLeft < 0 || colFromLeft >= colCount_) return nullptr;
  return bubbleRows.bubbles()[bubbleRows.Index(rowFromTop, colFromLeft)];
}

// `saveBubble` and `setTransform` are independent: the first changes the grid, the second only the
// object's place. A null bubble with `saveBubble` empties the cell. Missing rows are appended in
// either case, even if nothing is stored.
void GameView::SetBubbleAtCell(int rowFromTop, int colFromLeft, Bubble* bubble, bool setTransform, bool saveBubble,
                               bool bossLevel) {
  // Callers pass cells from the clamped lookup or the level layout; anything else is refused
  // rather than written out of range.
  if (rowFromTop < 0 || colFromLeft < 0 || colFromLeft >= colCount_) {
    engine::Log::Error("SetBubbleAtCell: cell (", rowFromTop, ", ", colFromLeft, ") is off the grid");
    return;
  }
  while (rowCount() <= rowFromTop) bubbleRows.AddRow();
  if (saveBubble) {
    const std::size_t cell = bubbleRows.Index(rowFromTop, colFromLeft);
    const bool held = bubbleRows.bubbles()[cell] != nullptr;
    // EmptyHeldCell lowers the row's count without checking, so it may run only for a cell that
    // holds a bubble; emptying an empty cell has to be a no-op here.
    if (!bubble) {
      if (held) EmptyHeldCell(rowFromTop, cell);
    } else {
      // A bubble over another takes its place without a change to the counts.
      if (!held) {
        ++bubbleRows[static_cast<std::size_t>(rowFromTop)].count;
        // Counts the colours the model has now, so the model must be set before the bubble is
        // stored.
        IncreaseStagingColors(bubble->bubbleModel().colors);
      }
      bubbleRows.Store(rowFromTop, colFromLeft, bubble);
    }
  }
  if (setTransform && bubble) {
    engine::GameObject* o = bubble->gameObject();
    o->SetPosition(bossLevel ? boss.bossStartPos : GetCellCenterWorldPosition(rowFromTop, colFromLeft));
    if (engine::GameObject* container = bubblesContainer_.get()) {
      // The world position is read before the change of parent and written back after it, so the
      // bubble stays on its cell centre whatever the container's own transform is.
      const engine::Vec2 world = o->position();
      o->SetParent(container);
      o->SetPosition(world);
    }
    o->SetZ(0.f);
  }
}

[[gnu::hot]] void GameView::RemoveBubbleFromCell(Bubble* bubble) {
  if (!bubble) return;
  // Only a cell that holds this very bubble is cleared: a bubble that was removed before must
  // not take its neighbour's place out of the grid. A bubble once held by two cells at a time
  // leaves the one under it.
  const BoardCells::Link& link = bubble->cellLink();
  if (!link.heldTwice) return RemoveBubbleFromLinkedCell(link, *bubble);
  // The link cannot name one cell here, so the cell is found from the object's position. The
  // bubble must therefore still stand on its cell; if it has moved away, nothing is cleared.
  const Vector2Int under = LocateBubble(bubble->gameObject());
  if (GetBubbleAtCell(under.y, under.x) == bubble) EmptyHeldCell(under.y, bubbleRows.Index(under.y, under.x));
}

Vector2Int GameView::LocateBubble(const engine::GameObject* object) const { return LocateBubble(object->position()); }

Vector2Int GameView::LocateBubble(engine::Vec2 point) const {
  Vector2Int cell = GameViewHelper::LocateBubble(point, boardObject(), bubbleRadius_);
  // Only the column has an upper limit. A point below the grid gives a row past the last one,
  // which GetBubbleAtCell reads as empty and SetBubbleAtCell creates.
  cell.x = std::clamp(cell.x, 0, colCount_ - 1);
  cell.y = std::max(cell.y, 0);
  return cell;
}

engine::Vec2 GameView::GetCellCenterWorldPosition(int rowFromTop, int colFromLeft) const {
  return GameViewHelper::GetCellCenterWorldPosition(boardObject(), rowFromTop, colFromLeft, bubbleRadius_);
}

// Converts by placing a helper object at the world centre and reading its local position under the
// container. The helper is kept between calls until ClearTempObj destroys it.
engine::Vec2 GameView::GetCellCenterLocalPosition(int row, int col) {
  if (!tempObj) tempObj = world().CreateObject("tempObj");
  engine::GameObject* temp = tempObj.get();
  temp->SetPosition(GetCellCenterWorldPosition(row, col));
  if (engine::GameObject* container = bubblesContainer_.get()) {
    const engine::Vec2 world = temp->position();
    temp->SetParent(container);
    temp->SetPosition(world);
  }
  return temp->localPosition();
}

void GameView::ClearTempObj() {
  if (engine::GameObject* temp = tempObj.get()) world().Destroy(temp);
  tempObj.reset();
}

Vector2Int GameView::GetNeighborRC(int rowFromTop, int colFromLeft, int index) {
  // Any index counts round the six directions; the searches pass 0..5, which need no division.
  if (index < 0 || index >= GameViewHelper::kDirectionCount) index = ((index % 6) + 6) % 6;
  // Alternate rows of the hexagonal grid are shifted sideways, so the column step for a direction
  // depends on the row's parity.
  const Vector2Int step =
      GameViewHelper::adjacentsOffset[static_cast<std::size_t>(GameViewHelper::RowParity(rowFromTop))]
                                     [static_cast<std::size_t>(index)];
  return {rowFromTop + step.y, colFromLeft + step.x};
}

Bubble* GameView::FindNeighbor(int rowFromTop, int colFromLeft, int index) const {
  // A cell above the grid has no neighbours here, not even those in row 0.
  if (rowFromTop < 0) return nullptr;
  const Vector2Int rc = GetNeighborRC(rowFromTop, colFromLeft, index);
  if (rc.x < 0 || rc.y < 0 || rc.y >= colCount_) return nullptr;
  return GetBubbleAtCell(rc.x, rc.y);
}

Bubble* GameView::FindNeighbor(const Bubble* bubble, int index) const {
  const Vector2Int cell = LocateBubble(bubble->gameObject());
  return FindNeighbor(cell.y, cell.x, index);
}

std::vector<Bubble*> GameView::FindNeighbors(int rowFromTop, int colFromLeft) const {
  std::vector<Bubble*> found;
  for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir)
    if (Bubble* b = FindNeighbor(rowFromTop, colFromLeft, dir)) found.push_back(b);
  return found;
}

std::vector<Bubble*> GameView::FindNeighbors(const Bubble* bubble) const {
  // Uses the unclamped lookup on purpose: a bubble above the top row gets row -1 and so an empty
  // list, where the clamped one would return the neighbours of a cell in row 0.
  const Vector2Int cell = GameViewHelper::LocateBubble(bubble, boardObject(), bubbleRadius_);
  return FindNeighbors(cell.y, cell.x);
}

bool GameView::IsBubbleInViewport(const engine::GameObject* object) const {
  const float y = object->position().y;
  return y >= viewportBottom && y <= viewportTop;
}

// Tests the bubble's lower edge against the top limit, so one that only partly shows still counts.
// With radius 0.469 and viewportTop 8.2, a centre at 8.5 passes (8.031) although
// IsBubbleInViewport refuses it.
bool GameView::IsBubbleInViewportNew(const Bubble* bubble) const {
  const float y = bubble->gameObject()->position().y;
  const engine::CircleCollider2D* c = bubble->collider();
  const float radius = c ? c->worldRadius() : 0.f;
  return y - radius <= viewportTop && y >= viewportBottom;
}

std::optional<std::vector<BubbleModel::Color>> GameView::GetBubbleColors(const Bubble* bubble) const {
  const auto& colors = bubble->bubbleModel().colors;
  if (colors.empty() || colors.size() > 2) return std::nullopt;
  // A single obstacle that forbids colour changes rules out the whole bubble; empty obstacle slots
  // are skipped.
  if (const auto* obstacles = bubble->obstacles())
    for (const auto& o : *obstacles)
      if (o && !o->colorChangeable()) return std::nullopt;
  return colors;
}

std::vector<BubbleModel::Color> GameView::stagingColors() const {
  std::vector<BubbleModel::Color> colors;
  for (int c = 0; c < BubbleModel::kColorSlots; ++c)
    if (stagingColorCounts[static_cast<std::size_t>(c)] > 0) colors.push_back(static_cast<BubbleModel::Color>(c));
  return colors;
}

void GameView::IncreaseStagingColors(const std::vector<BubbleModel::Color>& colors) { ChangeStagingColors(colors, 1); }

void GameView::DecreaseStagingColors(const std::vector<BubbleModel::Color>& colors) { ChangeStagingColors(colors, -1); }

void GameView::ChangeModelStagingColors(const Bubble* bubble, int delta) {
  ChangeStagingColors(bubble->bubbleModel().colors, delta);
}

// A two-colour bubble counts once under each colour. Adding and removing must use the same
// colours, so a recolouring has to take the old ones off before it adds the new ones.
void GameView::ChangeStagingColors(const std::vector<BubbleModel::Color>& colors, int delta) {
  for (BubbleModel::Color c : colors) {
    // A colourless obstacle bubble (a stone, a fire) holds "no colour": it is never dealt to the
    // launcher and need not leave the board for a win.
    if (c == BubbleModel::Color::Random) continue;
    const int index = static_cast<int>(c);
    if (index < 0 || index >= BubbleModel::kColorSlots) {
      engine::Log::Error("Staging count of colour ", index, " is out of range");
      continue;
    }
    stagingColorCounts[static_cast<std::size_t>(index)] += delta;
  }
}

// Rebuilds the counts from zero instead of adjusting them, so colours outside the rows examined
// drop out of stagingColors.
std::vector<Bubble*> GameView::FixStagingColors(bool first) {
  stagingColorCounts.fill(0);
  std::vector<Bubble*> seen;
  const int last = lastBusyRow();
  if (first) {
    // With the last busy row at 11 this covers rows 3 to 11, nine in all. On an empty grid `last`
    // is -1 and the loop does not run.
    for (int row = std::max(last - (kFirstCountRows - 1), 0); row <= last; ++row)
      for (int col = 0; col < colCount_; ++col)
        if (Bubble* b = bubbleRows.At(row, col).bubble) {
          seen.push_back(b);
          IncreaseStagingColors(b->bubbleModel().colors);
        }
    return seen;
  }
  for (int row = last; row >= 0; --row) {
    for (int col = 0; col < colCount_; ++col) {
      Bubble* b = bubbleRows.At(row, col).bubble;
      if (!b) continue;
      if (!IsBubbleInViewportNew(b)) return seen;  // everything above is off screen too
      IncreaseStagingColors(b->bubbleModel().colors);
      // A bubble that only peeks in at the top has its colours counted but is left out of the
      // returned list, which needs the centre on screen.
      if (IsBubbleInViewport(b->gameObject())) seen.push_back(b);
    }
  }
  return seen;
}

bool GameView::HasStagedColoredBubbles() const {
  // An empty grid answers false whatever the counts still hold.
  if (lastBusyRow() < 0) return false;
  return std::any_of(stagingColorCounts.begin(), stagingColorCounts.end(), [](int n) { return n > 0; });
}

bool GameView::HasBubblesToShoot() const {
  const Emitter* e = emitter_.get();
  return e && e->bubbleCount() > 0;
}

void GameView::PlayShakeAnim() {
  if (engine::Animator* anim = shakeAnim.get()) anim->Play(kShakeState);
}

Bubble* GameView::CreateBubbleAtCell(int row, int col, const BubbleModel& model) {
  Factory* factory = Factory::Instance();
  if (!factory) {
    engine::Log::Error("GameView: no bubble factory in the scene; cell (", row, ", ", col, ") stays empty");
    return nullptr;
  }
  engine::GameObject* object = factory->CreateBubble();
  Bubble* bubble = object ? object->GetComponent<Bubble>() : nullptr;
  if (!bubble) {
    engine::Log::Error("GameView: the bubble template carries no Bubble");
    // The object was already created, so it is destroyed here; otherwise a stray without a cell
    // would stay in the scene.
    if (object) world().Destroy(object);
    return nullptr;
  }
  // The model comes first because storing the bubble below counts its colours from it.
  bubble->SetBubbleModel(model);
  bubble->SetGameView(this);
  bubble->Build(SuperPower::None);
  bubble->adCoin = 0;
  SetBubbleAtCell(row, col, bubble, true, true, false);
  return bubble;
}

GameView::LayOutResult GameView::LayOutBubbles(const LevelModel& playable) {
  LayOutResult result;
  const int cols = playable.colCount;
  if (cols != colCount_)
    engine::Log::Warning("Level laid out for ", cols, " columns on a board of ", colCount_);
  if (cols <= 0) return result;
  const int cells = static_cast<int>(playable.stagedBubbles.size());
  // Whole rows only: 200 cells at 11 columns make 18 rows, and the last 2 cells are ignored.
  const int rows = cells / cols;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      // The stride is the level's own column count, not the board's, so cells are read correctly
      // even when the two widths differ.
      const auto& cell = playable.stagedBubbles[static_cast<std::size_t>(col + cols * row)];
      if (!cell) continue;
      if (col >= colCount_) continue;  // a wider level than the board: its extra columns are dropped
      Bubble* bubble = CreateBubbleAtCell(row, col, *cell);
      if (!bubble) continue;
      // Keeps the lowest nine rows of the layout: with 18 rows, row 9 is the first to pass (9 + 9
      // >= 18). Empty rows at the layout's end count too.
      if (row + kFirstCountRows >= rows && cell->specialEffectTypes.empty()) result.candidates.push_back(bubble);
      if (!result.recolourable && GetBubbleColors(bubble)) result.recolourable = true;
    }
  }
  return result;
}

}  // namespace bubble
