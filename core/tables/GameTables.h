#pragma once
// Loads the design tables into their static instances, each followed by the builder of its
// derived maps, in the order the start-up hub needs them.
//
// A table that fails (missing, malformed, a repeated id, a failing builder) is logged as an error
// naming it and reported; the tables after it still load, and its builder still runs over the
// rows read before the fault, so its derived maps match its rows. Every table is cleared first,
// so loading again gives the same rows as the first load.

#include <array>
#include <string_view>

#include "core/tables/TableLoadReport.h"

namespace bubble {

class GameTables {
 public:
  /// Number of design tables.
  static constexpr std::size_t kTableCount = 28;
  /// The file names of every design table, in loading order.
  static const std::array<std::string_view, kTableCount>& TableNames();

  /// "Data_Language" and its map by text key: the hub's first frame, once the language is set.
  static TableLoadReport LoadLanguageTable();
  /// "Data_Activity": the hub's first frame.
  static TableLoadReport LoadActivityTable();
  /// "Data_Homeland" and "Data_HomelandRole": the homeland service on the hub's first frame.
  static TableLoadReport LoadHomelandTables();
  /// Every other table, "Data_ObstacleGuide" included: the hub's table step, 4 s after start.
  static TableLoadReport LoadDesignTables();
  /// All 28 tables: the four steps above in order.
  static TableLoadReport LoadAll();
};

}  // namespace bubble
