#include "map/homeland/HomelandLayer.h"

#include <string>

#include "core/prefs/PrefsHelper.h"
#include "core/tables/HomelandRolesData.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "economy/DonutsController.h"
#include "economy/DonutsExchangeDialog.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "map/homeland/HomelandBuildingMask.h"
#include "map/homeland/HomelandButton.h"
#include "map/homeland/HomelandManager.h"
#include "map/homeland/HomelandPart.h"
#include "map/homeland/HomelandPreviewButton.h"
#include "map/homeland/HomelandTipsDialog.h"
#include "map/homeland/UIScaler.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kRoleRefreshCall = "RefreshRoles";
constexpr const char* kFoxNameKey = "Homeland_Fox";
constexpr engine::Color kCurrentRoleColor{0.98f, 0.78f, 0.25f, 1.f};
constexpr engine::Color kRoleColor{0.35f, 0.55f, 0.85f, 1.f};
constexpr engine::Color kResting{0.55f, 0.55f, 0.6f, 1.f};

std::string Text(std::string_view key) { return LanguageHelper::TryGetLanguageText(key).value_or(std::string(key)); }

void ReplaceAll(std::string& text, std::string_view token, const std::string& value) {
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
}

HomelandPart* PartOfGroup(engine::GameObject* button) {
  engine::GameObject* group = button ? button->parent() : nullptr;
  HomelandButton* link = group ? group->GetComponent<HomelandButton>() : nullptr;
  if (!link || !link->part) {
    engine::Log::Error("Homeland: button ", button ? button->name() : std::string("?"), " has no component view");
    return nullptr;
  }
  return link->part.get();
}

}  // namespace

void HomelandLayer::Awake() {
  LayerMain::Awake();
  HomelandManager& model = HomelandManager::Instance();
  model.layer = this;
  // A build's time may run out while the app slept and the countdown stood still.
  mBuildUpgradedListener = model.OnBuildUpgraded.AddListener([handle = engine::Handle<HomelandLayer>(this)] {
    HomelandLayer* screen = handle.get();
    HomelandManager* owner = HomelandManager::Existing();
    if (screen && owner && screen->IsVisible()) screen->ResetPartState(owner->currentBuild);
  });
  for (const auto& handle : parts) {
    HomelandPart* part = handle.get();
    if (!part) continue;
    partsDict[part->component] = part;
    part->InitComponent(this);
  }
  TextLocalizer::Apply(previewTitle.get(), LanguageKey::HOMELAND_UPGRADE_PREVIEW_TITLE);
  if (donutsSlot) DonutsController::AddDonutsComponent(donutsSlot.get());
}

void HomelandLayer::OnDestroy() {
  // The model's handle reads null by itself once this layer is gone; a model is not made here.
  HomelandManager* model = HomelandManager::Existing();
  if (!model) return;
  if (model->layer.get() == this) model->layer.reset();
  model->OnBuildUpgraded.RemoveListener(mBuildUpgradedListener);
}

void HomelandLayer::OnShow() {
  LayerMain::OnShow();
  if (UIScaler* s = scaler.get()) s->SetScalable(true);
  ResetPartsState(true);
  RefreshRoles();
  lastSelect.reset();
  SetPreviewVisible(false);
  // Hire countdowns move while the screen shows.
  if (!IsInvoking(kRoleRefreshCall))
    InvokeRepeating(kRoleRefreshCall, kRoleRefreshSeconds, kRoleRefreshSeconds, [this] { RefreshRoles(); });
}

void HomelandLayer::OnTranslucentShow() {
  if (UIScaler* s = scaler.get()) s->SetScalable(true);
  RefreshRoles();
}

void HomelandLayer::OnHide() {
  for (const auto& part : parts)
    if (part) part->OnHide();
  if (UIScaler* s = scaler.get()) s->SetScalable(false);
  CancelInvoke(kRoleRefreshCall);
}

void HomelandLayer::OnTranslucentHide() {
  if (UIScaler* s = scaler.get()) s->SetScalable(false);
}

HomelandPart* HomelandLayer::GetPart(HomelandComponent component) const {
  auto it = partsDict.find(component);
  return it == partsDict.end() ? nullptr : it->second.get();
}

std::string_view HomelandLayer::GetPartText(HomelandComponent component) {
  switch (component) {
    case HomelandComponent::House: return LanguageKey::HOMELAND_HOUSE;
    case HomelandComponent::Pool: return LanguageKey::HOMELAND_POOL;
    case HomelandComponent::Door: return LanguageKey::HOMELAND_DOOR;
    case HomelandComponent::Garden: return LanguageKey::HOMELAND_GARDEN;
    case HomelandComponent::Mailbox: return LanguageKey::HOMELAND_MAILBOX;
    case HomelandComponent::Trod: return LanguageKey::HOMELAND_TRAIL;
    default: return {};
  }
}

void HomelandLayer::ResetPartState(HomelandComponent component) {
  HomelandPart* part = GetPart(component);
  if (!part) return;
  part->ResetSingleState(true);
  part->SetBuildingMask(buildingMask.get(), true);
}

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
  if (!building || building->component != HomelandComponent::Trod)
    if (HomelandPart* trod = GetPart(HomelandComponent::Trod)) trod->HideTrodMask();
}

void HomelandLayer::IdleClick(HomelandPart* currentSelect) {
  if (!currentSelect) return;
  if (currentSelect == lastSelect.get()) {
    currentSelect->ResetPreview();
    currentSelect->OnClick();
    lastSelect.reset();
    SetPreviewVisible(false);
    return;
  }
  if (HomelandManager::Instance().UpgradeEnable(currentSelect->component)) {
    lastSelect = currentSelect;
    SetPreviewVisible(true);
    return;
  }
  lastSelect.reset();
  SetPreviewVisible(false);
}

void HomelandLayer::SetPreviewVisible(bool visible) {
  HomelandPart* selected = lastSelect.get();
  if (visible && selected) {
    const int level = HomelandManager::Instance().GetComponentLevel(selected->component);
    std::string desc = Text(LanguageKey::HOMELAND_UPGRADE_PREVIEW);
    ReplaceAll(desc, "{0}", Text(GetPartText(selected->component)));
    ReplaceAll(desc, "{1}", std::to_string(level + 1));
    if (engine::Text* text = previewDesc.get()) {
      text->SetText(desc);
      text->SetFont(LanguageHelper::CurrentFont());
    }
    upgradePreview = false;
    const std::size_t icons = static_cast<std::size_t>(level);
    for (std::size_t i = 0; i < previewButtons.size(); ++i) {
      HomelandPreviewButton* button = previewButtons[i].get();
      if (!button) continue;
      if (icons < selected->icons.size() && i < selected->icons[icons].sprites.size())
        button->SetSprite(selected->icons[icons].sprites[i]);
      button->SetSelected(nullptr, previewBg);
    }
  }
  if (visible && selected) PlacePreview(*selected);
  if (engine::GameObject* panel = stylePreview.get()) panel->SetActive(visible);
  if (engine::GameObject* groups = buttonsParent.get())
    for (int i = 0; i < groups->childCount(); ++i) groups->GetChild(i)->SetActive(!visible);
}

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
    const bool lowerHalf = (buttons[0].y + buttons[2].y) < (screen[0].y + screen[2].y);
    panelRect->SetAnchoredPosition({0.f, lowerHalf ? previewTopY : previewBottomY});
    return;
  }
}

void HomelandLayer::UpgradePreview(engine::GameObject* go, int style) {
  HomelandPart* selected = lastSelect.get();
  if (!selected) return;
  if (!upgradePreview) {
    upgradePreview = true;
    if (engine::GameObject* groups = buttonsParent.get())
      for (int i = 0; i < groups->childCount(); ++i) {
        engine::GameObject* group = groups->GetChild(i);
        if (auto* link = group->GetComponent<HomelandButton>(); link && link->part.get() == selected)
          group->SetActive(true);
      }
  }
  selected->UpgradePreview(style);
  for (const auto& button : previewButtons)
    if (button) button->SetSelected(go, previewBg);
}

void HomelandLayer::OnClick(engine::GameObject* go) {
  LayerMain::OnClick(go);
  if (!go || !CanClick()) return;
  const std::string& name = go->name();
  HomelandManager& model = HomelandManager::Instance();
  if (name == "Home") {
    PushLayer(LayerDef::LAYER_MAP);
  } else if (name == "Add") {
    DonutsExchangeDialog::Show();
  } else if (name == "Style1" || name == "Style2" || name == "Style3") {
    UpgradePreview(go, name.back() - '0');
  } else if (name == "ClosePreview") {
    if (HomelandPart* selected = lastSelect.get()) selected->ResetPreview();
    lastSelect.reset();
    SetPreviewVisible(false);
  } else if (name == "Idle") {
    IdleClick(PartOfGroup(go));
  } else if (name == "FastBuild" || name == "Finish") {
    if (HomelandPart* part = PartOfGroup(go)) part->OnClick();
  } else if (name == "Fox" || name == "Hedgehog" || name == "Dog") {
    const EmitterRole role = name == "Fox" ? EmitterRole::Fox : name == "Hedgehog" ? EmitterRole::Hedgehog : EmitterRole::Dog;
    const int* cost = HomelandRolesData::Instance().roleCost.find(static_cast<int>(role));
    model.HireRole(role, cost ? *cost : 0);
  }
}

void HomelandLayer::RefreshRoles() {
  const EmitterRole current = HomelandManager::Instance().GetCurrentRole();
  for (EmitterRole role : {EmitterRole::Fox, EmitterRole::Hedgehog, EmitterRole::Dog}) ResetRoleState(role, current);
}

void HomelandLayer::ResetRoleState(EmitterRole role, EmitterRole current) {
  engine::GameObject* button = roles[static_cast<std::size_t>(role)].get();
  if (!button) return;
  HomelandManager& model = HomelandManager::Instance();
  if (role != EmitterRole::Fox && model.RoleLocked(role)) {
    button->SetActive(false);
    return;
  }
  button->SetActive(true);
  const std::string_view nameKey = role == EmitterRole::Fox ? kFoxNameKey : HomelandTipsDialog::RoleTextKey(role);
  std::string label = Text(nameKey);
  bool choosable = true;
  if (role != EmitterRole::Fox) {
    const std::int64_t hired = model.GetRemainTime(role, false);
    const std::int64_t resting = model.GetRemainTime(role, true);
    if (hired > 0) {
      label += "\n" + HomelandPart::FormatCountDown(hired);
    } else if (resting > 0) {
      // Cooling down: no hire until it ends.
      label += "\n" + HomelandPart::FormatCountDown(resting);
      choosable = false;
    } else {
      const int* cost = HomelandRolesData::Instance().roleCost.find(static_cast<int>(role));
      label += "\n" + Text(LanguageKey::HOMELAND_ROLE_HIRE) + " " + std::to_string(cost ? *cost : 0);
    }
  }
  if (engine::GameObject* child = button->Find("Label"))
    if (auto* text = child->GetComponent<engine::Text>()) {
      text->SetText(label);
      text->SetFont(LanguageHelper::CurrentFont());
    }
  if (auto* image = button->GetComponent<engine::Image>())
    image->SetColor(role == current ? kCurrentRoleColor : choosable ? kRoleColor : kResting);
  if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(choosable);
}

}  // namespace bubble
