#pragma once
// The homeland side game's model: its tables, the role on the launcher and the building state.
// interim: loads the homeland tables and answers the default role; the building, the roles'
// hiring and the homeland screens come with the map and homeland work.

#include "core/tables/TableLoadReport.h"

namespace bubble {

/// The homeland character on the launcher.
enum class EmitterRole { Fox = 0, Hedgehog = 1, Dog = 2 };

class HomelandManager {
 public:
  static HomelandManager& Instance();

  /// Loads "Data_Homeland" and "Data_HomelandRole" and builds their maps; the report names a
  /// table that failed.
  TableLoadReport LoadData();
  /// The role that sits on the launcher.
  EmitterRole GetCurrentRole() const { return EmitterRole::Fox; }

 private:
  HomelandManager() = default;
};

}  // namespace bubble
