/*
 * Shows the spendable snow and redraws it when the preferences report a change, without polling.
 * AddSnowflakesComponent makes the counter and publishes it, Awake prepares the canvas that
 * SetParent sorts, and Start subscribes and draws the first value.
 */
#include "events/christmas/SnowflakesController.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/christmas/ChristmasActivity.h"
#include "ui/layers/SceneUtil.h"

namespace bubble {

SnowflakesController* SnowflakesController::AddSnowflakesComponent(engine::GameObject* parent) {
  SnowflakesController* counter = SceneUtil::InstantiateWith<SnowflakesController>(kTemplatePath, parent);
  if (!counter) return nullptr;
  sInstance = counter;
  counter->SetParent(parent);
  return counter;
}

void SnowflakesController::Awake() {
  if (!canvas) {
    auto* own = gameObject()->GetComponent<engine::Canvas>();
    canvas = own ? own : gameObject()->AddComponent<engine::Canvas>();
  }
  canvas->SetOverrideSorting(true);
}

void SnowflakesController::Start() {
  // The callback captures this object, so the ids are kept for OnDestroy to end the listening
  // before the object is gone.
  mListeners = PrefsHelper::Instance().AddSnowNumListener([this](const std::string&) { ShowSnow(); }, this);
  mListening = true;
  ShowSnow();
}

void SnowflakesController::OnDestroy() {
  // An object destroyed before Start has no listeners to give back.
  if (mListening) PrefsHelper::Instance().RemoveSnowNumListener(mListeners);
  mListening = false;
}

void SnowflakesController::SetParent(engine::GameObject* parent) {
  if (!parent) return;
  gameObject()->SetParent(parent);
  gameObject()->SetAsLastSibling();
  engine::Canvas* below = parent->GetComponentInParent<engine::Canvas>();
  // Over a canvas drawn at order 20 the counter gets 30; with no canvas above the parent it gets
  // 10.
  if (canvas) canvas->SetSortingOrder((below ? below->effectiveSortingOrder() : 0) + kSortingAboveParent);
}

void SnowflakesController::ShowSnow() {
  if (engine::Text* text = m_CoinsNumText.get()) text->SetText(std::to_string(ChristmasActivity::Instance().SnowCurrentCount()));
}

}  // namespace bubble
