// The homeland's dialogs: the message dialog's three forms, the announcement the win screen
// queues after the right win (with the first win's donuts), and the reward preview's two kinds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/common/GameData.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "level_flow/CompleteWindow.h"
#include "map/homeland/HomelandRewardDialog.h"
#include "map/homeland/HomelandRole.h"
#include "map/homeland/HomelandTipsDialog.h"
#include "map/homeland/HomelandUnlockDialog.h"
#include "tests/map/HomelandFixture.h"

namespace bubble {
namespace {

// Both instance helpers run the world until idle before they look at the stack, so a test can show
// or dismiss a dialog and query it on the next line without stepping frames itself.
class HomelandDialogsTest : public test::HomelandFixture {
 protected:
  // The cast gives null for an empty stack as well as for another kind of layer on top, so callers
  // assert the result before use, or take null as proof that the message closed.
  HomelandTipsDialog* Tips() {
    RunUntilIdle();
    return dynamic_cast<HomelandTipsDialog*>(manager->GetCurrentLayer());
  }
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeSelf(); }
  // Hands the button straight to the layer's OnClick, so it does not prove the button is active. A
  // failed ASSERT here returns from this helper only; the calling test goes on.
  void Click(LayerMain* layer, const std::string& path) {
    RunUntilIdle();
    engine::GameObject* button = layer->gameObject()->Find(path);
    ASSERT_NE(button, nullptr) << path;
    layer->OnClick(button);
    RunUntilIdle();
  }
};

TEST_F(HomelandDialogsTest, TheMessageDialogsThreeForms) {
  // The place the to-map form leads to; the last check of this test expects it on top.
  MakeLayer<test::RecLayer>("Map");
  struct Case {
    const char* name;
    // A deferred call, so each dialog opens in its own turn of the loop, after the one before was
    // dismissed.
    std::function<HomelandTipsDialog*()> show;
    std::string message, ok;
    bool close, hire;
  };
  engine::GameObject* viewObject = world.CreateObject("DogView");
  auto* dog = viewObject->AddComponent<HomelandRole>();
  dog->role = EmitterRole::Dog;
  dog->Init();
  const std::vector<Case> cases{
      {"plain", [] { return HomelandTipsDialog::Show("Homeland_Component_Upgrading", false); },
       Text("Homeland_Component_Upgrading"), "OK", false, false},
      {"plain, to the map", [] { return HomelandTipsDialog::Show("Donuts_Not_Enough", true); },
       Text("Donuts_Not_Enough"), "GO", true, false},
      {"a character unlocked", [] { return HomelandTipsDialog::Show("Homeland_Role_Unlock", EmitterRole::Hedgehog); },
       "Hedgehog has joined your home! Hire them to help you in levels.", "OK", false, false},
      {"the hire offer", [dog] { return HomelandTipsDialog::Show("Homeland_Role_Hire_Desc", *dog); },
       "Hire Dog to sit on your launcher and help you?", "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.show(), nullptr);
    HomelandTipsDialog* tips = Tips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->descriptionText->text(), c.message);
    EXPECT_EQ(Shown(tips->okBtn), !c.hire);
    // The hire form hides OK, so its row leaves the label empty and the label is not compared.
    if (!c.hire) {
      EXPECT_EQ(tips->okText->text(), c.ok);
    }
    EXPECT_EQ(Shown(tips->close), c.close);
    EXPECT_EQ(Shown(tips->hireBtn), c.hire);
    if (c.hire) {
      EXPECT_EQ(tips->costText->text(), "400");
    }
    tips->Dismiss();
    RunUntilIdle();
  }

  // Only the to-map form leads to the map.
  HomelandTipsDialog::Show("Homeland_Component_Upgrading", false);
  Click(Tips(), "Panel/OK");
  EXPECT_EQ(manager->GetCurrentLayer(), nullptr) << "closed, and no further";
  HomelandTipsDialog::Show("Donuts_Not_Enough", true);
  Click(Tips(), "Panel/OK");
  EXPECT_EQ(manager->GetCurrentLayer()->name(), "Map");
}

TEST_F(HomelandDialogsTest, AHireOfferPaysOnceAndNotWithoutTheDonuts) {
  engine::GameObject* viewObject = world.CreateObject("HedgehogView");
  auto* hedgehog = viewObject->AddComponent<HomelandRole>();
  hedgehog->role = EmitterRole::Hedgehog;
  hedgehog->Init();
  // Below the Hedgehog's price of 200, so the tap must leave both the balance and the hire time
  // untouched.
  SetDonuts(150);
  HomelandTipsDialog::Show("Homeland_Role_Hire_Desc", *hedgehog);
  Click(Tips(), "Panel/Hire");
  EXPECT_EQ(Donuts(), 150);
  EXPECT_FALSE(Store().ContainsKey(PrefsKeyDef::ROLE_HIRE_TIME_PREFIX + std::string("Hedgehog")));
  EXPECT_EQ(Tips(), nullptr) << "the offer closed all the same";

  // Enough for two hires at 200: a second payment would leave 100, so the 300 checked below shows
  // that one was taken.
  SetDonuts(500);
  HomelandTipsDialog::Show("Homeland_Role_Hire_Desc", *hedgehog);
  HomelandTipsDialog* offer = Tips();
  // Calls OnClick directly because Click would run until idle and close the offer before the
  // second tap could reach it.
  offer->OnClick(offer->hireBtn.get());
  offer->Hire();  // a second tap while it closes
  RunUntilIdle();
  EXPECT_EQ(Donuts(), 300);
  EXPECT_EQ(Store().GetString(PrefsKeyDef::ROLE_HIRE_TIME_PREFIX + std::string("Hedgehog")), std::to_string(Now()));
  EXPECT_EQ(Store().GetInt(PrefsKeyDef::USER_EMITTER_SKIN), static_cast<int>(EmitterRole::Hedgehog));
  // NativeCalls joins the method and its arguments with bars, so the double bar is an empty
  // argument; 200 is the price paid.
  EXPECT_NE(NativeCalls().find("bubble_homeland_animals|200||2"), std::string::npos);
}

TEST_F(HomelandDialogsTest, TheHomelandIsAnnouncedOnceAfterTheRightWin) {
  struct Case {
    const char* name;
    int order, donuts;
    bool normal;
    bool announced;
  };
  // The rows share one store and their order matters. Each of the first three misses by one
  // condition, such as 599 donuts where 600 would do, and must not use up the announcement. The
  // last row meets them all, yet is refused because the fourth was announced.
  const std::vector<Case> cases{
      {"order 10", 10, 900, true, false},
      {"599 donuts", 11, 599, true, false},
      {"a challenge level", 11, 900, false, false},
      {"order 11 with 600", 11, 600, true, true},
      {"once only", 30, 900, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetDonuts(c.donuts);
    EXPECT_EQ(HomelandUnlockDialog::QueueAfterWin(c.order, c.normal), c.announced);
  }
  EXPECT_TRUE(Store().GetBool(PrefsKeyDef::HOMELAND_UNLOCK));
}

TEST_F(HomelandDialogsTest, TheRewardPreviewPlacesACharacterAndAnItemApart) {
  struct Case {
    int tier;
    std::string icon;
    // Also the index into the dialog's itemPos and btnPos: tier 1 is an item, so it is checked
    // against itemPos[1], btnPos[1] and itemScale.
    std::size_t kind;  // 0 a character, 1 an item
  };
  for (const Case& c : std::vector<Case>{{0, "Homeland/Role/Hedgehog", 0}, {1, "UIRes/Game/Booster_Bomb", 1},
                                         {2, "UIRes/Game/Booster_Beam", 1}, {3, "Homeland/Role/Dog", 0}}) {
    SCOPED_TRACE(c.tier);
    HomelandRewardDialog* dialog = HomelandRewardDialog::Show(c.tier);
    ASSERT_NE(dialog, nullptr);
    RunUntilIdle();
    engine::GameObject* icon = dialog->icon->gameObject();
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(dialog->icon->sprite(), engine::Sprite::Load(c.icon));
    EXPECT_EQ(icon->GetComponent<engine::RectTransform>()->anchoredPosition(), dialog->itemPos[c.kind]);
    const engine::Vec2 scale = c.kind == 1 ? dialog->itemScale : engine::Vec2{1.f, 1.f};
    EXPECT_EQ(icon->localScale(), scale);
    // The position is compared on the button's parent, not on the object that holds btnOK.
    engine::GameObject* ok = dialog->btnOK->gameObject()->parent();
    EXPECT_EQ(ok->GetComponent<engine::RectTransform>()->anchoredPosition(), dialog->btnPos[c.kind]);
    EXPECT_FALSE(dialog->developing->gameObject()->activeSelf());
    Click(dialog, "Panel/btn_ok");
    EXPECT_EQ(manager->GetCurrentLayer(), nullptr);
  }
}

}  // namespace
}  // namespace bubble
