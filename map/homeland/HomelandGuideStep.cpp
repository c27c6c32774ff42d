#include "map/homeland/HomelandGuideStep.h"

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "map/homeland/HomelandLayer.h"
#include "map/homeland/HomelandManager.h"
#include "map/homeland/HomelandPart.h"

namespace bubble {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void HomelandGuideStep::SetStep(Step step) {
  currentStep = step;
  if (step == Step::None) {
    gameObject()->SetActive(false);
    SetActive(fingerSelect, false);
    return;
  }
  gameObject()->SetActive(true);
  const bool select = step == Step::SelectStyle;
  SetActive(fingerSelect, select);
  SetActive(fingerButton, !select);
}

bool HomelandGuideStep::IsShowing() const { return gameObject()->activeSelf(); }

void HomelandGuideStep::OnClick() {
  HomelandLayer* screen = layer.get();
  HomelandPart* house = screen ? screen->GetPart(HomelandComponent::House) : nullptr;
  if (!house) {
    engine::Log::Error("Homeland: the tutorial has no House view to act on");
    return;
  }
  switch (currentStep) {
    case Step::None:
    case Step::SelectStyle:
      // The style buttons move the tutorial on.
      break;
    case Step::Idle:
      screen->IdleClick(house);
      // A refusal (a build runs, the donuts are short) opens no preview: the finger stays.
      if (screen->lastSelect.get() == house) SetStep(Step::SelectStyle);
      break;
    case Step::Upgrade:
      screen->IdleClick(house);
      if (HomelandManager::Instance().currentBuild == HomelandComponent::House) SetStep(Step::FastBuild);
      else SetStep(screen->lastSelect.get() == house ? Step::SelectStyle : Step::Idle);
      break;
    case Step::FastBuild:
      if (house->GetState() == HomelandPartState::Upgrading) house->OnClick();
      SetStep(Step::Finish);
      break;
    case Step::Finish:
      // The lesson is done once the House's build can be collected; until then (a paid skip the
      // coins did not cover) the tap skips again and the tutorial stays open.
      if (house->GetState() == HomelandPartState::Upgraded) {
        Prefs::Instance().SetBool(PrefsKeyDef::HOMELAND_GUIDE, true);
        house->OnClick();
        SetStep(Step::None);
      } else if (house->GetState() == HomelandPartState::Upgrading) {
        house->OnClick();
      }
      break;
  }
}

}  // namespace bubble
