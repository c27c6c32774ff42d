#pragma once
// The map layer "Map": the hub screen of the game scene, to which every level returns. It holds
// the world map (a scroll view through pooled sections of level nodes, MapScrollRectController),
// the hub buttons around it, and a queue of pop-ups: each time the map shows it rebuilds its
// state and queues what is due (returning-player wheel, update notices, daily reward, discount
// offer, the events' announcements), shows one pop-up at a time, moves on each time a dialog
// above the map closes, and posts "event_on_map_show" as the queue's last entry, on which the
// nodes refresh and the avatar walks to a newly won level.
//
// Features add their own entries (MapEntry): each has a button on the map, shown while the entry
// says so, and may put a mark on level nodes.
//
// One class over five parts of the map, each in its own source file: the view positioning
// (MapLayerView.cpp), the layer with its hub and pop-up queue (MapLayer.cpp, MapLayerPopups.cpp),
// the two event maps that replace the world map while shown (MapLayerEventMaps.cpp) and the
// live events' entries around the map with their countdowns and pop-ups
// (MapLayerEventEntries.cpp).
//
// A component on the layer's root object; its parts are objects of the scene, set before the
// layer first wakes. Pop-ups that a later subsystem owns and that the scene lacks are skipped,
// logged, and never hold up the queue. Main thread only.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "map/MapEntry.h"
#include "ui/layers/LayerMain.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace bubble {

class MapButton;
class MapScrollRectController;
class UnlockTipData;
class TwoImageButton;

class MapLayer : public LayerMain {
 public:
  using Action = std::function<void()>;

  /// The prefix of a level node's object name; the node's level order follows it.
  static constexpr const char* kLevelNodePrefix = "Level_";
  static constexpr int kStarsPerLevel = 3;
  /// On its first show the map moves to the newest level only when it is above this order.
  static constexpr int kFirstShowMoveAbove = 4;
  /// Map kinds, as bits.
  static constexpr int NormalMap = 1;
  static constexpr int ChallengeMap = 2;
  static constexpr int ChristmasMap = 4;
  /// The remote bundle with the event maps' backgrounds; its address and digest are settings
  /// ("Config/map.json": "remoteResourceUrl", "remoteResourceMd5"), empty for no download.
  static constexpr const char* RemoteResourceBundleName = "resourcesremote";
  static constexpr const char* kMapSettingsPath = "Config/map";

  /// Set by the data hub when the game was opened through the re-engagement dialog; the map
  /// reads and clears it.
  static inline bool NeedShowWagmoorBecauseOfRecommenDialog = false;

  // --- set in the scene: the world map ---
  engine::Handle<MapScrollRectController> m_MapScrollRectController;
  /// The end picture above the last reachable level.
  engine::Handle<engine::GameObject> endImage;
  /// Covers the map while it moves to the newest level on its first show.
  engine::Handle<engine::GameObject> mask;

  // --- set in the scene: the hub ---
  /// The two corner buttons ("Under", "Tip") with their slots and pictures; optional.
  engine::Handle<engine::Image> underBtn, tipBtn;
  engine::Handle<engine::GameObject> underBtnParent, tipBtnParent;
  std::vector<std::shared_ptr<engine::Sprite>> UnderBtnImages, TipBtnImages;
  std::shared_ptr<engine::Sprite> dailyRewardImage;
  /// The cash balance by the corner button and its plus-amount; optional.
  engine::Handle<engine::Text> tipText, AddWagmoorCashText;
  /// The homeland entry, a button with a child text "Label"; grey while the homeland is locked.
  engine::Handle<engine::GameObject> homelandButton;
  /// Its badge, and the glows behind its picture: the notice glow while the homeland has
  /// something to do (a finished build, an affordable upgrade, a hireable character), the normal
  /// glow otherwise. Each optional.
  engine::Handle<engine::GameObject> homelandTips, homelandNormalGrow, homelandNoticeGrow;
  /// Plays kHomelandNoticeClip while the badge shows, kHomelandNormalClip otherwise; optional.
  engine::Handle<engine::Animator> homelandAnim;
  static constexpr const char* kHomelandNoticeClip = "Homeland";
  static constexpr const char* kHomelandNormalClip = "Homeland_normal";
  /// A feature's entry and its button, named after the entry, with a child "Label" (text).
  struct EntrySlot {
    std::shared_ptr<MapEntry> entry;
    engine::Handle<engine::GameObject> button;
  };
  std::vector<EntrySlot> entries;
  // --- set in the scene: the event maps ---
  engine::Handle<engine::GameObject> m_ChallengeMapObj, m_ChristmasMapObj;
  engine::Handle<engine::RectTransform> ChallengeContent, ChristmasContent;
  // --- set in the scene: the event entries, each a button with its caption "Label" ---
  engine::Handle<engine::GameObject> goldenEggBtn;
  std::vector<engine::Handle<engine::GameObject>> goldenEggItems;
  engine::Handle<engine::Text> goldenEggText, goldenEggUnlockText, goldenEggTimerText;
  engine::Handle<TwoImageButton> challengeBtn;
  engine::Handle<engine::Text> challengeCountDownText;
  std::vector<engine::Handle<engine::GameObject>> treasures;
  engine::Handle<engine::GameObject> winningStreakBtn, itemCollectBtn;
  engine::Handle<engine::GameObject> bossChallengeBtn;
  engine::Handle<engine::Text> bossText, freeBossPlayCountText, bossTimerText;
  engine::Handle<engine::GameObject> starRankBtn;
  engine::Handle<engine::Text> starRankText, starRankRewardText, starRankTimerText;
  /// Plays kRankChangeClip on the rank caption when the player's rank has changed; optional.
  engine::Handle<engine::Animator> starRankTextAnim;
  static constexpr const char* kRankChangeClip = "Rankingchange";
  std::vector<engine::Handle<engine::GameObject>> starRankLayout;
  engine::Handle<engine::GameObject> powerBallPanel;
  engine::Handle<TwoImageButton> christmasBtn;
  engine::Handle<engine::GameObject> christmasRankBtn, christmasStoreBtn;
  engine::Handle<engine::Text> christmasTimer;
  /// The next-unlock strip: its pictures (children of previewItemParent) and text.
  engine::Handle<engine::GameObject> previewItemParent;
  std::vector<engine::Handle<engine::GameObject>> previewItem;
  engine::Handle<engine::Text> previewTip;
  /// The view-fixing button ("Top"), on the world map only.
  engine::Handle<engine::GameObject> fixPosBtn;
  /// Seconds left shown by the three countdowns.
  long long remainTime = 0, activityBaseRemainTime = 0, christmasRemainTime = 0;
  /// Once-per-layer switches of the automatic pop-ups.
  bool showBossDialog = true, showReward = true, showStarRankDialog = true, showGoldenEggDialog = true,
       showItemCollectDialog = true, showWinningDialog = true, showChallengeTip = true;
  /// The item-collect end reward, due until collected, offers itself once per layer.
  bool showItemCollectReward = true;

  /// Where short notices show: the panel, hidden while none does, and its text.
  engine::Handle<engine::GameObject> noticePanel;
  engine::Handle<engine::Text> notice;

  // --- state ---
  std::vector<engine::Handle<MapButton>> mMapButtonList;
  int totalGrade = 0;
  bool firstShow = true;
  bool mIsRemoteResourcesDownloaded = false;
  bool needShowDiscount = false;
  bool needShowDailyReward = false;
  bool needShowDailyRewardImage = false;
  /// The pop-up queue, oldest first.
  std::deque<Action> showDialogs;
  /// One pop-up that goes before the queue (a later call replaces an earlier one).
  static inline Action nextDialog;

  /// Normal levels the map offers: the data's count, else the level manifest's; at least 1.
  static int LevelCount();

  // --- the layer and its pop-up queue (MapLayer.cpp, MapLayerPopups.cpp) ---
  /// Downloads the event maps' backgrounds when they are missing and places the view.
  void Awake() override;
  /// The coin counter (made when the scene has none) and the side buttons.
  void Start() override;
  void OnDestroy() override;
  /// Rebuilds the map's state, queues the pop-ups that are due, ending in "event_on_map_show",
  /// and shows the first.
  void OnShow() override;
  /// A dialog above has closed: the next pop-up, or the corner's cash count-up once none is left.
  void OnTranslucentShow() override;
  void OnEnterAnimationEnd() override;
  void OnHide() override;
  /// The features' entries and the hub buttons by name; any other name is ignored.
  void OnClick(engine::GameObject* go) override;
  /// Shows `text` in the notice for `seconds`; a later notice replaces it.
  void ShowNotice(const std::string& text, double seconds);
  /// Shows the entries that show now, with their captions, in a centred row.
  void RefreshEntries();
  /// The back key does nothing on the map (the exit confirmation takes it).
  void OnBackPressed() override {}

  /// Runs nextDialog, else the queue's first entry; an entry that opens nothing above the map
  /// is followed by the next one at once.
  void ShowDialog();
  static void AddNextDialog(Action action);
  /// Empties the queue and clears nextDialog.
  void ClearShowDialogs();
  void CheckRemoteResources(bool applyResource);
  void CheckVersion();
  void InitRecommendDialog();
  void SetDailyRewardImage();
  void RefreshDailyRewardImage();
  void ShowDiscountDialog();
  void InitUnderBtnImage();
  void InitTipTextForWagmoor();
  engine::Routine PlayTipTextAni(float from, float to);
  /// Gives an image its sprite, moves it into a slot, at its own size and the slot's centre.
  static void SetBtnSprite(engine::Image* btn, const std::shared_ptr<engine::Sprite>& sprite, engine::GameObject* parent);
  void AdjustUI();

  // --- the view (MapLayerView.cpp) ---
  /// The content height and the grade limit with its end picture, one frame later.
  void InitEndImage();
  /// To the current level (or to the newest, after an event level).
  void FixViewPos(bool state);
  /// To the newest level.
  void FixViewNewPos(bool state);
  engine::Routine FixViewPosDelay();
  /// The content at position zero.
  void InitScrollRect();
  void ShowMapButton();
  void HideMapButton();
  void UpdateMapButtons();
  /// Whether the world map (not an event map) is shown.
  bool WorldMapShown() const;
  /// Whether this show has posted "event_on_map_show" (its pop-ups are over).
  bool MapShowPosted() const { return mMapShowPosted; }

  // --- the event maps (MapLayerEventMaps.cpp) ---
  /// Whether a widget of map kinds `mapType` (bits) belongs to the map shown now.
  bool GetShowStateOnMap(int mapType) const;
  /// The map kind shown now: ChallengeMap, ChristmasMap or NormalMap.
  static int MapKindShown();
  /// Switches to the challenge map (`state` true) or back to the world map; `enterType` 1 from
  /// the event's announcement, 2 from the map's button. Leaves the Christmas map.
  void ShowChallengeMap(bool state, int enterType);
  /// Switches to the Christmas map or back; its help comes once a day (after the announcement
  /// when entered from it). Leaves the challenge map.
  void ShowChristmasMap(bool state, int enterType);
  /// Shows the view of the map kind shown now (the kind survives a level and a new scene).
  void ShowMapKind();
  /// Listener of "event_on_map_show": centres the event map shown on its newest level.
  void OnMapShow();
  /// The challenge map's view with event level `index` (0..14) at the centring height.
  void CenterChallengeMapToLevel(int index);
  void CenterChristmasMapToLevel(int index);
  /// The snow counter: made once (`create`), shown only on the Christmas map of the Christmas build.
  void SetSnowflakesBarShow(bool create);

  // --- the event entries (MapLayerEventEntries.cpp) ---
  /// The strip that names the next event to unlock and its level.
  void InitActivityPreview();
  /// Shows the strip for `data`'s row, or hides it (null).
  void ShowPreview(const UnlockTipData* data);
  void ShowPreviewItem(int index);
  void OnPreviewAnimationEnd();
  /// Every event's entry, in the order of their pop-ups; `switchMap` (a switch of map kind)
  /// queues no pop-up.
  void InitActivities(bool switchMap);
  void InitGoldenEgg(bool switchMap);
  void InitChallengeLevel(bool switchMap);
  void InitWinningState(bool switchMap);
  void InitItemCollect(bool switchMap);
  void InitBossChallenge(bool switchMap);
  void InitStarRank(bool switchMap);
  void InitPowerBall(bool autoShow);
  void InitChristmas(bool switchMap);
  void InitHomeland();
  void RefreshHomelandTips();
  /// The Christmas button by `time` left (none: asked now); queues (or, on a switch, opens) the
  /// end reward once the event is over.
  void SetChristmasButtonShow(std::optional<long long> time, bool switchMap);
  void RefreshPowerBallPanel(bool autoShow);
  /// The league button: state 1 running, 2 finished, 0 keeps the look.
  void ShowStarRankButton(int state);
  void ShowStarRankLayout(int index);
  /// Item 0 the open look, 1 the teaser.
  void ShowGoldenEggItem(int index);
  /// The chests of the 5th, 10th and 15th challenge levels while their rewards wait.
  void ShowChallengeTreasure();
  /// Reports the best level of a finished challenge edition, once.
  void StatisticsChallengeLevel();
  /// Whether the power-ball lottery is locked.
  bool PowerBallLocked() const;
  /// The three one-second countdowns: golden egg and league, challenge and boss, Christmas.
  void ShowCountDown();
  void ActivityBaseTimerCountDown();
  void ChristmasTimerCountDown();
  /// Stops the entries' one-second countdowns.
  void StopCountdowns();
  /// Stops following the homeland's news (its badge refreshes while the map is shown).
  void RemoveHomelandListeners();
  /// A tap on an event entry of the hub; false when `name` is none.
  bool OnEventEntryClick(const std::string& name);

  /// Opens a dialog by its static Show (template "Layers/Prefab/Dialogs/" + name) when the
  /// game has it; false, logged, when it does not.
  static bool ShowDialogTemplate(std::string_view dialog);
  /// Whether the scene has a layer; false, logged, when it does not.
  static bool HasLayer(std::string_view layer);
  /// Pushes a layer of the scene when the scene has it; false, logged, when it does not.
  bool PushKnownLayer(std::string_view layer);

 private:
  /// Puts the scene's coin counter on the map, its store entry reported as the map's.
  void TakeCoinsCounter();
  bool mMapShowPosted = false;
  /// The homeland's news this layer follows while shown: build finished, fox's friends hireable.
  std::vector<int> mHomelandListeners;
  /// The entries that showed at the last refresh.
  void QueueDialog(Action action);
  /// Starts a one-second countdown, its first tick at once, unless it runs.
  void StartCountdown(const char* name, const Action& tick);
  /// The daily reward from the hub: its fixed entry ("Daily") or the corner button.
  void OpenDailyReward(bool fixedEntrance);
  /// The analytics of a tap on a hub button.
  static void MainClick(const std::string& whichType);
  /// A protocol-103 statistic of the map, with an empty statistics object.
  static void Statistic(const std::string& operation, const std::string& entrance, const std::string& tab);
  /// Whether a layer is above the map or a push is waiting.
  bool SomethingAboveMap() const;
};

}  // namespace bubble
