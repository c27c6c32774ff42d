/*
 * Applies a state index to the button's sprite and parts, and fills its descriptions from their
 * language keys.
 */
#include "ui/widgets/TwoImageButton.h"

#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace bubble {

std::string_view TwoImageButton::GetLanguageKey(DescLanguageKey key) {
  switch (key) {
    case DescLanguageKey::CHALLENGE: return LanguageKey::CHALLENGE_BTN_CHALLENGE;
    case DescLanguageKey::BACK: return LanguageKey::CHALLENGE_BTN_BACK;
    case DescLanguageKey::CHRISTMAS: return LanguageKey::CHRISTMAS_BTN_CHRISTMAS;
    case DescLanguageKey::CHRISTMAS_REWARD: return LanguageKey::CHRISTMAS_SNOW_REWARD;
  }
  // Reached by a number outside the enum; ChangeImage then shows an empty text.
  return {};
}

void TwoImageButton::ChangeImage(int index) {
  // Checked before anything is touched, so a bad index leaves the button as it was.
  if (index < 0 || index >= static_cast<int>(sprites.size())) {
    engine::Log::Error("TwoImageButton on ", gameObject()->name(), " has no sprite ", index);
    return;
  }
  if (engine::Image* img = image.get()) {
    img->SetSprite(sprites[static_cast<std::size_t>(index)]);
    img->SetNativeSize();
  }
  for (std::size_t i = 0; i < showObjs.size(); ++i)
    if (auto* o = showObjs[i].get()) o->SetActive(static_cast<int>(i) == index);
  // Descriptions and keys pair up by position, and the shorter list ends the loop. The index plays
  // no part: description i shows the text of keys[i] in both states.
  for (std::size_t i = 0; i < descObjs.size() && i < keys.size(); ++i) {
    std::string_view key = GetLanguageKey(keys[i]);
    if (auto* t = descObjs[i].get()) t->SetText(key.empty() ? std::string() : LanguageHelper::GetLanguageText(key));
  }
}

}  // namespace bubble
