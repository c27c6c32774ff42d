/*
 * Checks a reward, splits it between the coin balance and the booster stock, and picks the one
 * dialog that announces it. A refused or empty reward returns false before a balance is touched,
 * so a bad amount never leaves a part payment.
 */
#include "events/ActivityReward.h"

#include "core/prefs/PrefsHelper.h"
#include "economy/PackGetDialog.h"
#include "economy/SpecialBubbleHelper.h"
#include "engine/Log.h"
#include "launcher/BubbleBuyType.h"
#include "launcher/Emitter.h"

namespace bubble {

ActivityReward& ActivityReward::operator+=(const ActivityReward& other) {
  coins += other.coins;
  bombs += other.bombs;
  beams += other.beams;
  return *this;
}

bool ActivityReward::Pay(Emitter* runningLevel, bool showDialog) const {
  if (coins < 0 || bombs < 0 || beams < 0) {
    engine::Log::Error("An event reward of ", coins, " coins, ", bombs, " bombs and ", beams,
                       " beams has a negative amount; nothing is paid");
    return false;
  }
  if (Empty()) return false;
  PrefsHelper& balance = PrefsHelper::Instance();
  if (bombs == 0 && beams == 0) {
    balance.AddCoins(coins, showDialog, false);
    return true;
  }
  // Silent even when showDialog is true: PackGetDialog lists the coins too, and a second dialog
  // would announce them twice.
  if (coins > 0) balance.AddCoins(coins, false, false);
  if (runningLevel) {
    if (bombs > 0) runningLevel->SetSpecialBubbleCount(static_cast<int>(BubbleBuyType::Bomb), bombs, false);
    if (beams > 0) runningLevel->SetSpecialBubbleCount(static_cast<int>(BubbleBuyType::Beam), beams, false);
  } else {
    if (bombs > 0) SpecialBubbleHelper::AddBombCount(bombs);
    if (beams > 0) SpecialBubbleHelper::AddBeamCount(beams);
  }
  if (showDialog) PackGetDialog::Show({coins, bombs, beams});
  return true;
}

}  // namespace bubble
