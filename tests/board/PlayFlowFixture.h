#pragma once
// A board that plays whole levels: the shipped templates seen through an assets folder of its
// own, into which a test writes small level assets; a fresh in-memory settings store, hooks and
// event counts; and helpers that shoot and step until the level asks for a result layer.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "board/GameScoreManager.h"
#include "board/LevelFlowHooks.h"
#include "core/EventDef.h"
#include "core/GameDataManager.h"
#include "core/Prefs.h"
#include "core/PrefsHelper.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "board/PlayAnalytics.h"
#include "services/GameConfig.h"
#include "tests/board/BoardFixture.h"

namespace bubble::test {

/// The shipped assets, linked entry by entry into a folder of the test's own, plus level assets
/// the test writes under "Configs/Levels/".
class OverlayAssets {
 public:
  OverlayAssets() {
    static std::atomic<int> serial{0};
    namespace fs = std::filesystem;
    const fs::path real = fs::absolute(engine::Resources::DefaultRoot("", nullptr));
    root_ = fs::temp_directory_path() / ("bubble_flow_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::create_directories(root_ / "Configs" / "Levels");
    for (const auto& entry : fs::directory_iterator(real))
      if (entry.path().filename() != "Configs") fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "Configs"))
      if (entry.path().filename() != "Levels") fs::create_symlink(entry.path(), root_ / "Configs" / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "Configs" / "Levels"))
      fs::create_symlink(entry.path(), root_ / "Configs" / "Levels" / entry.path().filename());
    engine::Resources::Shared().SetRoot(root_);
  }
  ~OverlayAssets() {
    engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  OverlayAssets(const OverlayAssets&) = delete;
  OverlayAssets& operator=(const OverlayAssets&) = delete;

  /// Writes level asset `id` with `moves` moves: one list of colour numbers per row, 0 for an
  /// empty cell; rows shorter than 11 are padded with empty cells.
  void WriteLevel(int id, int moves, const std::vector<std::vector<int>>& rows,
                  const std::vector<int>& stars = {100, 200, 300}) const {
    std::string cells;
    for (const auto& row : rows)
      for (int col = 0; col < 11; ++col) {
        const int c = col < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(col)] : 0;
        if (!cells.empty()) cells += ",";
        cells += c == 0 ? "null" : "{\"colors\":[" + std::to_string(c) + "]}";
      }
    std::string starText;
    for (int s : stars) starText += (starText.empty() ? "" : ",") + std::to_string(s);
    std::ofstream(root_ / "Configs" / "Levels" / (std::to_string(id) + ".json"))
        << "{\"moves\":" << moves << ",\"stars\":[" << starText << "],\"animals\":0,\"colCount\":11,"
        << "\"stagedBubbles\":[" << cells << "]}";
  }

 private:
  std::filesystem::path root_;
};

/// The play's analytics reports, kept as texts: statistics as "code|object|entrance|tab",
/// events as "name|key=value,…", attribution events by name, and the result values.
class RecordingPlayAnalytics : public PlayAnalytics {
 public:
  std::vector<std::string> statistics;
  std::vector<std::string> events;
  std::vector<std::string> attribution;
  std::vector<std::pair<int, int>> levelStarts;
  int contextUpdates = 0;
  int movesLeft = -1;
  int shots = -1;
  std::string propType;
  int propNumber = -1;

  void Statistic(const std::string& code, const std::string& object, const std::string& entrance,
                 const std::string& tab) override {
    statistics.push_back(code + "|" + object + "|" + entrance + "|" + tab);
  }
  void Track(const std::string& name, const std::vector<KV>& args) override { events.push_back(Event(name, args)); }
  void TrackWithLevelInfo(const std::string& name, const std::vector<KV>& args) override {
    events.push_back(Event("+" + name, args));
  }
  void AttributionEvent(const std::string& eventType) override { attribution.push_back(eventType); }
  void LevelStart(int order, int count) override { levelStarts.emplace_back(order, count); }
  std::string CashText() override { return "$,0"; }
  void UpdateLevelContext() override { ++contextUpdates; }
  void SetMovesLeft(int moves) override { movesLeft = moves; }
  void SetShots(int n) override { shots = n; }
  void SetPropType(const std::string& type) override { propType = type; }
  void SetPropNumber(int number) override { propNumber = number; }

  /// The statistics with this code, each as "object|entrance|tab".
  std::vector<std::string> StatisticsOf(const std::string& code) const {
    std::vector<std::string> out;
    for (const std::string& s : statistics)
      if (s.rfind(code + "|", 0) == 0) out.push_back(s.substr(code.size() + 1));
    return out;
  }

 private:
  // Plain events as "name|…", events with the level context as "+name|…".
  static std::string Event(const std::string& name, const std::vector<KV>& args) {
    std::string line = name + "|";
    for (std::size_t i = 0; i < args.size(); ++i) {
      const KV& kv = args[i];
      line += (i ? "," : "") + kv.key + "=";
      line += kv.valueType == KV::KVType::String ? kv.stringValue : std::to_string(kv.intValue);
    }
    return line;
  }
};

class PlayFlowFixture : public BoardFixture {
 protected:
  // Level ids of the test's own assets, far from the campaign's.
  static constexpr int kWinLevel = 9001;
  static constexpr int kLossLevel = 9002;
  static constexpr int kMaxFrames = 60 * 120;  // two minutes of play

  PlayFlowFixture() {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    Prefs::Instance().ResetListeners();
    LevelFlowHooks::Reset();
    PlayAnalytics::Install(&reports);
    GameConfig::debug_version = false;
    engine::Random::Shared().Seed(7);
    hub().levelOrder.clear();
    hub().levelBubbleColor.clear();
    hub().challengeLevelOrder.clear();
    hub().challengeLevel = false;
    hub().christmasLevel = false;
    // A bare top bar keeps the score.
    world.CreateObject("TopBar")->AddComponent<GameScoreManager>();
    assets.WriteLevel(kWinLevel, 5, {std::vector<int>(11, 3)});
    assets.WriteLevel(kLossLevel, 1, {{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3}, {3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1}});
    for (const char* name : {EventDef::EVENT_GAME_START, EventDef::EVENT_ROUND_END})
      EventDispatcher::AddEventListener(name, [this, name] { ++events[name]; });
  }
  ~PlayFlowFixture() override {
    LevelFlowHooks::Reset();
    PlayAnalytics::Install(nullptr);
    GameConfig::debug_version = false;
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }

  static GameDataManager& hub() { return GameDataManager::Instance(); }
  static LevelFlowHooks& hooks() { return LevelFlowHooks::Shared(); }
  Emitter& launcher() { return *view->emitter(); }
  static int Score() { return GameScoreManager::Instance()->CurrentScore(); }

  /// Maps a 0-based order to a level id, stores it as the current level and plays it.
  void Play(int order, int levelId) {
    hub().levelOrder[order + 1] = levelId;
    PrefsHelper::Instance().SetCurrentLevelId(order);
    view->PlayLevel(order, false);
  }

  /// The layers pushed so far, by name.
  std::vector<std::string> Layers() const {
    std::vector<std::string> names;
    for (const auto& pushed : LevelFlowHooks::Shared().pushedLayers) names.push_back(pushed.first);
    return names;
  }

  /// Steps until the launcher hands over control; false when it never does.
  bool StepUntilAiming(int maxFrames = kMaxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (launcher().HasControl() && launcher().firstBubble) return true;
      world.Step(kFrame);
    }
    return false;
  }

  /// Shoots straight up whenever the launcher allows, until a layer is pushed; false when none
  /// is within the frame budget.
  bool PlayUntilLayer(int maxFrames = kMaxFrames) {
    const std::size_t before = hooks().pushedLayers.size();
    for (int i = 0; i < maxFrames; ++i) {
      if (hooks().pushedLayers.size() > before) return true;
      if (launcher().HasControl() && launcher().firstBubble) launcher().ShootTowards({0.f, 1.f});
      world.Step(kFrame);
    }
    return false;
  }

  OverlayAssets assets;
  RecordingPlayAnalytics reports;
  std::map<std::string, int> events;
};

}  // namespace bubble::test
