#include "map/homeland/HomelandRole.h"

#include <string>

#include "core/tables/HomelandRolesData.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "map/homeland/HomelandLayer.h"
#include "map/homeland/HomelandManager.h"
#include "map/homeland/HomelandPart.h"
#include "map/homeland/HomelandRoleController.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void ShowCountDown(const engine::Handle<engine::Text>& text, bool show) {
  if (engine::Text* t = text.get()) t->gameObject()->SetActive(show);
}

}  // namespace

void HomelandRole::Init() {
  const int* price = HomelandRolesData::Instance().roleCost.find(static_cast<int>(role));
  if (!price) engine::Log::Error("Homeland: Data_HomelandRole has no price for the ", HomelandManager::RoleName(role));
  cost = price ? *price : 0;
}

void HomelandRole::ResetState(EmitterRole current) {
  HomelandManager& model = HomelandManager::Instance();
  HomelandRoleController* idle = controller.get();
  if (model.RoleLocked(role)) {
    gameObject()->SetActive(false);
    SetHireButtonState(false, true);
    ShowCountDown(cooldown, false);
    StopCountDown();
    if (idle) idle->OnHide();
    return;
  }
  gameObject()->SetActive(true);
  if (idle) idle->OnShow();

  remainTime = model.GetRemainTime(role, false);
  if (remainTime > 0) {
    // Hired: it may be chosen again for free while another sits on the launcher.
    SetHireButtonState(role != current, false);
    StartCountDown();
    return;
  }
  remainTime = model.GetRemainTime(role, true);
  if (remainTime > 0) {
    // Cooling down: no hire until it ends.
    SetHireButtonState(false, true);
    StartCountDown();
    return;
  }
  SetHireButtonState(role != current, role == current || role != EmitterRole::Fox);
  ShowCountDown(cooldown, false);
  StopCountDown();
}

void HomelandRole::SetHireButtonState(bool visible, bool withCost) {
  SetActive(hireBtn, visible);
  if (!visible) return;
  SetActive(donutIcon, withCost);
  engine::Text* text = hireCost.get();
  if (!text) return;
  if (withCost) text->SetText(std::to_string(cost));
  else TextLocalizer::Apply(text, LanguageKey::HOMELAND_ROLE_HIRE);
}

void HomelandRole::StartCountDown() {
  ShowCountDown(cooldown, true);
  if (IsInvoking(kCountDownCall)) return;
  InvokeRepeating(kCountDownCall, 1.0, 1.0, [this] { CountDown(); });
  // The first tick at once; one that runs out stops the repetition again.
  CountDown();
}

void HomelandRole::StopCountDown() { CancelInvoke(kCountDownCall); }

void HomelandRole::CountDown() {
  if (engine::Text* text = cooldown.get()) text->SetText(HomelandPart::FormatCountDown(remainTime));
  --remainTime;
  if (remainTime >= 0) return;
  StopCountDown();
  // The hire or the cool-down is over: the model says what comes next. A hire that ran out also
  // hands the launcher back to the Fox, so every character is drawn again.
  HomelandManager& model = HomelandManager::Instance();
  const EmitterRole current = model.GetCurrentRole();
  if (HomelandLayer* screen = model.layer.get()) screen->ResetRolesState(current);
  else ResetState(current);
}

void HomelandRole::OnHide() {
  StopCountDown();
  if (HomelandRoleController* idle = controller.get()) idle->OnHide();
}

}  // namespace bubble
