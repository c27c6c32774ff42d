#pragma once
// Helpers for component field readers: vectors and references to other objects of the same
// template (by path from its root), read from a component's "fields" object.

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::TemplateFields {

/// [x, y] at `key`, or the fallback when absent. A malformed value throws, which the registry
/// logs as bad fields of that component.
inline Vec2 ReadVec2(const nlohmann::json& f, const char* key, Vec2 fallback) {
  if (!f.contains(key)) return fallback;
  const nlohmann::json& v = f.at(key);
  return {v.at(0).get<float>(), v.at(1).get<float>()};
}

/// A colour from hexadecimal text "RRGGBB" or "AARRGGBB", with any "#" or "0x" left out;
/// throws std::invalid_argument for other text.
Color ParseHexColor(const std::string& hex);

/// The colour at `key` as [r, g, b] / [r, g, b, a] in 0..1 or as hexadecimal text (see
/// ParseHexColor), or the fallback when absent. A malformed value throws.
Color ReadColor(const nlohmann::json& f, const char* key, Color fallback);

/// The object (T = GameObject) or its component T at the template path under `key`.
template <class T>
Handle<T> ReadRef(const nlohmann::json& f, const char* key, const TemplateContext& ctx) {
  if (!f.contains(key)) return nullptr;
  GameObject* go = ctx.Find(f.at(key).get<std::string>());
  if constexpr (std::is_same_v<T, GameObject>) return go;
  else return go ? go->GetComponent<T>() : nullptr;
}

/// ReadRef for each path of the array under `key`; missing objects stay as null handles.
template <class T>
std::vector<Handle<T>> ReadRefs(const nlohmann::json& f, const char* key, const TemplateContext& ctx) {
  std::vector<Handle<T>> out;
  if (!f.contains(key)) return out;
  for (const nlohmann::json& path : f.at(key)) {
    GameObject* go = ctx.Find(path.get<std::string>());
    if constexpr (std::is_same_v<T, GameObject>) out.emplace_back(go);
    else out.emplace_back(go ? go->GetComponent<T>() : nullptr);
  }
  return out;
}

}  // namespace engine::TemplateFields
