/*
 * Opens a notice whose state chooses between the prize picture and the no-prize text, and closes
 * it on either of two buttons. Show creates the dialog and hands the state to Fill, so a caller
 * needs only Show.
 */
#include "events/RankingFirstDialog.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

RankingFirstDialog* RankingFirstDialog::Show(int state) {
  RankingFirstDialog* dialog = ShowDialog<RankingFirstDialog>();
  if (dialog) dialog->Fill(state);
  return dialog;
}

void RankingFirstDialog::Fill(int state) {
  TextLocalizer::Apply(okText.get(), "Reward_Get_btn_OK");
  TextLocalizer::Apply(tipText.get(), "Scorpions_Noanyprize");
  TextLocalizer::Apply(firstText.get(), "Scorpions_FirstPrize");
  // Each object tests its own state, so a value other than the two constants hides both.
  if (engine::Text* tip = tipText.get()) tip->gameObject()->SetActive(state == kNoPrize);
  if (engine::GameObject* picture = prize.get()) picture->SetActive(state == kFirstPrize);
  RolePicture::Show(emitter.get(), roles);
  ReleaseControl();
}

void RankingFirstDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() == "btn_ok" || go->name() == "btn_close") Dismiss();
}

}  // namespace bubble
