/*
 * Shows the challenge event's announcement and leads the player into it. OnShow fills the texts
 * and starts the countdown; a click on "Go" closes the dialog and then takes one of two ways,
 * depending on whether Show was given a map. Without a map, NextChallengeOrder turns the stored
 * progress into a playable order.
 */
#include "events/challenge/ChallengeTipDialog.h"

#include <algorithm>

#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "events/ActivityCountdown.h"
#include "events/challenge/ChallengeLevelActivity.h"
#include "level_flow/GetInGameDialog.h"
#include "map/MapLayer.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

ChallengeTipDialog* ChallengeTipDialog::Show(MapLayer* mapLayer) {
  ChallengeTipDialog* dialog = ShowDialog<ChallengeTipDialog>();
  // Handed over only after ShowDialog returns, so OnShow should not count on it; OnClick is where
  // it is read.
  if (dialog) dialog->currentMap = mapLayer;
  return dialog;
}

int ChallengeTipDialog::NextChallengeOrder() {
  const int first = ChallengeLevelActivity::ChallengeLevelStartID;
  int last = first + ChallengeLevelActivity::kEditionLevels - 1;
  // An edition shorter than 15 levels ends at its last level.
  const auto& edition = ChallengeLevelActivity::challengeLevelOrder();
  // The last key is one above the last order: six levels have keys 10001 to 10006, so the last
  // order is 10005, and a stored progress of 10009 is brought back to it.
  if (!edition.empty()) last = std::min(last, edition.rbegin()->first - 1);
  const int highest = Prefs::Instance().GetInt(PrefsKeyDef::MAX_CHALLENGE_UNLOCKED_LEVEL_ID, first);
  // std::clamp needs a lower bound no greater than the upper one, which the inner max guarantees.
  return std::clamp(highest, first, std::max(first, last));
}

void ChallengeTipDialog::OnShow() {
  Dialog::OnShow();
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_challenge_show", "", "",
                                     TimeHelper::GetDateNowStatistics());
  TextLocalizer::Apply(title.get(), "Challenge_Title");
  TextLocalizer::Apply(description.get(), "Challenge_Description");
  TextLocalizer::Apply(goText.get(), "Challenge_btn_GO");
  if (engine::Text* time = descriptionTime.get()) {
    auto* countdown = time->gameObject()->GetComponent<ActivityCountdown>();
    // A countdown already on the text object is reused, so two of them never write to the same
    // text from here.
    if (!countdown) countdown = time->gameObject()->AddComponent<ActivityCountdown>();
    countdown->key = "Challenge_Countdown";
    countdown->format = ActivityCountdown::Format::DialogHours;
    countdown->Start(ChallengeLevelActivity::Instance().CheckRemainTime());
  }
  ReleaseControl();
}

void ChallengeTipDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  // Buttons are told apart by object name, so renaming one in the template leaves it without
  // effect here.
  if (name == "Go") {
    GetControl();
    Dismiss();
    if (MapLayer* map = currentMap.get()) {
      // Onto the challenge map, centred on the edition's newest level, as from the map's button.
      map->ShowChallengeMap(true, kFromAnnouncement);
      EventDispatcher::TriggerEvent(EventDef::EVENT_ON_MAP_SHOW);
      return;
    }
    // Opened away from the map: straight to the edition's next level.
    PrefsHelper::Instance().SetCurrentLevelId(NextChallengeOrder());
    GetInGameDialog::Show();
  } else if (name == "Exit") {
    Dismiss();
  }
}

}  // namespace bubble
