#pragma once
// The JSON form of level assets, their cells and the level manifest.
//
// A level is one object with "moves", "stars", "animals", "slimeRandomMin", "slimeRandomMax",
// "colCount" and "stagedBubbles" (row-major cells, each null for an empty cell or an object with
// the stored fields of a bubble model under their own names). Missing members take their
// defaults; members that name no field are ignored, so designers may leave notes in a file.

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/levels/BubbleModel.h"
#include "core/levels/LevelManifest.h"
#include "core/levels/LevelModel.h"

namespace bubble {

/// A level or manifest text of the wrong shape; the message names the member at fault.
class LevelJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LevelJson {
 public:
  /// Reads a level. Throws LevelJsonError on a wrong type, a value outside 32 bits, negative
  /// moves or a column count below 1.
  static LevelModel ReadLevel(const nlohmann::json& value);
  /// Writes a level; cells write only the fields that differ from a new model.
  static nlohmann::json WriteLevel(const LevelModel& level);

  /// Reads one cell record (an object). Throws LevelJsonError on a wrong type.
  static BubbleModel ReadCell(const nlohmann::json& value);
  static nlohmann::json WriteCell(const BubbleModel& cell);

  /// Reads the manifest. Throws LevelJsonError on a wrong type or a negative count.
  static LevelManifest ReadManifest(const nlohmann::json& value);
  static nlohmann::json WriteManifest(const LevelManifest& manifest);
};

}  // namespace bubble
