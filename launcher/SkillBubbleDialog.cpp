/*
 * Sells skill upgrades for coins and keeps the rows in step with the stored grades. Each show
 * refills the rows from GameData and, while a discount runs, starts a one-second countdown. A buy
 * press goes through OnClick to OnClickBuy, which takes the coins first, then stores the new
 * grade, redraws that one row and sends the reports. Presses share one control gate: OnClickBuy
 * takes it, and every way out after that either releases it or leaves the release to
 * OnTranslucentShow.
 */
#include "launcher/SkillBubbleDialog.h"

#include <algorithm>
#include <cstdio>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/PlayAnalytics.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/LinearLayoutGroup.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "launcher/SkillPrice.h"
#include "launcher/SkillShopHooks.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

// The timer's key: CancelInvoke stops the countdown only if it gets the same name that
// InvokeRepeating was given.
constexpr const char* kCountDown = "ShowCountDown";
constexpr const char* kReleaseBuy = "ReleaseBuy";
constexpr double kCountDownStep = 1.0;  // seconds
// The store visit's entrance in the statistics: the skill screen's coin-counter entry type.
constexpr const char* kSkillEntrance = "6";
// The analytics names of the three skills.
constexpr std::array<const char*, SkillBubbleDialog::kSkills> kSkillNames = {"混色球", "闪电球", "黑洞球"};

void SetActive(engine::Text* t, bool active) {
  if (t) t->gameObject()->SetActive(active);
}

}  // namespace

void SkillBubbleDialog::OnShow() {
  Dialog::OnShow();
  SkillShopHooks::Shared().showCoinCounter(gameObject(), true);
  InitText();
  SetItemParam();
  ShowActivity();
  ReleaseControl();
}

void SkillBubbleDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  SkillShopHooks::Shared().showCoinCounter(gameObject(), false);
  ReleaseControl();
}

void SkillBubbleDialog::OnClick(engine::GameObject* go) {
  if (!go) return;
  // The base handler gets the press even when the checks below drop it for this screen.
  Dialog::OnClick(go);
  if (!CanClick() || !CanClickButton()) return;
  const std::string& name = go->name();
  // Button names count from 1 and types from 0, so "Buy2" upgrades type 1.
  for (int type = 0; type < kSkills; ++type)
    if (name == "Buy" + std::to_string(type + 1)) return OnClickBuy(type);
  if (name == "Exit") Dismiss();
}

void SkillBubbleDialog::OnDisable() { CancelInvoke(kCountDown); }

void SkillBubbleDialog::InitText() { TextLocalizer::Apply(dialogTitle.get(), LanguageKey::SKILLBUBBLE_TITLE); }

void SkillBubbleDialog::SetItemParam() {
  for (int type = 0; type < kSkills; ++type) {
    SkillBubbleParam* row = skillBubbles[static_cast<std::size_t>(type)].get();
    if (!row) continue;
    row->InitParam(StoredGrade(type), buttonSprites, type);
    row->ChangeParticlesOrder(sortingOrder);
    row->ShowBubbleImageDelay(delayTime);
  }
}

void SkillBubbleDialog::ShowActivity() {
  // Stops the countdown of an earlier show before deciding whether this one needs its own.
  CancelInvoke(kCountDown);
  engine::LinearLayoutGroup* rows = content.get();
  if (!SkillPrice::DiscountRuns()) {
    if (rows) rows->SetSpacing(kSpacingPlain);
    SetActive(countDownTime.get(), false);
    return;
  }
  remainTime = SkillShopHooks::Shared().remainTime(SkillPrice::kDiscountActivity);
  SetActive(countDownTime.get(), true);
  if (rows) rows->SetSpacing(kSpacingWithCountdown);
  // The first step runs at once, so the text is right from the start instead of a second later.
  ShowCountDown();
  // The first step may already have ended the discount.
  if (SkillPrice::DiscountRuns())
    InvokeRepeating(kCountDown, kCountDownStep, kCountDownStep, [this] { ShowCountDown(); });
}

void SkillBubbleDialog::ShowCountDown() {
  // Tested before the decrement: with remainTime 2 the steps show 2, then 1, and the third ends
  // the discount, so a zero time is not displayed.
  if (remainTime <= 0) {
    // Cleared before the rows are refilled, because each upgradable row asks DiscountRuns again
    // for its price.
    GameData::Instance().currentActivityID = 0;
    SetItemParam();
    SetActive(countDownTime.get(), false);
    CancelInvoke(kCountDown);
    return;
  }
  SetActive(countDownTime.get(), true);
  TextLocalizer::Apply(countDownTime.get(), LanguageKey::DISCOUNT_FINISH, "", "", CountDownText(remainTime), false);
  --remainTime;
}

std::string SkillBubbleDialog::CountDownText(std::int64_t seconds) {
  // Negative time counts as 0. For 3725 seconds the parts are 01H 02M 05S; hours are not wrapped
  // into days, so 360000 seconds give 100H.
  const long long t = std::max<std::int64_t>(seconds, 0);
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, " <color=#fe7918>%02lldH %02lldM %02lldS</color> ", t / 3600, t % 3600 / 60, t % 60);
  return buffer;
}

int SkillBubbleDialog::StoredGrade(int type) {
  if (type < 0 || type >= kSkills) return 0;
  // The clamp keeps a stored value outside 0..3 from reaching the rows or the price lookup.
  return std::clamp(static_cast<int>(GameData::Instance().skillBubbleGrade[static_cast<std::size_t>(type)]), 0, kMaxGrade);
}

bool SkillBubbleDialog::CheckSkillGrade(int type) const {
  const int grade = StoredGrade(type);
  return grade == 1 || grade == 2;
}

void SkillBubbleDialog::OnClickBuy(int type) {
  if (!CheckSkillGrade(type)) return;
  // The price comes from the stored grade: an introduced skill reads as the top grade in its
  // level, but the player pays for the grade they own.
  const int grade = StoredGrade(type);
  const int cost = SkillPrice::Price(type, grade);
  // A negative cost means there is no price to charge. This return and the grade check come before
  // GetControl, so neither has to release anything.
  if (cost < 0) return;
  GetControl();
  PrefsHelper& progress = PrefsHelper::Instance();
  if (progress.GetCoins() < cost) {
    SendShortOfCoins();
    SkillShopHooks::Shared().setShopEntrance(kShortOfCoinsEntrance);
    // The gate opens again when the store above closes (OnTranslucentShow).
    if (m_GameMain && m_GameMain->IsLayerAttached(LayerDef::LAYER_STOREDIALOG)) PushLayer(LayerDef::LAYER_STOREDIALOG);
    else ReleaseControl();
    return;
  }
  // Read before the payment, so the report tells whether the discount ran when this price was
  // taken.
  const bool discount = SkillPrice::DiscountRuns();
  // The payment comes before any grade is written; if it fails, the grade stays as it was.
  if (!progress.MinusCoins(cost, PrefsHelper::CoinMinusType::Skill)) {
    engine::Log::Error("SkillBubbleDialog: the upgrade of skill ", type, " could not be paid; nothing bought");
    ReleaseControl();
    return;
  }
  // At most 3, since CheckSkillGrade let only grades 1 and 2 through.
  const int newGrade = grade + 1;
  Prefs::Instance().SetInt(PrefsHelper::NumberedKey(PrefsKeyDef::SKILL_BUBBLE_GRADE_PREFIX, type), newGrade);
  // StoredGrade reads this copy and not the preferences, so without this line the next press would
  // charge for the same grade again.
  GameData::Instance().skillBubbleGrade[static_cast<std::size_t>(type)] = newGrade;
  if (SkillBubbleParam* row = skillBubbles[static_cast<std::size_t>(type)].get())
    row->InitParam(newGrade, buttonSprites, type);
  SendUpgrade(type, newGrade, cost, discount);
  Invoke(kReleaseBuy, 0, [this] { ReleaseControl(); });
}

void SkillBubbleDialog::SendShortOfCoins() {
  PlayAnalytics& reports = PlayAnalytics::Shared();
  reports.Statistic("bubble_shop_enter", "", kSkillEntrance, "");
  reports.TrackWithLevelInfo("bubble_shop_enter", {KV::New("shop_entrance", kShortOfCoinsEntrance)});
}

void SkillBubbleDialog::SendUpgrade(int type, int newGrade, int cost, bool discount) {
  PlayAnalytics& reports = PlayAnalytics::Shared();
  // Reports count skills from 1, like the button names, while the name table below is indexed by
  // the type from 0.
  const std::string skill = std::to_string(type + 1);
  const std::string grade = std::to_string(newGrade);
  reports.Statistic("bubble_skill_upgrade", skill, grade, "");
  reports.Track("bubble_skill_upgrade", {KV::New("skill_type", kSkillNames[static_cast<std::size_t>(type)]),
                                         KV::New("skill_level_upgrade", grade + "级"),
                                         KV::New("skill_dicount", discount), KV::New("skill_cost", cost)});
  if (discount) reports.Statistic("bubble_discount_buy", skill, grade, "");
}

}  // namespace bubble
