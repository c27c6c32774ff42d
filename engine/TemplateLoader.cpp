#include "engine/TemplateLoader.h"

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace engine {
namespace {

struct PendingFields {
  Handle<Component> component;
  std::string type;
  const nlohmann::json* fields;
};

Vec2 ReadVec2(const nlohmann::json& node, const char* key, Vec2 fallback) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

GameObject* Build(World& world, const nlohmann::json& node, GameObject* parent, std::vector<PendingFields>& pending,
                  std::vector<std::pair<GameObject*, bool>>& activeFlags) {
  if (!node.is_object()) throw ResourceError("Template node is not an object");
  GameObject* o = world.CreateObject(node.value("name", std::string("GameObject")), parent);
  o->SetTag(node.value("tag", std::string("Untagged")));
  o->SetLayer(node.value("layer", 0));
  o->SetLocalPosition(ReadVec2(node, "position", {}));
  o->SetLocalRotation(node.value("rotation", 0.f));
  o->SetLocalScale(ReadVec2(node, "scale", {1, 1}));
  activeFlags.emplace_back(o, node.value("active", true));
  if (!parent) o->SetActive(false);  // the root stays inactive until the fields are read
  if (auto it = node.find("components"); it != node.end() && it->is_array()) {
    for (const auto& c : *it) {
      std::string type = c.value("type", std::string());
      auto made = ComponentRegistry::Shared().Make(type);
      if (!made) {
        Log::Error("Unknown component type \"", type, "\" on ", o->name());
        continue;
      }
      Component* added = o->AddComponent(std::move(made));
      auto fields = c.find("fields");
      pending.push_back({Handle<Component>(added), type, fields == c.end() ? nullptr : &*fields});
    }
  }
  if (auto it = node.find("children"); it != node.end() && it->is_array())
    for (const auto& child : *it) Build(world, child, o, pending, activeFlags);
  return o;
}

}  // namespace

GameObject* TemplateLoader::InstantiateTree(World& world, const nlohmann::json& tree, GameObject* parent,
                                        bool cloneSuffix) {
  std::vector<PendingFields> pending;
  std::vector<std::pair<GameObject*, bool>> activeFlags;
  // Built as a detached root first: nothing wakes before its fields are in place.
  GameObject* root = Build(world, tree, nullptr, pending, activeFlags);
  if (cloneSuffix) root->SetName(root->name() + "(Clone)");
  TemplateContext ctx(root);
  for (auto& p : pending)
    if (Component* c = p.component.get(); c && p.fields) ComponentRegistry::Shared().ReadFields(p.type, *c, *p.fields, ctx);
  for (auto& [object, active] : activeFlags)
    if (object != root) object->SetActive(active);
  if (parent) root->SetParent(parent);
  root->SetActive(activeFlags.front().second);
  return root;
}

GameObject* TemplateLoader::Instantiate(World& world, std::string_view path, GameObject* parent) {
  const nlohmann::json& tree = Resources::Shared().LoadJson(path);
  return InstantiateTree(world, tree, parent, true);
}

bool TemplateLoader::Exists(std::string_view path) { return Resources::Shared().TextExists(path); }

}  // namespace engine
