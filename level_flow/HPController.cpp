/*
 * Refills a life count over time from a stored start time, so no timer has to survive while the
 * widget is off. Enabling the widget turns the time since that start into lives and a remainder,
 * and the remainder seeds a once-a-second countdown. Both routes move the stored start on by whole
 * periods, which keeps the saved clock in step with the count. Changes of the count go through
 * SetChallengeHP, which also shows and saves it. Awake has to load the count before OnEnable
 * relies on it.
 */
#include "level_flow/HPController.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "core/common/GameData.h"
#include "core/texts/LanguageKey.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/common/TimeHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level_flow/HPBuyDialog.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

// Starting and cancelling the ticks find each other by this name, so both must use the same one.
constexpr const char* kTickName = "UpdateText";

// The stored start of the running recovery; 0 for none. A text that is no number reads as none.
std::int64_t StoredStart() {
  const std::string text = Prefs::Instance().GetString(PrefsKeyDef::CHALLENGEHP_START_TIME, "0");
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requiring the parse to reach the end rejects text with a numeric beginning, such as "12x", as
  // well as empty text and values too large for 64 bits.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("Stored \"", PrefsKeyDef::CHALLENGEHP_START_TIME, "\" is not a number: ", text);
    return 0;
  }
  return value;
}

void StoreStart(std::int64_t seconds) {
  Prefs::Instance().SetString(PrefsKeyDef::CHALLENGEHP_START_TIME, std::to_string(seconds));
}

void ShowFull(engine::Text* text) {
  if (!text) return;
  TextLocalizer::Apply(text, LanguageKey::CHALLENGE_FULL);
  text->SetFont(GameData::Instance().font856);
}

}  // namespace

void HPController::Awake() {
  sInstance = this;
  // challengeHP is still its initial 0 here, not kFullHP, so loading a count below full does not
  // restart a recovery that is already running.
  SetChallengeHP(Prefs::Instance().GetInt(PrefsKeyDef::CHALLENGE_CURRENT_HP, kFullHP));
}

void HPController::OnDestroy() {
  // A newer widget may have taken over as Instance; the old one must not clear it.
  if (sInstance.get() == this) sInstance = nullptr;
}

void HPController::SetChallengeHP(int value) {
  // Compares with the old count, so it must come before the assignment. Going from 5 to 4 starts
  // the clock; going from 4 to 3 keeps the start, and with it the time already waited.
  if (value < kFullHP && challengeHP == kFullHP) StoreStart(TimeHelper::GetTimeNow());
  challengeHP = value;
  if (engine::Text* text = hpText.get()) text->SetText(std::to_string(challengeHP));
  Prefs::Instance().SetInt(PrefsKeyDef::CHALLENGE_CURRENT_HP, challengeHP);
}

void HPController::OnEnable() { StartCountTime(); }

void HPController::OnDisable() {
  CancelInvoke(kTickName);
  if (engine::GameObject* reduce = hpReduceAnimator.get()) reduce->SetActive(false);
}

void HPController::OnBuyHPClick() {
  // enterType is static and keeps the value of the last opening, so it has to be set before the
  // push makes the dialog read it.
  HPBuyDialog::enterType = HPBuyDialog::kFromWidget;
  LayerManager* stack = LayerManager::Instance();
  if (!stack) {
    engine::Log::Error("HPController: no layer stack to open ", LayerDef::LAYER_HPBUYDIALOG, " on");
    return;
  }
  stack->PushLayer(LayerDef::LAYER_HPBUYDIALOG);
}

void HPController::StartCountTime() {
  ShowFull(timerText.get());
  remainTime = GetRemainTime();
  if (remainTime <= 0) return;
  engine::Handle<HPController> self(this);
  // Ends ticks left from an earlier call; two sets running together would count down twice as
  // fast.
  CancelInvoke(kTickName);
  InvokeRepeating(kTickName, kTickSeconds, kTickSeconds, [self] {
    if (HPController* widget = self.get()) widget->UpdateText();
  });
  // The first tick at once; it ends the ticks when the credit filled the count.
  UpdateText();
}

// With 2 lives, start 1000 and clock 5000, 4000 seconds have elapsed: 2 periods and a rest of 400.
// The start moves to 4600, the count becomes 4 and 1400 is returned, shown as 23:20.
std::int64_t HPController::GetRemainTime() {
  if (challengeHP >= kFullHP) return -1;
  const std::int64_t start = StoredStart();
  if (start <= 0) return -1;
  const std::int64_t elapsed = TimeHelper::GetTimeNow() - start;
  if (elapsed < 0) return -1;
  const std::int64_t periods = elapsed / kRecoverSeconds;
  const std::int64_t rest = elapsed % kRecoverSeconds;
  // The start moves by whole periods and not to the current time, or the rest already waited would
  // be lost.
  StoreStart(start + periods * kRecoverSeconds);
  // Many periods at once cannot overflow the count: it is clamped to the full count anyway.
  SetChallengeHP(static_cast<int>(std::min<std::int64_t>(challengeHP + periods, kFullHP)));
  // The lower bound catches a negative stored count that the credit did not lift to 0.
  SetChallengeHP(std::clamp(challengeHP, 0, kFullHP));
  return kRecoverSeconds - rest;
}

void HPController::UpdateText() {
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
  if (remainTime > 0) {
    minutes = remainTime / 60;
    seconds = remainTime % 60;
  } else {
    // The extra second is taken off again by the decrement at the end: this tick shows 00:00 and
    // the next one 30:00.
    remainTime = kRecoverSeconds + 1;
    StoreStart(StoredStart() + kRecoverSeconds);
    SetChallengeHP(challengeHP + 1);
  }
  // A purchase can lift the count above kFullHP between ticks, so equality would not be enough to
  // stop them.
  if (challengeHP >= kFullHP) {
    ShowFull(timerText.get());
    CancelInvoke(kTickName);
  } else if (engine::Text* text = timerText.get()) {
    char countdown[32];
    std::snprintf(countdown, sizeof countdown, "%02lld:%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
    text->SetText(countdown);
  }
  if (engine::Text* text = hpText.get()) text->SetText(std::to_string(challengeHP));
  --remainTime;
}

void HPController::PlayHPReduce() {
  if (engine::GameObject* reduce = hpReduceAnimator.get()) reduce->SetActive(true);
}

}  // namespace bubble
