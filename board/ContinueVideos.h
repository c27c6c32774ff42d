#pragma once
// What a level's start tells the continue offers, which stand above the play: every play of a
// level (a replay included) brings back its video continues. The continue offers implement it
// and the composition root installs their implementation.
//
// Ownership: Install keeps a pointer it does not own, which must outlive its installation.
// Without one installed the start tells nobody (this base does nothing), so a board on its own
// plays without the offers. Main thread.

namespace bubble {

class ContinueVideos {
 public:
  virtual ~ContinueVideos() = default;

  /// The installed offers; this silent base until one is installed.
  static ContinueVideos& Shared();
  /// Installs `offers` (null: back to the silent base).
  static void Install(ContinueVideos* offers);

  /// The level now starting has `count` video continues.
  virtual void SetRemainVideoCount(int count);
};

}  // namespace bubble
