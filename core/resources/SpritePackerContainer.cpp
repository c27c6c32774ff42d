/*
 * Registers a reader that turns template fields into two lists matched by index. Paths are read
 * first because a sprite's region takes its name from the path at the same position. A bad entry
 * still appends an empty string or a null sprite, so the entries after it keep their positions.
 */
#include "core/resources/SpritePackerContainer.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace bubble {
namespace {

using json = nlohmann::json;

// Returns null after logging when a check fails. The size test comes early so that r[0] to r[3]
// exist when the rectangle is built.
std::shared_ptr<engine::Sprite> ReadRegion(const json& entry, const std::string& path) {
  if (!entry.is_object() || !entry.contains("atlas") || !entry["atlas"].is_string() || !entry.contains("rect") ||
      !entry["rect"].is_array() || entry["rect"].size() != 4) {
    engine::Log::Error("SpritePackerContainer: the sprite of ", path, " is no {atlas, rect}");
    return nullptr;
  }
  const std::string atlasPath = entry["atlas"].get<std::string>();
  std::shared_ptr<engine::Sprite> atlas = engine::Sprite::Load(atlasPath);
  // A fallback picture has to count as missing, or regions would be cut from the wrong image.
  if (!atlas || atlas->isFallback()) {
    engine::Log::Error("SpritePackerContainer: atlas ", atlasPath, " of ", path, " is missing");
    return nullptr;
  }
  const json& r = entry["rect"];
  for (const json& v : r)
    if (!v.is_number()) {
      engine::Log::Error("SpritePackerContainer: the rectangle of ", path, " is not four numbers");
      return nullptr;
    }
  const engine::Rect rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
  std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Region(atlas, rect, path);
  if (!sprite) engine::Log::Error("SpritePackerContainer: the rectangle of ", path, " lies outside atlas ", atlasPath);
  return sprite;
}

}  // namespace

void SpritePackerContainer::Register() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
  if (registry.Has(kTypeName)) return;
  registry.Register<SpritePackerContainer>(
      std::string(kTypeName), [](SpritePackerContainer& c, const json& f, const engine::TemplateContext&) {
        if (f.contains("m_Paths") && f["m_Paths"].is_array())
          for (const json& p : f["m_Paths"]) c.m_Paths.push_back(p.is_string() ? p.get<std::string>() : std::string());
        if (f.contains("m_Sprites") && f["m_Sprites"].is_array()) {
          const json& sprites = f["m_Sprites"];
          // A sprite beyond the end of the paths is named by its index, such as "#3", so its log
          // lines can still be traced.
          for (std::size_t i = 0; i < sprites.size(); ++i)
            c.m_Sprites.push_back(ReadRegion(sprites[i], i < c.m_Paths.size() ? c.m_Paths[i] : "#" + std::to_string(i)));
        }
      });
}

}  // namespace bubble
