/*
 * Fills one catalogue entry: the picture is set by resource path, the two texts by key, and an
 * unset icon handle is skipped.
 */
#include "level_flow/ObstacleTipItem.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void ObstacleTipItem::SetContent(std::string_view path, std::string_view titleKey, std::string_view tipKey) {
  if (engine::Image* picture = icon.get()) picture->SetSprite(path);
  TextLocalizer::Apply(title.get(), titleKey);
  TextLocalizer::Apply(description.get(), tipKey);
}

}  // namespace bubble
