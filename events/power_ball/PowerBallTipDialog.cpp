/*
 * Shows the prize table in one of two prepared layouts. OnShow hides both, activates the one for
 * the language, collects its rows and has them fill themselves.
 */
#include "events/power_ball/PowerBallTipDialog.h"

#include "core/common/GameData.h"
#include "engine/GameObject.h"
#include "events/power_ball/PowerBallTipItem.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

PowerBallTipDialog* PowerBallTipDialog::Show() { return ShowDialog<PowerBallTipDialog>(); }

void PowerBallTipDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(descriptionText.get(), "LuckyBall_Tips_Description");
  const std::size_t layout = GameData::Instance().ArabicLanguage() ? 1 : 0;
  for (const auto& g : group)
    if (engine::GameObject* o = g.get()) o->SetActive(false);
  items.clear();
  if (engine::GameObject* chosen = group[layout].get()) {
    chosen->SetActive(true);
    for (PowerBallTipItem* item : chosen->GetComponentsInChildren<PowerBallTipItem>(true)) items.emplace_back(item);
  }
  // A row's position in the collected list is its number, so the order of rows in the template
  // decides which match each one describes.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (PowerBallTipItem* item = items[i].get()) item->Show(static_cast<int>(i));
  ReleaseControl();
}

void PowerBallTipDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
