#pragma once
// The power ball's information: the day's end date with the time left counted down every
// second, the player's numbers with what the next pick needs, and the winning numbers of the
// issue before the running one with its date. "Exit" and "OK" close it; "Tip" opens the prize
// table.
//
// Made from the template "Layers/Prefab/Dialogs/PowerBallDialog" by Show and destroyed when it
// closes. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class BallPanel;

class PowerBallDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "PowerBallDialog";
  static constexpr double kTickSeconds = 1.0;

  // --- set in the template ---
  engine::Handle<engine::Text> title, descriptionText, eventTimerText, winningNumText, userNumText, userNumTipText, okText;
  engine::Handle<BallPanel> winningNumPanel, userNumPanel;

  std::int64_t remainTime = 0;

  static PowerBallDialog* Show();
  /// " hh:mm:ss " of a second count (00:00:00 at 0 or below).
  static std::string TimeText(std::int64_t seconds);

  void OnShow() override;
  void OnDisable() override;
  void OnClick(engine::GameObject* go) override;

 private:
  void Tick();
};

}  // namespace bubble
