/*
 * Shows the donut balance and refreshes it on each write of its key, from Start until OnDestroy.
 * The text is read again from PrefsHelper, as the listener receives just the key.
 */
#include "economy/DonutsController.h"

#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/layers/SceneUtil.h"

namespace bubble {

DonutsController* DonutsController::AddDonutsComponent(engine::GameObject* parent) {
  return SceneUtil::InstantiateWith<DonutsController>(kTemplatePath, parent);
}

void DonutsController::Start() {
  PrefsHelper::Instance().AddDonutsNumListener(this, &DonutsController::OnDonutsNumChange);
  mListening = true;
  ShowBalance();
}

void DonutsController::OnDestroy() {
  // Start may never have run, in which case no listener was added.
  if (mListening) PrefsHelper::Instance().RemoveDonutsNumListener(this, &DonutsController::OnDonutsNumChange);
  mListening = false;
}

void DonutsController::OnDonutsNumChange(const std::string& key) {
  if (key == PrefsKeyDef::DONUTS_COUNT) ShowBalance();
}

void DonutsController::ShowBalance() {
  if (m_CoinsNumText) m_CoinsNumText->SetText(std::to_string(PrefsHelper::Instance().GetDonuts()));
}

}  // namespace bubble
