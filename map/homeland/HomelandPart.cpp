/*
 * Draws one homeland component and passes taps on it to HomelandManager. ResetState and
 * ResetSingleState read the build state from the model, and SetState turns it into at most one
 * visible button group plus a countdown or a picture. SetBuildingMask is a separate call that
 * works from the `state` SetState left behind, so the state has to be refreshed first.
 * ResetState(true) and OnHide bracket each showing of the screen: the donut listener lives between
 * them, and OnHide also ends the countdown.
 */
#include "map/homeland/HomelandPart.h"

#include <algorithm>
#include <cstdio>

#include "core/prefs/PrefsHelper.h"
#include "core/resources/AnimationEvent.h"
#include "core/texts/LanguageKey.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "map/homeland/HomelandBuildingMask.h"
#include "map/homeland/HomelandLayer.h"
#include "map/homeland/HomelandManager.h"
#include "ui/widgets/GrayImage.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kFreeKey = "Free";

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void HomelandPart::InitComponent(HomelandLayer* screen) {
  layer = screen;
  isBackground = component == HomelandComponent::Background;
  if (isBackground) return;
  TextLocalizer::Apply(finishText.get(), LanguageKey::HOMELAND_PART_FINISH);
  // The listener id doubles as the "already joined" flag, so a second InitComponent does not make
  // the Trod's end event fire twice.
  if (component == HomelandComponent::Trod && trodFinishEnd && mTrodListener == 0)
    mTrodListener = trodFinishEnd->OnEventTriggerHandler.Join([this] { OnTrodFinishEnd(); });
}

void HomelandPart::ResetState(bool show) {
  // The flag keeps this to one registration however often the screen refreshes; OnHide removes it
  // and clears the flag.
  if (show && !mFollowingDonuts) {
    PrefsHelper::Instance().AddDonutsNumListener(this, &HomelandPart::RefreshIdle);
    mFollowingDonuts = true;
  }
  if (isBackground) {
    SetLevelSprite(HomelandManager::Instance().GetComponentLevel(component), 0, false);
    return;
  }
  ResetSingleState(false);
}

void HomelandPart::ResetSingleState(bool delay) {
  SetState(HomelandManager::Instance().GetPartState(component), delay);
}

bool HomelandPart::IdleButtonVisible() const { return HomelandManager::Instance().CanUpgrade(component); }

void HomelandPart::SetState(HomelandPartState newState, bool delay) {
  HomelandManager& model = HomelandManager::Instance();
  state = newState;
  // Cached for RefreshIdle, which runs on donut changes and must not touch a group that is hidden.
  idleVisible = IdleButtonVisible();
  SetActive(idle, idleVisible && state == HomelandPartState::Idle);
  SetActive(upgrading, state == HomelandPartState::Upgrading);
  SetActive(upgraded, state == HomelandPartState::Upgraded);
  switch (state) {
    case HomelandPartState::Upgrading:
      remainTime = model.GetRemainTime();
      // A refresh while the countdown runs only rereads the remaining time; starting again would
      // add a second tick per second.
      if (!IsInvoking(kCountDownCall)) {
        UpgradeCountDown();
        // The first tick may already have found the time over and refreshed the state.
        if (state == HomelandPartState::Upgrading && remainTime >= 0)
          InvokeRepeating(kCountDownCall, 1.0, 1.0, [this] { UpgradeCountDown(); });
      }
      // Needed even after the first tick: that tick skips an unchanged price, so a build that is
      // free from the start (price 0, equal to the initial fastCostDonuts) would never get its
      // label.
      SetFastCost(HomelandManager::GetFastBuildCost(remainTime));
      break;
    case HomelandPartState::Upgraded:
      StopCountDown();
      break;
    case HomelandPartState::Idle: {
      const HomelandManager::LevelAndStyle current = model.GetComponentLevelAndStyle(component);
      if (idleVisible) {
        // The price belongs to the level after the stored one and must be set before RefreshIdle
        // compares the donuts with it. A price missing from the table counts as 0.
        cost = model.GetComponentLevelCost(component, current.level + 1).value_or(0);
        if (engine::Text* text = upgradeCost.get()) text->SetText(std::to_string(cost));
        RefreshIdle({});
      }
      SetLevelSprite(current.level, current.style, delay);
      break;
    }
  }
}

void HomelandPart::RefreshIdle(const std::string& /*key*/) {
  if (state != HomelandPartState::Idle || !idleVisible) return;
  if (GrayImage* grey = idleImage.get()) grey->SetGray(!PrefsHelper::Instance().DonutsEnough(cost));
}

void HomelandPart::SetFastCost(int price) {
  fastCostDonuts = price;
  SetActive(coinIcon, price > 0);
  engine::Text* text = fastCost.get();
  if (!text) return;
  if (price <= 0) TextLocalizer::Apply(text, kFreeKey);
  else text->SetText(std::to_string(price));
}

// For example, 93784 seconds give 26 hours, 184 left over, so 3 minutes and 4 seconds: "26:03:04".
std::string HomelandPart::FormatCountDown(std::int64_t seconds) {
  std::int64_t hours = 0, minutes = 0, secs = 0;
  if (seconds >= 1) {
    hours = seconds / 3600;
    minutes = seconds % 3600 / 60;
    secs = seconds % 60;
  }
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                static_cast<long long>(minutes), static_cast<long long>(secs));
  return buffer;
}

// Shows the time first and then takes a second off. With 2 seconds left it shows 2 at once, 1 a
// second later and 0 after two; that last tick brings remainTime to -1 and ends the countdown.
void HomelandPart::UpgradeCountDown() {
  if (engine::Text* text = remainText.get()) text->SetText(FormatCountDown(remainTime));
  const int price = HomelandManager::GetFastBuildCost(remainTime);
  if (price != fastCostDonuts) SetFastCost(price);
  --remainTime;
  if (remainTime >= 0) return;
  StopCountDown();
  // Must come before SetBuildingMask, which picks the mask's look from the refreshed state.
  ResetSingleState(true);
  if (HomelandLayer* screen = layer.get()) SetBuildingMask(screen->buildingMask.get(), true);
  // The level rises only when the build is collected, so level 0 here means the House's first
  // build has just run out.
  if (component == HomelandComponent::House && HomelandManager::Instance().GetComponentLevel(component) == 0)
    if (HomelandLayer* screen = layer.get()) screen->ShowGuideFinish();
}

void HomelandPart::StopCountDown() { CancelInvoke(kCountDownCall); }

void HomelandPart::ShowPicture(bool show) {
  if (engine::Image* picture = image.get()) picture->gameObject()->SetActive(show);
}

// Level 2 in style 3 reads sprites[1].sprites[2]; level 0 uses defaultSprite. With `delay` the
// sprite is changed but a hidden picture stays hidden until the mask's smoke ends.
void HomelandPart::SetLevelSprite(int level, int pictureStyle, bool delay) {
  engine::Image* picture = image.get();
  if (!picture) return;
  if (!delay) ShowPicture(true);
  const bool trod = component == HomelandComponent::Trod;
  if (level >= 1) {
    const std::size_t levelIndex = static_cast<std::size_t>(level - 1);
    if (levelIndex >= sprites.size() || sprites[levelIndex].sprites.empty()) {
      engine::Log::Error("Homeland: ", ComponentName(component), " has no picture of level ", level);
      // Leaves the previous sprite in place when the level has no pictures.
      return;
    }
    const std::vector<std::string>& styles = sprites[levelIndex].sprites;
    // A built level always has a style; a stored 0 (or one beyond the pictures) shows the first.
    const std::size_t styleIndex =
        isBackground ? 0 : static_cast<std::size_t>(std::clamp(pictureStyle, 1, static_cast<int>(styles.size())) - 1);
    if (!isBackground) {
      if (!trod) SetActive(defaultMask, false);
      // A rebuilt component keeps its old picture, greyed until the build is collected.
      const float tint = state == HomelandPartState::Idle ? 1.f : kGreyLevel;
      picture->SetColor(engine::Color{tint, tint, tint, 1.f});
    }
    picture->SetSprite(styles[styleIndex]);
  } else {
    // A Background at level 0 keeps the picture it already has.
    if (isBackground) return;
    picture->SetSprite(defaultSprite);
    if (!trod) {
      SetActive(defaultMask, true);
      picture->SetColor(engine::Color{kGreyLevel, kGreyLevel, kGreyLevel, 1.f});
    }
  }
  picture->SetNativeSize();
}

void HomelandPart::UpgradePreview(int pickedStyle) {
  style = pickedStyle;
  // Only the picture changes; the stored level stays, which is how ResetPreview can restore it.
  SetLevelSprite(HomelandManager::Instance().GetComponentLevel(component) + 1, pickedStyle, false);
}

void HomelandPart::ResetPreview() {
  const HomelandManager::LevelAndStyle current = HomelandManager::Instance().GetComponentLevelAndStyle(component);
  SetLevelSprite(current.level, current.style, false);
}

void HomelandPart::OnClick() {
  HomelandManager& model = HomelandManager::Instance();
  switch (state) {
    case HomelandPartState::Idle:
      model.UpgradeComponent(component, style);
      // Cleared once handed over, so the pick does not carry over to the next upgrade.
      style = 0;
      break;
    case HomelandPartState::Upgrading:
      model.FastBuild();
      break;
    case HomelandPartState::Upgraded:
      model.BuildFinished();
      break;
  }
}

void HomelandPart::SetBuildingMask(HomelandBuildingMask* mask, bool smoke) {
  if (component == HomelandComponent::Trod) {
    engine::Animator* animator = trodAnim.get();
    if (!animator) return;
    if (state != HomelandPartState::Idle) {
      animator->gameObject()->SetActive(true);
      animator->Play(kTrodBuildingState);
    } else if (smoke) {
      animator->gameObject()->SetActive(true);
      animator->Play(kTrodBuiltState);
    } else {
      animator->gameObject()->SetActive(false);
    }
    return;
  }
  if (!mask) return;
  if (engine::GameObject* parent = maskParent.get()) {
    // The parts share one mask, so it is moved under this one and its offset zeroed to sit exactly
    // on maskParent.
    mask->gameObject()->SetParent(parent);
    if (auto* rect = mask->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({});
    else mask->gameObject()->SetLocalPosition({});
  }
  mask->ShowMask(state, smoke);
  if (state == HomelandPartState::Idle && smoke) {
    // The callback may outlive this part, so it holds a handle and does nothing once the part is
    // gone.
    engine::Handle<HomelandPart> self(this);
    mask->OnSmokeFinish = [self] {
      HomelandPart* part = self.get();
      if (!part) return;
      part->ShowPicture(true);
      if (HomelandLayer* screen = part->layer.get()) screen->UpdateReward();
    };
  }
  // The mask stands in for the picture and the level-0 cover. The picture returns when the smoke
  // ends or when SetLevelSprite runs without delay.
  ShowPicture(false);
  SetActive(defaultMask, false);
}

void HomelandPart::HideTrodMask() {
  if (component != HomelandComponent::Trod) return;
  if (engine::Animator* animator = trodAnim.get()) animator->gameObject()->SetActive(false);
}

// The Trod's counterpart of the smoke callback: the reward display is updated only after the
// animation has played out.
void HomelandPart::OnTrodFinishEnd() {
  HideTrodMask();
  if (HomelandLayer* screen = layer.get()) screen->UpdateReward();
}

void HomelandPart::OnHide() {
  if (mFollowingDonuts) {
    PrefsHelper::Instance().RemoveDonutsNumListener(this, &HomelandPart::RefreshIdle);
    mFollowingDonuts = false;
  }
  // The next ResetState starts the countdown again from the model's time, so the seconds spent
  // hidden are not lost.
  StopCountDown();
}

}  // namespace bubble
