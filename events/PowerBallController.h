#pragma once
// The saved state of the power-ball lottery, kept in the settings store.
// interim: nothing is loaded or simulated yet; the saved lists, the simulated players drawn from
// their tables and the ranking updates come with the live-events work.

namespace bubble {

class PowerBallController {
 public:
  static PowerBallController& Instance();

  /// Loads the saved list from the settings store, making simulated players from the tables when
  /// none is stored; run once from the data hub's table loading.
  void LoadData();
  /// Whether LoadData has run.
  bool loaded() const { return loaded_; }

 private:
  PowerBallController() = default;
  bool loaded_ = false;
};

}  // namespace bubble
