#include "events/star_rank/StarRankLeagueDialog.h"

#include <cctype>

#include "core/common/MathHelper.h"
#include "engine/GameObject.h"
#include "core/tables/TournamentCashData.h"
#include "engine/Text.h"
#include "events/CashPrizeText.h"
#include "services/sdk/WagmoorHelper.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

StarRankLeagueDialog* StarRankLeagueDialog::Show() { return ShowDialog<StarRankLeagueDialog>(); }

std::string StarRankLeagueDialog::Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void StarRankLeagueDialog::ShowGroupName(int group, engine::Text* text, engine::Text* title) {
  const std::string key(MathHelper::GetStarGroupKey(group));
  TextLocalizer::Apply(text, key);
  if (title && TextLocalizer::Apply(title, key)) title->SetText(Upper(title->text()));
}

void StarRankLeagueDialog::ShowTopPrizes(const std::vector<engine::Handle<engine::Text>>& texts) {
  std::string flag;
  const TournamentCashData* row = WagmoorHelper::GetCashData(flag);
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (engine::Text* text = texts[i].get()) {
      const double cash = row ? MathHelper::GetCashValue(static_cast<int>(i) + 1, *row) : 0.0;
      text->SetText(CashPrizeText::WithFlag(flag, cash, false));
    }
}

void StarRankLeagueDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(titleText.get(), "Tournament_League");
  TextLocalizer::Apply(descriptionText.get(), "Tournament_Description2");
  for (std::size_t i = 0; i < groupText.size(); ++i)
    ShowGroupName(static_cast<int>(i) + 1, groupText[i].get(), groupTitle[i].get());
  ReleaseControl();
}

void StarRankLeagueDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
