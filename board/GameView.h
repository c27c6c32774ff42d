#pragma once
// The board of one level: the hexagonal grid of bubbles hanging from the "Board" object, its cell
// operations, the per-colour staging counts, and the round flags through which the level's play
// flow waits for the shot, the launcher and the obstacles. The round's flags and the state of
// each level mode are grouped in documented records (RoundFlags round; BossState boss;
// ChristmasState christmas; AnimalState animal; ObstacleWork obstacles), each field naming who
// sets it and who waits on it.
//
// One class, several owners: the grid and its geometry live in board/GameView.cpp, the colour
// match in board/GameViewMatch.cpp, holding and dropping in board/GameViewDrop.cpp, a level's
// set-up, play flow and end in board/GameViewLevelSetup.cpp, board/GameViewPlayFlow.cpp and
// board/GameViewLevelEnd.cpp, the round flags' setters in board/GameViewRoundFlags.cpp, the super powers' target finders in
// launcher/GameViewTargets.cpp, the brush in launcher/GameViewBrush.cpp and the obstacle and special-mode work in obstacles/GameView*.cpp.
//
// Ownership: a component on the root of the board template; it lives and dies with that object.
// The cells live in one table (board/BoardCells.h); a bubble deleted without leaving its cell
// empties that cell itself, so the cell reads empty.
// Everything runs on the main thread.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "board/BoardCells.h"
#include "board/MatchRings.h"
#include "board/Vector2Int.h"
#include "core/common/Message.h"
#include "core/levels/BubbleModel.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "obstacles/BossMovePointData.h"
#include "obstacles/Route.h"

namespace engine {
class Animator;
class Canvas;
class GameObject;
class Sprite;
class Text;
}  // namespace engine

namespace bubble {

class BoardMovement;
class Bubble;
class BubbleObstacle;
class BubbleRender;
class ChristmasView;
class IceRingObstacle;
class Emitter;
class LevelModel;
class ReindeerMovement;
class WaterObstacleManager;

class GameView : public engine::Component {
 public:
  static constexpr int BACKGROUND_SORTING_ORDER = -100;
  static constexpr int TIPPOINT_SORTING_ORDER = -98;
  static constexpr int BUBBLE_SORTING_ORDER = -90;
  static constexpr int UPPER_BUBBLE_SORTING_ORDER = -89;
  static constexpr int EFFECT_SORTING_ORDER = -80;
  static constexpr int EnergyBomb_TotalCount = 20;      // dropped bubbles that fill the bomb bar
  static constexpr int EnergyBeam_TotalCount = 7;       // hitting shots that fill the beam bar
  static constexpr int EnergyRoleSkill_TotalCount = 30;  // energy that fills the role-skill bar

  static constexpr float kDefaultViewportTop = 8.2f;     // world units
  static constexpr float kDefaultViewportBottom = -9.6f;  // world units
  /// Rows counted by the first staging count: the lowest nine.
  static constexpr int kFirstCountRows = 9;
  /// The bottom border sits this far below the camera's lower edge (world units).
  static constexpr float kBottomEdgeBelowView = 3.4f;

  using BubbleList = std::vector<engine::Handle<Bubble>>;

  /// One grid row's count of occupied cells.
  using Row = BoardCells::Row;

  /// Interface objects shown or hidden together.
  struct SkillParent {
    std::vector<engine::Handle<engine::GameObject>> parents;
  };

  GameView();
  ~GameView() override;

  /// Finds the launcher, the board movement and the bubble container under the board template.
  void Awake() override;
  /// Keeps the bottom edge below the camera's view when the camera is refitted (a resize).
  void LateUpdate() override;

  // --- grid and geometry (board/GameView.cpp) ---
  /// Cells per row and the bubble radius (world units), from the board template.
  int colCount() const { return colCount_; }
  float bubbleRadius() const { return bubbleRadius_; }
  /// The launcher, the board's scrolling, the bubbles' parent and the "Board" object; null when
  /// the template lacks them or they are gone.
  Emitter* emitter() const;
  BoardMovement* board() const;
  engine::GameObject* bubblesContainer() const;
  engine::GameObject* boardObject() const;
  /// The lowest row holding a bubble; -1 when no row does.
  int lastBusyRow() const;
  /// Rows the grid holds so far (some may be empty).
  int rowCount() const { return static_cast<int>(bubbleRows.size()); }

  /// The bubble in a cell; null for a row that does not exist yet or an empty cell.
  Bubble* GetBubbleAtCell(int rowFromTop, int colFromLeft) const;
  /// The only writer of the grid: appends rows as needed; with `saveBubble` stores the bubble
  /// (keeping counts and staging colours), with `setTransform` moves it to the cell centre (or to
  /// `bossStartPos` on a boss level) under the bubble container.
  void SetBubbleAtCell(int rowFromTop, int colFromLeft, Bubble* bubble, bool setTransform, bool saveBubble,
                       bool bossLevel = false);
  /// Empties the bubble's cell when that cell holds this very bubble; a second call does nothing.
  void RemoveBubbleFromCell(Bubble* bubble);
  /// The same for a bubble never held by two cells at once, told by its link (Bubble::cellLink;
  /// `bubble` is the bubble itself), decided where it is called.
  void RemoveBubbleFromLinkedCell(const BoardCells::Link& link, const engine::Object& bubble) {
    if (const std::optional<std::size_t> cell = bubbleRows.IndexOf(link, bubble)) EmptyHeldCell(link.row, *cell);
  }
  /// The cell (x = column, y = row) under a world position, column clamped to the grid and the
  /// row to at least 0.
  Vector2Int LocateBubble(const engine::GameObject* object) const;
  Vector2Int LocateBubble(engine::Vec2 point) const;
  /// The cell centre in world space, following the board's current position.
  engine::Vec2 GetCellCenterWorldPosition(int rowFromTop, int colFromLeft) const;
  /// The cell centre in the bubble container's space, through the temporary object.
  engine::Vec2 GetCellCenterLocalPosition(int row, int col);
  /// Destroys the conversion helper object.
  void ClearTempObj();
  /// The neighbour cell (x = row, y = column) in direction 0..5, unchecked.
  static Vector2Int GetNeighborRC(int rowFromTop, int colFromLeft, int index);
  /// The neighbour bubble in a direction; null off the grid, in a missing row or an empty cell.
  Bubble* FindNeighbor(int rowFromTop, int colFromLeft, int index) const;
  Bubble* FindNeighbor(const Bubble* bubble, int index) const;
  /// The occupied neighbours in direction order 0 to 5.
  std::vector<Bubble*> FindNeighbors(int rowFromTop, int colFromLeft) const;
  /// The occupied neighbours of the cell under the bubble (unclamped lookup, so row -1 can occur).
  std::vector<Bubble*> FindNeighbors(const Bubble* bubble) const;
  /// Whether the object's world height lies in [viewportBottom, viewportTop].
  bool IsBubbleInViewport(const engine::GameObject* object) const;
  /// Whether the bubble's top (centre plus collider radius) is at most viewportTop and its centre
  /// at least viewportBottom.
  bool IsBubbleInViewportNew(const Bubble* bubble) const;
  /// The bubble's one or two colours, or none when it has other counts or an obstacle forbids
  /// recolouring.
  std::optional<std::vector<BubbleModel::Color>> GetBubbleColors(const Bubble* bubble) const;
  /// The colours whose staging count is above 0, in increasing order.
  std::vector<BubbleModel::Color> stagingColors() const;
  /// Counts the colours of a bubble entering or leaving the part of the board in play.
  void IncreaseStagingColors(const std::vector<BubbleModel::Color>& colors);
  void DecreaseStagingColors(const std::vector<BubbleModel::Color>& colors);
  /// Recounts the staging colours over the part of the board in play; returns the bubbles seen
  /// (all of the lowest nine rows when `first`, else the on-screen ones).
  std::vector<Bubble*> FixStagingColors(bool first);
  /// True while some staging count is above 0 (a coloured bubble is left to clear).
  bool HasStagedColoredBubbles() const;
  /// True while the launcher has moves left.
  bool HasBubblesToShoot() const;
  /// Plays the board's shake animation.
  void PlayShakeAnim();

  /// Makes a bubble of a cell record with the factory, builds it and stores it in the cell.
  /// Null (logged) when there is no factory.
  Bubble* CreateBubbleAtCell(int row, int col, const BubbleModel& model);
  /// What laying out a level's cells gives: the bonus candidates (obstacle-free bubbles of the
  /// lowest nine rows) and whether some bubble could be recoloured.
  struct LayOutResult {
    std::vector<Bubble*> candidates;  // valid during the frame of the lay-out
    bool recolourable = false;
  };
  /// Lays every cell of a playable level copy into the grid, row by row from the top.
  LayOutResult LayOutBubbles(const LevelModel& playable);

  // --- level set-up (board/GameViewLevelSetup.cpp) ---
  /// Rows and columns of the level played when a level asset is missing.
  static constexpr int kRandomLevelRows = 18;
  static constexpr int kRandomLevelCols = 11;
  /// Video continues a level allows.
  static constexpr int kVideoContinuesPerLevel = 1;
  /// Board scrolling speeds of the set-up and after a round (world units per second).
  static constexpr float kSetUpBoardSpeed = 15.f;
  static constexpr float kRoundBoardSpeed = 5.f;
  /// Stars in the star-rank league from which a level's first start gets the league's moves.
  static constexpr int kStarRankMovesStars = 90;
  /// Obstacle priority of a caged animal.
  static constexpr int kAnimalPriority = 7;
  /// Indices of `skillParents`: the bombs and beams bar, the brush booster, the role skill.
  static constexpr std::size_t kSkillParentBars = 1;
  static constexpr std::size_t kSkillParentBrush = 3;
  static constexpr std::size_t kSkillParentRoleSkill = 4;

  /// Starts a normal, challenge or Christmas level at its 0-based order; with `isTest` the order
  /// is taken as the level id. Expects an empty grid (a new board or one after ClearBubbles).
  void PlayLevel(int levelOrder, bool isTest);
  /// Lays a level asset into the empty grid and prepares the launcher and the level's pieces.
  void LoadLevel(const LevelModel& levelModel);
  /// Fixes the level's move count under "level_moves_" + level the first time, then plays by it.
  void ChangeLevelDifficulty(int level);
  /// Counts the start under "level_count_" + order and reports it.
  void LogLevelStart(int levelOrder);
  /// Starts the play flow and keeps its handle in `gameFlow`; `first` false after a continue.
  /// On a boss run a continue resumes the boss stage instead (StartBossGame).
  void StartGame(bool first);
  /// Stops the level's routines and empties the board and the launcher.
  void ClearBubbles();

  // --- play flow (board/GameViewPlayFlow.cpp) ---
  /// Seconds after which a debug build logs a wait on one flag that still holds the round up.
  static constexpr double kLongWaitSeconds = 10.0;
  /// The shots between two skill bubbles in a level that shows one.
  static constexpr int kSkillBubbleShotInterval = 10;
  /// A level from set-up to Win or Lose.
  engine::Routine GameFlow(bool first);
  /// The launcher and the board made ready for the first round (or again after a continue).
  engine::Routine SetupEmitterAndBoard(bool first);
  /// One round per shot while a round can be played.
  engine::Routine GameLoop();
  /// Scrolls the board after a round and spreads water when the shot neither matched nor popped.
  engine::Routine AdjustBoardPosition();

  // --- win, loss and end-of-level tallies (board/GameViewLevelEnd.cpp) ---
  /// Points for each unused move, and the pauses of the tally (seconds).
  static constexpr double kTallyStartDelay = 0.2;
  static constexpr double kTallyStepDelay = 0.05;
  static constexpr double kTallyEndDelay = 1.0;
  /// Points TestWin adds for three stars.
  static constexpr int kTestWinScore = 100000;
  /// Why a loss offers the streak-stop dialog (its Message.arg1).
  enum class LoseStopReason { StreakBuff = 1, ItemCollect = 2, ChristmasLevel = 3, Animals = 4 };
  /// Offers a continue through the streak-stop or the buy-moves dialog.
  void Lose();
  /// The win tally: the win sound, the tally container, then CalculateScore.
  engine::Routine CalculateRemainBubble();
  /// Turns the unused moves into points, one every 0.05 s.
  engine::Routine CalculateScore();
  /// Records the win, sends its statistics and leads to the result window.
  void Win();
  /// Opens the result: the event wheel after a collecting win, the boss result, else the win screen.
  void ShowCompleteWindow();
  /// The cash slot closed: the banner comes back when it was hidden for it, then the result.
  void ShowSlotCallback();
  /// Whether a win at this order unlocks the live events.
  static bool CheckActivityUnlock(int levelOrder);
  /// The milestone attribution events of a win at this order, each sent once.
  static void SpecialAFStaitistic(int levelOrder);
  /// Debug panel: a win (with three stars, or with the unused moves' points) or a loss now.
  void TestWin(bool threeStars);
  void TestFail();

  // --- matching (board/GameViewMatch.cpp) ---
  /// The colour match of a landed shot as rings outward from it (the shot in none); empty when
  /// fewer than two others match or every direct match is slimed; none when the shot has no
  /// colours. The cell arguments are not used.
  std::optional<MatchRings> FindNewColorMatchedBubbles(Bubble* bubble, int rowFromTop, int colFromLeft) const;
  /// The ring search for one colour mask.
  MatchRings FindNewColorMatchedBubbles(Bubble* bubble, int rowFromTop, int colFromLeft, int colorMask) const;
  /// Merges the shorter ring list into the longer (on equal lengths list2 into list1), ring by
  /// ring, leaving out bubbles the longer list already holds; returns the longer.
  static MatchRings MergeList(MatchRings list1, MatchRings list2);
  /// False only for a bubble whose eye is closed: it neither matches nor passes a match on.
  bool CheckBubbleObstacle(const Bubble* neighbor) const;

  // --- holding and dropping (board/GameViewDrop.cpp) ---
  /// The bubbles that hang from row 0, or from a cloud holding at least one cloudless bubble.
  std::unordered_set<const Bubble*> FindAttachedBubbleSet() const;
  /// The bubbles that fall (all of them once the boss is hit), rows top to bottom and columns
  /// left to right, then strays under the container outside any cell; their bonus pieces and
  /// critters are released. Valid during the frame of the call.
  std::vector<Bubble*> FindDropBubbles();
  /// Drops what FindDropBubbles gives: out of the grid, praise, energies, 100 per bubble on the
  /// score bar, then each falls under gravity and is removed 5 s later.
  void BubbleDrop();
  /// Recolours the launcher's queued bubbles whose colours have left the board.
  void ChangeBubbleColor();

  // --- round flags' setters (board/GameViewRoundFlags.cpp; BubbleBlast, which every pop calls, here) ---
  /// Set round.stopFlag, round.blastFlag and round.colorMatchFlag (see RoundFlags).
  void BubbleStop(Bubble* bubble);
  void BubbleBlast(Bubble* /*bubble*/) { round.blastFlag = true; }
  void BubbleColorMatch();

  // --- super powers' target finders (launcher/GameViewTargets.cpp) ---
  // What each power reaches from its landing cell, in the order its landing hits. The searches
  // read the grid and change nothing in it, except that a landing's search (an overload taking
  // the fired bubble) marks a boss it reaches (BossObstacle::NeedHit) and centres a fired pierce
  // or kite on its cell; the overloads taking a cell are reads for the aim preview: they list a
  // reached boss too but mark nothing.
  /// Cells as (x = row, y = column), unchecked: off-grid cells are dropped by the searches.
  using CellList = std::vector<Vector2Int>;
  /// Adds the six neighbours of a cell that are not in `cells` yet, in direction order.
  static void FindNeighborPos(CellList& cells, int rowFromTop, int colFromLeft);
  /// Ring 1 and ring 2 (which holds the cell itself) of (x, y): (column, row) when state is 0,
  /// (row, column) when 1.
  static std::vector<CellList> FindNeighborPos(int x, int y, int state);
  std::vector<CellList> FindNeighborPos(const Bubble* bubble) const;
  /// Ring 1 alone; rings 1 to 3.
  static std::vector<CellList> FindNeighborPosFirst(int col, int row);
  static std::vector<CellList> FindNeighborPosThird(int col, int row);
  /// grade + 1 cells to the right of (col, row), outward, then grade + 1 to the left.
  static CellList FindNeighborPosHorizontal(int col, int row, int grade);
  /// The pinwheel's fourteen cells around `cell` (x = column, y = row), never the cell itself.
  static CellList FindBubbleForPinwheel(Vector2Int cell);

  /// Bomb: two rings, one list per ring. `maxDepth` is not used.
  std::vector<BubbleList> FindNewBubbleToBomb(Bubble* bubble, int maxDepth);
  /// Black hole: ring 1, rings 1-2 or rings 1-3 for grade 1 (or any but 2 and 3), 2 and 3.
  std::vector<BubbleList> FindBubbleToRemove(Bubble* bubble, int grade);
  /// Lightning: the cells FindNeighborPosHorizontal names in the landing row.
  BubbleList FindBubbleToLightning(Bubble* bubble, int grade);
  /// Pinwheel: fourteen entries, empty where a cell holds no bubble. No boss check.
  BubbleList FindBubbleToPinwheel(Bubble* bubble);
  /// Pierce: five rows upward, each [up-left cell, up-right cell] with empty entries.
  std::vector<BubbleList> FindBubbleToPierce(Bubble* bubble);
  /// Kite: rows of widths 1, 2, 3, 4, 3, 2, 1 upward from the landing row, until row 0.
  std::vector<BubbleList> FindBubbleToKite(Bubble* bubble);

  /// The bomb's two rings as one list, without the boss (the bomb's preview, slime and dye).
  BubbleList FindNewestBubbleToBomb(const Bubble* bubble) const;
  BubbleList FindNewestBubbleToBomb(int x, int y, int state) const;
  /// The same searches on a cell, marking nothing (see above).
  std::vector<BubbleList> FindBubbleToRemove(int col, int row, int grade) const;
  /// The black hole's rings as one list.
  BubbleList FindTipBubbleToRemove(int col, int row, int grade) const;
  BubbleList FindBubbleToLightning(int col, int row, int grade) const;
  BubbleList FindBubbleToPinwheel(int col, int row) const;
  std::vector<BubbleList> FindBubbleToPierce(int row, int col) const;
  std::vector<BubbleList> FindBubbleToKite(int row, int col) const;
  /// One kite row of `count` cells from column `col`: col, then alternately one step further to
  /// the left and the right (left first when `left`).
  BubbleList FindBubbleToKite(int row, int col, int count, bool left) const;

  // --- the brush (launcher/GameViewBrush.cpp) ---
  /// Every recolourable bubble of the grid, from the top row, left to right, under each of its
  /// colours (a two-colour bubble under both).
  std::map<BubbleModel::Color, BubbleList> GetColorChangeableBubbles() const;
  /// Draws one colour of `colors` (the map's colours when none) and recolours its bubbles of the
  /// map with RemoveOneColor. Nothing is recoloured without a colour to draw.
  void RemoveRandomColor(const std::map<BubbleModel::Color, BubbleList>& bubbles,
                         std::optional<std::vector<BubbleModel::Color>> colors);
  /// Recolours each bubble, lowest first, to a random pair or single colour of `colors`, with the
  /// brush effect on those in view, then the launcher's queue to the colours left. Nothing is
  /// recoloured when `colors` is empty, so the board never loses its last colour.
  void RemoveOneColor(const std::vector<BubbleModel::Color>& colors, const BubbleList& bubbles);
  /// Hands the board's dot pictures (bubbleImages) to the aim line.
  void InitTipLineImages();

  // --- board-wide obstacle work (obstacles/GameViewObstacleWork.cpp) ---
  /// Keeps or forgets a cloud in obstacles.cloudObstacles (once each).
  void AddCloudObstacle(BubbleObstacle* cloud);
  void RemoveCloudObstacle(BubbleObstacle* cloud);
  /// The bubble's neighbours (in neighbour order) that carry an obstacle of that priority.
  std::vector<Bubble*> FindBubblesByPriority(const Bubble* bubble, int priority) const;
  /// The neighbours carrying fire, a bomb slime, dye or a cloud.
  std::vector<Bubble*> FindFireBubble(const Bubble* bubble) const;
  std::vector<Bubble*> FindBombSlimes(const Bubble* bubble) const;
  std::vector<Bubble*> FindDyeingBubbles(const Bubble* bubble) const;
  std::vector<Bubble*> FindClouds(const Bubble* bubble) const;
  // --- winged bubbles' flights (obstacles/GameViewWings.cpp) ---
  /// Gives every winged bubble of the drop list (from its last bubble to its first) a
  /// FlyController; their count, 0 in a round in which the boss was hit.
  int FindWingsObstacles(const std::vector<Bubble*>& dropList);
  /// Fills obstacles.wingsEndList with at least `wingsCount` free cells: row 0's empty cells
  /// and the free cells below the bubbles of the six lowest busy rows, then, while short, the
  /// free cells below those found last, thinned at random to what is missing.
  void FindEmptyBubbleRowsPos(int wingsCount);
  /// A neighbour cell for a landing (x = row, y = column): valid when its row is at least 0 (rows
  /// past the grid's last are allowed), its column on the grid and the cell empty.
  struct BubblePosForWings {
    bool valid = false;
    Vector2Int pos;
  };
  BubblePosForWings FindNeighborForWings(const Bubble* bubble, int index) const;
  BubblePosForWings FindNeighborForWings(int rowFromTop, int colFromLeft, int index) const;
  /// Shortens the list to `keep` cells by random removals (earlier cells go more often).
  void RemoveNeedlessPos(std::vector<Vector2Int>& cells, int keep) const;
  /// One cell of obstacles.wingsEndList, drawn uniformly and taken out; none when it is empty.
  std::optional<Vector2Int> GetRandomEndPos();
  /// Frees the caged animals among the dropped bubbles, last to first; none while the boss is hit.
  void FindAnimals(const std::vector<Bubble*>& dropList);
  /// Leaves out of the list the bubbles with an obstacle of that priority.
  void RemoveBubbleWithPriority(std::vector<Bubble*>& bubbleList, int priority) const;
  /// Leaves out of the visible bubbles those already used by a bonus piece.
  void RemoveUsedBubble(std::vector<Bubble*>& visibleBubbles, const std::vector<Bubble*>& usedBubbles) const;
  /// Sets the drawing order of the bubble's sorting group.
  void RefreshSortGroup(Bubble* bubble, int order) const;
  /// Refills the round's sound budgets (obstacles.soundClampCount).
  void InitSoundClampCount();
  /// Plays the obstacle sound while its budget for the round lasts; a name without a budget
  /// never plays.
  void PlayClampSound(const std::string& name);

  // --- bursts next to a landing shot: fire, slime and dye (obstacles/GameViewBursts.cpp) ---
  /// Where the neighbours of a bursting obstacle are drawn during the burst.
  static constexpr int kBurstNeighborSortingOrder = -91;
  /// Fills obstacles.bubbleToFire with what the fire sources burn (each marked to go unless it
  /// is shielded against the fire) and takes those bubbles out of the match's rings.
  void FindBubbleToFire(const std::vector<Bubble*>& fireSource, MatchRings& colorMatchedList, Bubble* source);
  /// Fills the slime set (`type` 1) or the recolour set (`type` 2) with the bubbles within two
  /// cells of the sources that the landing does not take anyway.
  void FindBubbleTwoCircleAround(const std::vector<Bubble*>& slimeSource, const std::vector<Bubble*>& fireSource,
                                 const MatchRings& colorMatchedList, Bubble* source, int type);
  /// A landing without a bomb slime beside it throws no slime: the slime set is emptied.
  void EndSlimeBomb();
  /// Burns obstacles.bubbleToFire with `fireBubble` as the source (a powered hit) and empties it.
  void FireBubbles(Bubble* fireBubble);
  /// Sends one slime blob from the bomb to each bubble of the slime set and empties it.
  void SpreadBombSlime(Bubble* bombSource);
  /// Sends one colour blob from the dye to each bubble of the recolour set and empties it.
  void ChangeNeighborsColors(Bubble* dyeSource);
  /// Recolours a bubble to one or two colours, keeping the staging counts right.
  void OnBubbleColorChange(Bubble* bubble, const std::vector<BubbleModel::Color>& colors);
  /// Draws the bubble's neighbours (sentries excepted) at `order`; returns them all.
  std::vector<engine::Handle<Bubble>> ChangeNeighborsOrder(Bubble* bubble, int order);
  /// Draws the kept neighbours that are still there (sentries excepted) at `order`.
  void ChangeNeighborsOrder(const std::vector<engine::Handle<Bubble>>& bubbles, int order);

  // --- the winning streak's fire bubbles (obstacles/GameViewFireBubbles.cpp) ---
  /// Seconds the fire bubbles fly before the first round.
  static constexpr double kFireBubbleFlightSeconds = 1.5;
  /// Drawing order of a fire bubble on its way to the board.
  static constexpr int kFireBubbleSortingOrder = -4;
  /// Arms the fire placement for a level (obstacles.fireFlag), done when the launcher is set up.
  void ClearFireFlag();
  /// Makes `count` colourless fire bubbles at the launcher, under the bubble container.
  std::vector<Bubble*> CreateFireBubble(int count);
  /// The bubbles a fire bubble may take the place of: no critter, no cloud, no caged animal.
  std::vector<Bubble*> GetFireReplaceBubbles();
  /// Once per level, with the winning streak's buff: fire bubbles fly from the launcher onto
  /// bubbles of the board, none next to another; the play flow waits for it.
  engine::Routine SetFireBubbleInBoard();

  // --- ice rings that jump (obstacles/GameViewIce.cpp) ---
  /// What the end of a ring's move needs.
  struct SpreadIceParam {
    engine::Handle<Bubble> _neighbor;             // the bubble that receives the ring
    engine::Handle<IceRingObstacle> _iceRingObstacle;  // the moving ring
  };
  /// Moves the ring from the bubble to the first free neighbour in obstacles.spreadOrder; true
  /// when the move has begun (the ring then leaves the bubble's list).
  bool SpreadIceRingObstacle(Bubble* bubble, Bubble* source, IceRingObstacle* ring);
  /// The moving ring's pieces shrink and regrow.
  void ChangeIceScale(engine::GameObject* ring);
  void OnScaleSmall(engine::GameObject* piece);
  void RecoverOriScaleDelay(engine::GameObject* piece, float seconds);
  void RecoverOriScale(engine::GameObject* piece);
  /// The end of a ring's move: a new ring on the neighbour (unless it has one), the moving one gone.
  void BubbleAddObstacle(const SpreadIceParam& param);

  // --- event pieces on bubbles (obstacles/GameViewBonusPieces.cpp) ---
  /// Why no coin bubble was placed (its report's reason): the interval runs or the declines are
  /// used up, the offer is not unlocked, the player has paid, no video is loaded, no candidate.
  static constexpr int kCoinFailWaiting = 0;
  static constexpr int kCoinFailLocked = 1;
  static constexpr int kCoinFailPaid = 2;
  static constexpr int kCoinFailNoVideo = 3;
  static constexpr int kCoinFailNoPlace = 4;
  /// Puts the free coin (1 to 3 coins for a video) on a random candidate when the offer may be
  /// made (asked first: a yes starts the offer's interval), else reports why not; the bubble
  /// used, or null.
  Bubble* AddADCoinBubble(std::vector<Bubble*>& coinBubbles);
  /// The report's tag of a coin bubble that was not placed for this reason.
  static std::string SwitchADCoinFail(int reason);
  /// Puts the golden egg's hammer on a random candidate when the level hides one; the bubble
  /// used, or null.
  Bubble* AddHammerBubble(std::vector<Bubble*>& bubbles);
  /// Starts the item-collect event's level and puts its ladybugs, hidden, on bubbles of the list
  /// that hold no caged animal, when the level carries them.
  void GenerateScorpions(const std::vector<Bubble*>& visibleBubble);
  /// Ladybugs of a level: 5 on a hard level, else 4.
  static int GetScorpionNum(int levelId);
  /// The board's bubble objects (those under the bubbles' container, falling ones included).
  int GetBubbleCount() const;
  /// Where a ladybug on the bubble may crawl: its neighbours in direction order that carry no
  /// ladybug and no caged animal and are on screen.
  std::vector<Bubble*> FindScorpionTarget(const Bubble* bubble) const;
  /// The bubble leaves the board (pops, drops or is swallowed): its coin or hammer is released,
  /// once. A coin clears round.coinBubbleFlag until its offer hides (CoinBubbleEnd); a hammer
  /// counts for the golden egg at once (granted on a win).
  void BubbleRenderStart(Bubble* bubble);
  /// A released coin's end: opens the free-coin offer of `coins` coins for this board.
  void OnShowADCoinDialog(int coins);
  /// A released hammer's end: sends the flying hammer (hammerMovePrefab) from where the piece
  /// stands. Nothing but a log line when no hammer piece was released or `piece` is another one.
  void OnHammerMoveStart(BubbleRender* piece);
  /// The coin bubble's offer has hidden: the round goes on.
  void CoinBubbleEnd();

  // --- boss runs (obstacles/GameViewBoss.cpp) ---
  /// Distance (world units) within which a power's target cell reaches the boss.
  static constexpr float kBossReach = 1.f;
  /// Moves the launcher is reset to on a run's first stage, before the run's own supply.
  static constexpr int kBossResetMoves = 50;
  /// How much higher the boss's bubble is drawn than the others.
  static constexpr int kBossSortingRaise = 5;
  /// Starts a stage of a boss run (the stage index and level come from the boss event through
  /// LevelFlowHooks); `firstLevel` starts the run: one video continue, the launcher reset to
  /// GameData::bossMoves, the top bar's boss bar full, the score at 0. A stage asset that is
  /// missing or refused (see ValidateBossStage) is logged and ends the run with its result.
  void PlayBossLevel(bool firstLevel);
  /// Why a stage asset cannot be played (empty when it can): no bubble besides the boss, no
  /// start mark (bossOrder 1), a single move point, or on a first stage no boss at the start mark.
  static std::string ValidateBossStage(const LevelModel& stage, bool firstLevel);
  /// Builds a stage: on a later stage the boss walks to the new start cell first; every bubble
  /// is placed on the start cell and flies to its own cell (SetBubblePos).
  engine::Routine LoadBossLevel(std::shared_ptr<const LevelModel> asset, bool firstLevel);
  /// The centre of the first cell marked bossOrder 1 (world or container space); (0, 0) when
  /// there is none.
  engine::Vec2 FindBossStartPos(int rowLength, const LevelModel& level, bool worldPos);
  /// Flies every bubble of the grid to its cell once the board has stopped.
  engine::Routine SetBubblePos();
  /// One boss-stage bubble reached its cell (see BossState).
  void OnSetBubblePosEnd();
  /// The continue of a boss run was taken: the same stage goes on (StartBossGameDelay(first)).
  void StartBossGame(bool first);
  /// Waits for the fly-in, then runs BossGameFlow(first) as the board's gameFlow.
  engine::Routine StartBossGameDelay(bool first);
  /// One stage from the launcher's set-up to its outcome (BossWin or BossLose).
  engine::Routine BossGameFlow(bool first);
  /// The launcher and the board made ready for a stage (first) or after a continue.
  engine::Routine SetupEmitterAndBoardInBoss(bool first);
  /// Sets boss.bossHitFlag.
  void SetBossHitFlag(bool state);
  /// A stage is won: the boss bar drops a stage, then the next stage or the end of the run.
  void BossWin();
  /// Waits until the board has stopped, then PlayBossLevel(false).
  engine::Routine PlayNextBossLevel();
  /// The moves ran out: the continue offer of five moves.
  void BossLose();
  /// Whether a power's target cell reaches the boss (a boss run, the boss not yet counted by
  /// the power being resolved, the cell centre within kBossReach of the boss).
  bool CheckBossIn(int row, int col) const;
  /// Whether this board plays a boss run, and whether the stage played is the run's last.
  bool IsBossRun() const { return boss.bossRun; }
  bool IsFinalBossStage() const;

  // --- Christmas levels (obstacles/GameViewLevelModes.cpp); cells x = row, y = column ---
  /// Columns from which the reindeer's start column is drawn (clamped to the grid).
  static constexpr int kReindeerStartColMin = 2;
  static constexpr int kReindeerStartColMax = 7;
  /// Points of every bubble the end sweep takes, and the seconds between two of them.
  static constexpr int kSweepScore = 200;
  static constexpr double kSweepStepSeconds = 0.01;
  /// The Christmas scene of a special Christmas level's first set-up: a new Christmas view with
  /// Santa under the board's root and a new reindeer in the first row below the bubbles.
  void SetUpChristmasScene();
  /// Walks the reindeer after a round (and at the set-up's end): the path to the highest cells
  /// it can reach, its first route (the start) dropped.
  void AdjustChristmasPostion();
  /// The reindeer's path from its cell; empty when it cannot climb.
  std::vector<Route> FindChristmasPath(Vector2Int start);
  /// The reachable empty cells of the smallest row, in the order the flood from the cell first
  /// reaches them; never the start itself, and none when the start is empty and nothing is higher.
  std::vector<Vector2Int> FindAvailableEmptyNeighbor(int row, int col) const;
  /// The empty neighbour cells in direction order: on the grid, in an existing row with no
  /// bubble, or in the row just past the last one.
  std::vector<Vector2Int> FindEmptyNeighbors(int row, int col) const;
  /// The aim line's landing cell (x = column, y = row; none when the line hides): the reindeer
  /// turns see-through while it is its cell.
  void SetReindeerTransparency(std::optional<Vector2Int> cell);
  /// The end run of the reindeer and Santa into the Christmas view's run; without a reindeer or
  /// a view the run counts as over at once.
  void StartReindeerRun();
  /// Sweeps a row the Christmas scroll left behind (christmas.christmasClearFlag until done).
  void ChristmasClearRow(int row);
  /// Takes a row's bubbles out of the grid, left to right, onto the sweep's list.
  void ClearRow(int row);
  /// The sweep: the list's bubbles blast one every kSweepStepSeconds for kSweepScore each.
  engine::Routine StartClearBubble();
  /// Destroys the Christmas view and the reindeer of an earlier level (the latter also clears
  /// reindeerMoveToTop).
  void ClearChristmasView();
  void ClearReindeerMovement();
  /// Setters of the flags in ChristmasState and of round.blastAllBubbleFlag.
  void SetChristmasViewFlag(bool state);
  void SetBlastAllBubbleFlag(bool state);
  void SetReindeerMoveToTop(bool state);
  void SetReindeerMoveFlag(bool state);
  void SetChristmasBoardMoveFlag(bool state);
  void SetChristmasClearFlag(bool state);
  /// Starts the end sweep of every bubble left (rows from the lowest up); on other than special
  /// Christmas levels the board scrolls too. False when nothing is left to wait for; else the
  /// win's listeners (onWin) hear true.
  bool BlastAllBubble();

  // --- animal levels (obstacles/GameViewAnimals.cpp) ---
  /// Resets the animal state for a level: on an animal level the animals of an earlier play
  /// leave their slots and the panel shows; on any other the panel hides.
  void InitAnimalsInfo(int levelOrder);
  /// Shows "count/total" on the animal panel and keeps both in AnimalState.
  void ShowAnimalCount(int count, int total);
  /// A free holder slot of the panel, drawn at random and taken; null (logged) when none is left.
  engine::GameObject* GetAnimalRandomParent();
  /// Counts released animals; reaching the total raises the win's listeners (onWin) with true.
  void AddAnimalCount(int count);
  /// Whether every animal of the level is saved (at least one).
  bool SaveAllAnimals() const;
  /// Animals saved in this level (the loss offer names them).
  int GetAnimalCollected() const { return animal.currentAnimalCount; }
  /// A released animal's flight holds the round up, and lets it go (never below 0).
  void AnimalsMoveStart();
  void AnimalsMoveEnd();
  /// The win loop of every animal that reached a slot, in the order they were released.
  void PlayAnimalWinEffect();

  // --- grid state ---
  /// The grid, row 0 at the top: the rows' counts and the cells; the only writer is
  /// SetBubbleAtCell.
  BoardCells bubbleRows{*this, kFallbackColCount};
  /// Bubbles of each colour value in the part of the board in play (FixStagingColors); they
  /// choose the launcher's colours.
  std::array<int, BubbleModel::kColorSlots> stagingColorCounts{};
  /// The world heights between which a bubble counts as on screen.
  float viewportTop = kDefaultViewportTop;
  float viewportBottom = kDefaultViewportBottom;
  /// A helper object for cell-centre conversions (GetCellCenterLocalPosition; ClearTempObj).
  engine::Handle<engine::GameObject> tempObj;

  // --- scene values (set by the board template, never by the board) ---
  engine::Handle<engine::Canvas> backgroundCanvas;  // the background's canvas
  /// The water obstacles of the level; they spread after a round without a match or a pop.
  std::unique_ptr<WaterObstacleManager> waterObstacleManager;
  engine::Handle<engine::Animator> shakeAnim;   // the board's shake (PlayShakeAnim)
  engine::Handle<engine::GameObject> bottomEdge;  // the border below the view that stops drops
  engine::Handle<engine::GameObject> forestBG;    // the background of normal levels
  engine::Handle<engine::GameObject> candyBG;     // the background of challenge levels
  engine::Handle<engine::GameObject> christmasBG;  // the snowy night of Christmas levels
  /// Groups of interface objects shown together; indices kSkillParentBars, ...Brush, ...RoleSkill.
  std::vector<SkillParent> skillParents;
  std::string remainBubbleEffect;  // effect template of the win tally
  float gravityScale = 1.f;        // gravity of dropped bubbles
  /// The aim line's dot pictures: blue, green, red, yellow, purple, orange, power.
  std::vector<std::shared_ptr<engine::Sprite>> bubbleImages;
  float iceMoveTime = 0.f;      // seconds an ice ring takes to jump to its new bubble
  float scaleChangeTime = 0.f;  // seconds of each shrink and each regrowth of a jumping ring's pieces
  float smallMoveTime = 0.f;    // seconds a jumping ring's piece stays small
  engine::Handle<engine::GameObject> animalParent;   // the animal counter panel
  engine::Handle<engine::Text> animalCountText;      // its "saved / total" text
  std::string christmasViewPrefab;  // templates the level modes and bonus pieces make
  std::string slimePrefab;  // the slime blob a bomb slime throws (SlimeEffectMove)
  std::string hammerMovePrefab = "Prefabs/Game/HammerMove";  // the flying hammer (HammerRenderMove)
  std::string dyePrefab;    // the colour blob a dye throws (DyeingEffectMove)
  std::string brushEffectPrefab;

  // --- level run ---
  /// The running play flow (GameFlow), stopped by ClearBubbles and replaced by StartGame.
  engine::RoutineHandle gameFlow;
  /// Called with true when the win tally starts and with false when the result is shown.
  std::vector<std::function<void(bool)>> onWin;
  /// The message the level's dialogs are pushed with (the continue offer's price in arg2).
  Message msg;
  /// The banner was hidden for the cash slot and comes back when the slot closes.
  bool NeedShowBannerAfterShowSlot = false;
  /// The parent of the win tally's effects, made on the first win.
  engine::Handle<engine::GameObject> remainBubbleEffectContainer;

  /// The flags of one round. GameLoop clears or arms them when a round starts and then waits on
  /// them in this order: stopFlag, iceSpreadEndFlag, (the drop) flyEndFlag, animalMoveCount,
  /// coinBubbleFlag. A wait that lasts over kLongWaitSeconds names its flag in a debug build.
  struct RoundFlags {
    /// The shot has landed or is lost. Cleared at the round's start; set by BubbleStop (the shot's
    /// flight); GameLoop waits for it before the ice and the drop.
    bool stopFlag = false;
    /// The landed shot blasted bubbles. Cleared at the round's start; set by BubbleBlast (the hit
    /// protocol); read after the round by the water spread and the item-collect round end.
    bool blastFlag = false;
    /// The shot made a colour match. Cleared at the round's start; set by BubbleColorMatch (the
    /// match); read by the water spread after the board moved.
    bool colorMatchFlag = false;
    /// The drop's flights are over. Set by BubbleDrop (false while winged bubbles fly to their
    /// new cells, which set it when they land); GameLoop waits for it after the drop.
    bool flyEndFlag = false;
    /// No free-coin offer is pending. Armed at the round's start; cleared by BubbleRenderStart
    /// when the coin bubble leaves the board and set again by CoinBubbleEnd when its offer hides;
    /// GameLoop waits for it.
    bool coinBubbleFlag = false;
    /// No ice ring is moving. Armed at the round's start; SpreadIceRingObstacle clears it while
    /// rings jump (obstacles.iceMovingCount) and their arrival sets it; GameLoop waits for it
    /// after stopFlag.
    bool iceSpreadEndFlag = false;
    /// Released animals whose flight still holds the round up. Raised and lowered by
    /// AnimalsMoveStart/End (AnimalController), cleared by InitAnimalsInfo; GameLoop waits for 0.
    int animalMoveCount = 0;
    /// The sweep of the remaining bubbles at a level's end (reindeer at the top, every animal
    /// saved) is running. Set by SetBlastAllBubbleFlag (BlastAllBubble and its end); GameFlow
    /// waits for it to clear before the win.
    bool blastAllBubbleFlag = false;
  };
  RoundFlags round;

  /// Boss runs.
  struct BossState {
    /// This board plays a boss run. Set by PlayBossLevel; read by the shot's flight (every shot
    /// carries a body), the power targeting, StartGame (a continue resumes the boss stage).
    bool bossRun = false;
    /// The boss was hit: the rounds end and every bubble drops. Set by SetBossHitFlag (the boss
    /// obstacle and the paths that reach it), cleared by PlayLevel and at every stage start;
    /// read by GameLoop, BossGameFlow and FindDropBubbles.
    bool bossHitFlag = false;
    /// Where SetBubbleAtCell places a bubble of a boss stage before it flies to its cell
    /// (world space, the start cell's centre when the stage was loaded).
    engine::Vec2 bossStartPos;
    /// The current stage's move points by bossOrder (LoadBossLevel), the boss's patrol.
    std::map<int, BossMovePointData> bossMovePoints;
    /// Every bubble of the stage has reached its cell. Set by OnSetBubblePosEnd when
    /// totalBubbleCount reaches 0; StartBossGameDelay waits for it.
    bool setBubblePosEnd = false;
    /// Bubbles of the stage still flying to their cells.
    int totalBubbleCount = 0;
  };
  BossState boss;

  /// Christmas levels: the reindeer that climbs the board and the Christmas view.
  struct ChristmasState {
    /// The reindeer reached the top: the rounds end and the end sweep runs. Set by
    /// SetReindeerMoveToTop (the reindeer), cleared by ClearReindeerMovement.
    bool reindeerMoveToTop = false;
    /// The reindeer is moving after a round. Set by SetReindeerMoveFlag (the reindeer); GameLoop
    /// and SetupEmitterAndBoard wait for it to clear, with the two flags below.
    bool reindeerMoveFlag = false;
    /// The board follows the reindeer. Set by SetChristmasBoardMoveFlag (the board's follow).
    bool christmasBoardMoveFlag = false;
    /// The reindeer clears the bubbles on its path. Set by SetChristmasClearFlag.
    bool christmasClearFlag = false;
    /// The reindeer's end run is playing. Set by SetChristmasViewFlag (GameFlow's finale; the
    /// Christmas view's run end clears it); GameFlow waits for it before the win.
    bool christmasViewFlag = false;
    /// The reindeer of a special Christmas level; null on other levels (ClearReindeerMovement).
    engine::Handle<ReindeerMovement> reindeerMovement;
    /// The Christmas view of the level (ClearChristmasView).
    engine::Handle<ChristmasView> christmasView;
  };
  ChristmasState christmas;

  /// Animal levels: caged animals freed by clearing the bubbles around them.
  struct AnimalState {
    /// Every animal is saved: the rounds end and the end sweep runs. Cleared by InitAnimalsInfo;
    /// set by GameLoop at each round's end (SaveAllAnimals).
    bool saveAllAnimals = false;
    /// The panel's free and taken holder slots, in the order taken; drawn up at a level's first
    /// release (slotsReady) from the children of animalParent.
    std::vector<engine::Handle<engine::GameObject>> animalUnusePositions;
    std::vector<engine::Handle<engine::GameObject>> animalUsedPositions;
    bool slotsReady = false;
    /// Animals saved so far and animals of the level (ShowAnimalCount); a loss with animals saved
    /// offers the streak-stop dialog.
    int currentAnimalCount = 0;
    int totalAnimalCount = 0;
  };
  AnimalState animal;

  /// Board-wide work of the obstacles, between the bubbles they touch. A kind's own state moves
  /// into its class under obstacles/ when that kind is built.
  struct ObstacleWork {
    /// The clouds on the board: a cloud holding a cloudless bubble holds what hangs from it.
    std::vector<engine::Handle<BubbleObstacle>> cloudObstacles;
    /// The bubbles the bomb slimes of the current landing will slime, its fires will burn and
    /// its dyes will recolour; each a set (no bubble twice) in the order added, filled between
    /// the landing's match search and its hits and emptied by the first burst of its kind.
    BubbleList bubbleToSpreadSlime;
    BubbleList bubbleToFire;
    BubbleList bubbleToChangeColor;
    /// The cells winged bubbles fly to (FindEmptyBubbleRowsPos), x = row, y = column.
    std::vector<Vector2Int> wingsEndList;
    /// Winged bubbles still on their way (FlyController); round.flyEndFlag rises at 0.
    int flyingCount = 0;
    /// The launcher was set up for a level: the winning streak's fire bubbles may come. Set by
    /// ClearFireFlag, cleared by SetFireBubbleInBoard, which acts once per level.
    bool fireFlag = false;
    /// How often each clamped sound may still play this round (InitSoundClampCount).
    std::map<std::string, int> soundClampCount;
    static constexpr std::array<const char*, 3> soundNames{"wings_fly", "binary_stone", "colorchange"};
    static constexpr std::array<int, 3> soundClampCounts{10, 1, 1};
    /// The released hammer piece of the level, from its release until it goes.
    engine::Handle<engine::GameObject> hammerRender;
    /// The order in which a jumping ice ring tries the neighbours: left, right, upper left,
    /// upper right, lower left, lower right.
    static constexpr std::array<int, 6> spreadOrder{3, 0, 2, 1, 4, 5};
    /// The scale a jumping ring's pieces shrink to.
    static constexpr engine::Vec2 smallScale{0.5f, 0.5f};
    /// The ice sound of a ring's move is playing (one per move).
    bool iceSoundIsPlaying = false;
    /// Ice rings on their way to a new bubble; round.iceSpreadEndFlag is set again only when
    /// the last of them has arrived.
    int iceMovingCount = 0;
    /// The bubbles an obstacle's clear removes, and whether it runs.
    bool isClear = false;
    BubbleList clearList;
  };
  ObstacleWork obstacles;

  // Template values: read by the board template's field reader.
  void SetTemplateValues(int colCount, float bubbleRadius) {
    colCount_ = colCount > 0 ? colCount : 1;
    bubbleRows.SetColumns(colCount_);
    bubbleRadius_ = bubbleRadius > 0.f ? bubbleRadius : kFallbackRadius;
  }

 private:
  static constexpr int kFallbackColCount = 11;
  static constexpr float kFallbackRadius = 0.469f;

  void ChangeStagingColors(const std::vector<BubbleModel::Color>& colors, int delta);
  /// The staging counts of a cell's bubble, from the cell's summary (from the bubble's model when
  /// the summary does not hold its colours).
  void ChangeStagingColors(const BoardCells::Summary& summary, const Bubble* bubble, int delta) {
    if (summary.Has(BoardCells::kOddColors)) [[unlikely]] return ChangeModelStagingColors(bubble, delta);
    // The summary holds values 0..6 only; 0 (no colour) is never counted.
    for (const std::uint8_t value : summary.staged)
      if (value != 0) stagingColorCounts[value] += delta;
  }
  void ChangeModelStagingColors(const Bubble* bubble, int delta);
  /// Empties a cell (an index into bubbleRows) that holds a bubble, with its row's count and the
  /// staging counts.
  void EmptyHeldCell(int row, std::size_t cell) {
    --bubbleRows[static_cast<std::size_t>(row)].count;
    ChangeStagingColors(bubbleRows.summaries()[cell], bubbleRows.bubbles()[cell], -1);
    bubbleRows.Empty(cell);
  }
  void PlaceBottomEdge();
  float bottomEdgeHalfHeight_ = 0.f;  // the camera half-height the bottom edge was placed for

  int colCount_ = kFallbackColCount;
  float bubbleRadius_ = kFallbackRadius;
  engine::Handle<Emitter> emitter_;
  engine::Handle<BoardMovement> board_;
  engine::Handle<engine::GameObject> bubblesContainer_;
};

}  // namespace bubble
