/*
 * Ties the lottery to its button on the map. A visibility check may unlock the lottery, refreshes
 * its day through InitActivity and, if it is open, repaints the panel with the controller's state.
 * The panel comes later than the entry, from OnButtonMade, so mPanel can be empty while Visible
 * already runs.
 */
#include "events/power_ball/PowerBallMapEntry.h"

#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "events/power_ball/PowerBallActivity.h"
#include "events/power_ball/PowerBallController.h"
#include "events/power_ball/PowerBallPanel.h"

namespace bubble {

bool PowerBallMapEntry::Visible() const {
  const GameData& data = GameData::Instance();
  if (data.challengeLevel || data.christmasLevel) return false;
  PowerBallActivity& lottery = PowerBallActivity::Instance();
  // Unlocking comes before InitActivity, so the check that finds the level reached can also be the
  // one that shows the button.
  if (lottery.ActivityLocked() && PrefsHelper::Instance().GetMaxUnlockedLevelId() >= PowerBallActivity::kUnlockOrder)
    lottery.Unlock();
  const bool open = lottery.InitActivity() > 0;
  if (open)
    if (PowerBallPanel* panel = mPanel.get()) panel->ShowPanel(PowerBallController::Instance().GetStateIndex());
  return open;
}

std::string PowerBallMapEntry::Caption() const {
  PowerBallActivity& lottery = PowerBallActivity::Instance();
  return CountFrom(lottery.TitleKey(), lottery.CheckRemainTime());
}

void PowerBallMapEntry::OnTap(MapLayer& /*map*/) { PowerBallPanel::ShowDialog(); }

void PowerBallMapEntry::OnButtonMade(engine::GameObject& button) {
  CountdownMapEntry::OnButtonMade(button);
  engine::GameObject* made = engine::TemplateLoader::Instantiate(button.world(), kPanelTemplate, &button);
  mPanel = made ? made->GetComponent<PowerBallPanel>() : nullptr;
  if (!mPanel.get()) engine::Log::Error("Map: the template ", kPanelTemplate, " holds no PowerBallPanel");
}

}  // namespace bubble
