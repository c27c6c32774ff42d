/*
 * Wraps one loaded text, sprite or audio clip with its path, and builds objects from text. Each
 * factory sets the kind and the matching payload; json() parses text on first use and keeps the
 * tree, which isTemplate() and Instantiate() then share.
 */
#include "core/resources/LoadedResource.h"

#include "engine/AudioClip.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/TemplateLoader.h"

namespace bubble {

std::shared_ptr<LoadedResource> LoadedResource::OfText(std::string path, std::string text) {
  auto r = std::make_shared<LoadedResource>();
  r->kind_ = Kind::Text;
  r->path_ = std::move(path);
  r->text_ = std::move(text);
  return r;
}

std::shared_ptr<LoadedResource> LoadedResource::OfSprite(std::string path, std::shared_ptr<engine::Sprite> sprite) {
  auto r = std::make_shared<LoadedResource>();
  r->kind_ = Kind::Sprite;
  r->path_ = std::move(path);
  r->sprite_ = std::move(sprite);
  return r;
}

std::shared_ptr<LoadedResource> LoadedResource::OfAudioClip(std::string path,
                                                            std::shared_ptr<const engine::AudioClip> clip) {
  auto r = std::make_shared<LoadedResource>();
  r->kind_ = Kind::AudioClip;
  r->path_ = std::move(path);
  r->clip_ = std::move(clip);
  return r;
}

const nlohmann::json& LoadedResource::json() const {
  if (parsed_) return *parsed_;
  if (kind_ != Kind::Text) throw engine::ResourceError("Not a text asset: " + path_);
  // With exceptions off, the parser returns a discarded value for bad input, so the error thrown
  // can name the path.
  nlohmann::json tree = nlohmann::json::parse(text_, nullptr, false);
  if (tree.is_discarded()) throw engine::ResourceError("Malformed JSON in resource " + path_);
  parsed_ = std::move(tree);
  return *parsed_;
}

bool LoadedResource::isTemplate() const {
  if (kind_ != Kind::Text) return false;
  try {
    // An array such as [1, 2] parses but is no template; malformed text makes json() throw and
    // also gives false.
    return json().is_object();
  } catch (const engine::ResourceError&) {
    return false;
  }
}

engine::GameObject* LoadedResource::Instantiate(engine::World& world, engine::GameObject* parent) const {
  // Past this check json() returns the tree already parsed, so the text is not parsed twice.
  if (!isTemplate()) throw engine::ResourceError("Not an object template: " + path_);
  return engine::TemplateLoader::InstantiateTree(world, json(), parent, true);
}

}  // namespace bubble
