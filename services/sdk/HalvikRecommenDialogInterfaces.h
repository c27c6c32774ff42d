#pragma once
// The Java contract of the maker's re-engagement dialog ("com.halvik.company.recommenddialog.
// RecommenDialog"), a native dialog outside the game shown at two configured intervals through
// which the player can enter the game: its settings, the game's resume notices and heartbeat, and
// the flag that the game was entered through it. Integers and booleans travel boxed. Nothing
// reports a failure. Main thread only.

#include <string>

namespace bubble {

class HalvikRecommenDialogInterfaces {
 public:
  static constexpr const char* kClass = "com.halvik.company.recommenddialog.RecommenDialog";

  static void EnableLog(bool enableLog);
  /// The protocol-103 function id, as decimal text.
  static void Set103ProtocolFunID(const std::string& funID);
  static void OnGameResume();
  /// Whether the game was opened through the dialog; the Java side clears the flag on reading.
  static bool GetEnterGameByRecommenDialogFlagAndConsumeIt();
  static void HeartBeat();
  /// Minutes before the first showing, and between the later ones.
  static void SetRecommenDialogShowIntervalTime1(int minute);
  static void SetRecommenDialogShowIntervalTime2(int minute);
};

}  // namespace bubble
