/*
 * Fills two name lists from template fields and hands out their first entries. RegisterComponent
 * has to run before a template that uses the component is read; the reader it registers replaces
 * both lists, and an absent field leaves its list empty without a log line.
 */
#include "core/resources/SpinePropertyNames.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace bubble {

namespace {

std::vector<std::string> ReadNames(const nlohmann::json& fields, const char* member) {
  std::vector<std::string> names;
  auto it = fields.find(member);
  if (it == fields.end()) return names;
  if (!it->is_array()) {
    engine::Log::Error("SpinePropertyNames: \"", member, "\" is not a list");
    return names;
  }
  // A skipped entry leaves no gap, so later names move up: ["fly", 3, "idle"] gives "fly" at 0 and
  // "idle" at 1.
  for (const auto& entry : *it) {
    if (entry.is_string()) names.push_back(entry.get<std::string>());
    else engine::Log::Error("SpinePropertyNames: an entry of \"", member, "\" is not a text");
  }
  return names;
}

// The owner is needed just for the log line, which shows "?" for a component without an object.
std::string First(const std::vector<std::string>& names, const engine::Component& owner, const char* list) {
  if (!names.empty()) return names.front();
  engine::Log::Error("SpinePropertyNames on ", owner.gameObject() ? owner.gameObject()->name() : std::string("?"),
                     " has no ", list);
  return {};
}

}  // namespace

void SpinePropertyNames::RegisterComponent() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
  if (registry.Has("SpinePropertyNames")) return;
  registry.Register<SpinePropertyNames>(
      "SpinePropertyNames", [](SpinePropertyNames& names, const nlohmann::json& fields, const engine::TemplateContext&) {
        names.animationNames = ReadNames(fields, "animationNames");
        names.eventNames = ReadNames(fields, "eventNames");
      });
}

std::string SpinePropertyNames::FirstAnimationName() const { return First(animationNames, *this, "animation names"); }

std::string SpinePropertyNames::FirstEventName() const { return First(eventNames, *this, "event names"); }

}  // namespace bubble
