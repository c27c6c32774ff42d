/*
 * Turns a reward's amounts into shown or hidden badges on one standings row. SetReward has
 * FindBadges look up the children, then passes each amount to ShowBadge, which tolerates missing
 * ones.
 */
#include "events/star_rank/StarRankPlayerReward.h"

#include <string>

#include "core/common/MathHelper.h"
#include "core/common/GameData.h"
#include "core/tables/TournamentCashData.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/CashPrizeText.h"
#include "services/sdk/WagmoorHelper.h"

namespace bubble {

void StarRankPlayerReward::FindBadges() {
  // Set even when badges are missing, so refilling a row does not search again; children added
  // later are not noticed.
  if (found) return;
  found = true;
  static constexpr const char* kNames[kBadges] = {"Coin", "Bomb", "Beam", "Money"};
  for (int i = 0; i < kBadges; ++i) {
    engine::GameObject* badge = gameObject()->Find(kNames[i]);
    badges[static_cast<std::size_t>(i)] = badge;
    engine::GameObject* text = badge ? badge->Find("Text") : nullptr;
    texts[static_cast<std::size_t>(i)] = text ? text->GetComponent<engine::Text>() : nullptr;
  }
}

void StarRankPlayerReward::ShowBadge(Badge badge, bool shown, const std::string& text) {
  engine::GameObject* object = badges[static_cast<std::size_t>(badge)];
  if (!object) return;
  object->SetActive(shown);
  // A hidden badge keeps its old text, which is replaced when it is next shown.
  if (engine::Text* label = texts[static_cast<std::size_t>(badge)]; shown && label) label->SetText(text);
}

void StarRankPlayerReward::SetReward(int coin, int bomb, int beam, int /*money*/, int topSix) {
  FindBadges();
  ShowBadge(kCoin, coin != 0, "x" + std::to_string(coin));
  ShowBadge(kBomb, bomb != 0, "x" + std::to_string(bomb));
  ShowBadge(kBeam, beam != 0, "x" + std::to_string(beam));
  // The row's cash is an event number of the cash SDK, not an amount: only a cash place has an
  // amount to show, from the prize table.
  double cash = 0;
  std::string flag;
  // A topSix of 0 leaves the cash at 0 and so hides the badge. GetCashData also fills `flag`, so
  // it must run before the text is built.
  if (topSix >= 1)
    if (const TournamentCashData* row = WagmoorHelper::GetCashData(flag)) cash = MathHelper::GetCashValue(topSix, *row);
  ShowBadge(kMoney, cash > 0, CashPrizeText::WithFlag(flag, cash, GameData::Instance().ArabicLanguage()));
}

}  // namespace bubble
