#pragma once
// What the continue offers and the failure, pause, restart and lives dialogs reach beyond the
// layer stack: the interstitial chance, the banner, the HUD coin counter, the store, the notice
// that no video is ready, and pushes of layers that another subsystem may not have built.
//
// The store is pushed only when the scene knows it; a game started straight on the game screen
// has no coin counter, which then stays where it is (nowhere).
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {
class Text;
}

namespace bubble {

class Dialog;

class LevelEndLinks {
 public:
  /// Runs `then` after the interstitial chance of a level's end (at once without adverts).
  static void AfterInterstitial(std::function<void()> then);
  /// The same for a member of a dialog, which runs only while the dialog lives.
  template <class T>
  static void AfterInterstitial(T& dialog, void (T::*then)()) {
    AfterInterstitial(WhileAlive(dialog, then));
  }
  /// The continue video: without a loaded video the no-video notice; else the rewarded video,
  /// whose end calls `paid` or `unpaid` on the dialog while it lives.
  template <class T>
  static void PlayContinueVideo(T& dialog, void (T::*paid)(), void (T::*unpaid)(), engine::Text* notice) {
    PlayContinueVideo(static_cast<Dialog&>(dialog), WhileAlive(dialog, paid), WhileAlive(dialog, unpaid), notice);
  }
  static void PlayContinueVideo(Dialog& from, std::function<void()> paid, std::function<void()> unpaid,
                                engine::Text* notice);
  /// Hides the advert banner.
  static void HideBanner();
  /// Pushes a layer on the dialog's stack; a layer the scene does not hold is logged and not
  /// pushed. True when pushed.
  static bool Push(Dialog& from, std::string_view layer);
  /// Moves the HUD coin counter into the dialog.
  static void ShowCoinCounter(Dialog& into);
  /// What a store visit from the coin counter reports: its entry type and the level.
  static void SetCoinCounterEntry(int enterType, int level);
  /// Stores the store's entrance label and pushes the store above the dialog; without a store
  /// the dialog's click gate opens again.
  static void OpenStore(Dialog& from, const std::string& entranceLabel);
  /// Tells the player that no video is ready: the reward dialog's notice above `from` (in
  /// `notice` when the scene cannot show it); `from` takes clicks again.
  static void ShowNoVideoNotice(Dialog& from, engine::Text* notice);

 private:
  // A call of a member that does nothing once the dialog is gone.
  template <class T>
  static std::function<void()> WhileAlive(T& dialog, void (T::*member)()) {
    engine::Handle<T> self(&dialog);
    return [self, member] {
      if (T* alive = self.get()) (alive->*member)();
    };
  }
};

}  // namespace bubble
