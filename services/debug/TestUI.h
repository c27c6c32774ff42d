#pragma once
// The testers' cheat panel of a debug build: entries, toggles and buttons that edit the stored
// settings (level, boosters, coins, donuts, timers, the piggy bank, the homeland's keys), win or
// lose the level in play, and poke the live events. The panel is compiled only into a debug build
// (the CMake option BUBBLE_DEBUG_VERSION, off by default); every handler also does nothing unless
// GameConfig::debug_version is on.
//
// An entry counts only when it holds a decimal integer from 0 up ("12"; not "", " 12", "+12",
// "1e3", "0x10" or "-1"); anything else is logged and changes nothing. "Closes" below means the
// handler ends by hiding the panel (ShowUI).
//
// Ownership: Install makes the panel's own object "TestUI", kept across scene loads, with its
// canvas above every layer: a "Debug" button (TestMenu) that shows and hides the panel, the
// frame-rate display and the panel itself. The back key (Escape) also shows and hides it.
// Main thread only.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class InputField;
class Toggle;
class World;
}  // namespace engine

namespace bubble {

class TestUI : public engine::Component {
 public:
  static constexpr const char* kObjectName = "TestUI";
  static constexpr int kChristmasStoreItems = 6;
  static constexpr int kChristmasDateParts = 3;
  /// The value "current_live_activity" takes for each event test.
  static constexpr int kActivityWinning = 0, kActivityChallenge = 1, kActivityBoss = 2, kActivityCollect = 3;
  /// A start that ends the current event turn at once.
  static constexpr const char* kExpiredStart = "1970,1,1";
  static constexpr int kStarRankTestStars = 3;

  /// Makes the panel in `world` (nothing, logged, outside a debug build). Null when refused.
  static TestUI* Install(engine::World& world);
  /// The installed panel, or null.
  static TestUI* Instance() { return instance_; }

  // --- set by the layout ---
  engine::Handle<engine::GameObject> UI;
  engine::Handle<engine::InputField> levelField, bombField, coinField, donutsField, timeField;
  /// The rank of SetRank (its own entry, not the time entry).
  engine::Handle<engine::InputField> rankField;
  engine::Handle<engine::Toggle> fullStarToggle;
  bool fullStar = false;
  engine::Handle<engine::Toggle> emitterToggle;
  engine::Handle<engine::InputField> hammerField, fixLevelField, ballNumField, snowField, christmasRankField;
  std::array<engine::Handle<engine::InputField>, kChristmasStoreItems> christmasStoreItemField;
  std::array<engine::Handle<engine::InputField>, kChristmasDateParts> christmasDateField;
  engine::Handle<engine::InputField> piggybankInput;
  engine::Handle<engine::Toggle> UpgradeToggle;

  ~TestUI() override;
  void Update() override;

  // --- the handlers, bound to the panel's buttons ---
  void ShowUI();
  void SetMaxLevel();
  void SetBombNum();
  void SetCoins();
  void SetDonuts();
  void SetCountDownTime();
  void ClearData();
  void Win();
  void Fail();
  void TestWinning();
  void TestChallengeLevel();
  void TestBoss();
  void TestCollect();
  void TestEmitter();
  void TestHammer();
  void SetABValue(int index);
  void SetRank();
  void SetStarRank();
  void TestPos();
  void TestKing();
  void TestBall();
  void ShowLog();
  void TestSnow();
  void TestChristmasRank();
  void TestChristmasStore();
  void TestChristmasDate();
  void TestClearData();
  void TestClearHomeland();
  void TestClearHomelandGuide();
  void TestClearHomelandRoleGuide();
  void TestPiggyBank();
  void TestUpgradeToggle();

  /// An entry's number: a decimal integer from 0 up; none (logged with the entry's name) for an
  /// empty entry or anything else.
  static std::optional<int> ReadEntry(std::string_view text, std::string_view entry);

 private:
  static std::optional<int> Read(const engine::Handle<engine::InputField>& field, std::string_view entry);
  static bool Toggled(const engine::Handle<engine::Toggle>& toggle);
  void StartActivity(int activity);
  void BuildPanel();

  static inline TestUI* instance_ = nullptr;
};

}  // namespace bubble
