#include "core/prefs/PrefsMathHelperStore.h"

#include <gtest/gtest.h>

#include "core/common/MathHelper.h"
#include "core/prefs/Prefs.h"
#include "engine/SettingsStore.h"
#include "tests/fixtures/StoreFixture.h"

namespace bubble {
namespace {

using PrefsMathHelperStoreTest = testing::StoreFixture;

// The store keeps the values it read between landings; whatever changes the stored values, by
// whichever path, must be seen by the next landing.
TEST_F(PrefsMathHelperStoreTest, TheDropRecordIsReadAgainAfterAnyChangeToTheStore) {
  PrefsMathHelperStore& store = PrefsMathHelperStore::Shared();
  Prefs::Instance().SetInt("current_level_id", 4);
  EXPECT_EQ(MathHelper::GetDropTip(20, store), 0);
  EXPECT_EQ(engine::SettingsStore::Shared().GetInt("level_record_4"), 20) << "a record is stored at once";
  EXPECT_EQ(MathHelper::GetDropTip(20, store), 1);

  engine::SettingsStore::Shared().SetInt("level_record_4", 5);  // not through Prefs
  EXPECT_EQ(MathHelper::GetDropTip(10, store), 0);
  Prefs::Instance().SetInt("current_level_id", 5);
  EXPECT_EQ(MathHelper::GetDropTip(10, store), 0) << "another level, another record";
  EXPECT_EQ(MathHelper::GetDropTip(10, store), 2);

  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  EXPECT_EQ(MathHelper::GetDropTip(6, store), 0) << "a fresh store holds no record";
  ASSERT_TRUE(engine::SettingsStore::Shared().DeleteAll());
  EXPECT_EQ(MathHelper::GetDropTip(6, store), 0) << "nor does a cleared one";
  EXPECT_EQ(store.GetInt("current_level_id", -1), -1) << "and the fallback is the caller's";
}

}  // namespace
}  // namespace bubble
