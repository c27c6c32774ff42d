#pragma once
// Settings of the maker's re-engagement dialog, handed to its native side.
// interim: the calls only reach the bridge; the native contract is fixed with the native-services work.

#include <string>

namespace bubble {

class HalvikRecommenDialogInterfaces {
 public:
  static constexpr const char* kRecommenDialogClass = "com.halvik.recommend.RecommenDialogInterfaces";

  static void EnableLog(bool enable);
  /// The protocol-103 function id, as decimal text.
  static void Set103ProtocolFunID(const std::string& funId);
  /// Minutes between the first and the second showing, and after the second.
  static void SetRecommenDialogShowIntervalTime1(int minutes);
  static void SetRecommenDialogShowIntervalTime2(int minutes);
};

}  // namespace bubble
