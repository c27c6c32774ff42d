#pragma once
// Gives each test a fresh in-memory settings store behind Prefs.

#include <gtest/gtest.h>

#include "engine/SettingsStore.h"

namespace bubble::testing {

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory()); }
  void TearDown() override { engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory()); }
};

}  // namespace bubble::testing
