/*
 * Builds components by type name and then fills in their template fields: Make runs the stored
 * factory, and ReadFields hands the result to the reader kept under the same name.
 */
#include "engine/ComponentRegistry.h"

#include "engine/EngineComponents.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

GameObject* TemplateContext::Find(std::string_view path) const {
  if (path.empty()) return root_;
  GameObject* found = root_->Find(path);
  if (!found) Log::Error("Template ", root_->name(), " has no object at ", path);
  return found;
}

ComponentRegistry& ComponentRegistry::Shared() {
  // Filled as a local before it becomes the static, so Register must use its argument: calling
  // Shared() from there would re-enter this initialisation.
  static ComponentRegistry shared = [] {
    ComponentRegistry registry;
    EngineComponents::Register(registry);
    return registry;
  }();
  return shared;
}

void ComponentRegistry::Add(std::string name, Factory factory, Reader reader) {
  entries_[std::move(name)] = Entry{std::move(factory), std::move(reader)};
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.factory();
}

void ComponentRegistry::ReadFields(std::string_view name, Component& c, const nlohmann::json& fields,
                                   const TemplateContext& ctx) const {
  auto it = entries_.find(name);
  if (it == entries_.end() || !it->second.reader || fields.is_null()) return;
  try {
    // Readers added through Register cast c unchecked, so c must be of the type registered under
    // name. Fields set before a throw keep their new values.
    it->second.reader(c, fields, ctx);
  } catch (const std::exception& e) {
    Log::Error("Bad fields for component ", name, " in template ", ctx.root()->name(), ": ", e.what());
  }
}

}  // namespace engine
