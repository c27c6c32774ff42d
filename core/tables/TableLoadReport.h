#pragma once
// What a load of design tables did: the tables that loaded and, for each that did not, why.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace bubble {

struct TableLoadReport {
  struct Failure {
    std::string table;
    std::string message;
  };

  std::vector<std::string> loaded;
  std::vector<Failure> failed;

  /// Every table loaded.
  bool Ok() const { return failed.empty(); }
  /// The table of this file name failed.
  bool Failed(std::string_view table) const {
    return std::any_of(failed.begin(), failed.end(), [&](const Failure& f) { return f.table == table; });
  }
  /// Adds the tables and failures of another load.
  void Append(const TableLoadReport& other) {
    loaded.insert(loaded.end(), other.loaded.begin(), other.loaded.end());
    failed.insert(failed.end(), other.failed.begin(), other.failed.end());
  }
};

}  // namespace bubble
