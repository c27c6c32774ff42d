/*
 * Plays through the dialogs around the game itself: the exit confirmation, the rating, the update
 * notice with its reward, and the privacy text. The exit confirmation shows and hides itself
 * without telling the layer stack, so its tests read DidShow and its panel; the others go through
 * the manager and are followed by the names on the stack. Links, logged errors and bridge calls
 * collect in lists, which a test clears before it counts a new step. After an opening or a closing
 * tap the stack has to run until idle before its names mean anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/BoardComponents.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/Image.h"
#include "engine/TemplateLoader.h"
#include "engine/Button.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "tests/fixtures/ShellDialogFixture.h"
#include "ui/dialogs/ExitGameDialog.h"
#include "ui/dialogs/PrivacyInfoDialog.h"
#include "ui/dialogs/RatingDialog.h"
#include "ui/dialogs/StarChanging.h"
#include "ui/dialogs/StoreLink.h"
#include "ui/dialogs/UpdateGameDialog.h"
#include "ui/dialogs/UpdateSuccessDialog.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class ShellDialogs : public ShellDialogFixture {};

// The board once registered its own reader of the interface's images, which knew no hexadecimal
// colours: a dialog made after it had an opaque white mask.
TEST_F(ShellDialogs, ADialogMadeAfterTheBoardRegisteredKeepsItsTranslucentMask) {
  BoardComponents::Register();
  engine::GameObject* dialog =
      engine::TemplateLoader::Instantiate(world, "Layers/Prefab/Dialogs/GameSettingDialog", nullptr);
  ASSERT_NE(dialog, nullptr);
  // An opaque white mask would read 1 for both alpha and red; the template's own colour gives 0.6
  // and 0.
  const engine::Color mask = dialog->GetComponent<engine::Image>()->color();
  EXPECT_NEAR(mask.a, 0.6f, 1e-3f);
  EXPECT_EQ(mask.r, 0.f);
  world.Destroy(dialog);
}

// --- the exit confirmation ---

TEST_F(ShellDialogs, TheBackKeyOpensTheConfirmationOnceAndAgainOnlyAfterItHasClosed) {
  // OnBackKey is called without an object and acts on the instance made here, so this has to come
  // first.
  ExitGameDialog* exit = ExitGameDialog::Create(world, canvas->gameObject());
  ASSERT_EQ(ExitGameDialog::Instance(), exit);
  EXPECT_THAT(errors, IsEmpty()) << "the template is whole";
  engine::GameObject* panel = exit->gameObject()->Find("Panel");
  EXPECT_FALSE(panel->activeSelf()) << "closed at first";

  ExitGameDialog::OnBackKey();
  EXPECT_TRUE(exit->DidShow);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(exit->title->text(), "Quit game");
  EXPECT_EQ(exit->YesText->text(), "Yes");
  EXPECT_FALSE(manager->IsBusy()) << "the stack is not told";
  EXPECT_EQ(manager->GetCurrentLayer(), map);
  StepFrames(30);

  ExitGameDialog::OnBackKey();  // a second press while shown
  EXPECT_TRUE(exit->DidShow);
  // Twenty frames stop in the middle of closing, where DidShow is still true. The next back key
  // must neither restart nor cancel that, and 60 more frames see the dialog gone.
  TapIn(exit->gameObject(), "Panel/No", 20);  // the click animation, then the exit animation starts
  EXPECT_TRUE(exit->DidShow) << "closing";
  ExitGameDialog::OnBackKey();
  EXPECT_TRUE(panel->activeSelf());
  StepFrames(60);
  EXPECT_FALSE(exit->DidShow);
  EXPECT_FALSE(panel->activeSelf());
  // Checked before the Yes button is used, so the quit request at the end can only come from Yes.
  EXPECT_FALSE(engine::Device::Shared().QuitRequested());

  // DidShow is false again after the full exit, which is what allows the dialog to open a second
  // time.
  ExitGameDialog::OnBackKey();
  EXPECT_TRUE(exit->DidShow);
  StepFrames(30);
  TapIn(exit->gameObject(), "Panel/Yes");
  EXPECT_TRUE(engine::Device::Shared().QuitRequested());
}

TEST_F(ShellDialogs, TheConfirmationCoversTheTopDialogUntilItHasClosed) {
  ExitGameDialog* exit = ExitGameDialog::Create(world, canvas->gameObject());
  RatingDialog* rating = Open<RatingDialog>("RatingDialog");
  ExitGameDialog::OnBackKey();
  StepFrames(30);
  // This tap is repeated unchanged after the confirmation has closed. It gives grade 0 now and 3
  // then, so only the covering dialog makes the difference.
  TapIn(rating, "Panel/Stars/Slot3", 2);
  EXPECT_EQ(rating->starChanging->Grade, 0) << "the touch lands on the confirmation";
  EXPECT_TRUE(manager->IsCurrentLayer("RatingDialog"));
  // Eighty frames cover both the click animation and the exit animation, so the confirmation no
  // longer takes touches afterwards.
  TapIn(exit->gameObject(), "Panel/No", 80);
  ASSERT_FALSE(exit->DidShow);
  TapIn(rating, "Panel/Stars/Slot3", 2);
  EXPECT_EQ(rating->starChanging->Grade, 3);
}

// --- rating ---

TEST_F(ShellDialogs, TheOkButtonWaitsForAStarAndOnlyFiveStarsOpenTheStore) {
  RatingDialog* rating = Open<RatingDialog>("RatingDialog");
  StarChanging* stars = rating->starChanging.get();
  ASSERT_NE(stars, nullptr);
  ASSERT_EQ(stars->Stars.size(), 5u);
  for (auto& star : stars->Stars) EXPECT_FALSE(star->activeSelf());
  EXPECT_EQ(rating->dialogTitle->text(), "Enjoying the game?");
  EXPECT_EQ(rating->btnOK->text(), "OK");

  // With no star chosen the tap must leave the dialog on the stack.
  TapIn(rating, "Panel/OK");
  EXPECT_TRUE(manager->IsCurrentLayer("RatingDialog")) << "no star touched yet";

  TapIn(rating, "Panel/Stars/Slot4", 2);
  EXPECT_EQ(stars->Grade, 4);
  // Grade 4 lights indexes 0 to 3 and leaves index 4 dark.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stars->Stars[i]->activeSelf(), i < 4) << i;
  TapIn(rating, "Panel/OK");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map"));
  // Four stars close the dialog like five do, but without opening a link.
  EXPECT_THAT(opened, IsEmpty());

  rating = Open<RatingDialog>("RatingDialog");
  // The stars pointer from the first showing is still in use because the same dialog object is
  // shown again. Its old grade remains, yet OK is locked until a star is touched anew.
  EXPECT_EQ(stars->Grade, 4) << "kept between showings";
  EXPECT_FALSE(stars->OKBtn->interactable());
  TapIn(rating, "Panel/Stars/Slot5", 2);
  TapIn(rating, "Panel/OK");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(opened, ElementsAre("market://details?id=com.bubble.game"));
  EXPECT_THAT(Names(), ElementsAre("Map"));
}

TEST_F(ShellDialogs, AGradeOutsideOneToFiveIsLoggedAndStillApplied) {
  RatingDialog* rating = Open<RatingDialog>("RatingDialog");
  StarChanging* stars = rating->starChanging.get();
  // One value below the range and one above it. A star is lit when its index is below the grade,
  // so 0 lights none and 7 lights all five.
  for (int grade : {0, 7}) {
    errors.clear();
    stars->ChangeStar(grade);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "Grade Error:" + std::to_string(grade));
    EXPECT_EQ(stars->Grade, grade);
    for (auto& star : stars->Stars) EXPECT_EQ(star->activeSelf(), grade > 0);
  }
}

TEST_F(ShellDialogs, StoreLinksOnlyForWellFormedPackageIdentifiers) {
  EXPECT_EQ(StoreLink::ForPackage("com.quillomere.bubble_pop2"), "market://details?id=com.quillomere.bubble_pop2");
  // Refused are empty parts around a dot, and characters such as &, =, / or a space that do not
  // belong in an identifier and would change the link. The last case has only a trailing line
  // break too many.
  for (const char* bad : {"", ".com", "com.", "com.game&referrer=x", "com game", "com/../x", "com.game\n"})
    EXPECT_EQ(StoreLink::ForPackage(bad), std::nullopt) << bad;
  // The malformed identifier is set before the dialog's button is tapped, so the store step fails
  // with one logged error and no link.
  engine::Device::Shared().SetPackageId("com.game?x=1");
  UpdateGameDialog* update = UpdateGameDialog::Show();
  ASSERT_TRUE(RunUntilIdle());
  errors.clear();
  TapIn(update, "Panel/Update");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_THAT(Names(), ElementsAre("Map")) << "the dialog still closes";
}

// --- updates ---

struct VersionCase {
  // The announced text, compared with the installed version in app; newer is the expected answer.
  const char* remote;
  const char* app;
  bool newer;
};

// Needs no world or dialog, because the form with two arguments works on the given texts alone.
class VersionCheck : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionCheck, OnlyAWellFormedNewerVersionIsAnnounced) {
  const VersionCase& c = GetParam();
  EXPECT_EQ(UpdateGameDialog::NewerVersionAnnounced(c.remote, c.app), c.newer) << c.remote << " vs " << c.app;
}

INSTANTIATE_TEST_SUITE_P(
    GoodAndBadTexts, VersionCheck,
    ::testing::Values(VersionCase{"1.2.10", "1.2.9", true}, VersionCase{"2", "1.9.9", true},
                      VersionCase{"1.0.1", "1.0", true}, VersionCase{"1.2", "1.2.9", false},
                      VersionCase{"1.3", "1.10", false}, VersionCase{"1.0.0", "1.0.0", false},
                      VersionCase{"-1", "1.0.0", false}, VersionCase{"", "1.0.0", false},
                      VersionCase{"1.2.x", "1.0.0", false}, VersionCase{"1..2", "1.0.0", false},
                      VersionCase{".2", "1.0.0", false}, VersionCase{"2.", "1.0.0", false},
                      VersionCase{"2.0\n", "1.0.0", false}, VersionCase{"v2.0", "1.0.0", false},
                      VersionCase{"9999999999.0", "1.0.0", false}, VersionCase{"1.1.1.1.1.1.1", "1.0.0", false},
                      VersionCase{"2.0", "beta", false}));

TEST_F(ShellDialogs, TheCheckReadsTheRemoteTextAgainstTheAppVersion) {
  engine::Device::Shared().SetAppVersion("1.4.2");
  // The form without arguments takes the app version from the device and the announced one from
  // the hook. With no hook set there is nothing to compare.
  EXPECT_FALSE(UpdateGameDialog::NewerVersionAnnounced()) << "nothing announced";
  DialogHooks::Shared().remoteAppVersion = [] { return std::string("1.5"); };
  EXPECT_TRUE(UpdateGameDialog::NewerVersionAnnounced());
}

TEST_F(ShellDialogs, UpdateReportsBothVersionsOpensTheStoreAndCloses) {
  engine::Device::Shared().SetAppVersion("1.4.2");
  // The second text is no version, but Show opens the dialog all the same; only the report
  // changes, to "-1".
  for (const char* remote : {"1.5.0", "<script>"}) {
    DialogHooks::Shared().remoteAppVersion = [remote] { return std::string(remote); };
    // Emptied on each pass, since the checks below expect exactly one statistic, one event and one
    // link per tap.
    JavaBridge::Clear();
    opened.clear();
    UpdateGameDialog* dialog = UpdateGameDialog::Show();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(errors, IsEmpty());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(dialog->title->text(), "New version");
    TapIn(dialog, "Panel/Update");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_THAT(Names(), ElementsAre("Map"));
    EXPECT_THAT(Statistics(), ElementsAre(Pair("bubble_update_click", "")));
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "bubble_update_click");
    EXPECT_EQ(events[0].second, (nlohmann::json{{"game_now_version", "1.4.2"},
                                                {"update_version", std::string(remote) == "1.5.0" ? "1.5.0" : "-1"}}))
        << "a remote text that is no version is not repeated";
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.bubble.game"));
  }
  UpdateGameDialog* dialog = UpdateGameDialog::Show();
  ASSERT_TRUE(RunUntilIdle());
  // Leaving by Close has to take the dialog off the stack as well.
  TapIn(dialog, "Panel/Close");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map"));
}

TEST_F(ShellDialogs, TheUpdateRewardAddsTenCoinsOnceAndCloses) {
  int rewardDialogs = 0;
  // Replaces the shared hook with one that counts in a local variable by reference, so it has to
  // be removed before the test returns.
  PrefsHelper::hooks.showRewardDialog = [&](int coins, int, bool needVideo) {
    EXPECT_EQ(coins, 10);
    EXPECT_FALSE(needVideo);
    ++rewardDialogs;
  };
  engine::Device::Shared().SetAppVersion("2.0.0");
  // The reward is measured as a difference, so the test does not depend on how many coins were
  // there at the start.
  const int before = PrefsHelper::Instance().GetCoins();
  UpdateSuccessDialog* dialog = UpdateSuccessDialog::Show();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_EQ(dialog->UpdateButtonText->text(), "OK");
  // The screen point is worked out once, while the button is in place, so the second tap hits the
  // same spot even if the button has moved by then.
  engine::Vec2 ok = engine::EventSystem::ScreenPointOf(*dialog->gameObject()->Find("Panel/Ok"));
  stage.events().TapAt(ok);
  StepFrames(30);
  stage.events().TapAt(ok);  // a second tap while the dialog leaves
  ASSERT_TRUE(RunUntilIdle());
  // Extra frames after the stack is idle give a late second reward the chance to show up before
  // the coins are compared.
  StepFrames(30);
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), before + 10);
  EXPECT_EQ(rewardDialogs, 1);
  EXPECT_THAT(Names(), ElementsAre("Map"));
  EXPECT_THAT(Statistics(), ElementsAre(Pair("bubble_update_reward", "10")));
  EXPECT_EQ(JavaBridge::Calls().front().args.at(4), "2.0.0") << "the entrance travels after the tab id";
  auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].second, (nlohmann::json{{"game_now_version", "2.0.0"}, {"update_reward", 10}}));
  // Drops the lambda that refers to this test's local counter.
  PrefsHelper::hooks = {};
}

// --- privacy ---

TEST_F(ShellDialogs, ThePrivacyTextOpensAtItsTopSizedToItsLines) {
  PrivacyInfoDialog* dialog = Open<PrivacyInfoDialog>("PrivacyInfoDialog");
  engine::Text* text = dialog->content.get();
  ASSERT_NE(text, nullptr);
  EXPECT_THAT(text->text(), ::testing::StartsWith("We respect your privacy."));
  // The text's box has to be exactly as high as its lines need, or the scroll range would cut off
  // text or end in empty space.
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, text->preferredHeight());
  // Compares upper edges in world space, since the text and the scroll view have different parents
  // or anchors to measure from. The second corner supplies the y of that edge.
  auto top = [](engine::RectTransform* rt) { return rt->GetWorldCorners()[1].y; };
  engine::RectTransform* view = dialog->scrollView->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(top(text->rectTransform()), top(view), 0.5f) << "the first line shows";

  // Moves the text 300 units away before closing. The dialog object is used again, so without a
  // reset at show the second opening would start at this offset.
  text->rectTransform()->SetAnchoredPosition({0, 300});  // scrolled away
  TapIn(dialog, "Panel/Exit");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map"));
  Open<PrivacyInfoDialog>("PrivacyInfoDialog");
  EXPECT_NEAR(top(text->rectTransform()), top(view), 0.5f);
}

}  // namespace
}  // namespace bubble::test
