#pragma once
// The message the native side sends to the game, also used to carry the arguments of a pushed
// layer.

#include <string>

namespace bubble {

struct Message {
  int what = 0;
  int arg1 = 0;
  int arg2 = 0;
  std::string extra;

  /// Builds a message from JSON text with members named like the fields; missing members stay
  /// 0 or empty. Throws std::invalid_argument when the text is not a JSON object.
  static Message Obtain(const std::string& msgString);
};

/// The codes of the native message protocol that the game acts on; others are ignored.
struct MsgCode {
  static constexpr int MSG_ON_PAUSE = 12;
  static constexpr int MSG_ON_RESUME = 13;
  /// A debug command in `extra`, such as "delete_key_" followed by a stored key.
  static constexpr int MSG_DEBUG_COMMAND = 4104;
};

}  // namespace bubble
