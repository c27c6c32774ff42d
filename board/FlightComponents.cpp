/*
 * Enters the flight and top-bar components in the shared registry by name. The plain ones read no
 * template fields; TrailRenderer comes with a reader that fills time, widths and colours from the
 * template's JSON.
 */
#include "board/FlightComponents.h"

#include <nlohmann/json.hpp>

#include "board/BubbleMovement.h"
#include "board/DestroyDelay.h"
#include "board/GameScoreManager.h"
#include "board/RippleEffector.h"
#include "engine/ComponentRegistry.h"
#include "engine/TrailRenderer.h"

namespace bubble {
namespace {

using Json = nlohmann::json;

// A missing key, a value that is no array or fewer than 3 entries gives the fallback. [1, 0.5, 0]
// is read with alpha 1. An entry that is not a number makes get throw.
engine::Color ReadColor(const Json& f, const char* key, engine::Color fallback) {
  auto it = f.find(key);
  if (it == f.end() || !it->is_array() || it->size() < 3) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
          it->size() > 3 ? (*it)[3].get<float>() : 1.f};
}

template <class T>
void AddPlain(const std::string& name) {
  if (!engine::ComponentRegistry::Shared().Has(name)) engine::ComponentRegistry::Shared().Register<T>(name);
}

}  // namespace

void FlightComponents::Register() {
  AddPlain<BubbleMovement>("BubbleMovement");
  AddPlain<RippleEffector>("RippleEffector");
  AddPlain<DestroyDelay>("DestroyDelay");
  AddPlain<GameScoreManager>("GameScoreManager");
  if (!engine::ComponentRegistry::Shared().Has("TrailRenderer"))
    engine::ComponentRegistry::Shared().Register<engine::TrailRenderer>(
        "TrailRenderer", [](engine::TrailRenderer& t, const Json& f, const engine::TemplateContext&) {
          // Without a "time" field the trail keeps the time it already has.
          t.SetTime(f.value("time", t.time()));
          t.SetWidth(f.value("startWidth", 0.2f), f.value("endWidth", 0.f));
          // By default the trail runs from opaque white to fully transparent white.
          t.SetColors(ReadColor(f, "startColor", {1.f, 1.f, 1.f, 1.f}), ReadColor(f, "endColor", {1.f, 1.f, 1.f, 0.f}));
        });
}

}  // namespace bubble
