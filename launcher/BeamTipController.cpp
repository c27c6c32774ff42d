/*
 * Keeps a pool of marker objects and lays one over each bubble given to ShowTip. Each call with
 * bubbles drops dead handles, grows the pool, then places the needed markers and hides the rest.
 * Positions are copied once, so a bubble that moves needs another call.
 */
#include "launcher/BeamTipController.h"

#include <algorithm>

#include "board/Bubble.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace bubble {

BeamTipController* BeamTipController::Instance() {
  if (BeamTipController* made = instance.get()) return made;
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  engine::GameObject* object = world->CreateObject(kObjectName);
  BeamTipController* controller = object->AddComponent<BeamTipController>();
  world->DontDestroyOnLoad(object);
  instance = controller;
  return controller;
}

void BeamTipController::ShowTip(const std::vector<Bubble*>& bubbles) {
  std::vector<Bubble*> shown;
  // Empty entries are removed first, so marker i matches bubble i and the pool grows no larger
  // than needed.
  std::copy_if(bubbles.begin(), bubbles.end(), std::back_inserter(shown), [](Bubble* b) { return b != nullptr; });
  if (shown.empty()) {
    HideAll();
    return;
  }
  // Markers destroyed elsewhere leave the pool here, because the placing loop uses each handle
  // without a null check.
  std::erase_if(renderObjs, [](const engine::Handle<engine::GameObject>& marker) { return !marker; });
  while (renderObjs.size() < shown.size()) {
    engine::GameObject* marker = nullptr;
    try {
      marker = engine::TemplateLoader::Instantiate(world(), kMarkerTemplate, gameObject());
    } catch (const std::exception& e) {
      engine::Log::Error("BeamTipController: no marker: ", e.what());
      // The markers already pooled are still placed; the bubbles left over go unmarked.
      break;
    }
    renderObjs.emplace_back(marker);
  }
  for (std::size_t i = 0; i < renderObjs.size(); ++i) {
    engine::GameObject* marker = renderObjs[i].get();
    if (i < shown.size()) {
      marker->SetPosition(shown[i]->gameObject()->position());
      marker->SetActive(true);
    } else {
      marker->SetActive(false);
    }
  }
}

void BeamTipController::HideAll() {
  for (const auto& marker : renderObjs)
    if (engine::GameObject* o = marker.get()) o->SetActive(false);
}

int BeamTipController::shownCount() const {
  return static_cast<int>(std::count_if(renderObjs.begin(), renderObjs.end(), [](const auto& marker) {
    return marker && marker->activeSelf();
  }));
}

}  // namespace bubble
