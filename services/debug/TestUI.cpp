// The debug panel's handlers.

#include "services/debug/TestUI.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include "board/GameView.h"
#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PiggyBankHelper.h"
#include "engine/AppFolders.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Toggle.h"
#include "engine/World.h"
#include "events/ActivityManager.h"
#include "events/BossRankListController.h"
#include "events/RankListController.h"
#include "events/StarRankListController.h"
#include "events/christmas/ChristmasRankListController.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/golden_egg/GoldenEggActivity.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "events/power_ball/PowerBallController.h"
#include "map/MapScrollRectController.h"
#include "services/debug/DebugConsole.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

/// The name of the game's own data folder; TestClearData deletes no folder of another name.
constexpr const char* kDataFolderName = "bubble";
constexpr const char* kDateError = "time format error!";
// Each name is appended to a key prefix in TestClearHomeland, so it must match the stored
// spelling; otherwise that part's key stays in place.
constexpr std::array<const char*, 8> kHomelandComponents{"None", "Background", "House", "Pool",
                                                         "Door", "Garden",     "Mailbox", "Trod"};
// Appended to key prefixes by both TestClearHomeland and TestClearHomelandRoleGuide.
constexpr std::array<const char*, 3> kRoles{"Fox", "Hedgehog", "Dog"};
// The highest number among the upgrade-count keys, which are numbered from 1, not 0.
constexpr int kUpgradeCounts = 4;

std::string Numbered(const char* prefix, int n) { return PrefsHelper::NumberedKey(prefix, n); }

// Every stored key goes: the settings store's own way, with Prefs' listeners told nothing.
void DeleteAllKeys() {
  if (!engine::SettingsStore::Shared().DeleteAll()) engine::Log::Error("TestUI: the settings store could not be cleared");
}

// The game's data folder, when it is one to delete: absolute, named as the game's, a real folder
// (not a link) and neither the file-system root nor the home folder.
std::optional<fs::path> OwnDataFolder() {
  const fs::path folder = engine::AppFolders::PersistentDataPath();
  std::error_code error;
  // A path with a trailing separator has an empty file name, so "/a/bubble/" is refused while
  // "/a/bubble" passes.
  if (folder.empty() || !folder.is_absolute() || folder.filename() != kDataFolderName) return std::nullopt;
  if (fs::is_symlink(folder, error) || !fs::is_directory(folder, error)) return std::nullopt;
  // Links in the parent folders may lead elsewhere, so the name is tested again on the resolved
  // path, and that path is the one returned for deletion.
  const fs::path real = fs::canonical(folder, error);
  if (error || real == real.root_path() || real.filename() != kDataFolderName) return std::nullopt;
  return real;
}

}  // namespace

// The whole text must be one number: from_chars takes no leading blanks or plus sign, "12a" stops
// before the end, "-3" parses but is negative, and a number too large for int gives an error.
// Empty text returns nothing and logs nothing.
std::optional<int> TestUI::ReadEntry(std::string_view text, std::string_view entry) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
    engine::Log::Error("TestUI: the ", entry, " entry \"", text, "\" is not a whole number from 0 up");
    return std::nullopt;
  }
  return value;
}

// A missing field reads like an empty one: no value and no log line.
std::optional<int> TestUI::Read(const engine::Handle<engine::InputField>& field, std::string_view entry) {
  const engine::InputField* input = field.get();
  return input ? ReadEntry(input->text(), entry) : std::nullopt;
}

bool TestUI::Toggled(const engine::Handle<engine::Toggle>& toggle) {
  const engine::Toggle* t = toggle.get();
  return t && t->isOn();
}

// Flips the panel by its own active flag, so a handler that ends with this call closes the panel
// it was pressed on; called while the panel is hidden, it opens it.
void TestUI::ShowUI() {
  if (engine::GameObject* panel = UI.get()) panel->SetActive(!panel->activeSelf());
}

// Makes the entered order, counted from 0, the current one and unlocks it with the orders before
// it. With 100 levels, 99 is the highest entry accepted; an entry of 3 unlocks orders 0, 1, 2 and
// 3.
void TestUI::SetMaxLevel() {
  const std::optional<int> n = Read(levelField, "level");
  if (!n || !GameConfig::debug_version) return;
  // Past the map's last order the unlock loop would only write keys that no level reads.
  const int levels = GameData::Instance().total_levels_count;
  if (*n >= levels) {
    engine::Log::Error("TestUI: level order ", *n, " is past the map's last order ", levels - 1);
    return;
  }
  PrefsHelper& progress = PrefsHelper::Instance();
  progress.SetCurrentLevelId(*n);
  for (int order = 0; order <= *n; ++order) progress.UnlockLevel(order);
}

// One entry overwrites all four counts alike; it is not added to what was held.
void TestUI::SetBombNum() {
  const std::optional<int> n = Read(bombField, "bomb");
  if (!n || !GameConfig::debug_version) return;
  Prefs& prefs = Prefs::Instance();
  for (const char* key : {PrefsKeyDef::BOMB_COUNT, PrefsKeyDef::BEAM_COUNT, PrefsKeyDef::PINWHEEL_COUNT, PrefsKeyDef::BRUSH_COUNT})
    prefs.SetInt(key, *n);
}

void TestUI::SetCoins() {
  const std::optional<int> n = Read(coinField, "coin");
  if (n && GameConfig::debug_version) Prefs::Instance().SetInt(PrefsKeyDef::COINS_NUM, *n);
}

// Goes through AddDonuts, where SetCoins writes its key directly.
void TestUI::SetDonuts() {
  const std::optional<int> n = Read(donutsField, "donuts");
  if (n && GameConfig::debug_version) PrefsHelper::Instance().AddDonuts(*n);
}

// Moves the stored start of the lives timer back by the entry, as though that much more time had
// passed: a start of 1000 and an entry of 60 store 940. The entry is in the unit of the stored
// time. A key not yet stored reads as "0" and nothing is written.
void TestUI::SetCountDownTime() {
  const std::optional<int> n = Read(timeField, "time");
  if (!n || !GameConfig::debug_version) return;
  Prefs& prefs = Prefs::Instance();
  const std::string stored = prefs.GetString(PrefsKeyDef::CHALLENGEHP_START_TIME, "0");
  long long start = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), start);
  if (error != std::errc{} || end != stored.data() + stored.size()) {
    engine::Log::Error("TestUI: the lives timer's start \"", stored, "\" is not a time");
    return;
  }
  if (start == 0) return;  // no life is coming back
  prefs.SetString(PrefsKeyDef::CHALLENGEHP_START_TIME, std::to_string(start - *n));
}

void TestUI::ClearData() {
  if (GameConfig::debug_version) DeleteAllKeys();
}

// The toggle is read at the moment of the press. With no GameView in the world the win is skipped,
// yet the panel still closes.
void TestUI::Win() {
  if (!GameConfig::debug_version) return;
  fullStar = Toggled(fullStarToggle);
  if (GameView* view = world().FindObjectOfType<GameView>()) view->TestWin(fullStar);
  ShowUI();
}

void TestUI::Fail() {
  if (!GameConfig::debug_version) return;
  if (GameView* view = world().FindObjectOfType<GameView>()) view->TestFail();
  ShowUI();
}

// Common path of the four activity handlers below. It stores the activity and its start time
// together, so that the new activity does not run on the start time of the one before.
void TestUI::StartActivity(int activity) {
  if (!GameConfig::debug_version) return;
  Prefs::Instance().SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, activity);
  ActivityManager::SetStartTime(kExpiredStart);
  ShowUI();
}

void TestUI::TestWinning() { StartActivity(kActivityWinning); }
void TestUI::TestChallengeLevel() { StartActivity(kActivityChallenge); }
void TestUI::TestBoss() { StartActivity(kActivityBoss); }
void TestUI::TestCollect() { StartActivity(kActivityCollect); }

void TestUI::TestEmitter() {
  if (!GameConfig::debug_version) return;
  GameData::Instance().SetNewEmitter(Toggled(emitterToggle));
  ShowUI();
}

// An empty or malformed entry skips the hammer call but still closes the panel.
void TestUI::TestHammer() {
  if (!GameConfig::debug_version) return;
  if (const std::optional<int> n = Read(hammerField, "hammer")) GoldenEggActivity::Instance().TestHammer(*n);
  ShowUI();
}

void TestUI::SetABValue(int index) {
  if (!GameConfig::debug_version) return;
  Prefs::Instance().SetInt(PrefsKeyDef::ABTestValueKey, index);
  ShowUI();
}

// One field serves two rank lists: while the item-collect event is open the entry goes to
// RankListController, and the early return keeps it from the boss list. The panel stays open
// either way.
void TestUI::SetRank() {
  const std::optional<int> n = Read(rankField, "rank");
  if (!n || !GameConfig::debug_version) return;
  if (ItemCollectActivity::Instance().IsOpen()) {
    RankListController::Instance().SetTestRank(*n);
    return;
  }
  BossRankListController::Instance().SetTestRank(*n);
  engine::Log::Info("TestUI: boss test rank ", *n);
}

void TestUI::SetStarRank() {
  if (!GameConfig::debug_version) return;
  StarRankListController::Instance().UserAddStar(kStarRankTestStars);
}

void TestUI::TestPos() {
  if (!GameConfig::debug_version) return;
  if (const std::optional<int> n = Read(fixLevelField, "fix-level")) {
    MapScrollRectController* map = world().FindObjectOfType<MapScrollRectController>();
    // The jump is skipped when no map exists or the one found is inactive; the panel closes all
    // the same.
    if (map && map->gameObject()->activeInHierarchy()) map->GoToLevel(*n, false);
  }
  ShowUI();
}

void TestUI::TestKing() {
  if (!GameConfig::debug_version) return;
  StarRankListController::Instance().TestKing();
  ShowUI();
}

void TestUI::TestBall() {
  if (!GameConfig::debug_version) return;
  const engine::InputField* field = ballNumField.get();
  // An empty or missing field means 0 here, so TestBall still runs; a malformed entry is logged by
  // Read and leaves n without a value, which skips the call.
  const bool empty = !field || field->text().empty();
  const std::optional<int> n = empty ? std::optional<int>(0) : Read(ballNumField, "ball count");
  if (n) PowerBallController::Instance().TestBall(*n);
  ShowUI();
}

void TestUI::ShowLog() {
  if (GameConfig::debug_version) DebugConsole::Toggle(world());
}

void TestUI::TestSnow() {
  if (!GameConfig::debug_version) return;
  if (const std::optional<int> n = Read(snowField, "snow")) {
    ChristmasActivity& christmas = ChristmasActivity::Instance();
    // The entry is added to the present total: 50 held and 20 entered give 70. The rank list is
    // recalculated only after the total has changed.
    christmas.SetSnowTotalCount(christmas.SnowTotalCount() + *n);
    ChristmasRankListController::Instance().CalculateRankList(true);
  }
  ShowUI();
}

void TestUI::TestChristmasRank() {
  if (!GameConfig::debug_version) return;
  if (const std::optional<int> n = Read(christmasRankField, "Christmas rank"))
    ChristmasRankListController::Instance().SetTestRank(*n);
  ShowUI();
}

void TestUI::TestChristmasStore() {
  if (!GameConfig::debug_version) return;
  for (int i = 0; i < kChristmasStoreItems; ++i) {
    const engine::InputField* field = christmasStoreItemField[static_cast<std::size_t>(i)].get();
    // Each field belongs to the store item of the same index. An empty or malformed one is passed
    // over by itself, so the remaining items are still written.
    if (!field || field->text().empty()) continue;
    if (const std::optional<int> n = ReadEntry(field->text(), "Christmas store item"))
      Prefs::Instance().SetInt(Numbered(PrefsKeyDef::CHRISTMAS_STORE_ITEM_PREFIX, i), *n);
  }
  ShowUI();
}

void TestUI::TestChristmasDate() {
  if (!GameConfig::debug_version) return;
  for (const auto& field : christmasDateField) {
    const engine::InputField* input = field.get();
    // The test is whether a value came back, not what it is, so an entry of 0 passes. Empty text
    // fails, since ReadEntry returns nothing for it, and the first failure ends the check.
    if (!input || !ReadEntry(input->text(), "Christmas date")) {
      engine::Log::Error(kDateError);
      return;  // the panel stays open for a correction
    }
  }
  ShowUI();
}

void TestUI::TestClearData() {
  if (!GameConfig::debug_version) return;
  // The keys go first, so they are cleared even when OwnDataFolder refuses the folder and the
  // method stops below.
  DeleteAllKeys();
  const std::optional<fs::path> folder = OwnDataFolder();
  if (!folder) {
    engine::Log::Warning("TestUI: no data folder of the game's own to delete at ",
                         engine::AppFolders::PersistentDataPath().string());
    return;
  }
  // The store's file lives there: close it first; its next use opens a fresh one.
  const std::string storePath = engine::SettingsStore::Shared().Path();
  // A relative path beginning with ".." leads out of the folder. For the folder /a/bubble, a store
  // at /a/bubble/x gives "x" and is closed, while one at /a/y gives "../y" and stays open.
  if (!storePath.empty() && fs::path(storePath).lexically_relative(*folder).native().rfind("..", 0) != 0)
    engine::SettingsStore::Install(nullptr);
  std::error_code error;
  // With an error code passed, a file-system failure is reported through it instead of thrown;
  // part of the folder may already be gone by then.
  fs::remove_all(*folder, error);
  if (error) engine::Log::Error("TestUI: the data folder ", folder->string(), " could not be deleted: ", error.message());
  else engine::Log::Info("TestUI: deleted the data folder ", folder->string());
}

// Removes the homeland's keys one by one and leaves other keys alone, unlike ClearData. The guide
// keys are left to the two methods below.
void TestUI::TestClearHomeland() {
  if (!GameConfig::debug_version) return;
  Prefs& prefs = Prefs::Instance();
  for (const char* part : kHomelandComponents) prefs.RemoveKey(PrefsKeyDef::COMPONENT_LEVEL_AND_STYLE_PREFIX + std::string(part));
  for (const char* key : {PrefsKeyDef::COMPONENT_START_TIME, PrefsKeyDef::COMPONENT_CURRENT_BUILD, PrefsKeyDef::COMPONENT_FAST_BUILD})
    prefs.RemoveKey(key);
  for (const char* role : kRoles) prefs.RemoveKey(PrefsKeyDef::ROLE_HIRE_TIME_PREFIX + std::string(role));
  prefs.RemoveKey(PrefsKeyDef::USER_EMITTER_SKIN);
  for (int i = 1; i <= kUpgradeCounts; ++i) prefs.RemoveKey(Numbered(PrefsKeyDef::COMPONENT_UPGRADE_COUNT_PREFIX, i));
  for (const char* key : {PrefsKeyDef::HOMELAND_WELCOME, PrefsKeyDef::HOMELAND_OLD_USERS_CHECK,
                          PrefsKeyDef::HOMELAND_OLD_USERS_MAX_UNLOCKED})
    prefs.RemoveKey(key);
}

void TestUI::TestClearHomelandGuide() {
  if (!GameConfig::debug_version) return;
  Prefs::Instance().RemoveKey(PrefsKeyDef::HOMELAND_UNLOCK);
  Prefs::Instance().RemoveKey(PrefsKeyDef::HOMELAND_GUIDE);
}

void TestUI::TestClearHomelandRoleGuide() {
  if (!GameConfig::debug_version) return;
  Prefs& prefs = Prefs::Instance();
  // Each role has a first-use key of its own, while the first-charge key below is shared by the
  // roles.
  for (const char* role : kRoles) prefs.RemoveKey(PrefsKeyDef::EMITTER_ROLE_FIRST_USE_PREFIX + std::string(role));
  prefs.RemoveKey(PrefsKeyDef::EMITTER_ROLE_FIRST_CHARGE);
}

// An entry above the bank's total is cut down to it: with a total of 500, an entry of 800 stores
// 500.
void TestUI::TestPiggyBank() {
  const std::optional<int> n = Read(piggybankInput, "piggy bank");
  if (n && GameConfig::debug_version)
    Prefs::Instance().SetInt(PrefsKeyDef::CURRENT_BANK_GEMS, std::min(*n, PiggyBankHelper::GetTotalGems()));
}

// Acts only while the toggle is on; switching it off does not bring the old date back.
void TestUI::TestUpgradeToggle() {
  if (!GameConfig::debug_version || !Toggled(UpgradeToggle)) return;
  // The map's update dialog shows once a day; forgetting the day shows it again at the next map
  // (while a newer version is announced).
  Prefs::Instance().SetString(PrefsKeyDef::UPDATE_DIALOG_SHOW_DATE, "");
}

}  // namespace bubble
