/*
 * Fills the pack-received dialog and times its coin effect. Show opens the dialog and passes the
 * rewards to ShowReward, which writes the rows, hides the empty ones and, when coins were given,
 * schedules ShowEffect. The amounts are looked up by position, so the order of the reward list
 * decides which row a number lands in.
 */
#include "economy/PackGetDialog.h"

#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/layers/UiSound.h"

namespace bubble {
namespace {

// Shows a value text's row when it holds something, else hides the row.
void ShowRow(engine::Text* text, const std::string& value, bool show) {
  if (!text) return;
  text->SetText(value);
  engine::GameObject* row = text->gameObject()->parent();
  (row ? row : text->gameObject())->SetActive(show);
}

void ShowCount(engine::Text* text, const std::vector<int>& rewards, std::size_t index) {
  // A list may be shorter than the four rows: the starter pack {200, 2, 2} has no index 3, so the
  // hammer row gets "0" and is hidden.
  const bool given = index < rewards.size();
  const int value = given ? rewards[index] : 0;
  ShowRow(text, std::to_string(value), given && value > 0);
}

}  // namespace

PackGetDialog* PackGetDialog::Show(const std::vector<int>& rewards, const std::vector<std::string>& rewardStr) {
  PackGetDialog* dialog = ShowDialog<PackGetDialog>();
  if (dialog) dialog->ShowReward(rewards, rewardStr);
  return dialog;
}

void PackGetDialog::ShowReward(const std::vector<int>& given, const std::vector<std::string>& rewardStr) {
  const std::vector<int>& rewards = given.empty() ? kDefaultRewards : given;
  ShowCount(coinText.get(), rewards, 0);
  ShowCount(bombText.get(), rewards, 1);
  ShowCount(beamText.get(), rewards, 2);
  ShowCount(hammerText.get(), rewards, 3);
  const std::string money = rewardStr.empty() ? std::string() : rewardStr.front();
  ShowRow(moneyText.get(), money, !money.empty());
  TextLocalizer::Apply(okText.get(), LanguageKey::REWARD_GET_BTN_OK);
  if (coinEffect) coinEffect->SetActive(false);
  // Index 0 holds the coins; a pack of {0, 2, 2} opens without effect and sound.
  if (!rewards.empty() && rewards[0] > 0) ShowEffectDelay();
}

void PackGetDialog::ShowEffectDelay() { Invoke("ShowEffect", kCoinEffectDelaySeconds, [this] { ShowEffect(); }); }

void PackGetDialog::ShowEffect() {
  if (coinEffect) coinEffect->SetActive(true);
  UiSound::Play("gold_collect");
}

void PackGetDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "btn_close" || name == "btn_ok") Dismiss();
  if (coinEffect) coinEffect->SetActive(false);
}

}  // namespace bubble
