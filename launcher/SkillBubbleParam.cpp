/*
 * Draws one skill's row from a grade and a type. It stores neither, so the caller passes both
 * again whenever the grade or the discount changes. InitParam finds the button's parts, then
 * derives levels, button picture, price, caption and description from that one grade: 1 and 2 are
 * upgradable, 0 and below locked, 3 and above the maximum. The picture is handled apart from this:
 * ShowBubbleImageDelay hides it and a timer brings it back.
 */
#include "launcher/SkillBubbleParam.h"

#include <string>

#include "core/common/ColorHelper.h"
#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "launcher/SkillPrice.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr int kMaxGrade = 3;

void SetActive(engine::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}

void SetActive(engine::Text* t, bool active) {
  if (t) t->gameObject()->SetActive(active);
}

// Gives null for a missing parent, child or text component, so a template without that part leaves
// the handle empty.
engine::Text* ChildText(engine::GameObject* parent, const char* name) {
  engine::GameObject* child = parent ? parent->Find(name) : nullptr;
  return child ? child->GetComponent<engine::Text>() : nullptr;
}

// The dialogs' second font, or the current one when none is set.
std::string LevelFont() {
  const std::string& font = GameData::Instance().font856;
  return font.empty() ? std::string(LanguageHelper::CurrentFont()) : font;
}

}  // namespace

void SkillBubbleParam::Awake() { particlesRender_.Collect(bubbleImage.get()); }

// Fills only empty handles, so repeated calls from InitParam cost little and keep what was found.
// The objects come before their texts: the price text is the "Price" child of the "Price" object,
// and is searched for under priceObj.
void SkillBubbleParam::FindButtonParts() {
  engine::GameObject* button = buyBtn.get();
  if (!button) return;
  if (!priceObj) priceObj = button->Find("Price");
  if (!offPriceObj) offPriceObj = button->Find("OffPrice");
  if (!unlockBtn) unlockBtn = ChildText(button, "Unlock");
  if (!price) price = ChildText(priceObj.get(), "Price");
  if (!offPrice) offPrice = ChildText(offPriceObj.get(), "Price");
}

void SkillBubbleParam::InitParam(int grade, const ButtonSprites& sprites, int type) {
  FindButtonParts();
  // Started before the texts change, yet it waits for the end of the frame and so measures the
  // final texts and sibling order.
  StartRoutine(UpdateLayout());
  TextLocalizer::Apply(itemName.get(), MathHelper::SkillTypeToString(type));
  ShowLevels(grade);

  const bool upgradable = grade >= 1 && grade < kMaxGrade;
  if (engine::GameObject* button = buyBtn.get())
    if (auto* picture = button->GetComponent<engine::Image>()) picture->SetSprite(sprites[upgradable ? 1 : 0]);
  ShowPrice(grade, type);

  // The caption takes the place of the price: ShowPrice hides the price for the same grades for
  // which this shows the caption.
  SetActive(unlockBtn.get(), !upgradable);
  if (grade <= 0) TextLocalizer::Apply(unlockBtn.get(), LanguageKey::SKILLBUBBLE_BTN_UNLOCK);
  else if (!upgradable) TextLocalizer::Apply(unlockBtn.get(), LanguageKey::SKILLBUBBLE_BTN_MAX);

  // The two descriptions exclude each other; a locked row tells how to unlock the skill, and the
  // others tell what it does.
  if (grade <= 0) {
    SetActive(description.get(), false);
    TextLocalizer::Apply(unlockDescription.get(), MathHelper::SkillTypeToUnlockKey(type));
    SetActive(unlockDescription.get(), true);
  } else {
    ShowDescription(type);
    SetActive(description.get(), true);
    SetActive(unlockDescription.get(), false);
  }
}

void SkillBubbleParam::ShowLevels(int grade) {
  engine::Text* now = level1.get();
  engine::Text* next = level2.get();
  const bool upgradable = grade >= 1 && grade < kMaxGrade;
  if (grade >= kMaxGrade) {
    const std::string max = LanguageHelper::GetLanguageText(LanguageKey::SKILLBUBBLE_MAX);
    TextLocalizer::Apply(now, LanguageKey::SKILLBUBBLE_LEVEL, "", "", max, true);
    if (now) now->SetColor(ColorHelper::levelMaxColor);
  } else {
    // A locked skill shows level 1, the grade it will have once unlocked, rather than 0.
    const int shown = grade <= 0 ? 1 : grade;
    TextLocalizer::Apply(now, LanguageKey::SKILLBUBBLE_LEVEL, "", "", std::to_string(shown), true);
    if (now) {
      now->SetFont(LevelFont());
      now->SetColor(ColorHelper::levelColor);
    }
  }
  SetActive(arrow.get(), upgradable);
  SetActive(next, upgradable);
  if (upgradable && next) {
    next->SetText(std::to_string(grade + 1));
    next->SetFont(GameData::currentLanguage == Language::Thai ? std::string(LanguageHelper::CurrentFont()) : LevelFont());
  }
  // Right to left in Arabic: the next level comes first.
  const bool rightToLeft = upgradable && GameData::Instance().ArabicLanguage();
  // Moving the two texts to the ends leaves the arrow between them. At grade 2 the order is 2,
  // arrow, 3, and in Arabic 3, arrow, 2. Without an upgrade the current level goes first in either
  // case.
  if (now) {
    if (rightToLeft) now->gameObject()->SetAsLastSibling();
    else now->gameObject()->SetAsFirstSibling();
  }
  if (next && upgradable) {
    if (rightToLeft) next->gameObject()->SetAsFirstSibling();
    else next->gameObject()->SetAsLastSibling();
  }
}

void SkillBubbleParam::ShowPrice(int grade, int type) {
  const bool upgradable = grade >= 1 && grade < kMaxGrade;
  SetActive(priceObj.get(), upgradable);
  // The discount matters only where there is something to buy, so locked and maximum rows hide the
  // full price too.
  const bool discounted = upgradable && SkillPrice::DiscountRuns();
  SetActive(offPriceObj.get(), discounted);
  if (!upgradable) return;
  const int full = SkillPrice::FullPrice(type, grade);
  // With a full price of 200 and a discounted one of 150, this text shows 150 and offPrice shows
  // 200; without a discount this text shows 200 alone.
  if (engine::Text* shown = price.get()) shown->SetText(std::to_string(discounted ? SkillPrice::Price(type, grade) : full));
  if (engine::Text* before = offPrice.get(); before && discounted) before->SetText(std::to_string(full));
}

void SkillBubbleParam::ShowDescription(int type) {
  engine::Text* text = description.get();
  TextLocalizer::Apply(text, MathHelper::SkillTypeToDescriptionString(type));
  // The upgrade text is found by position, so it must stay the first child of the description in
  // the template.
  engine::GameObject* first = text && text->gameObject()->childCount() > 0 ? text->gameObject()->GetChild(0) : nullptr;
  if (auto* upgrade = first ? first->GetComponent<engine::Text>() : nullptr)
    TextLocalizer::Apply(upgrade, MathHelper::SkillTypeToUpgradeString(type));
}

void SkillBubbleParam::ChangeParticlesOrder(int sortingOrder) {
  // With the dialog at order 300 the shift is 200, so an effect at 102 in the template draws at
  // 302, still 2 above the dialog.
  particlesRender_.ApplyOrder(sortingOrder - kParticleBaseOrder);
}

void SkillBubbleParam::ShowBubbleImageDelay(float delayTime) {
  SetActive(bubbleImage.get(), false);
  Invoke("ShowBubbleImage", delayTime, [this] { ShowBubbleImage(); });
}

void SkillBubbleParam::ShowBubbleImage() { SetActive(bubbleImage.get(), true); }

engine::Routine SkillBubbleParam::UpdateLayout() {
  // Sibling moves made during the frame are done by now, so one layout pass covers them all.
  co_await engine::WaitForEndOfFrame();
  engine::Log::Info("UpdateLayout");
  engine::GameObject* group = levelGroup.get();
  if (auto* layout = group ? group->GetComponent<engine::LayoutGroup>() : nullptr) layout->SetLayout();
}

}  // namespace bubble
