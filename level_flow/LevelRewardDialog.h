#pragma once
// "LevelRewardDialog": a one-second notice of the coins a level gave ("Get 20 Coins"), the
// amount handed in the push's Message::arg1. The game scene knows the layer, but no screen of
// the game pushes it.
//
// A scene dialog made from the template "Layers/Prefab/Dialogs/LevelRewardDialog". Main thread
// only.

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class LevelRewardDialog : public Dialog {
 public:
  /// Seconds the notice stays before it closes itself.
  static constexpr double kShowSeconds = 1.0;

  // --- set by the template ---
  engine::Handle<engine::Text> content;

  /// The base show, then the close a second later.
  void OnShow() override;
  /// Shows "Get " + arg1 + " Coins"; lets the dispatch go on (false).
  bool HandleMessage(const Message& msg) override;

 private:
  engine::Routine CloseLater();
};

}  // namespace bubble
