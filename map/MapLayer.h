#pragma once
// The level map layer "Map", the first layer of the game scene: the campaign's levels as pages
// of level nodes. An unlocked node shows its stars and, when tapped, makes its level the current
// one and opens its pre-level dialog; a locked node shows greyed and takes no tap. "Settings" opens the
// settings dialog (and through it the language dialog).
// interim: a paged grid of level nodes in place of the scrolling map with its sections, hub of
// buttons, event entries, queued pop-ups and the player's marker.
//
// Features add their own entries (MapEntry): each has a button in the row of entries, shown
// while the entry says so, and may put a mark on level nodes.
//
// A component on the layer's root object; the nodes, page controls and entry buttons are objects
// of the scene, set before the layer first wakes. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "map/MapEntry.h"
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
  /// "Label" (text), "Stars" (kStarsPerLevel children, each with a child "On") and "Mark" (text).
  std::vector<engine::Handle<engine::GameObject>> levelNodes;
  engine::Handle<engine::Text> pageText;
  engine::Handle<engine::GameObject> prevPage, nextPage;
  /// interim: the homeland entry of the hub, a button with a child text "Label"; greyed while the
  /// homeland is locked, marked with "!" while it has something to do.
  engine::Handle<engine::GameObject> homelandButton;
  /// A feature's entry and its button, named after the entry, with a child "Label" (text).
  struct EntrySlot {
    std::shared_ptr<MapEntry> entry;
    engine::Handle<engine::GameObject> button;
  };
  std::vector<EntrySlot> entries;
  /// Where short notices show: the panel, hidden while none does, and its text.
  engine::Handle<engine::GameObject> noticePanel;
  engine::Handle<engine::Text> notice;

  /// Makes the scene's coin counter when there is none yet.
  void Start() override;
  /// Hides the advert banner, shows the page of the current level, takes the coin counter, shows
  /// the homeland pointer when it is due (GameData::showHomelandGuide) and posts
  /// "event_on_map_show".
  void OnShow() override;
  /// A dialog above has closed: the page's texts follow a language change made there, and the
  /// coin counter comes back to the map. It comes back at the end of the enter animation too
  /// (when the map's drawing order changes).
  void OnTranslucentShow() override;
  void OnEnterAnimationEnd() override;
  /// A level node starts its level when unlocked; "PrevPage" and "NextPage" turn the page;
  /// "Settings" pushes "SettingDialog"; "Tip" opens the obstacle catalogue; "HomelandButton" opens the homeland, or says what unlocks
  /// it.
  void OnClick(engine::GameObject* go) override;

  /// Normal levels the map offers: the hub's count, else the level manifest's; at least 1.
  static int LevelCount();
  /// The page shown.
  int page() const { return mPage; }
  /// The order a slot of the shown page stands for; -1 for an empty slot.
  int OrderOfSlot(int slot) const;
  /// Shows a page (clamped to the pages there are) and refreshes the entries.
  void ShowPage(int page);
  /// Shows `text` in the notice for `seconds`; a later notice replaces it.
  void ShowNotice(const std::string& text, double seconds);

 private:
  void RefreshEntries();
  void RefreshNode(int slot);
  void TakeCoinsCounter();
  void RefreshHomeland();
  void StartLevel(int order);

  int mPage = 0;
  /// The entries that showed at the last refresh.
  std::vector<MapEntry*> mShownEntries;
};

}  // namespace bubble
