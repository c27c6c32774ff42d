// The homeland in the game scene, the way a player reaches it: the map's button opens it once the
// homeland is unlocked (and says what unlocks it before), a build started there finishes, and the
// win that brings 600 donuts after level 11 announces it and leads in through the map's pointer.

#include <gtest/gtest.h>

#include <string>

#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/texts/LanguageHelper.h"
#include "engine/EventSystem.h"
#include "engine/Text.h"
#include "map/homeland/HomelandManager.h"
#include "map/homeland/HomelandTipsDialog.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble {
namespace {

class HomelandSceneTest : public test::GameSceneFixture {
 protected:
  /// Taps an object of the homeland screen by its path there, or any object by name.
  void TapPath(const std::string& path) {
    Frames(1);
    engine::GameObject* homeland = world.Find("/Canvas/Homeland");
    engine::GameObject* target = homeland ? homeland->Find(path) : nullptr;
    if (!target) target = world.Find(path);
    ASSERT_NE(target, nullptr) << path;
    stage.events().TapAt(engine::EventSystem::ScreenPointOf(*target));
    Frames(test::kClickFrames);
  }
};

TEST_F(HomelandSceneTest, TheMapSaysWhatUnlocksTheHomelandBeforeOrderTwelve) {
  PrefsHelper::SetMaxUnlockedLevelId(11);
  GameMain* root = EnterGameScene();
  Idle(root);
  TapPath("/Canvas/Map/Homeland");
  Idle(root);
  EXPECT_EQ(Current(root), "HomelandTipsDialog");
  auto* tips = dynamic_cast<HomelandTipsDialog*>(root->GetLayer(HomelandTipsDialog::PATH));
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->descriptionText->text(), LanguageHelper::GetLanguageText("Homeland_Locked_Tips"));
}

TEST_F(HomelandSceneTest, TheHomelandOpensFromTheMapAndABuildStartedThereFinishes) {
  PrefsHelper::SetMaxUnlockedLevelId(12);
  GameMain* root = EnterGameScene();
  Idle(root);
  prefs.SetInt(PrefsKeyDef::DONUTS_COUNT, 1000);
  prefs.SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
  prefs.SetBool(PrefsKeyDef::HOMELAND_GUIDE, true);
  TapPath("/Canvas/Map/Homeland");
  Idle(root);
  ASSERT_EQ(Current(root), "Homeland");

  TapPath("Picture/Buttons/Group_House/Idle");
  TapPath("StylePreview/Style1");
  TapPath("Picture/Buttons/Group_House/Idle");
  HomelandManager& model = HomelandManager::Instance();
  ASSERT_EQ(model.currentBuild, HomelandComponent::House);
  EXPECT_EQ(PrefsHelper::Instance().GetDonuts(), 700);

  clock->Advance(3600 * 1000);
  Frames(120);
  engine::GameObject* finish = world.Find("/Canvas/Homeland")->Find("Picture/Buttons/Group_House/Finish");
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->activeInHierarchy());
  TapPath("Picture/Buttons/Group_House/Finish");
  EXPECT_EQ(model.GetComponentLevelAndStyle(HomelandComponent::House).level, 1);

  TapPath("BottomBtns/Home");
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

TEST_F(HomelandSceneTest, TheWinOfLevelTwelveLeadsIntoTheHomelandAndItsTutorial) {
  PrefsHelper::Instance().UnlockLevel(11);
  prefs.SetBool(PrefsKeyDef::HOMELAND_OLD_USERS_CHECK, true);
  prefs.SetInt(PrefsKeyDef::DONUTS_COUNT, 550);
  GameMain* root = EnterGameScene();
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_11"));
  ASSERT_TRUE(FramesUntil([this, root] {
    GameView* view = Board();
    return view && view->emitter() && view->emitter()->HasControl() && !root->IsBusy();
  }, 60 * 15));
  GameConfig::debug_version = true;
  Board()->TestWin(false);
  GameConfig::debug_version = false;
  ASSERT_TRUE(FramesUntil([this, root] { return Current(root) == "CompleteWindow"; }, 60 * 10));
  Idle(root);
  EXPECT_EQ(PrefsHelper::Instance().GetDonuts(), 600) << "the first win's donuts";
  // The win switched the piggy bank on: its first showing comes first, then the announcement.
  ASSERT_TRUE(FramesUntil([this, root] { return Current(root) == "PiggyBankDialog"; }, 60 * 10));
  Idle(root);
  TapPath("/Canvas/PiggyBankDialog/Panel/Exit");
  ASSERT_TRUE(FramesUntil([this, root] { return Current(root) == "HomelandUnlockDialog"; }, 60 * 5));
  Idle(root);
  TapPath("/Canvas/HomelandUnlockDialog/Panel/btn_ok");
  Idle(root);
  ASSERT_EQ(Current(root), "HomelandGuide");
  EXPECT_FALSE(GameData::Instance().showHomelandGuide) << "the map took it";
  TapPath("/Canvas/HomelandGuide/Homeland");
  Idle(root);
  ASSERT_EQ(Current(root), "HomelandWelcomeDialog");
  TapPath("/Canvas/HomelandWelcomeDialog/Panel/btn_ok");
  Idle(root);
  EXPECT_EQ(Current(root), "Homeland");
  EXPECT_TRUE(world.Find("/Canvas/Homeland/Picture/Guide")->activeInHierarchy()) << "the tutorial begins";
}

}  // namespace
}  // namespace bubble
