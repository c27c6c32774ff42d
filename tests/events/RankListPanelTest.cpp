// The shared leaderboard widgets: a row's name cut to its width, the strip's rows with the
// player's row moved to its place, and the scroll rule.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/FixedTextMeasurer.h"
#include "engine/GameObject.h"
#include "engine/LinearLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/TextMeasurer.h"
#include "engine/Canvas.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "events/RankListPanel.h"
#include "events/RankPlayer.h"

namespace bubble::test {
namespace {

// Checks the leaderboard widgets on hand-built objects, with a fixed-width text measurer in place
// of real fonts so that every width can be worked out by hand. Row builds one entry with its three
// texts; the strip test puts such rows under a content object and lets the panel fill, hide and
// reorder them. The scroll rule is a plain function of three widths and needs no scene.
class RankWidgets : public ::testing::Test {
 protected:
  // The current measurer is a global pointer to a member of this fixture. It must be cleared in
  // the destructor, whose body runs before the member is destroyed, or the next user would read a
  // dead object.
  RankWidgets() { engine::TextMeasurer::SetCurrent(&measurer); }
  ~RankWidgets() override { engine::TextMeasurer::SetCurrent(nullptr); }

  /// A row with its name and rank texts (font 30: 15 units a character).
  RankPlayer* Row(engine::GameObject* parent, const std::string& name) {
    // The width of 190 feeds the strip's expected width further down, so changing it here changes
    // that sum.
    engine::GameObject* o = engine::UiFactory::CreateRect(parent, name, {190.f, 250.f})->gameObject();
    auto* row = o->AddComponent<RankPlayer>();
    // Each pair holds the address of a widget field and the name of its child, so the loop can
    // both build the text and wire it to the row.
    for (auto [field, child] : {std::pair{&row->userNameText, "Name"}, {&row->rankText, "Rank"}, {&row->scoreText, "Score"}}) {
      engine::GameObject* t = engine::UiFactory::CreateRect(o, child, {180.f, 40.f})->gameObject();
      auto* text = t->AddComponent<engine::Text>();
      text->SetFontSize(30);
      *field = text;
    }
    return row;
  }

  engine::FixedTextMeasurer measurer;
  engine::World world;
};

TEST_F(RankWidgets, ALongNameIsCutToTheRowsWidthAndNeverToNothing) {
  engine::GameObject* parent = engine::UiFactory::CreateCanvas(world, "Canvas")->gameObject();
  RankPlayer* row = Row(parent, "Row");
  struct Case {
    std::string name;
    float width;
    std::string shown;
  };
  const Case cases[] = {
      {"Lucas", 170.f, "Lucas"},
      {"ABCDEFGHIJK", 170.f, "ABCDEFGHIJK"},                          // 11 characters: 165 wide
      {std::string(30, 'W'), 170.f, "WWWWWWWW..."},                  // 8 and the dots fit in 170
      {"Ñandúçãoéíóúàèìòù", 170.f, "Ñandúção..."},                   // cut by characters, not bytes
      {"Somebody", 10.f, "S..."},                                    // never below one character
      {"Abc", 10.f, "Abc"},
  };
  // Dots count toward the width: eight letters and three dots are 11 * 15 = 165, while a ninth
  // letter would make 180 and overflow 170. At width 10 nothing fits, yet one letter and the dots
  // remain, and the short Abc stays whole.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit has to be set first, since the name is cut when it is set.
    row->maxNameWidth = c.width;
    row->SetPlayerName(c.name);
    EXPECT_EQ(row->userNameText->text(), c.shown);
  }
}

TEST_F(RankWidgets, TheStripShowsItsRowsAndMovesThePlayersRowToItsPlace) {
  engine::GameObject* canvas = engine::UiFactory::CreateCanvas(world, "Canvas")->gameObject();
  engine::GameObject* panelObject = engine::UiFactory::CreateRect(canvas, "Panel", {800.f, 260.f})->gameObject();
  engine::GameObject* content = engine::UiFactory::CreateRect(panelObject, "Content", {0.f, 250.f})->gameObject();
  auto* layout = content->AddComponent<engine::LinearLayoutGroup>();
  layout->SetSpacing(10.f);
  layout->SetPadding({20.f, 20.f, 0.f, 0.f});
  // The player's own row is added last, after the four ordinary ones, which makes it playerList[4]
  // in the checks below.
  for (int i = 1; i <= 4; ++i) Row(content, "Row" + std::to_string(i));
  Row(content, "Me");
  auto* panel = panelObject->AddComponent<RankListPanel>();
  panel->content = content->GetComponent<engine::RectTransform>();
  panel->ShowRows({RankListPanel::Row{1, "A", 1, 90}, std::nullopt, RankListPanel::Row{3, "C", 5, 70}}, {2, "you", 3, 80}, 1,
                  false);

  ASSERT_EQ(panel->playerList.size(), 5u);
  EXPECT_TRUE(content->GetChild(0)->activeSelf());
  // Only the order of the children changes. playerList keeps its original order, so index 4 is
  // still the player's row although it is now child 1.
  EXPECT_EQ(content->GetChild(1)->name(), "Me") << "the player's row after the one above";
  EXPECT_EQ(panel->playerList[4]->rankText->text(), "3");
  EXPECT_EQ(panel->playerList[4]->userNameText->color().r, 1.f) << "the player's colour";
  EXPECT_FALSE(panel->playerList[1]->gameObject()->activeSelf()) << "an empty place hides its row";
  EXPECT_FALSE(panel->playerList[3]->gameObject()->activeSelf()) << "beyond the list";
  EXPECT_EQ(panel->playerList[2]->scoreText->text(), "70");
  // Three rows shown: 20 + 3 * 190 + 2 * 10 + 20.
  EXPECT_FLOAT_EQ(panel->content->sizeDelta().x, 630.f);
  EXPECT_FLOAT_EQ(panel->itemWidth, 190.f);
}

TEST(RankListScroll, ThePlayersRowShowsInTheMiddleWhereTheEndsAllow) {
  struct Case {
    float x, panel, content, offset;
  };
  const Case cases[] = {
      {100.f, 800.f, 2000.f, 0.f},      // near the start
      {399.f, 800.f, 2000.f, 0.f},
      {1000.f, 800.f, 2000.f, 600.f},   // centred
      {1700.f, 800.f, 2000.f, 1200.f},  // near the end: the strip's end at the panel's
      {1900.f, 800.f, 2000.f, 1200.f},
      {500.f, 800.f, 600.f, 0.f},       // a strip narrower than the panel stays at its start
  };
  // The offset is x less half the panel, held between 0 and content less panel. For 1000 that is
  // 1000 - 400 = 600; 399 would give -1 and stays at 0; 1700 would give 1300 and stops at 2000 -
  // 800 = 1200.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(RankListPanel::ContentOffset(c.x, c.panel, c.content), c.offset) << c.x;
}

}  // namespace
}  // namespace bubble::test
