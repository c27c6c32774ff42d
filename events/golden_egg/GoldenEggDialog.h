#pragma once
// The golden egg's dialog: the nine eggs, the hammers held, the time left of the event and the
// time until the eggs are replaced. A tap on a whole egg spends a hammer on it (with no hammer:
// HammerTipDialog); the egg breaks with its animation and then the reward dialog of what it gave
// opens. The very first hit is guided: a mask points at one egg, and a tap breaks that egg for
// group 1's third prize. The set is replaced when all nine are broken (when a dialog above closes,
// or at once on opening) and when its 8 hours run out. The dialog closes itself when the event's
// 24 hours end.
//
// Clicks are locked from an egg's tap until its reward dialog closes; the reward dialog opens at
// the break clip's event or, should that never come, after the clip's length, and a cash answer
// that never comes is given up after kCashWaitSeconds (the egg gets a table prize), so the
// dialog never stays locked. The reward itself is paid before the egg breaks on screen
// (GoldenEggActivity::GetBreakReward).
//
// Made from "Layers/Prefab/Dialogs/GoldenEggDialog" by Show, destroyed when it closes. Main
// thread only.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class EggItem;
class GuideMask;

class GoldenEggDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "GoldenEggDialog";
  static constexpr double kFirstTickSeconds = 0.4;
  static constexpr double kTickSeconds = 1.0;
  /// The break clip's length: the reward dialog opens after it even without the clip's event.
  static constexpr double kBreakSeconds = 0.8;
  /// How long a cash answer is waited for before the egg gets a table prize.
  static constexpr double kCashWaitSeconds = 10.0;

  // --- set in the template ---
  engine::Handle<engine::Text> title, descriptionTitle, descriptionText, eventTimerText, refreshTimerText,
      hammerCountText, tipText;
  /// Holds the nine eggs, each a button named "1" to "9".
  engine::Handle<engine::GameObject> eggParent;
  engine::Handle<GuideMask> guideMask;
  /// The egg the first-hit guide points at.
  engine::Handle<engine::GameObject> firstHitObj;

  // --- state ---
  std::array<engine::Handle<EggItem>, 9> eggItems;
  bool needRefreshEgg = false;
  bool hitFirst = false;
  std::int64_t remainTime = 0;
  std::int64_t refreshTime = 0;
  /// Position of the egg being broken; -1 when none.
  int currentIndex = -1;

  /// Opens the dialog; null (logged) without a layer stack.
  static GoldenEggDialog* Show();

  void OnShow() override;
  /// A dialog above closed: a set broken to its end is replaced, and clicks work again.
  void OnTranslucentShow() override;
  void OnClick(engine::GameObject* go) override;
  void OnDisable() override;

  /// The first-hit guide's tap: breaks the egg it points at.
  void OnFirstBreakEgg();
  /// One second of the countdowns.
  void CountDown();

 private:
  void CollectEggs();
  void ShowEggs();
  void RefreshEggs();
  void ShowTip();
  void ShowHammerCount();
  void BreakEgg(int index);
  void OnRewardGet();
  void ShowRewardDialog();
  void ShowTimers();

  /// The reward dialog of the current break has opened (at most once per break).
  bool mRewardShown = true;
};

}  // namespace bubble
