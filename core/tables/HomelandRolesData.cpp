/*
 * Reads cost, time, interval and unlock of the homeland roles, then stores each column in its own
 * map, all four keyed by role.
 */
#include "core/tables/HomelandRolesData.h"

namespace bubble {

HomelandRolesData::HomelandRolesData() : ExcelData(kFileName) {}

std::unique_ptr<HomelandRolesData> HomelandRolesData::GetAloneData() const {
  return std::make_unique<HomelandRolesData>();
}

void HomelandRolesData::ReadColumns(const ExcelRow& row) {
  row.Int("Donuts", Donuts);
  row.Int("Time", Time);
  row.Int("Interval", Interval);
  row.Int("Unlock", Unlock);
}

void HomelandRolesData::InitDictionary() {
  roleCost.clear();
  roleTime.clear();
  roleInterval.clear();
  roleUnlock.clear();
  for (const auto& [rowId, row] : dataMap) {
    // Row ids are one above the role numbers: row 1 becomes role 0, so look-ups here take the
    // role, not the id.
    const std::int32_t role = rowId - 1;
    roleCost.Add(role, row.Donuts);
    roleTime.Add(role, row.Time);
    roleInterval.Add(role, row.Interval);
    roleUnlock.Add(role, row.Unlock);
  }
}

}  // namespace bubble
