/*
 * Loads a text asset through the shared resource cache, with a loader that pairs the text with its
 * path in an immutable object.
 */
#include "ui/animation/TextResource.h"

#include "engine/Resources.h"

namespace bubble {

std::shared_ptr<const TextResource> TextResource::Load(std::string_view path) {
  return engine::Resources::Shared().LoadCached<const TextResource>("TextResource", path, [path] {
    return std::make_shared<const TextResource>(std::string(path), engine::Resources::Shared().LoadTextUncached(path));
  });
}

}  // namespace bubble
