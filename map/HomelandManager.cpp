#include "map/HomelandManager.h"

#include "core/GameTables.h"

namespace bubble {

HomelandManager& HomelandManager::Instance() {
  static HomelandManager instance;
  return instance;
}

TableLoadReport HomelandManager::LoadData() { return GameTables::LoadHomelandTables(); }

}  // namespace bubble
