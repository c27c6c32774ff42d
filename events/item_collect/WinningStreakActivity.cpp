/*
 * Counts first wins in memory and turns the count into a buff for the board. OnWin filters wins
 * and passes them to WinningLevelUp, ClearLevel drops the count, and HasWinningBuff decides
 * whether the count has effect. BuffStage, LossWarning and FireBubblesAtStart go through that
 * check, so a Christmas level suspends the buff without losing the count.
 */
#include "events/item_collect/WinningStreakActivity.h"

#include <algorithm>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/levels/LevelOrders.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "events/item_collect/WinningStreakDialog.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsEvent.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"

namespace bubble {
namespace {

constexpr int kActivityId = 1;
constexpr int kDays = 3;
// The continue offer's warning of a lost streak (GameView::LoseStopReason::StreakBuff).
constexpr int kStreakWarning = 1;

void Statistic(const char* code, int object, int tab) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, std::to_string(object), "",
                                     std::to_string(tab));
}

}  // namespace

WinningStreakActivity& WinningStreakActivity::Instance() {
  static WinningStreakActivity instance;
  return instance;
}

WinningStreakActivity::WinningStreakActivity()
    : ActivityBase({PrefsKeyDef::WINNING_STREAK_UNLOCK, kActivityId, kDays, 0}) {}

void WinningStreakActivity::OnActivityNew() { winningStreakLevel = 0; }

void WinningStreakActivity::OnAppStart() {
  ActivityBase::OnAppStart();
  winningStreakLevel = 0;
}

// The && keeps the dialog from being opened for a screen other than Main; false also comes back
// when Show yields null.
bool WinningStreakActivity::ShowScreen(Screen screen, MapLayer*) {
  return screen == Screen::Main && WinningStreakDialog::Show() != nullptr;
}

bool WinningStreakActivity::WinningLevelUp(int levelOrder) {
  engine::Log::Info("WinningLevelUp");
  // Must come before IsOpen, so the test sees the refreshed event rather than its earlier state.
  InitActivity();
  if (!IsOpen()) return false;
  // The count is not capped here; the buff's readers limit it to kMaxStage, while the reports
  // carry the full value.
  ++winningStreakLevel;
  Statistic("bubble_blessing_level", winningStreakLevel, levelOrder + 1);
  GameSensorsDataHelper::TrackWithLevelInfo(GameSensorsEvent::BUBBLE_BLESSING_LEVEL,
                                            {KV::New("blessing_level", winningStreakLevel)});
  return true;
}

void WinningStreakActivity::ClearLevel() {
  // Both reports read the count, so they have to go out before it is set to 0.
  Statistic("bubble_blessing_fail", winningStreakLevel, PrefsHelper::Instance().GetCurrentLevelId() + 1);
  if (IsOpen())
    GameSensorsDataHelper::TrackWithLevelInfo(GameSensorsEvent::BUBBLE_BLESSING_FAIL,
                                              {KV::New("blessing_level", winningStreakLevel)});
  winningStreakLevel = 0;
}

bool WinningStreakActivity::HasWinningBuff() const {
  return winningStreakLevel > 0 && !GameData::Instance().christmasLevel && IsOpen();
}

int WinningStreakActivity::BuffStage() const {
  // Level 1 gives stage 0, and level 5 gives min(5, 3) - 1 = 2.
  return HasWinningBuff() ? std::min(winningStreakLevel, kMaxStage) - 1 : -1;
}

int WinningStreakActivity::InitWinningBuff(const std::vector<engine::GameObject*>& marks) const {
  const int stage = BuffStage();
  // Stage -1 equals no index, so without a buff every mark is switched off; null entries are
  // skipped.
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (marks[i]) marks[i]->SetActive(static_cast<int>(i) == stage);
  return stage;
}

int WinningStreakActivity::GetBuffBubbleCount() const {
  // Does not ask whether the buff holds; FireBubblesAtStart makes that check before calling.
  return MathHelper::GetBuffBubbleCount(std::min(winningStreakLevel, kMaxStage));
}

void WinningStreakActivity::OnWin(int levelOrder) {
  // Only the first win of a normal level counts; its score is stored after this by the win screen.
  if (levelOrder < LevelOrders::kChallengeStart && PrefsHelper::Instance().GetLevelScore(levelOrder) == 0)
    WinningLevelUp(levelOrder);
}

int WinningStreakActivity::LossWarning(int /*levelOrder*/) const { return HasWinningBuff() ? kStreakWarning : 0; }

int WinningStreakActivity::FireBubblesAtStart(int /*levelOrder*/) const {
  return HasWinningBuff() ? GetBuffBubbleCount() : 0;
}

}  // namespace bubble
