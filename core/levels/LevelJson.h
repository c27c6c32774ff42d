#pragma once
// The JSON form of level assets, their cells and the level manifest.
//
// A level is one object with "moves", "stars", "animals", "slimeRandomMin", "slimeRandomMax",
// "colCount" and "stagedBubbles" (row-major cells, each null for an empty cell or an object with
// the stored fields of a bubble model under their own names). Missing members take their
// defaults; members that name no field are ignored, so designers may leave notes in a file.
//
// Size limits, far above any level the game ships, so that a broken or hostile asset cannot
// take minutes or gigabytes to play: a level text of at most kMaxLevelTextBytes, at most
// kMaxColCount columns, at most kMaxRowCount rows (kMaxCellCount cells) and lists of at most
// kMaxCellListLength entries in a cell. An asset beyond them is refused whole.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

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
  static constexpr std::size_t kMaxLevelTextBytes = 1u << 20;
  static constexpr std::int32_t kMaxColCount = 16;
  static constexpr std::int32_t kMaxRowCount = 150;
  static constexpr std::size_t kMaxCellCount = static_cast<std::size_t>(kMaxColCount) * kMaxRowCount;
  static constexpr std::size_t kMaxCellListLength = 32;

  /// Parses and reads a level text. Throws LevelJsonError on text that is not JSON (any error of
  /// the JSON reader, numbers out of range included), a text over the size limit, or as ReadLevel.
  static LevelModel ParseLevel(std::string_view text);
  /// Parses and reads a manifest text; throws LevelJsonError as ParseLevel and ReadManifest do.
  static LevelManifest ParseManifest(std::string_view text);

  /// Reads a level. Throws LevelJsonError on a wrong type, a value outside 32 bits, negative
  /// moves, a column count below 1, or a level beyond the size limits.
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
