// The Christmas event's screens in the game scene, as a player meets them: the announcement and
// the help pages.

#include <gtest/gtest.h>

#include <string>

#include "events/christmas/ChristmasHelpDialog.h"
#include "events/christmas/ChristmasTipDialog.h"
#include "tests/events/ChristmasSceneFixture.h"

namespace bubble::test {
namespace {

using ChristmasScreens = ChristmasSceneFixture;

TEST_F(ChristmasScreens, TheAnnouncementAndTheHelpShowTheirTexts) {
  ASSERT_NE(ChristmasTipDialog::Show(nullptr), nullptr);
  Idle(root);
  EXPECT_EQ(TextAt("/Canvas/ChristmasTipDialog/Panel/Description"), "The Christmas event has begun!");
  // OK has to take the announcement off the stack before the help opens, so that the Map is again
  // the layer the help returns to at the end.
  ASSERT_TRUE(TapIn("ChristmasTipDialog", "Panel/btn_ok"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");

  ASSERT_NE(ChristmasHelpDialog::Show(), nullptr);
  // A single frame brings the dialog up with its first picture still hidden. Idle and the wait of
  // kDelaySeconds come only after this check, because that time is what makes the picture active.
  Frames(1);
  EXPECT_FALSE(Active("/Canvas/ChristmasHelpDialog/Panel/Picture1")) << "the pictures come a moment later";
  Idle(root);
  Seconds(ChristmasHelpDialog::kDelaySeconds);
  EXPECT_TRUE(Active("/Canvas/ChristmasHelpDialog/Panel/Picture1"));
  EXPECT_EQ(TextAt("/Canvas/ChristmasHelpDialog/Panel/Guide2"), "Trade snow for boosters in the snow shop.");
  ASSERT_TRUE(TapIn("ChristmasHelpDialog", "Panel/Close"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

}  // namespace
}  // namespace bubble::test
