#pragma once
// The base of the saved simulated rankings and the power-ball lottery: one instance each, kept in
// the settings store and loaded once from the data hub's table loading. It keeps whether the
// saved state was loaded; each ranking adds its own lists and updates.

namespace bubble {

class RankListBase {
 public:
  /// Whether the ranking's load has run.
  bool loaded() const { return loaded_; }

 protected:
  RankListBase() = default;
  ~RankListBase() = default;
  RankListBase(const RankListBase&) = delete;
  RankListBase& operator=(const RankListBase&) = delete;

  /// Marks the saved state loaded; every ranking's load ends with it.
  void MarkLoaded() { loaded_ = true; }

 private:
  bool loaded_ = false;
};

}  // namespace bubble
