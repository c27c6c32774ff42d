// Which level introduces which skill bubble, and only once per installation.

#include <gtest/gtest.h>

#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "launcher/SkillIntroduction.h"
#include "tests/fixtures/StoreFixture.h"

namespace bubble {
namespace {

class SkillIntroductionTest : public testing::StoreFixture {
 protected:
  void TearDown() override {
    GameData::Instance().currentUnlockType = -1;
    GameData::Instance().needShowSkillBubble = false;
    StoreFixture::TearDown();
  }
};

TEST_F(SkillIntroductionTest, EachSkillIsIntroducedOnItsLevelOnce) {
  struct Step {
    int order;
    int introduced;  // the skill type, or -1
  };
  // Level starts in turn on one installation.
  const Step steps[] = {{29, -1}, {30, 1}, {30, -1}, {31, -1}, {50, 2}, {50, -1}, {30, -1}};
  GameData& hub = GameData::Instance();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.order);
    bool lightning = true, blackHole = true;  // whatever the last level left
    SkillIntroduction::Arm(step.order, lightning, blackHole);
    EXPECT_EQ(SkillIntroduction::Choose(lightning, blackHole), step.introduced != -1);
    EXPECT_EQ(hub.currentUnlockType, step.introduced);
    EXPECT_EQ(hub.needShowSkillBubble, step.introduced != -1);
    EXPECT_FALSE(lightning || blackHole) << "a chosen introduction is used up";
    if (step.introduced != -1) {
      EXPECT_EQ(hub.GetSkillBubbleGrade(step.introduced), 3) << "full strength in its level";
    }
  }
  EXPECT_FALSE(Prefs::Instance().GetBool("NeedTeachLightningGuide", true));
  EXPECT_FALSE(Prefs::Instance().GetBool("NeedTeachBlackHoleGuide", true));
}

}  // namespace
}  // namespace bubble
