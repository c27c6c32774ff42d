/*
 * Forwards component messages to the tagged logger, which adds the tag; the overload without a tag
 * takes the object's name and copes with a component on no object.
 */
#include "core/common/ComponentEx.h"

#include "core/common/DebugUtils.h"
#include "engine/GameObject.h"

namespace bubble {

void ComponentEx::tprint(const engine::Component&, std::string_view tag, std::string_view msg) {
  DebugUtils::Logger::Print(tag, msg);
}

void ComponentEx::tprint(const engine::Component& component, std::string_view msg) {
  const engine::GameObject* object = component.gameObject();
  DebugUtils::Logger::Print(object ? std::string_view(object->name()) : std::string_view(), msg);
}

}  // namespace bubble
