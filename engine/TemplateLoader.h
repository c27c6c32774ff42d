#pragma once
// Object templates: JSON files under the assets folder that describe an object tree, and their
// instantiation. The format:
//
//   { "name": "Dialog", "tag": "Untagged", "layer": 5, "active": true,
//     "position": [0, 0], "rotation": 0, "scale": [1, 1],
//     "components": [ { "type": "Button", "fields": { ... } } ],
//     "children": [ { "name": "Close", ... } ] }
//
// Every member is optional. Components are made through the ComponentRegistry; their fields are
// read once the whole tree exists (so they may refer to other objects of the template), and only
// then does the tree become active: Awake sees the fields.
//
// A node may stand for another template: { "template": "Layers/Prefab/Map/MapPartLevel",
// "name": "Level_3", "components": [ { "type": "RectTransform", "fields": { ... } } ] } builds
// that template's tree in its place with the node's members laid over its root: plain members
// (name, position, active...) replace, the fields of a component type the template already has
// are merged into it, other components and children are added. Object paths in the fields of a
// nested template start at its own root. Nesting deeper than 8 (a template that includes itself)
// is refused with a ResourceError.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class World;

class TemplateLoader {
 public:
  /// Makes a copy of the template at a resource path under `parent`, named after the template
  /// with the suffix "(Clone)". Throws ResourceError when the template is missing or malformed.
  static GameObject* Instantiate(World& world, std::string_view path, GameObject* parent = nullptr);
  /// Makes a copy of a template given as JSON (tests build small ones in code). The root keeps
  /// its own name unless `cloneSuffix` is set.
  static GameObject* InstantiateTree(World& world, const nlohmann::json& tree, GameObject* parent,
                                 bool cloneSuffix = false);
  /// True when a template exists at the path.
  static bool Exists(std::string_view path);
};

}  // namespace engine
