#pragma once
// The pre-level dialog "GetInGameDialog": opened from the level map on a tap on an unlocked
// node (the map stores the node's order as the current level first). It shows the level's title
// and number, its best score and stars, the pass rate of a hard level, the winning-streak mark,
// one line on what is special about the level, the boosters the player takes into it (the stored
// stock the launcher loads at the level's start), and "Start", which opens the level.
//
// A scene dialog made from the template "Layers/Prefab/Dialogs/GetInGameDialog" and known to the
// stack by name; its widgets are set by the template. The level shown is always the stored
// current level. Main thread only.

#include <array>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "level_flow/DescriptionItem.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class GetInGameDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "GetInGameDialog";

  /// The description line: which row of `descItems` shows.
  enum class Description { Plain = 0, Cash = 1, Bonus = 2, SantaTarget = 3, Animals = 4 };
  /// The start button's places: with the best score and the streak mark, with the score
  /// alone, with the mark alone, with neither.
  enum StartAnchor { kRecordAndBuff = 0, kRecordOnly = 1, kBuffOnly = 2, kNeither = 3, kStartAnchors = 4 };
  static constexpr int kStars = 3;
  /// The booster slots, in the launcher's order.
  enum Booster { kBomb = 0, kBeam = 1, kPinwheel = 2, kBrush = 3, kBoosters = 4 };

  // --- set by the template ---
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::GameObject> challengeImage;
  engine::Handle<engine::Text> passRateText;
  /// Its object is the hard mark, shown only for a hard level.
  engine::Handle<engine::Text> hardText;
  engine::Handle<engine::Text> christmasText;
  /// The parent of `christmasText`, found when the dialog is created.
  engine::Handle<engine::GameObject> christmasParent;
  /// Child 0 is its label, child 1 the score.
  engine::Handle<engine::GameObject> recordTag;
  /// kStars slots; child 0 of each is the lit star.
  engine::Handle<engine::GameObject> stars;
  engine::Handle<engine::GameObject> winningBuff;
  /// One row per Description code.
  std::vector<DescriptionItem> descItems;
  engine::Handle<engine::GameObject> startBtn;
  std::array<engine::Handle<engine::GameObject>, kStartAnchors> startBtnPos;
  /// One slot per Booster, each with a child "Count" (its text child "Number" shows the stock)
  /// and a child "Plus" (the badge of an empty stock).
  std::array<engine::Handle<engine::GameObject>, kBoosters> boosterSlots;

  /// Pushes the dialog for the stored current level on the game scene's stack; null (logged)
  /// without a stack or when the stack does not know the dialog, or while the push waits.
  static GetInGameDialog* Show();

  /// Finds `christmasParent`.
  void Awake() override;
  /// The base show ("windows"), then the content, the stars and the boosters.
  void OnShow() override;
  /// "Start" starts the level (once), "Exit" closes the dialog; other names do nothing.
  void OnClick(engine::GameObject* go) override;

  /// The description line of the level at 0-based `order` (first match of the rules: an untaken
  /// cash or coin reward of a map level, a special Christmas level, an animal level, else plain).
  static Description DescriptionFor(int order);
  /// The stored booster stock: "bomb_count", "beam_count", "pinwheel_count", "brush_count".
  static std::array<int, kBoosters> BoosterStock();

 private:
  void InitContent();
  void SetStars();
  void ShowBoosters();
  void ShowItem(Description code);
  void PlaceStartButton(StartAnchor anchor);
  engine::Routine PlayGame();

  bool mStarting = false;
};

}  // namespace bubble
