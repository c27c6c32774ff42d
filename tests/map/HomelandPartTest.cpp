// The homeland component views on the homeland screen: the picture each one draws for its level,
// style and state, the button group of each state with its prices and countdown, the upgrade
// greying with the donut count, and a whole build tapped through the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "map/homeland/HomelandBuildingMask.h"
#include "map/homeland/HomelandLayer.h"
#include "map/homeland/HomelandLayout.h"
#include "map/homeland/HomelandPart.h"
#include "tests/map/HomelandScreenFixture.h"

namespace bubble {
namespace {

// The tests open the real homeland screen, change the model or tap buttons, and read the resulting
// pictures, texts and active objects from each part. Levels are mostly set before Open, so the
// parts draw them as the screen appears. Changes made afterwards reach a part by its own listeners
// and countdown, or when a test asks it to reset. The model and the store are shared with the
// screen, so a tap and a direct model call lead to the same state.
class HomelandPartTest : public test::HomelandScreenFixture {
 protected:
  HomelandPartTest() {
    // The first visit's welcome and tutorial are the screen's tests; these views start without.
    Store().SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
    Store().SetBool(PrefsKeyDef::HOMELAND_GUIDE, true);
  }
  // Needs an open screen, since the parts belong to its layer.
  HomelandPart* Part(HomelandComponent c) { return layer->GetPart(c); }
  // Passes the style on as given, so a test can store a built level with style 0.
  void SetLevel(HomelandComponent c, int level, int style) { Model().SetComponentLevel(c, level, style); }
};

TEST_F(HomelandPartTest, EachComponentDrawsThePictureOfItsLevelAndStyle) {
  struct Case {
    HomelandComponent component;
    int level, style;
    std::string sprite;
    bool cover;
    float tint;
  };
  // Level 0 has a single picture without a style. The House is then also greyed and covered, while
  // Trod is not. The Background's pictures carry a level but no style.
  const std::vector<Case> cases{
      {HomelandComponent::House, 0, 0, "Homeland/House/Level0", true, HomelandPart::kGreyLevel},
      {HomelandComponent::Pool, 1, 2, "Homeland/Pool/Level1_Style2", false, 1.f},
      {HomelandComponent::Garden, 2, 3, "Homeland/Garden/Level2_Style3", false, 1.f},
      // A built level never indexes a picture before the first style.
      {HomelandComponent::Door, 2, 0, "Homeland/Door/Level2_Style1", false, 1.f},
      {HomelandComponent::Trod, 0, 0, "Homeland/Trod/Level0", false, 1.f},
      {HomelandComponent::Background, 2, 0, "Homeland/Background/Level2", false, 1.f},
  };
  for (const Case& c : cases) SetLevel(c.component, c.level, c.style);
  Open();
  for (const Case& c : cases) {
    HomelandPart* part = Part(c.component);
    SCOPED_TRACE(ComponentName(c.component));
    EXPECT_TRUE(Shows(part->image.get(), c.sprite));
    EXPECT_TRUE(part->image->gameObject()->activeSelf());
    EXPECT_EQ(Active(part->defaultMask), c.cover);
    EXPECT_FLOAT_EQ(part->image->color().r, c.tint);
  }
  // The Background at level 0 keeps the picture it has.
  SetLevel(HomelandComponent::Background, 0, 0);
  Part(HomelandComponent::Background)->ResetState(false);
  EXPECT_TRUE(Shows(Part(HomelandComponent::Background)->image.get(), "Homeland/Background/Level2"));
}

// Two rules hide the upgrade group, a level above the Background and the last level. Too few
// donuts only grey it.
TEST_F(HomelandPartTest, TheUpgradeGroupShowsOnlyForALevelAtOrBelowTheBackgroundAndGreysWithTheDonuts) {
  SetLevel(HomelandComponent::House, 1, 1);  // above the Background at 0
  SetLevel(HomelandComponent::Pool, 0, 0);
  SetDonuts(1000);
  Open();
  EXPECT_FALSE(Active(Part(HomelandComponent::House)->idle));
  HomelandPart* pool = Part(HomelandComponent::Pool);
  ASSERT_TRUE(Active(pool->idle));
  EXPECT_EQ(pool->upgradeCost->text(), "240");
  auto* button = pool->idle->GetComponent<engine::Image>();
  EXPECT_FALSE(button->gray());
  // No reset is called: the button follows the donut count by itself. The price is 240, so 100
  // greys it and exactly 240 clears it again.
  SetDonuts(100);
  EXPECT_TRUE(button->gray());
  SetDonuts(240);
  EXPECT_FALSE(button->gray());

  // With the Background at 2 as well, the House is no longer above it, so the hidden group can
  // only come from the level limit.
  SetLevel(HomelandComponent::Background, 2, 0);
  SetLevel(HomelandComponent::House, 2, 1);
  layer->ResetPartsState(true);
  EXPECT_FALSE(Active(Part(HomelandComponent::House)->idle)) << "level 2 is the last";
}

TEST_F(HomelandPartTest, TheCountdownReadsHoursMinutesAndSecondsAndTheSkipTurnsFreeAtTheEnd) {
  // 3725 is 3600 + 2 * 60 + 5. Hours run on past a day instead of wrapping, so 90061 reads 25
  // hours, and a negative rest reads as zero.
  const std::vector<std::pair<std::int64_t, std::string>> cases{
      {3725, "01:02:05"}, {0, "00:00:00"}, {-4, "00:00:00"}, {90061, "25:01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(HomelandPart::FormatCountDown(seconds), text) << seconds;

  SetDonuts(1000);
  Open();
  Model().UpgradeComponent(HomelandComponent::Mailbox, 1);  // 1200 s
  HomelandPart* mailbox = Part(HomelandComponent::Mailbox);
  ASSERT_TRUE(Active(mailbox->upgrading));
  EXPECT_EQ(mailbox->remainText->text(), "00:20:00");
  // 1200 s is two blocks of ten minutes at 5 coins each.
  EXPECT_EQ(mailbox->fastCost->text(), "10");
  EXPECT_TRUE(Active(mailbox->coinIcon));

  // Leaves 301 s, one second before the skip turns free. The reset makes the view take the jumped
  // time from the model, and the next two seconds cross the limit.
  Closed(1200 - 301);
  mailbox->ResetSingleState(false);
  EXPECT_EQ(mailbox->fastCost->text(), "5");
  RunSeconds(2);
  EXPECT_EQ(mailbox->fastCost->text(), Text("Free"));
  EXPECT_FALSE(Active(mailbox->coinIcon));

  // The countdown's last tick reads the model again and shows the finish group.
  Closed(296);
  mailbox->ResetSingleState(false);
  RunSeconds(2);
  EXPECT_EQ(mailbox->remainText->text(), "00:00:02");
  EXPECT_EQ(mailbox->GetState(), HomelandPartState::Upgrading);
  RunSeconds(2);
  EXPECT_EQ(mailbox->GetState(), HomelandPartState::Upgraded);
  EXPECT_TRUE(Active(mailbox->upgraded));
  EXPECT_FALSE(Active(mailbox->upgrading));
}

// The upgrade button works in two steps: the first tap opens the style preview, and a tap while it
// is open starts the build in the picked style.
TEST_F(HomelandPartTest, ABuildIsPickedTappedSkippedAndCollectedThroughTheScreen) {
  SetDonuts(1000);
  SetCoins(100);
  Open();
  HomelandPart* house = Part(HomelandComponent::House);

  Tap("Picture/Buttons/Group_House/Idle");
  ASSERT_TRUE(layer->stylePreview->activeSelf());
  EXPECT_FALSE(Find("Picture/Buttons/Group_Pool")->activeSelf()) << "other groups hide while the preview shows";
  Tap("StylePreview/Style3");
  EXPECT_TRUE(Shows(house->image.get(), "Homeland/House/Level1_Style3"));
  // Closing must cost nothing and forget the picked picture, because no build has begun.
  Tap("StylePreview/ClosePreview");
  EXPECT_TRUE(Shows(house->image.get(), "Homeland/House/Level0")) << "closing restores the picture";

  Tap("Picture/Buttons/Group_House/Idle");
  Tap("StylePreview/Style3");
  Tap("Picture/Buttons/Group_House/Idle");
  EXPECT_EQ(Model().currentBuild, HomelandComponent::House);
  EXPECT_EQ(Model().currentStyle, 3);
  EXPECT_EQ(Donuts(), 700);
  EXPECT_TRUE(Active(house->upgrading));
  HomelandBuildingMask* mask = layer->buildingMask.get();
  // The screen has one building mask, which moves under the part being built, so its parent shows
  // which part it covers.
  EXPECT_TRUE(mask->gameObject()->IsChildOf(house->maskParent.get()));
  EXPECT_TRUE(mask->gameObject()->activeSelf());
  EXPECT_FALSE(house->image->gameObject()->activeSelf()) << "the cover stands in for the picture";

  // The frames spent on taps do not alter the price: any rest from 3001 to 3600 s costs 30 coins.
  Tap("Picture/Buttons/Group_House/FastBuild");
  EXPECT_EQ(Coins(), 70);
  EXPECT_TRUE(Active(house->upgraded));
  CloseMessage();  // the skip's

  Tap("Picture/Buttons/Group_House/Finish");
  EXPECT_EQ(Model().GetComponentLevelAndStyle(HomelandComponent::House).level, 1);
  // The model has its new level at once, but the picture returns after the smoke, so the frames
  // must run before the view is checked.
  StepFrames(90);  // the smoke clears
  EXPECT_TRUE(house->image->gameObject()->activeSelf());
  EXPECT_TRUE(Shows(house->image.get(), "Homeland/House/Level1_Style3"));
  EXPECT_FLOAT_EQ(house->image->color().r, 1.f);
  EXPECT_FALSE(mask->gameObject()->activeSelf());
}

// A hidden screen must not go on working: each part drops its donut listener and countdown when
// another layer covers it.
TEST_F(HomelandPartTest, HidingTheScreenStopsFollowingTheDonutsAndTheCountdown) {
  MakeLayer<test::RecLayer>("Other");
  SetDonuts(1000);
  Open();
  Model().UpgradeComponent(HomelandComponent::House, 1);
  HomelandPart* house = Part(HomelandComponent::House);
  // Checked before hiding too, or the checks below would also pass for a countdown that never ran.
  EXPECT_TRUE(house->IsInvoking(HomelandPart::kCountDownCall));
  EXPECT_GT(Store().ListenerCount(PrefsKeyDef::DONUTS_COUNT), 0u);
  manager->PushLayer("Other");
  RunUntilIdle();
  EXPECT_EQ(Store().ListenerCount(PrefsKeyDef::DONUTS_COUNT), 1u) << "the donut counter's alone, which lives with the screen";
  EXPECT_FALSE(house->IsInvoking(HomelandPart::kCountDownCall));
}

}  // namespace
}  // namespace bubble
