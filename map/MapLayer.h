#pragma once
// The level map layer "Map", the first layer of the game scene: the campaign's levels as pages
// of level nodes. An unlocked node shows its stars and, when tapped, makes its level the current
// one and pushes "Game"; a locked node shows greyed and takes no tap. "Settings" opens the
// settings dialog (and through it the language dialog).
// interim: a paged grid of level nodes in place of the scrolling map with its sections, hub of
// buttons, event entries, queued pop-ups and the player's marker; a tap goes straight into the
// level, where the map work puts the pre-level dialog between.
//
// A component on the layer's root object; the nodes and page controls are objects of the scene,
// set before the layer first wakes. Main thread only.

#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/LayerMain.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class MapLayer : public LayerMain {
 public:
  /// Level nodes on one page of the map.
  static constexpr int kLevelsPerPage = 20;
  /// The prefix of a level node's object name; the node's slot on the page follows it.
  static constexpr const char* kLevelNodePrefix = "Level_";
  static constexpr int kStarsPerLevel = 3;

  /// Set by the data hub when the game was opened through the re-engagement dialog; the map
  /// reads and clears it.
  static inline bool NeedShowWagmoorBecauseOfRecommenDialog = false;

  // --- set in the scene ---
  /// kLevelsPerPage nodes, each a button named kLevelNodePrefix + slot with the children
  /// "Label" (text) and "Stars" (kStarsPerLevel children, each with a child "On").
  std::vector<engine::Handle<engine::GameObject>> levelNodes;
  engine::Handle<engine::Text> pageText;
  engine::Handle<engine::GameObject> prevPage, nextPage;
  /// interim: the homeland entry of the hub, a button with a child text "Label"; greyed while the
  /// homeland is locked, marked with "!" while it has something to do.
  engine::Handle<engine::GameObject> homelandButton;

  /// Hides the advert banner, shows the page of the current level, the homeland pointer when it is
  /// due (GameData::showHomelandGuide) and posts "event_on_map_show".
  void OnShow() override;
  /// A dialog above has closed: the page's texts follow a language change made there.
  void OnTranslucentShow() override;
  /// A level node starts its level when unlocked; "PrevPage" and "NextPage" turn the page;
  /// "Settings" pushes "SettingDialog"; "HomelandButton" opens the homeland, or says what unlocks
  /// it.
  void OnClick(engine::GameObject* go) override;

  /// Normal levels the map offers: the hub's count, else the level manifest's; at least 1.
  static int LevelCount();
  /// The page shown.
  int page() const { return mPage; }
  /// The order a slot of the shown page stands for; -1 for an empty slot.
  int OrderOfSlot(int slot) const;
  /// Shows a page (clamped to the pages there are).
  void ShowPage(int page);

 private:
  void RefreshNode(int slot);
  void RefreshHomeland();
  void StartLevel(int order);

  int mPage = 0;
};

}  // namespace bubble
