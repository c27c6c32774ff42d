#pragma once
// The game's side of the maker's re-engagement dialog: when its object starts it tells the
// dialog the game resumed and, if the game was opened through the dialog, runs the action the
// data hub set (once per such entry: the Java side clears its flag on reading); it feeds the
// dialog a heartbeat at once and then every 10 s for the life of the process, and a resume notice
// whenever the app regains focus.
//
// Ownership: a component on its own object "HalvikRecommenDialog", made on first use of Instance
// and kept across scene loads (without a running world, one on no object that sends no heartbeat).
// Main thread only.

#include <functional>
#include <string>

#include "engine/Component.h"

namespace bubble {

class HalvikRecommenDialog : public engine::Component {
 public:
  static constexpr const char* kObjectName = "HalvikRecommenDialog";
  static constexpr double kHeartBeatSeconds = 10.0;

  static HalvikRecommenDialog& Instance();
  ~HalvikRecommenDialog() override;

  /// Run when the game was opened through the dialog; set by the data hub.
  std::function<void()> OnEnterGameByRecommenDialog;

  /// Stores the action, then switches the dialog's log and sets its protocol-103 function id.
  void Init(std::function<void()> onEnterGameByRecommenDialog, bool enableLog, const std::string& protocolIDFor103);

  /// Resume notice, the entry check and the heartbeat.
  void Start() override;
  /// A regained focus sends a resume notice; losing focus does nothing.
  void OnApplicationFocus(bool hasFocus);

 private:
  engine::Routine HeartBeat();

  static inline HalvikRecommenDialog* instance_ = nullptr;
};

}  // namespace bubble
