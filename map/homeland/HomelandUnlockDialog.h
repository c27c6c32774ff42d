#pragma once
// The announcement that the homeland is open, shown once after a won level: its OK (or close)
// leads to the map, where the homeland pointer dialog (HomelandGuide) then shows.
//
// The win screen asks QueueAfterWin after every won level and, when it answers true, queues
// Show() among its follow-up dialogs. Made from the template
// "Layers/Prefab/Dialogs/HomelandUnlockDialog"; Show returns null (logged) without a layer stack.
// Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class HomelandUnlockDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "HomelandUnlockDialog";
  /// A won normal level above this 0-based order may announce the homeland.
  static constexpr int kAnnounceAboveOrder = 10;
  /// ...once the player holds this many donuts (the House's first build and more).
  static constexpr int kAnnounceDonuts = 600;

  /// For the win screen, after a won level of 0-based `levelOrder` (`normalLevel`: neither a
  /// challenge nor a Christmas level): true when the homeland is to be announced now, which is
  /// once ("homeland_unlock", stored here; the homeland's own tutorial stores it too), for an
  /// order above 10, with at least 600 donuts. The caller then queues Show().
  static bool QueueAfterWin(int levelOrder, bool normalLevel);
  static HomelandUnlockDialog* Show();

  // --- set in the template ---
  engine::Handle<engine::Text> unlockText, okText;

  void OnShow() override;
  /// "btn_close" or "btn_ok": to the map, with the homeland pointer due there.
  void OnClick(engine::GameObject* go) override;

 private:
  bool mLeaving = false;
};

}  // namespace bubble
