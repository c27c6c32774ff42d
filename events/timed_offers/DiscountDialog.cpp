/*
 * Shows the discount offer, counts its window down and leads on to the skill-bubble dialog. OnShow
 * fills the texts and starts a countdown for the data hub's currentActivityID; when it runs out,
 * that id is set to 0. OnClick reads the same id, so "Go" pressed after the end still reports and
 * closes but queues no further dialog.
 */
#include "events/timed_offers/DiscountDialog.h"

#include <array>
#include <string>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/common/TimeHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/ActivityCountdown.h"
#include "events/timed_offers/ActivityHelper.h"
#include "launcher/SkillPrice.h"
#include "map/MapLayer.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsEvent.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr int kHighestPricedGrade = 2;
// The skill bubbles by type: bicolor, lightning, black hole, with their report names.
constexpr std::array<const char*, GameData::kSkillBubbleCount> kGradeNames{"bicolor_lv", "lightning_lv", "black_lv"};
// Indexed by skill type like the grade names above, so both lists must keep the same order.
constexpr std::array<const char*, GameData::kSkillBubbleCount> kPriceNames{"bicolor_price", "lightning_price",
                                                                           "black_price"};

void Statistic(const char* code, const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, "", "", tab);
}

}  // namespace

void DiscountDialog::OnShow() {
  Dialog::OnShow();
  Statistic("bubble_discount_show", TimeHelper::GetDateNowStatistics());
  TextLocalizer::Apply(title.get(), "Discount_Title");
  TextLocalizer::Apply(descriptionTitle.get(), "Discount_Name");
  TextLocalizer::Apply(discountText.get(), "Discount_Off");
  TextLocalizer::Apply(goText.get(), LanguageKey::RATING_BTN_OK);
  if (engine::Text* line = description.get()) {
    // The component is reused when the dialog is shown again, so no second countdown is added to
    // the same text.
    auto* countdown = line->gameObject()->GetComponent<ActivityCountdown>();
    if (!countdown) countdown = line->gameObject()->AddComponent<ActivityCountdown>();
    countdown->key = "Discount_Finish";
    countdown->format = ActivityCountdown::Format::DialogHours;
    countdown->zerosAtEnd = true;
    countdown->onEnd = [] { GameData::Instance().currentActivityID = 0; };
    // Started last, once the key, format and end callback it works with are set.
    countdown->Start(ActivityHelper::CheckRemainTime(GameData::Instance().currentActivityID));
  }
  ReleaseControl();
}

void DiscountDialog::ReportEnter() {
  Statistic("bubble_discount_enter", "");
  const GameData& data = GameData::Instance();
  std::vector<KV> args;
  for (int type = 0; type < GameData::kSkillBubbleCount; ++type) {
    const int grade = data.skillBubbleGrade[static_cast<std::size_t>(type)];
    args.push_back(KV::New(kGradeNames[static_cast<std::size_t>(type)], grade));
  }
  // A second pass keeps all grades ahead of all prices in the record.
  for (int type = 0; type < GameData::kSkillBubbleCount; ++type) {
    const int grade = data.skillBubbleGrade[static_cast<std::size_t>(type)];
    // The price is looked up only for grades up to 2; from grade 3 on, 0 goes into the discount
    // calculation instead.
    const int price = grade > kHighestPricedGrade ? 0 : MathHelper::GetSkillPrice(type, grade);
    args.push_back(KV::New(kPriceNames[static_cast<std::size_t>(type)], SkillPrice::Discounted(price, SkillPrice::DiscountPercent())));
  }
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_DISCOUNT_ENTER, args);
}

void DiscountDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Go") {
    GetControl();
    ReportEnter();
    // Queued before closing, so the map beneath runs it as its next pop-up when this dialog goes.
    if (GameData::Instance().currentActivityID == ActivityHelper::kDiscountActivity)
      MapLayer::AddNextDialog([] {
        // Whether the layer exists is asked when the map runs this, not when it is queued. Nothing
        // of this dialog is captured, so the step does not depend on it.
        if (MapLayer::HasLayer(LayerDef::LAYER_SKILLBUBBLEDIALOG)) LayerManager::Instance()->PushLayer(LayerDef::LAYER_SKILLBUBBLEDIALOG);
      });
    Dismiss();
  } else if (name == "Exit") {
    Dismiss();
  }
}

}  // namespace bubble
