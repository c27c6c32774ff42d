/*
 * Fills the reward dialog from the tier already reached. Show creates the dialog and passes the
 * tier to InitReward, which either shows the "developing" text or picks a picture and lays it out
 * as an item or a character. OnClick closes it.
 */
#include "map/homeland/HomelandRewardDialog.h"

#include <cstddef>

#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

// Anchored coordinates are used for an object with a RectTransform, local ones otherwise.
void Place(engine::GameObject* o, engine::Vec2 at) {
  if (!o) return;
  if (auto* rect = o->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
  else o->SetLocalPosition(at);
}

}  // namespace

HomelandRewardDialog* HomelandRewardDialog::Show(int rewardType) {
  HomelandRewardDialog* dialog = ShowDialog<HomelandRewardDialog>();
  if (dialog) dialog->InitReward(rewardType);
  return dialog;
}

void HomelandRewardDialog::InitReward(int rewardType) {
  engine::Text* ok = btnOK.get();
  TextLocalizer::Apply(ok, LanguageKey::REWARD_GET_BTN_OK);
  engine::Image* picture = icon.get();
  engine::Text* soon = developing.get();
  if (rewardType < 0 || rewardType > kAllRewards) {
    engine::Log::Warning("Homeland: no reward after tier ", rewardType, "; the last one is shown");
    // Brings the tier into 0 to 4, so -1 shows the first reward and 7 the "developing" text.
    rewardType = rewardType < 0 ? 0 : kAllRewards;
  }
  if (rewardType == kAllRewards) {
    if (picture) picture->gameObject()->SetActive(false);
    if (soon) {
      soon->gameObject()->SetActive(true);
      TextLocalizer::Apply(soon, LanguageKey::REWARD_DEVELOPING);
    }
    return;
  }
  if (soon) soon->gameObject()->SetActive(false);
  // The bomb and the beam after tiers 1 and 2 are items; the Hedgehog and the Dog characters.
  const bool item = rewardType == 1 || rewardType == 2;
  // Index into itemPos and btnPos: tier 2 gives 1, tier 3 gives 0.
  const std::size_t kind = item ? 1 : 0;
  if (picture) {
    engine::GameObject* o = picture->gameObject();
    o->SetActive(true);
    // Tier 4 has returned above, so the index stays within the four icons.
    picture->SetSprite(icons[static_cast<std::size_t>(rewardType)]);
    picture->SetNativeSize();
    o->SetLocalScale(item ? itemScale : engine::Vec2{1.f, 1.f});
    Place(o, itemPos[kind]);
  }
  // The text's parent is moved, so the whole button follows its label.
  if (ok) Place(ok->gameObject()->parent(), btnPos[kind]);
}

void HomelandRewardDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (go && CanClick() && go->name() == "btn_ok") Dismiss();
}

}  // namespace bubble
