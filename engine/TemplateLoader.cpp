/*
 * Builds an object tree from template JSON in two passes. Build creates objects and components
 * depth first, replacing a node that refers to another template by the merged copy of both, and
 * records field blocks and active flags in a BuildState. InstantiateTree then reads the fields,
 * applies the flags below the root, attaches the root to its parent and activates it last. That
 * order lets fields refer to objects created later in the tree.
 */
#include "engine/TemplateLoader.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace engine {
namespace {

// `fields` points into the caller's tree or into BuildState::merged, so both must stay alive and
// unmoved until the fields are read. It is null for a component without a "fields" member.
struct PendingFields {
  Handle<Component> component;
  std::string type;
  const nlohmann::json* fields;
  Handle<GameObject> contextRoot;  // paths in the fields start here: the (nested) template's root
};

/// Everything one instantiation builds up: fields to read once the tree exists, the active flags
/// to apply, and the merged copies of nested templates (which the fields point into).
struct BuildState {
  std::vector<PendingFields> pending;
  std::vector<std::pair<GameObject*, bool>> activeFlags;
  // A deque because emplace_back leaves references to its elements valid; a vector could move the
  // copies while pending fields and running Build calls still point into them.
  std::deque<nlohmann::json> merged;
};

constexpr int kMaxNesting = 8;

/// A nested template's root with the referring node's members laid over it: plain members
/// replace, components of a type the template has merge their fields, other components and the
/// children are added.
nlohmann::json Merge(const nlohmann::json& base, const nlohmann::json& over) {
  if (!base.is_object()) throw ResourceError("Nested template is not an object");
  nlohmann::json out = base;
  for (const auto& [key, value] : over.items()) {
    // The reference being resolved is dropped here. If the base has a "template" of its own, that
    // one stays in the result and Build resolves it next.
    if (key == "template") continue;
    if (key == "components" && value.is_array()) {
      // operator[] creates a null member when the base has no components, which the next line
      // turns into an array.
      nlohmann::json& list = out["components"];
      if (!list.is_array()) list = nlohmann::json::array();
      for (const auto& c : value) {
        // Picks the first component of the same type, so an override cannot reach a second one of
        // that type.
        auto same = std::find_if(list.begin(), list.end(), [&](const nlohmann::json& mine) {
          return mine.is_object() && c.is_object() && mine.value("type", std::string()) == c.value("type", std::string());
        });
        if (same == list.end() || !c.contains("fields")) {
          if (same == list.end()) list.push_back(c);
          continue;
        }
        nlohmann::json& fields = (*same)["fields"];
        if (!fields.is_object()) fields = nlohmann::json::object();
        // A shallow update: {"a":1,"b":2} overlaid with {"b":3} gives {"a":1,"b":3}, while a
        // nested object is replaced whole.
        if (c["fields"].is_object()) fields.update(c["fields"]);
      }
    } else if (key == "children" && value.is_array()) {
      nlohmann::json& list = out["children"];
      if (!list.is_array()) list = nlohmann::json::array();
      for (const auto& child : value) list.push_back(child);
    } else {
      out[key] = value;
    }
  }
  return out;
}

// A malformed vector quietly yields the fallback here, while entries after the second are ignored.
Vec2 ReadVec2(const nlohmann::json& node, const char* key, Vec2 fallback) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// `contextRoot` is null for the root of a template, which then becomes the context for its own
// descendants. `depth` counts template references followed on the way down, not levels of
// children.
GameObject* Build(World& world, const nlohmann::json& node, GameObject* parent, BuildState& state,
                  GameObject* contextRoot, int depth) {
  if (!node.is_object()) throw ResourceError("Template node is not an object");
  if (auto ref = node.find("template"); ref != node.end()) {
    if (!ref->is_string()) throw ResourceError("A nested template's \"template\" is not a resource path");
    const std::string path = ref->get<std::string>();
    // Depths 0 to 7 may follow a reference, so the ninth in a chain throws; without this a
    // template that includes itself would recurse without end.
    if (depth >= kMaxNesting)
      throw ResourceError("Templates nest deeper than " + std::to_string(kMaxNesting) + " at \"" + path +
                          "\" (does a template include itself?)");
    const nlohmann::json& merged = state.merged.emplace_back(Merge(Resources::Shared().LoadJson(path), node));
    // Passing null makes the nested root its own context, so the fields laid over it by the
    // referring node also resolve their paths from there.
    return Build(world, merged, parent, state, nullptr, depth + 1);
  }
  GameObject* o = world.CreateObject(node.value("name", std::string("GameObject")), parent);
  if (!contextRoot) contextRoot = o;
  o->SetTag(node.value("tag", std::string("Untagged")));
  o->SetLayer(node.value("layer", 0));
  o->SetLocalPosition(ReadVec2(node, "position", {}));
  o->SetLocalRotation(node.value("rotation", 0.f));
  o->SetLocalScale(ReadVec2(node, "scale", {1, 1}));
  // Recorded before the children are built, so the list runs parent first and its front entry is
  // the tree's root.
  state.activeFlags.emplace_back(o, node.value("active", true));
  if (!parent) o->SetActive(false);  // the root stays inactive until the fields are read
  if (auto it = node.find("components"); it != node.end() && it->is_array()) {
    for (const auto& c : *it) {
      std::string type = c.value("type", std::string());
      auto made = ComponentRegistry::Shared().Make(type);
      if (!made) {
        Log::Error("Unknown component type \"", type, "\" on ", o->name());
        // An unknown type costs just that component; the rest of the tree is still built.
        continue;
      }
      Component* added = o->AddComponent(std::move(made));
      auto fields = c.find("fields");
      state.pending.push_back(
          {Handle<Component>(added), type, fields == c.end() ? nullptr : &*fields, Handle<GameObject>(contextRoot)});
    }
  }
  if (auto it = node.find("children"); it != node.end() && it->is_array())
    for (const auto& child : *it) Build(world, child, o, state, contextRoot, depth);
  return o;
}

}  // namespace

// `tree` must outlive the call, since the pending entries point into it.
GameObject* TemplateLoader::InstantiateTree(World& world, const nlohmann::json& tree, GameObject* parent,
                                        bool cloneSuffix) {
  BuildState state;
  // Built as a detached root first: nothing wakes before its fields are in place.
  GameObject* root = Build(world, tree, nullptr, state, nullptr, 0);
  if (cloneSuffix) root->SetName(root->name() + "(Clone)");
  for (auto& p : state.pending)
    if (Component* c = p.component.get(); c && p.fields) {
      // Paths resolve within the component's own template; the whole tree's root is used if that
      // handle has become null.
      TemplateContext ctx(p.contextRoot.get() ? p.contextRoot.get() : root);
      ComponentRegistry::Shared().ReadFields(p.type, *c, *p.fields, ctx);
    }
  for (auto& [object, active] : state.activeFlags)
    if (object != root) object->SetActive(active);
  // Attached while still inactive, so the components wake with their final parent in place.
  if (parent) root->SetParent(parent);
  root->SetActive(state.activeFlags.front().second);
  return root;
}

GameObject* TemplateLoader::Instantiate(World& world, std::string_view path, GameObject* parent) {
  const nlohmann::json& tree = Resources::Shared().LoadJson(path);
  return InstantiateTree(world, tree, parent, true);
}

bool TemplateLoader::Exists(std::string_view path) { return Resources::Shared().TextExists(path); }

}  // namespace engine
