// The win screen's follow-up queue, its piggy bank with the flying coins and the offer, the
// first win's donuts, the buttons and the hide.

#include <algorithm>
#include <string>

#include "board/GameView.h"
#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/levels/LevelOrders.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PiggyBankDialog.h"
#include "economy/PiggyBankHelper.h"
#include "economy/RecommendItem.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "events/christmas/ChristmasActivity.h"
#include "level_flow/CompleteWindow.h"
#include "level_flow/LevelReplay.h"
#include "level_flow/LevelResultEvent.h"
#include "map/homeland/HomelandUnlockDialog.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsModel.h"
#include "services/sdk/CompanySDKHelper.h"
#include "ui/layers/LayerDef.h"

namespace bubble {
namespace {

// These are animator state names. PlayPiggy plays one only if the piggy's controller has a state
// of exactly that name, so a misspelt name plays nothing and raises no error.
constexpr const char* kPiggyPlain = "pink_pig2";
constexpr const char* kPiggyDonuts = "pink_pig3";
constexpr const char* kPiggyCoin = "pink_pig";
constexpr float kBurstGapMin = 0.1f;
constexpr float kBurstGapMax = 0.3f;

void Statistic(const std::string& code, const std::string& object, const std::string& entrance, const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(0, code, object, entrance, tab);
}

// Challenge and Christmas orders neither fill the piggy bank nor pay donuts.
bool IsEventOrder(int order) { return LevelOrders::IsChallengeOrder(order) || LevelOrders::IsChristmasOrder(order); }

// The gaps between flying coins come from a generator of their own, so the effect never shifts
// the game's shared random sequence.
engine::Random& CoinRandom() {
  // The static generator is built once, on the first call, and its fixed seed gives the same run
  // of gaps in each session.
  static engine::Random random{0xC01A};
  return random;
}

}  // namespace

// ---- The follow-up queue ----------------------------------------------------------------------

void CompleteWindow::AddNextDialog(std::function<void()> action) { nextDialog = std::move(action); }

// Runs one follow-up per call: the one-shot nextDialog goes ahead of the queue, and an empty queue
// drops the mask. The action is moved out before it runs, so it may itself queue more or set
// nextDialog.
void CompleteWindow::ShowDialog() {
  std::function<void()> action;
  if (nextDialog) {
    action = std::move(nextDialog);
    // A moved-from std::function is in an unspecified state, so it is cleared here to keep the
    // next call from taking this branch again.
    nextDialog = nullptr;
  } else {
    engine::GameObject* mask = dialogMask.get();
    if (showDialogs.empty()) {
      if (mask) mask->SetActive(false);
      return;
    }
    action = std::move(showDialogs.front());
    showDialogs.pop_front();
    // The last follow-up needs no mask behind it unless the piggy bank dialog is still to come.
    // That dialog is not in the queue; OnPiggyLayoutEnd pushes it later.
    if (showDialogs.empty() && !needShowPiggyBankDialog && mask) mask->SetActive(false);
  }
  // Set before the action because the action may clear it, as the piggy's follow-up does to keep
  // the fallback routine below from starting.
  mAwaitingDialog = true;
  if (action) action();
  // A follow-up that opened no dialog (one the game lacks, a push refused) must not leave the
  // queue waiting behind the mask: the next one runs once the stack is at rest.
  if (mAwaitingDialog) StartRoutine(AdvanceIfNothingOpened());
}

// Advances the queue only if this window is still the current layer and visible once the stack is
// idle. If a dialog did open, the routine ends here and OnTranslucentShow carries the queue on.
engine::Routine CompleteWindow::AdvanceIfNothingOpened() {
  co_await engine::NextFrame();
  // A missing m_GameMain also ends the wait, so the routine cannot hang; the next line tests it
  // again before use.
  co_await engine::WaitUntil([this] { return !m_GameMain || !m_GameMain->IsBusy(); });
  if (m_GameMain && m_GameMain->IsCurrentLayer(name()) && IsVisible()) ShowDialog();
}

// Carries on with the queue and hands back the control that OnClick took. The bank text is redrawn
// only when levelUpFlag is set, since both the gems and the total may then differ from what is
// shown.
void CompleteWindow::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  ShowDialog();
  if (PiggyBankHelper::levelUpFlag) ShowBankText(PiggyBankHelper::GetCurrentBankGems(), PiggyBankHelper::GetTotalGems());
  ReleaseControl();
}

void CompleteWindow::OnHide() {
  Dialog::OnHide();
  for (const auto& star : stars)
    if (engine::GameObject* object = star.get()) object->SetActive(false);
  newRecord = false;
}

// ---- The piggy bank ---------------------------------------------------------------------------

void CompleteWindow::CheckShowPiggyBank(int newStars, int currentStar) {
  // OpenBankSwitch has a lasting side effect, and the event test before it keeps event levels from
  // opening the bank. It also returns true for an already open bank whatever the stars, so the
  // test on newStars is still needed.
  if (IsEventOrder(levelOrder) || !OpenBankSwitch(newStars) || newStars <= 0) {
    SetVictoryShow(true);
    return;
  }
  SetVictoryShow(false);
  // CheckShowDonuts sets this same flag on the first win, so it has to run after this read for the
  // donut piggy to appear.
  const bool donutsPaid = Prefs::Instance().GetBool(PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_DONUTS_PREFIX, levelOrder));
  PlayPiggy(donutsPaid || maxUnlockLevel < kPlainPiggyBelowOrder ? kPiggyPlain : kPiggyDonuts);
  engine::Handle<CompleteWindow> self(this);
  showDialogs.push_back([self] {
    if (CompleteWindow* window = self.get()) {
      window->mAwaitingDialog = false;  // the routine goes on by itself
      window->StartRoutine(window->OnPiggyLayoutEnd());
    }
  });

  // Read before the new stars are credited below: the text starts from the old amount, and
  // GetBankInterval compares the old rate with the new one.
  const int before = PiggyBankHelper::GetCurrentBankGems();
  const int capacity = PiggyBankHelper::GetTotalGems();
  ShowBankText(before, capacity);
  lastBankRate = capacity > 0 ? static_cast<float>(before) / static_cast<float>(capacity) : 1.f;
  std::array<int, 3> starCoins{};
  const int filled = PiggyBankHelper::GetCurrentBankGemsByAddStar(newStars, currentStar, levelOrder + 1, starCoins);
  // -1 is a marker, not an amount: it selects the second set of particle systems and skips the
  // full-bank records.
  if (filled == -1) {
    currentCoinParticles = coinParticles2;
  } else {
    currentCoinParticles = coinParticles1;
    if (filled >= capacity) {
      const int level = PiggyBankHelper::GetStatisticsLevel();
      Statistic("bubble_piggybank_full", std::to_string(level), "", std::to_string(currentLevel + 1));
      GameSensorsDataHelper::Track("bubble_piggybank_full", {KV::New("piggybank_type", PiggyBankDialog::SwitchType(level))});
    }
  }
  // Called on its own line rather than inside the condition below, because it advances the repeat
  // counter and must do so even while the bank is locked.
  const bool due = GetBankInterval();
  needShowPiggyBankDialog = due || !PiggyBankHelper::IsUnlock();
  // Can only raise the mask, so one already up for other follow-ups stays up.
  if (engine::GameObject* mask = dialogMask.get()) mask->SetActive(mask->activeSelf() || needShowPiggyBankDialog);
  ShowCoins(starCoins);
}

// The switch is stored, so once open the bank stays open. The first win with new stars at
// kBankFromOrder or later opens it and starts it at bank level 1.
bool CompleteWindow::OpenBankSwitch(int newStars) {
  Prefs& prefs = Prefs::Instance();
  if (prefs.GetBool(PrefsKeyDef::PIGGY_BANK_SWITCH, false)) return true;
  if (newStars <= 0 || levelOrder < kBankFromOrder) return false;
  prefs.SetBool(PrefsKeyDef::PIGGY_BANK_SWITCH, true);
  prefs.SetInt(PrefsKeyDef::CURRENT_BANK_LEVEL, 1);
  Statistic("bubble_piggybank_unlock", "", "", "");
  return true;
}

// The victory panel and the piggy's panel exclude each other. The latter is found as the
// grandparent of the animator's object, so moving the piggy in the hierarchy breaks this.
void CompleteWindow::SetVictoryShow(bool show) {
  if (engine::GameObject* panel = victory.get()) panel->SetActive(show);
  engine::Animator* piggy = piggyAnimator.get();
  engine::GameObject* parent = piggy ? piggy->gameObject()->parent() : nullptr;
  if (engine::GameObject* panel = parent ? parent->parent() : nullptr) panel->SetActive(!show);
}

void CompleteWindow::PlayPiggy(const char* state) {
  engine::Animator* piggy = piggyAnimator.get();
  if (piggy && piggy->controller() && piggy->controller()->FindState(state)) piggy->Play(state);
}

// Decides whether this win offers the bank, and records why in typeOfEnter. A showBankInterval
// above 0 means the bank was full before: the offer then repeats on each kBankRepeatWins-th win,
// and the rate is not looked at.
bool CompleteWindow::GetBankInterval() {
  if (showBankInterval > 0) {
    if (++showBankInterval <= kBankRepeatWins) return false;
    showBankInterval = 1;
    PiggyBankDialog::typeOfEnter = PiggyBankDialog::kEnterRepeat;
    return true;
  }
  const int capacity = PiggyBankHelper::GetTotalGems();
  const float rate = capacity > 0 ? static_cast<float>(PiggyBankHelper::GetCurrentBankGems()) / capacity : 1.f;
  bool due = false;
  // Only a crossing counts, not a level already reached: 45 to 55 gems of 100 gives the half
  // offer, 55 to 60 gives none. A jump from 40 to 85 takes this branch alone.
  if (lastBankRate < 0.5f && rate >= 0.5f) {
    PiggyBankDialog::typeOfEnter = PiggyBankDialog::kEnterHalf;
    due = true;
  } else if (lastBankRate < 0.8f && rate >= 0.8f) {
    PiggyBankDialog::typeOfEnter = PiggyBankDialog::kEnterEighty;
    due = true;
  }
  // Tested separately so that a full bank overrides the reason chosen above, and it starts the
  // repeat counter. A capacity of 0 counts as full.
  if (rate >= 1.f) {
    showBankInterval = 1;
    PiggyBankDialog::typeOfEnter = PiggyBankDialog::kEnterFull;
    due = true;
  }
  return due;
}

// Schedules one single-coin burst per coin, at random gaps, in the systems CheckShowPiggyBank has
// just selected. Nothing plays yet; OnPiggyLayoutEnd starts them and waits for particleDelay.
void CompleteWindow::ShowCoins(const std::array<int, 3>& starCoins) {
  particleDelay = 0.f;
  for (std::size_t i = 0; i < starCoins.size(); ++i) {
    engine::ParticleSystem* system = currentCoinParticles[i].get();
    if (starCoins[i] <= 0 || !system) continue;
    system->bursts.clear();
    float time = 0.f;
    // The cap limits only the coins that fly, not the gems credited; the closing ShowBankText
    // shows the real amount.
    const int count = std::min(starCoins[i], kMaxCoinsPerStar);
    for (int b = 0; b < count; ++b) {
      system->bursts.push_back({time, 1});
      time += CoinRandom().Range(kBurstGapMin, kBurstGapMax);
    }
    // The longest star sets the wait. Three coins start at 0, then 0.1 to 0.3, then 0.2 to 0.6
    // seconds, and time ends one gap later, at 0.3 to 0.9.
    particleDelay = std::max(particleDelay, time);
  }
}

// ShowGemsTextPlus parses this "gems/total" form back, so the two must change together.
void CompleteWindow::ShowBankText(int gems, int total) {
  if (engine::Text* text = bankJewelText.get()) text->SetText(std::to_string(gems) + "/" + std::to_string(total));
}

// Counts up from the text on screen, "45/100" becoming "46/100", because the stored amount already
// includes all the new gems. Text that does not start with a number counts as 0, and a missing
// total is added.
void CompleteWindow::ShowGemsTextPlus() {
  engine::Text* text = bankJewelText.get();
  if (!text) return;
  const std::string& shown = text->text();
  const std::size_t slash = shown.find('/');
  int gems = 0;
  try {
    gems = std::stoi(shown.substr(0, slash));
  } catch (const std::exception&) {
    gems = 0;
  }
  // Keeps the count from running past the real amount, however many coins trigger it.
  gems = std::min(gems + 1, PiggyBankHelper::GetCurrentBankGems());
  text->SetText(std::to_string(gems) + (slash == std::string::npos ? "/" + std::to_string(PiggyBankHelper::GetTotalGems())
                                                                   : shown.substr(slash)));
}

// The piggy's turn in the queue: coins fly, the text settles on the stored amount, then either the
// queue goes on or the bank dialog opens.
engine::Routine CompleteWindow::OnPiggyLayoutEnd() {
  co_await engine::WaitForSeconds(0.5);
  for (const auto& handle : currentCoinParticles)
    if (engine::ParticleSystem* system = handle.get(); system && !system->bursts.empty()) {
      system->gameObject()->SetActive(true);
      system->Play();
    }
  co_await engine::WaitForSeconds(particleDelay + 0.5);
  ShowBankText(PiggyBankHelper::GetCurrentBankGems(), PiggyBankHelper::GetTotalGems());
  if (!needShowPiggyBankDialog) {
    // The follow-up cleared mAwaitingDialog, so no fallback routine is running and the queue has
    // to be advanced from here.
    ShowDialog();
    co_return;
  }
  co_await engine::WaitForSeconds(0.5);
  Prefs& prefs = Prefs::Instance();
  // The kind of dialog is picked before PIGGY_BANK_UNLOCK is written below, so a bank still locked
  // at this win gets the unlock notice.
  PiggyBankHelper::showBankType =
      PiggyBankHelper::IsUnlock() ? PiggyBankHelper::kShowFromWinOffer : PiggyBankHelper::kShowUnlockNotice;
  if (PiggyBankDialog::CheckDiscount()) PiggyBankDialog::TrackDiscountShow("主动弹出");
  Message msg;
  msg.extra = PiggyBankDialog::kCompleteExtra;
  if (m_GameMain) m_GameMain->PushLayer(LayerDef::LAYER_PIGGYBANKDIALOG, msg);
  prefs.SetBool(PrefsKeyDef::PIGGY_BANK_UNLOCK, true);
}

// A coin that went in adds one to the text; a spilled one, handled below, only plays its sound and
// the animation.
void CompleteWindow::OnParticleTriggerHandler() {
  ShowGemsTextPlus();
  PiggyBankHelper::PlaySound("coin collect");
  PlayPiggy(kPiggyCoin);
}

void CompleteWindow::OnParticleCollisionHandler() {
  PiggyBankHelper::PlaySound("coin spillover");
  PlayPiggy(kPiggyCoin);
}

// ---- The donuts -------------------------------------------------------------------------------

void CompleteWindow::CheckShowDonuts() {
  engine::GameObject* mark = donutsCount.get();
  if (IsEventOrder(levelOrder)) {
    if (mark) mark->SetActive(false);
    return;
  }
  Prefs& prefs = Prefs::Instance();
  const std::string key = PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_DONUTS_PREFIX, levelOrder);
  // Donuts are paid once per order. Orders below the stored old-user limit get none, and their
  // flag stays unset; the default of 0 excludes no order.
  if (levelOrder < prefs.GetInt(PrefsKeyDef::HOMELAND_OLD_USERS_MAX_UNLOCKED, 0) || prefs.GetBool(key, false)) {
    if (mark) mark->SetActive(false);
  } else {
    prefs.SetBool(key, true);
    PrefsHelper::Instance().AddDonuts(kLevelDonuts);
    // The donuts are paid either way; only the mark depends on the order.
    if (mark) mark->SetActive(levelOrder > kDonutMarkAboveOrder);
    Statistic("bubble_donuts_receive", std::to_string(kLevelDonuts), "1", std::to_string(levelOrder + 1));
    GameSensorsDataHelper::Track("bubble_donuts_receive",
                                 {KV::New("donuts_get", kLevelDonuts), KV::New("donuts_way", "关卡获取"),
                                  KV::New("donuts_level", GameSensorsModel::Instance().begin_level),
                                  KV::New("donuts_coin", 0)});
  }
  // Checked whether or not donuts were paid on this win, though not for event levels, which
  // returned above.
  if (HomelandUnlockDialog::QueueAfterWin(levelOrder, true)) QueueFollowUp([] { HomelandUnlockDialog::Show(); });
}

// ---- The buttons ------------------------------------------------------------------------------

void CompleteWindow::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  const std::string& name = go->name();
  // Unknown names are dropped before GetControl, since no branch below would give the control back
  // for them.
  if (name != "Home" && name != "Next" && name != "Restart" && name != "PiggyBtn" && name != "Buy") return;
  GetControl();
  Dialog::OnClick(go);
  if (name == "Home") {
    Statistic("bubble_game_quit", "", "2", std::to_string(currentLevel + 1));
    GameSensorsDataHelper::TrackWithLevelInfo("bubble_game_quit", {KV::New("quit_page", "从胜利结算界面退出")});
    SendResult(LevelResultEvent::kWin);
    LeaveToMap();
  } else if (name == "Next") {
    SendResult(LevelResultEvent::kWin);
    // Only a win on the newest unlocked order makes the avatar walk on the map.
    if (levelOrder == maxUnlockLevel) GameData::Instance().needMoveUser = true;
    LeaveToMap();
  } else if (name == "Restart") {
    Dismiss();
    const bool challenge = LevelOrders::IsChallengeOrder(levelOrder);
    Statistic(challenge ? "bubble_challenge_replay" : "bubble_game_replay", "2", "", std::to_string(currentLevel + 1));
    if (!LevelOrders::IsChristmasOrder(levelOrder)) GameSensorsModel::Instance().gameReplayWay = "结算弹框重开";
    SendResult(LevelResultEvent::kReplay);
    LoadLevel();
  } else if (name == "PiggyBtn") {
    // Marks the dialog as opened by the player from the icon, as opposed to the offer made by
    // OnPiggyLayoutEnd.
    PiggyBankHelper::showBankType = PiggyBankHelper::kShowFromWinIcon;
    PiggyBankDialog::typeOfEnter = PiggyBankDialog::kEnterWinIcon;
    if (PiggyBankDialog::CheckDiscount()) PiggyBankDialog::TrackDiscountShow("结算界面入口");
    PushLayer(LayerDef::LAYER_PIGGYBANKDIALOG);
  } else if (RecommendItem* offer = recommendItem.get()) {
    // The handle lets the purchase callback arrive after the window is gone and do nothing.
    engine::Handle<CompleteWindow> self(this);
    offer->BuyItem([self] {
      if (CompleteWindow* window = self.get()) window->OnBuyPackFail();
    });
  } else {
    // "Buy" without an offer starts nothing, so no callback would return the control.
    ReleaseControl();
  }
}

void CompleteWindow::OnBuyPackFail() { ReleaseControl(); }

// Christmas levels report through their own event with the snow counts; the others go through
// LevelResultEvent.
void CompleteWindow::SendResult(const std::string& result) const {
  if (!LevelOrders::IsChristmasOrder(levelOrder)) {
    LevelResultEvent::Send(levelOrder, result);
    return;
  }
  const ChristmasActivity& christmas = ChristmasActivity::Instance();
  GameSensorsDataHelper::Track("bubble_xmas_levelresult",
                               {KV::New("snow_remain", christmas.SnowCurrentCount()), KV::New("xmas_level", levelOrder + 1),
                                KV::New("xmas_result", result), KV::New("snow_get", christmas.snowLevelCount)});
}

void CompleteWindow::LeaveToMap() {
  // The map makes the next level current as its avatar walks there (after "Next" on the newest).
  PushLayer(LayerDef::LAYER_MAP);
}

void CompleteWindow::LoadLevel() {
  PrefsHelper::Instance().SetCurrentLevelId(levelOrder);
  // The replay runs as a routine of the window, which goes on after the window has closed.
  LevelReplay::Start(*this, gameView, levelOrder, false);
}

}  // namespace bubble
