// The data hub's answers to the level difficulty: the payer type comes from the store's payer
// record, so a grant booked by the store changes the extra moves a level gets.

#include <gtest/gtest.h>

#include "app/HubLevelDifficultyServices.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PayCountHelper.h"
#include "engine/SettingsStore.h"
#include "tests/economy/EconomyFixture.h"

namespace bubble {
namespace {

class HubLevelDifficultyServicesTest : public test::EconomyFixture {};

TEST_F(HubLevelDifficultyServicesTest, ThePayerTypeFollowsTheStoresPayerRecord) {
  HubLevelDifficultyServices services;
  EXPECT_EQ(services.PayCountType(), 0) << "never paid";
  PayCountHelper::UpdatePayCount("glenmarrow.pack1");
  EXPECT_EQ(services.PayCountType(), 1);
  engine::SettingsStore::Shared().SetFloat(PrefsKeyDef::TOTAL_PAY_COUNT, PayCountHelper::kBigPayerTotal);
  EXPECT_EQ(services.PayCountType(), 2);
}

}  // namespace
}  // namespace bubble
