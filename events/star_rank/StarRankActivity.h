#pragma once
// The star-rank league's schedule: a self-scheduled event over NormalActivityBase.
// interim: it never opens yet; its keys, days, rule and rankings come with the league's work.

#include "events/NormalActivityBase.h"

namespace bubble {

class StarRankActivity : public NormalActivityBase<StarRankActivity> {
 public:
  /// The league runs now.
  bool HasOpen() const { return false; }

 private:
  friend NormalActivityBase<StarRankActivity>;
  StarRankActivity() = default;
};

}  // namespace bubble
