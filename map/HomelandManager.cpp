/*
 * Provides the single homeland manager, created on first use, and leaves table loading to
 * GameTables.
 */
#include "map/HomelandManager.h"

#include "core/tables/GameTables.h"

namespace bubble {

HomelandManager& HomelandManager::Instance() {
  static HomelandManager instance;
  return instance;
}

TableLoadReport HomelandManager::LoadData() { return GameTables::LoadHomelandTables(); }

}  // namespace bubble
