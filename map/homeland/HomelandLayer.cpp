/*
 * Runs the homeland screen: it registers itself with HomelandManager, sends button taps by name to
 * the views, the model or a dialog, and redraws the views from the model's state. An upgrade takes
 * two taps on the same part: the first sets lastSelect and opens the style preview, the second
 * confirms. Progress towards the reward tiers comes from the model's upgrade count, and a payout
 * is marked in Prefs. The welcome dialog and the tutorial wait in one queue, from which a showing
 * of the screen, or a return from a dialog above it, takes one entry.
 */
#include "map/homeland/HomelandLayer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/AnimationEvent.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "economy/DonutsController.h"
#include "economy/DonutsExchangeDialog.h"
#include "economy/SpecialBubbleHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "map/homeland/HomelandBuildingMask.h"
#include "map/homeland/HomelandButton.h"
#include "map/homeland/HomelandGuideStep.h"
#include "map/homeland/HomelandManager.h"
#include "map/homeland/HomelandPart.h"
#include "map/homeland/HomelandPreviewButton.h"
#include "map/homeland/HomelandRewardDialog.h"
#include "map/homeland/HomelandRole.h"
#include "map/homeland/HomelandTipsDialog.h"
#include "map/homeland/HomelandWelcomeDialog.h"
#include "map/homeland/UIScaler.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

using Step = HomelandGuideStep::Step;

// Tiers that pay out special bubbles; tier 1 and kLastTier unlock a character instead.
constexpr int kBombTier = 2;
constexpr int kBeamTier = 3;

// A key without a text shows as itself, so a missing translation stays visible instead of leaving
// a gap.
std::string Text(std::string_view key) { return LanguageHelper::TryGetLanguageText(key).value_or(std::string(key)); }
std::string Num(std::int64_t value) { return std::to_string(value); }

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

// A button's own name does not say which component it belongs to, so the HomelandButton on its
// parent does. Null, after logging, when that link is missing; callers have to accept null.
HomelandPart* PartOfGroup(engine::GameObject* button) {
  engine::GameObject* group = button ? button->parent() : nullptr;
  HomelandButton* link = group ? group->GetComponent<HomelandButton>() : nullptr;
  if (!link || !link->part) {
    engine::Log::Error("Homeland: button ", button ? button->name() : std::string("?"), " has no component view");
    return nullptr;
  }
  return link->part.get();
}

// An empty result lets OnClick's chain go on to the names tested after the roles.
std::optional<EmitterRole> RoleOfButton(const std::string& name) {
  for (EmitterRole role : {EmitterRole::Fox, EmitterRole::Hedgehog, EmitterRole::Dog})
    if (name == HomelandManager::RoleName(role)) return role;
  return std::nullopt;
}

// The level asset id of the level the player is at, as the visit's reports name it.
int CurrentLevelAssetId() { return GameData::Instance().OrderToLevel(PrefsHelper::Instance().GetCurrentLevelId() + 1); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and the layer's life.

void HomelandLayer::Awake() {
  LayerMain::Awake();
  HomelandManager& model = HomelandManager::Instance();
  model.layer = this;
  // A build's time may run out while the app slept and the countdown stood still.
  mBuildUpgradedListener = model.OnBuildUpgraded.AddListener([handle = engine::Handle<HomelandLayer>(this)] {
    // Looked up at call time, because the signal belongs to the model, which can outlive this
    // screen. A hidden screen skips the redraw, as OnShow resets the parts anyway.
    HomelandLayer* screen = handle.get();
    HomelandManager* owner = HomelandManager::Existing();
    if (screen && owner && screen->IsVisible()) screen->ResetPartState(owner->currentBuild);
  });
  for (const auto& handle : parts) {
    HomelandPart* part = handle.get();
    if (!part) continue;
    // GetPart searches this dictionary, so a part missing from the scene's list cannot be found by
    // component. Of two parts with the same component the later one is kept.
    partsDict[part->component] = part;
    part->InitComponent(this);
  }
  for (const auto& handle : roles) {
    HomelandRole* role = handle.get();
    if (!role) continue;
    rolesDict[role->role] = role;
    role->Init();
  }
  TextLocalizer::Apply(previewTitle.get(), LanguageKey::HOMELAND_UPGRADE_PREVIEW_TITLE);
  if (donutsSlot) DonutsController::AddDonutsComponent(donutsSlot.get());
  // Draws the bar for the first time and, if a tier was reached but not yet marked as given,
  // starts its payout here.
  UpdateReward();
}

void HomelandLayer::OnDestroy() {
  // The model's handle reads null by itself once this layer is gone; a model is not made here.
  HomelandManager* model = HomelandManager::Existing();
  if (model) {
    // Cleared only while it still names this screen, so that a successor that has already
    // registered itself in Awake is kept.
    if (model->layer.get() == this) model->layer.reset();
    model->OnBuildUpgraded.RemoveListener(mBuildUpgradedListener);
  }
}

void HomelandLayer::OnShow() {
  LayerMain::OnShow();
  HomelandManager& model = HomelandManager::Instance();
  if (UIScaler* s = scaler.get()) s->SetScalable(true);
  // The views are set from the model first, then the leftovers of the last visit go: lastSelect is
  // emptied before SetPreviewVisible(false), and PhotoMode(false) brings back the reward and donut
  // displays and hides the exit button.
  ResetPartsState(true);
  ResetRolesState(model.GetCurrentRole());
  lastSelect.reset();
  SetPreviewVisible(false);
  PhotoMode(false);

  const int assetId = CurrentLevelAssetId();
  const int donutCount = PrefsHelper::Instance().GetDonuts();
  const int background = model.GetComponentLevel(HomelandComponent::Background);
  Prefs& prefs = Prefs::Instance();
  // Stays true until the queued welcome has run, since the flag is stored there and not here.
  const bool firstVisit = !prefs.GetBool(PrefsKeyDef::HOMELAND_WELCOME, false);
  if (!firstVisit) {
    // A returning visit is reported at once; a first one reports under its own event name when its
    // welcome opens. The Track call below covers both and tells them apart by home_first.
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_homeland_enter", Num(donutCount),
                                       Num(background), Num(assetId + 1));
  } else {
    QueueDialog([assetId] {
      CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_homeland_1stenter", Num(assetId + 1),
                                         "", "");
      Prefs::Instance().SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
      HomelandWelcomeDialog::Show();
    });
  }
  GameSensorsDataHelper::Track("bubble_homeland_enter", {KV::New("donuts_number", donutCount),
                                                         KV::New("homeland_level", background),
                                                         KV::New("home_first", firstVisit)});
  // Cleared so that a new showing can queue the tutorial again. The welcome is already queued at
  // this point, so on a first visit it opens now and the tutorial follows at the next
  // OnTranslucentShow.
  showGuide = false;
  CheckGuideShow();
  ShowDialog();
}

void HomelandLayer::OnTranslucentShow() {
  if (UIScaler* s = scaler.get()) s->SetScalable(true);
  // Has to come before ShowDialog: it may queue the tutorial that ShowDialog then takes, or hide a
  // pointer already shown during this visit.
  CheckGuideShow();
  ShowDialog();
}

void HomelandLayer::OnHide() {
  LayerMain::OnHide();
  for (const auto& part : parts)
    if (part) part->OnHide();
  for (const auto& role : roles)
    if (role) role->OnHide();
  if (UIScaler* s = scaler.get()) s->SetScalable(false);
}

void HomelandLayer::OnTranslucentHide() {
  // One-finger panning goes on under a dialog; only zooming stops.
  if (UIScaler* s = scaler.get()) s->SetScalable(false);
}

// ---------------------------------------------------------------------------------------------
// Buttons.

void HomelandLayer::OnClick(engine::GameObject* go) {
  LayerMain::OnClick(go);
  if (!go || !CanClick()) return;
  const std::string& name = go->name();
  HomelandManager& model = HomelandManager::Instance();
  HomelandGuideStep* guide = homelandGuideStep.get();
  if (name == "Home") {
    PushLayer(LayerDef::LAYER_MAP);
  } else if (name == "Add") {
    DonutsExchangeDialog::Show();
  } else if (name == "Photo") {
    // A second tap while the bar slides away would take the half-way height as the picture's.
    const engine::RectTransform* bar = bottomBtns ? bottomBtns->GetComponent<engine::RectTransform>() : nullptr;
    if (!bar || bar->anchoredPosition().y == 0.f) PhotoMode(true);
  } else if (name == "ExitPhoto") {
    ExitPhotoMode();
  } else if (name == "Style1" || name == "Style2" || name == "Style3") {
    // The last character is the style number: "Style2" gives '2' - '0' = 2. The tapped object goes
    // along so that the preview buttons can mark the picked one.
    UpgradePreview(go, name.back() - '0');
  } else if (name == "ClosePreview") {
    // The previewed style is undone while lastSelect still names the part. A visible tutorial then
    // goes back to the upgrade button, as its SelectStyle and Upgrade steps need an open preview.
    if (HomelandPart* selected = lastSelect.get()) selected->ResetPreview();
    lastSelect.reset();
    SetPreviewVisible(false);
    if (guide && guide->IsShowing()) guide->SetStep(Step::Idle);
  } else if (name == "Idle") {
    IdleClick(PartOfGroup(go));
  } else if (name == "FastBuild" || name == "Finish") {
    // Skipping and collecting need no style preview, so the tap goes straight to the part instead
    // of through IdleClick.
    if (HomelandPart* part = PartOfGroup(go)) part->OnClick();
  } else if (const std::optional<EmitterRole> role = RoleOfButton(name)) {
    if (HomelandRole* view = GetRole(*role)) model.HireRole(*view);
  } else if (name == "Treasure") {
    HomelandRewardDialog::Show(model.RewardTier());
  } else if (name == "GuideUpgrade") {
    if (guide) guide->OnClick();
  } else if (name == "Help") {
    HomelandWelcomeDialog::Show();
  }
}

// ---------------------------------------------------------------------------------------------
// Views.

HomelandPart* HomelandLayer::GetPart(HomelandComponent component) const {
  auto it = partsDict.find(component);
  return it == partsDict.end() ? nullptr : it->second.get();
}

HomelandRole* HomelandLayer::GetRole(EmitterRole role) const {
  auto it = rolesDict.find(role);
  return it == rolesDict.end() ? nullptr : it->second.get();
}

std::string_view HomelandLayer::GetPartText(HomelandComponent component) {
  switch (component) {
    case HomelandComponent::House: return LanguageKey::HOMELAND_HOUSE;
    case HomelandComponent::Pool: return LanguageKey::HOMELAND_POOL;
    case HomelandComponent::Door: return LanguageKey::HOMELAND_DOOR;
    case HomelandComponent::Garden: return LanguageKey::HOMELAND_GARDEN;
    case HomelandComponent::Mailbox: return LanguageKey::HOMELAND_MAILBOX;
    case HomelandComponent::Trod: return LanguageKey::HOMELAND_TRAIL;
    // Background and None cannot be built, so there is no name for the preview text to use.
    default: return {};
  }
}

// Redraws a single part, such as the one whose build time ran out, and lets it place the shared
// mask. A component without a view is ignored.
void HomelandLayer::ResetPartState(HomelandComponent component) {
  HomelandPart* part = GetPart(component);
  if (!part) return;
  part->ResetSingleState(true);
  part->SetBuildingMask(buildingMask.get(), true);
}

// Redraws the parts, then settles the one shared mask: it goes to the buildable part whose state
// is not Idle, or is hidden when there is none. With `mask` false only the parts change.
void HomelandLayer::ResetPartsState(bool mask) {
  HomelandPart* building = nullptr;
  for (const auto& handle : parts) {
    HomelandPart* part = handle.get();
    if (!part) continue;
    part->ResetState(true);
    if (!part->isBackground && part->GetState() != HomelandPartState::Idle) building = part;
  }
  if (!mask) return;
  if (building) building->SetBuildingMask(buildingMask.get(), false);
  else if (HomelandBuildingMask* m = buildingMask.get()) m->HideMask();
  // Trod's own mask is separate from the shared one and has to be hidden here unless Trod is the
  // part being built.
  if (!building || building->component != HomelandComponent::Trod)
    if (HomelandPart* trod = GetPart(HomelandComponent::Trod)) trod->HideTrodMask();
}

void HomelandLayer::ResetRoleState(EmitterRole role, EmitterRole current) {
  if (HomelandRole* view = GetRole(role)) view->ResetState(current);
}

void HomelandLayer::ResetRolesState(EmitterRole current) {
  for (EmitterRole role : {EmitterRole::Fox, EmitterRole::Hedgehog, EmitterRole::Dog}) ResetRoleState(role, current);
}

// ---------------------------------------------------------------------------------------------
// Upgrade with style preview.

void HomelandLayer::IdleClick(HomelandPart* currentSelect) {
  // There are three outcomes, and HomelandGuideStep reads lastSelect afterwards to learn which one
  // it was: a tap on the part already selected confirms and clears it, a tap on another part that
  // may be upgraded selects it, and a refusal clears the selection. A null part leaves everything
  // as it was.
  if (!currentSelect) return;
  if (currentSelect == lastSelect.get()) {
    currentSelect->ResetPreview();
    currentSelect->OnClick();
    // Left set, it would make the next tap on this part confirm again without a preview.
    lastSelect.reset();
    SetPreviewVisible(false);
    return;
  }
  if (HomelandManager::Instance().UpgradeEnable(currentSelect->component)) {
    // Set before the call, as SetPreviewVisible takes the part to describe from lastSelect.
    lastSelect = currentSelect;
    SetPreviewVisible(true);
    return;
  }
  lastSelect.reset();
  SetPreviewVisible(false);
}

// Fills the panel only when it opens with a selection. The panel and the button groups are
// switched against each other in either case, so the groups are hidden while a preview opens.
void HomelandLayer::SetPreviewVisible(bool visible) {
  HomelandPart* selected = lastSelect.get();
  if (visible && selected) {
    // The current level does two jobs: level + 1 is the level named in the text, and level itself
    // is the index of that upgrade's pictures. At level 0 the text says 1 and the buttons take
    // their sprites from icons[0].
    const int level = HomelandManager::Instance().GetComponentLevel(selected->component);
    const std::string desc =
        TextLocalizer::Format(Text(LanguageKey::HOMELAND_UPGRADE_PREVIEW),
                              {Text(GetPartText(selected->component)), std::to_string(level + 1)});
    if (engine::Text* text = previewDesc.get()) {
      text->SetText(desc);
      text->SetFont(LanguageHelper::CurrentFont());
    }
    // Reset at each opening, so that the first style pick brings the part's button group back
    // again.
    upgradePreview = false;
    const std::size_t icons = static_cast<std::size_t>(level);
    for (std::size_t i = 0; i < previewButtons.size(); ++i) {
      HomelandPreviewButton* button = previewButtons[i].get();
      if (!button) continue;
      // A level without icons, or with fewer pictures than there are buttons, leaves the button's
      // earlier sprite in place.
      if (icons < selected->icons.size() && i < selected->icons[icons].sprites.size())
        button->SetSprite(selected->icons[icons].sprites[i]);
      button->SetSelected(nullptr, previewBg);
    }
    PlacePreview(*selected);
  }
  SetActive(stylePreview, visible);
  SetButtonGroupsVisible(!visible);
}

void HomelandLayer::SetButtonGroupsVisible(bool visible) {
  if (engine::GameObject* groups = buttonsParent.get())
    for (int i = 0; i < groups->childCount(); ++i) groups->GetChild(i)->SetActive(visible);
}

// Chooses the panel's height so that it keeps away from the part's own buttons, which are needed
// to confirm the upgrade. Without the needed rectangles or a group linked to the part, the panel
// stays where it is.
void HomelandLayer::PlacePreview(const HomelandPart& selected) {
  engine::GameObject* panel = stylePreview.get();
  engine::GameObject* groups = buttonsParent.get();
  auto* panelRect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
  auto* screenRect = gameObject()->GetComponent<engine::RectTransform>();
  if (!panelRect || !groups || !screenRect) return;
  for (int i = 0; i < groups->childCount(); ++i) {
    engine::GameObject* group = groups->GetChild(i);
    auto* link = group->GetComponent<HomelandButton>();
    auto* groupRect = group->GetComponent<engine::RectTransform>();
    if (!link || link->part.get() != &selected || !groupRect) continue;
    const auto screen = screenRect->GetWorldCorners();
    const auto buttons = groupRect->GetWorldCorners();
    // Corners 0 and 2 are opposite, so each sum is twice the height of the centre and needs no
    // halving. With the screen from 0 to 1000 and a group from 200 to 300, 500 < 1000 puts the
    // group in the lower half, and previewTopY is used.
    const bool lowerHalf = (buttons[0].y + buttons[2].y) < (screen[0].y + screen[2].y);
    panelRect->SetAnchoredPosition({0.f, lowerHalf ? previewTopY : previewBottomY});
    return;
  }
}

void HomelandLayer::UpgradePreview(engine::GameObject* go, int style) {
  HomelandPart* selected = lastSelect.get();
  if (!selected) return;
  if (!upgradePreview) {
    // The first pick brings back the component's own button group, so its upgrade confirms.
    upgradePreview = true;
    if (engine::GameObject* groups = buttonsParent.get())
      for (int i = 0; i < groups->childCount(); ++i) {
        engine::GameObject* group = groups->GetChild(i);
        if (auto* link = group->GetComponent<HomelandButton>(); link && link->part.get() == selected)
          group->SetActive(true);
      }
  }
  selected->UpgradePreview(style);
  // The pick goes to the other buttons too, so that the one marked before can drop its mark.
  for (const auto& button : previewButtons)
    if (button) button->SetSelected(go, previewBg);
  // A pick is what the tutorial waits for at SelectStyle; picking another style afterwards just
  // sets Upgrade again.
  if (HomelandGuideStep* guide = homelandGuideStep.get(); guide && guide->IsShowing()) guide->SetStep(Step::Upgrade);
}

// ---------------------------------------------------------------------------------------------
// Reward tiers.

void HomelandLayer::UpdateReward() {
  // Splits the upgrade count into full tiers and a remainder for the bar. With n =
  // kUpgradesPerTier, a count of 2n + 1 gives tier 2 and a remainder of 1. If tier 2 is marked as
  // given, one step is lit; if not, its payout starts and the bar shows all n.
  HomelandManager& model = HomelandManager::Instance();
  const int count = model.upgradeCount;
  const int tier = count / HomelandManager::kUpgradesPerTier;
  int shown = count % HomelandManager::kUpgradesPerTier;
  if (count >= HomelandManager::kUpgradesPerTier) {
    const std::string given = PrefsKeyDef::COMPONENT_UPGRADE_COUNT_PREFIX + std::to_string(tier);
    if (Prefs::Instance().GetBool(given, false)) {
      // After the last tier the bar stays full.
      if (tier == HomelandManager::kLastTier) shown = HomelandManager::kUpgradesPerTier;
    } else {
      GiveTierReward(tier);
      shown = HomelandManager::kUpgradesPerTier;
    }
  }
  if (shown == lastProgress) return;
  lastProgress = shown;
  for (std::size_t i = 0; i < progress.size(); ++i) SetActive(progress[i], static_cast<int>(i) < shown);
}

// Pays out one tier: the picture, a special bubble for the bomb and beam tiers, the mark in Prefs,
// the reports, and then the treasure animation, whose event leads to ShowRewardEnd. An unlocked
// character is announced only there.
void HomelandLayer::GiveTierReward(int tier) {
  engine::Image* item = itemImage.get();
  engine::Image* character = roleImage.get();
  // Hides the picture that the tier does not use, since an earlier payout may have left it on.
  // Characters take their sprite's native size, while items keep the size set on their image.
  const auto showPicture = [&](engine::Image* picture, engine::Image* other, std::size_t index, bool native) {
    if (other) other->gameObject()->SetActive(false);
    if (!picture) return;
    picture->gameObject()->SetActive(true);
    picture->SetSprite(rewardSprites[index]);
    if (native) picture->SetNativeSize();
  };
  std::string rewardType;
  switch (tier) {
    case 1:
      showPicture(character, item, 0, true);
      // This text goes only into the analytics report and not onto the screen, so translating it
      // would change the reported values.
      rewardType = "刺猬";
      break;
    case kBombTier:
      showPicture(item, character, 1, false);
      SpecialBubbleHelper::AddBombCount(1);
      rewardType = "炸弹";
      break;
    case kBeamTier:
      showPicture(item, character, 2, false);
      SpecialBubbleHelper::AddBeamCount(1);
      rewardType = "激光";
      break;
    case HomelandManager::kLastTier:
      showPicture(character, item, 3, true);
      rewardType = "小狗";
      break;
    default:
      break;
  }
  // Marked before the animation starts, because ShowRewardEnd calls UpdateReward, which would pay
  // an unmarked tier a second time.
  Prefs::Instance().SetBool(PrefsKeyDef::COMPONENT_UPGRADE_COUNT_PREFIX + std::to_string(tier), true);
  const int background = HomelandManager::Instance().GetComponentLevel(HomelandComponent::Background);
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_homeland_reward", Num(tier),
                                     Num(background), Num(CurrentLevelAssetId() + 1));
  GameSensorsDataHelper::Track("bubble_homeland_reward", {KV::New("homeland_level", Num(background)),
                                                          KV::New("homereward_type", rewardType)});

  SetActive(dialogMask, true);
  SetActive(treasure, true);
  engine::Animator* animator = anim.get();
  AnimationEvent* relay = rewardAnimEvent.get();
  if (!animator || !relay) {
    // Without its animation the treasure would block the screen for ever.
    engine::Log::Error("Homeland: the treasure has no animation; its reward shows at once");
    ShowRewardEnd();
    return;
  }
  // 0 stands for no listener. Joining while one is still there would run ShowRewardEnd twice for
  // one event.
  if (mRewardEndListener == 0)
    mRewardEndListener = relay->OnEventTriggerHandler.Join([handle = engine::Handle<HomelandLayer>(this)] {
      if (HomelandLayer* screen = handle.get()) screen->ShowRewardEnd();
    });
  animator->Play(kTreasureState);
}

void HomelandLayer::ShowRewardEnd() {
  SetActive(dialogMask, false);
  SetActive(treasure, false);
  // The listener leaves after one event and its id returns to 0, so that the next payout can join
  // again.
  if (AnimationEvent* relay = rewardAnimEvent.get(); relay && mRewardEndListener != 0)
    relay->OnEventTriggerHandler.Leave(mRewardEndListener);
  mRewardEndListener = 0;
  HomelandManager& model = HomelandManager::Instance();
  const int tier = model.RewardTier();
  // Only the first and the last tier unlock a character; the tiers between skip the tips dialog
  // and the role's redraw.
  const std::optional<EmitterRole> unlocked = tier == 1                            ? std::optional(EmitterRole::Hedgehog)
                                              : tier == HomelandManager::kLastTier ? std::optional(EmitterRole::Dog)
                                                                                   : std::nullopt;
  if (unlocked) {
    HomelandTipsDialog::Show(LanguageKey::HOMELAND_ROLE_UNLOCK, *unlocked);
    ResetRoleState(*unlocked, model.currentRole);
  }
  // This pass finds the tier marked, so the bar's value falls from full to the remainder: to 0
  // after exactly kUpgradesPerTier upgrades. The last tier is the exception and stays full.
  UpdateReward();
}

// ---------------------------------------------------------------------------------------------
// Photo mode.

void HomelandLayer::SetPictureY(float y) {
  UIScaler* s = scaler.get();
  auto* rect = s ? s->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  // Only the height changes; the picture keeps the x it had when the slide reached it.
  if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

// Entering starts the slides, while leaving only switches the displays back at once. That lets
// OnShow pass false without starting a tween; sliding the bar and the picture back is left to
// ExitPhotoMode.
void HomelandLayer::PhotoMode(bool state) {
  SetActive(reward, !state);
  SetActive(donuts, !state);
  SetButtonGroupsVisible(!state);
  if (!state) {
    SetActive(cancelBtn, false);
    return;
  }
  OnPhotoMode();
}

void HomelandLayer::OnPhotoMode() {
  // The tween callbacks can run after the screen is gone, so they hold handles and test them at
  // each call.
  engine::Handle<HomelandLayer> self(this);
  UIScaler* s = scaler.get();
  auto* picture = s ? s->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  // Only a picture above 0 is lowered, and its height is kept in photoY for the way back.
  if (picture && picture->anchoredPosition().y > 0.f) {
    photoY = picture->anchoredPosition().y;
    engine::Tween::Value(gameObject(), photoY, 0.f, 0, [self](float y) {
      if (HomelandLayer* screen = self.get()) screen->SetPictureY(y);
    }).SetSpeed(moveSpeed).SetEase(engine::Ease::Linear);
  }
  // Keeps a bar slide still running from ExitPhotoMode from starting the picture's rise.
  moveUp = false;
  auto* bar = bottomBtns ? bottomBtns->GetComponent<engine::RectTransform>() : nullptr;
  if (!bar) return;
  engine::Tween::Value(gameObject(), 0.f, -kPhotoBarDrop, 0, [bar = engine::Handle<engine::RectTransform>(bar)](float y) {
    if (engine::RectTransform* rect = bar.get()) rect->SetAnchoredPosition({0.f, y});
  }).SetSpeed(moveSpeed).SetEase(engine::Ease::Linear).OnComplete([self] {
    // The exit button appears only once the bar is all the way down, so a tap on it cannot start
    // the upward slide during the downward one.
    if (HomelandLayer* screen = self.get()) SetActive(screen->cancelBtn, true);
  });
}

void HomelandLayer::ExitPhotoMode() {
  PhotoMode(false);
  // moveUp allows the picture to rise and scaleMoveUp records that the rise has begun; both are
  // set before the tween whose callback reads them.
  moveUp = true;
  scaleMoveUp = false;
  auto* bar = bottomBtns ? bottomBtns->GetComponent<engine::RectTransform>() : nullptr;
  if (!bar) return;
  engine::Handle<HomelandLayer> self(this);
  engine::Tween::Value(gameObject(), -kPhotoBarDrop, 0.f, 0, [self, bar = engine::Handle<engine::RectTransform>(bar)](float y) {
    if (engine::RectTransform* rect = bar.get()) rect->SetAnchoredPosition({0.f, y});
    HomelandLayer* screen = self.get();
    // Tested at each step of the bar's slide, but the rise starts only once: when the bar has come
    // up to -kPhotoPictureRiseAt, photo mode has not begun again, and photoY holds a height to
    // return to. If the threshold were 100, y = -150 would still wait and y = -90 would start it.
    if (!screen || y < -kPhotoPictureRiseAt || !screen->moveUp || screen->scaleMoveUp || screen->photoY <= 0.f) return;
    screen->scaleMoveUp = true;
    engine::Tween::Value(screen->gameObject(), 0.f, screen->photoY, 0, [self](float pictureY) {
      if (HomelandLayer* s = self.get()) s->SetPictureY(pictureY);
    }).SetSpeed(screen->moveSpeed).SetEase(engine::Ease::Linear);
  }).SetSpeed(moveSpeed).SetEase(engine::Ease::Linear);
}

// ---------------------------------------------------------------------------------------------
// The dialog queue and the tutorial.

void HomelandLayer::ShowDialog() {
  if (showDialog.empty()) return;
  // Taken out of the queue before it runs, so the call may queue more without meeting itself
  // again. One entry runs per call; the rest wait for the next one.
  std::function<void()> show = std::move(showDialog.front());
  showDialog.pop_front();
  if (show) show();
}

void HomelandLayer::CheckGuideShow() {
  HomelandGuideStep* guide = homelandGuideStep.get();
  // The tutorial teaches the House's first build: once the House stands (collected by hand after
  // the pointer went away), there is nothing left for it to point at.
  const bool done = Prefs::Instance().GetBool(PrefsKeyDef::HOMELAND_GUIDE, false) ||
                    HomelandManager::Instance().GetComponentLevel(HomelandComponent::House) > 0;
  // showGuide limits the tutorial to one queue entry per showing of the screen. A later check in
  // the same showing hides the pointer, and an entry still waiting brings it up afterwards.
  if (done || PrefsHelper::Instance().GetDonuts() < kGuideDonuts || showGuide) {
    if (guide) guide->SetStep(Step::None);
    return;
  }
  showGuide = true;
  QueueDialog([handle = engine::Handle<HomelandGuideStep>(guide)] {
    // The tutorial counts as the homeland's announcement: the win screen no longer makes one.
    Prefs::Instance().SetBool(PrefsKeyDef::HOMELAND_UNLOCK, true);
    // The step is chosen when the entry runs and not when it is queued, as a build may end while
    // the welcome is open. Only a build with time left starts at FastBuild.
    HomelandManager& model = HomelandManager::Instance();
    const bool building = model.currentBuild != HomelandComponent::None && model.GetRemainTime() > 0;
    if (HomelandGuideStep* pointer = handle.get()) pointer->SetStep(building ? Step::FastBuild : Step::Idle);
  });
}

void HomelandLayer::ShowGuideFinish() {
  // SetStep also activates the pointer's object, so this brings up a pointer that was hidden.
  if (HomelandGuideStep* guide = homelandGuideStep.get()) guide->SetStep(Step::Finish);
}

}  // namespace bubble
