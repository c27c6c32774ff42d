/*
 * Builds a single toast object on demand and switches its children on and off. Instance reaches
 * the toast through a stored handle and builds it from the template only when that handle is
 * empty. Awake collects and hides the children; Show fills in the number, outline and picture,
 * turns the children on and schedules the callback that turns them off. currentShow spans that
 * delay.
 */
#include "level_flow/DropTipDialog.h"

#include <exception>
#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/layers/LayerManager.h"
#include "ui/layers/SceneUtil.h"

namespace bubble {

DropTipDialog* DropTipDialog::Instance() {
  if (DropTipDialog* toast = sInstance.get()) return toast;
  LayerManager* stack = LayerManager::Instance();
  if (!stack) {
    engine::Log::Error("No game scene to show the drop toast in");
    return nullptr;
  }
  engine::GameObject* canvas = stack->m_Container ? stack->m_Container.get() : stack->gameObject();
  engine::GameObject* copy = nullptr;
  try {
    copy = engine::TemplateLoader::Instantiate(stack->world(), kTemplatePath, canvas);
  } catch (const std::exception& e) {
    engine::Log::Error("The drop toast ", kTemplatePath, " could not be made: ", e.what());
    return nullptr;
  }
  SceneUtil::RemovePostfixCloneOfName(copy);
  SceneUtil::ResetTransformOnAttachToCanvas(copy, true);
  auto* toast = copy->GetComponent<DropTipDialog>();
  if (!toast) {
    engine::Log::Error("The template ", kTemplatePath, " holds no drop toast");
    // Without this the unusable copy would stay in the scene, and each further call would add one
    // more, since sInstance is still empty.
    stack->world().Destroy(copy);
    return nullptr;
  }
  // Its own drawing order, above the layers, which the stack orders from 0 in steps of 100.
  auto* own = copy->GetComponent<engine::Canvas>();
  if (!own) own = copy->AddComponent<engine::Canvas>();
  own->SetOverrideSorting(true);
  // With that spacing, order 5000 would first be reached by a 51st layer (50 x 100).
  own->SetSortingOrder(kSortingOrder);
  sInstance = toast;
  return toast;
}

void DropTipDialog::Awake() {
  childs.clear();
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    engine::GameObject* child = gameObject()->GetChild(i);
    childs.emplace_back(child);
    child->SetActive(false);
  }
}

[[gnu::hot]] void DropTipDialog::Show(int type, int count) {
  if (currentShow) return;
  currentShow = true;
  const bool praise = type != kMovesLeft;
  // Type 2 with count 12 gives "+12"; type 4 gives an empty text, so its count is ignored.
  const std::string number = praise ? "+" + std::to_string(count) : std::string();
  constexpr engine::Color kNoOutline{0.f, 0.f, 0.f, 0.f};
  // The range check keeps type 4 and unknown values from indexing past the four colours; they get
  // the fully transparent one.
  const engine::Color outline =
      type >= 0 && type < static_cast<int>(tipColors.size()) ? tipColors[static_cast<std::size_t>(type)] : kNoOutline;
  if (engine::Text* text = tipText.get()) text->SetText(number);
  if (engine::Text* text = tipOutline.get()) {
    text->SetText(number);
    text->SetColor(outline);
  }
  for (int i = 0; i < kTypes; ++i)
    if (engine::GameObject* picture = tipImgs[static_cast<std::size_t>(i)].get()) picture->SetActive(i == type);

  for (const engine::Handle<engine::GameObject>& child : childs)
    if (engine::GameObject* c = child.get()) c->SetActive(true);
  Invoke("HideTip", kShowSeconds, [this] {
    for (const engine::Handle<engine::GameObject>& child : childs)
      if (engine::GameObject* c = child.get()) c->SetActive(false);
    currentShow = false;
  });
}

}  // namespace bubble
