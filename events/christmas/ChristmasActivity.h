#pragma once
// The Christmas event: a self-scheduled event that runs 14 days from 2019-12-18 with its own map
// of 30 levels (orders 20000..20029), reached only in the Christmas build.
// interim: only its schedule (start key, unlock key, days, the fixed start date) and its name,
// which the map's entry and the Christmas map need; the snow, the unlock rule, the shop, the
// leaderboard and the event's dialogs come with the Christmas event's work.

#include <cstdint>
#include <string>

#include "events/NormalActivityBase.h"

namespace bubble {

class ChristmasActivity : public NormalActivityBase<ChristmasActivity> {
 public:
  static constexpr int ChristmasLevelStartID = 20000;

  void InitParam() override;
  /// The fixed start, 2019-12-18 00:00.
  void OnSetStartTime() override;
  /// -1 before the start, else 14 days minus the time since the start (negative after the end).
  std::int64_t CheckRemainTime() const override;
  std::string TitleKey() const override { return "Christmas_Btn_Christmas"; }

 private:
  friend NormalActivityBase<ChristmasActivity>;
  ChristmasActivity() = default;
};

}  // namespace bubble
