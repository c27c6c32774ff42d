/*
 * Fills one leaderboard row from plain values and hides or shows its object. SetPlayerData shows
 * the rank either as a medal or as text, and leaves the name to SetPlayerName, which shortens it
 * by measuring the text widget after each change.
 */
#include "events/RankPlayer.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace bubble {

void RankPlayer::SetPlayerData(bool show, int icon, const std::string& name, int rank, int score, bool user) {
  if (!show) {
    gameObject()->SetActive(false);
    return;
  }
  if (engine::Image* picture = iconImage.get()) picture->SetSprite(std::string(kIconPrefix) + std::to_string(icon));
  SetPlayerName(name);
  if (engine::Text* text = scoreText.get()) text->SetText(std::to_string(score));
  engine::Image* medal = rankImage.get();
  // Without a medal picture this is false for ranks 1 to 3 too, so the rank text shows instead.
  const bool medalShown = medal && rank >= 1 && rank <= kMedalRanks;
  if (medal) {
    medal->gameObject()->SetActive(medalShown);
    if (medalShown) medal->SetSprite(std::string(kMedalPrefix) + std::to_string(rank));
  }
  if (engine::Text* text = rankText.get()) {
    text->gameObject()->SetActive(!medalShown);
    text->SetText(std::to_string(rank));
  }
  if (engine::Text* text = userNameText.get()) text->SetColor(user ? userColor : playerColor);
  gameObject()->SetActive(true);
}

void RankPlayer::SetPlayerName(const std::string& name) {
  engine::Text* text = userNameText.get();
  if (!text) return;
  text->SetText(name);
  const std::size_t length = engine::Utf8::CodePointCount(name);
  // Names of up to three characters stay whole at any width, which also keeps the unsigned length
  // - 3 below from wrapping. A ten-character name is first cut to seven plus the dots.
  if (length < 3 + kMinNameChars) return;
  // Cut one character more each time until it fits, but never to nothing.
  for (std::size_t n = length - 3; text->preferredWidth() > maxNameWidth && n >= kMinNameChars; --n)
    text->SetText(FirstChars(name, n) + std::string(kEllipsis));
}

// Counts decoded code points, so a cut cannot split a multi-byte UTF-8 character.
std::string RankPlayer::FirstChars(std::string_view text, std::size_t count) {
  std::vector<char32_t> points = engine::Utf8::Decode(text);
  if (points.size() > count) points.resize(count);
  return engine::Utf8::Encode(points);
}

}  // namespace bubble
