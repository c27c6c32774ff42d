// The debug panel's object: its canvas above every layer, the "Debug" button, the frame-rate
// display and the panel's grid of entries, toggles and buttons, built in code.

#include <functional>
#include <string>
#include <utility>

#include "core/common/GameConfig.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "services/debug/DebugUtils/Stats.h"
#include "services/debug/TestMenu.h"
#include "services/debug/TestUI.h"
#include "ui/widgets/UiLayout.h"

namespace bubble {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

/// Above every layer and dialog of the game.
constexpr int kSortingOrder = 900;
// Offsets count from the panel's centre, so its edges lie at x ±520 and y ±840. Three cells with
// 10-unit gaps span 3 * 330 + 2 * 10 = 1010 of the 1040 width, and the first row, centred at y
// 780, reaches up to 824. A wider cell or a fourth column needs a wider panel.
constexpr Vec2 kPanelSize{1040.f, 1680.f};
constexpr int kColumns = 3;
constexpr Vec2 kCell{330.f, 88.f};
constexpr float kGridTop = 780.f;
constexpr int kFontSize = 30;
const Color kPanelColor{0.1f, 0.1f, 0.15f, 0.94f};
const Color kButtonColor{0.25f, 0.45f, 0.8f, 1.f};
const Color kDangerColor{0.8f, 0.25f, 0.25f, 1.f};
const Color kFieldColor{1.f, 1.f, 1.f, 1.f};

// Lays the panel's cells out in rows of three, top down.
class Grid {
 public:
  explicit Grid(GameObject* panel) : panel_(panel) {}
  /// The next cell's rectangle object.
  GameObject* Next(const std::string& name) {
    // Cells fill left to right, then down, at a pitch of 340 by 98. Index 5 gives column 2 and row
    // 1, so its centre is x (2 - 1) * 340 = 340 and y 780 - 98 = 682.
    const int column = index_ % kColumns, row = index_ / kColumns;
    ++index_;
    GameObject* cell = engine::UiFactory::CreateRect(panel_, name, kCell)->gameObject();
    layout::Place(cell, {(static_cast<float>(column) - 1.f) * (kCell.x + 10.f), kGridTop - static_cast<float>(row) * (kCell.y + 10.f)});
    return cell;
  }
  /// A button filling a cell.
  void AddButton(const std::string& label, std::function<void()> onClick, Color color = kButtonColor) {
    engine::Button* button = engine::UiFactory::CreateButton(Next(label), "Button", kCell, color, label, kFontSize);
    button->onClick().AddListener(std::move(onClick));
  }
  /// An entry with its caption as placeholder, left of a button, in one cell.
  engine::InputField* AddEntry(const std::string& caption, const std::string& label, std::function<void()> onClick) {
    // The cell is split in two: each half is 330 * 0.5 - 5 = 160 wide and centred 82.5 from the
    // middle, which leaves a gap of 5 between entry and button.
    GameObject* cell = Next(caption);
    engine::InputField* field = MakeField(cell, caption, {kCell.x * 0.5f - 5.f, kCell.y}, {-kCell.x * 0.25f, 0.f});
    // An empty label makes an entry without a button and drops onClick. A run of entries that
    // share one handler uses this, with the button on the last cell only; the right half of the
    // other cells stays blank.
    if (!label.empty()) {
      engine::Button* button =
          engine::UiFactory::CreateButton(cell, "Button", {kCell.x * 0.5f - 5.f, kCell.y}, kButtonColor, label, kFontSize);
      layout::Place(button->gameObject(), {kCell.x * 0.25f, 0.f});
      button->onClick().AddListener(std::move(onClick));
    }
    return field;
  }
  /// A toggle with its caption, in one cell.
  engine::Toggle* AddToggle(const std::string& caption) {
    GameObject* cell = Next(caption);
    engine::Image* box = engine::UiFactory::CreateImage(cell, "Box", {70.f, 70.f}, kFieldColor);
    // The box's centre is at -165 + 45 = -120, so it spans -155 to -85. The caption below, 230
    // wide around 45, starts at -70 and stays clear of it.
    layout::Place(box->gameObject(), {-kCell.x * 0.5f + 45.f, 0.f});
    engine::Image* check = engine::UiFactory::CreateImage(box->gameObject(), "Check", {46.f, 46.f}, kButtonColor);
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetCheckGraphic(check);
    // Each toggle starts off, set without raising a change notification.
    toggle->SetIsOnWithoutNotify(false);
    layout::AddText(cell, "Caption", caption, kFontSize, {kCell.x - 100.f, kCell.y}, {45.f, 0.f});
    return toggle;
  }

  // Both texts are children of the background image, and the input component sits on that image.
  // The texts are made first because the component is handed pointers to them.
  static engine::InputField* MakeField(GameObject* parent, const std::string& caption, Vec2 size, Vec2 at) {
    engine::Image* back = engine::UiFactory::CreateImage(parent, "Field", size, kFieldColor);
    layout::Place(back->gameObject(), at);
    engine::Text* text = engine::UiFactory::CreateText(back->gameObject(), "Text", "", kFontSize, size);
    text->SetColor({0.1f, 0.1f, 0.1f, 1.f});
    engine::Text* hint = engine::UiFactory::CreateText(back->gameObject(), "Placeholder", caption, kFontSize, size);
    hint->SetColor({0.5f, 0.5f, 0.5f, 1.f});
    auto* field = back->gameObject()->AddComponent<engine::InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    // Nine digits reach at most 999999999, below the int limit of 2147483647; a tenth digit could
    // pass it.
    field->SetCharacterLimit(9);  // fits an int
    return field;
  }

 private:
  GameObject* panel_;
  // Number of cells handed out so far, which is also the index of the next one. Only Next advances
  // it, so the order of the Add calls alone fixes the layout.
  int index_ = 0;
};

}  // namespace

// The build check comes first, so callers must be ready for null. The component is added to the
// canvas's own object, which makes the button, the frame rate and the panel its children, all kept
// across scene loads with it.
TestUI* TestUI::Install(engine::World& world) {
  if (!GameConfig::debug_version) {
    engine::Log::Warning("TestUI: the debug panel exists only in a debug build");
    return nullptr;
  }
  // A repeated call returns the existing panel instead of stacking a second canvas that would also
  // react to the back key.
  if (instance_) return instance_;
  engine::Canvas* canvas = engine::UiFactory::CreateCanvas(world, kObjectName, kSortingOrder);
  GameObject* root = canvas->gameObject();
  world.DontDestroyOnLoad(root);
  auto* panel = root->AddComponent<TestUI>();
  panel->BuildPanel();
  return panel;
}

TestUI::~TestUI() {
  // Only the installed panel clears the pointer; the end of another TestUI leaves it alone.
  if (instance_ == this) instance_ = nullptr;
}

// This component sits on the root, which stays active while only the child "UI" is hidden, so the
// back key can also open the panel.
void TestUI::Update() {
  if (GameConfig::debug_version && engine::Input::backPressed()) ShowUI();
}

void TestUI::BuildPanel() {
  // Set before anything is built, so Instance finds this object from here on, and Install refuses
  // to make a second one.
  instance_ = this;
  GameObject* root = gameObject();
  // The corner: the button that opens the panel and the frame rate under it.
  engine::Button* open = engine::UiFactory::CreateButton(root, "Debug", {130.f, 60.f}, kDangerColor, "Debug", kFontSize);
  layout::Place(open->gameObject(), {465.f, 910.f});
  // A child of the root rather than of the panel, so the frame rate stays visible while the panel
  // is closed.
  engine::Text* fps = engine::UiFactory::CreateText(root, "FPS", "", 26, {200.f, 36.f});
  layout::Place(fps->gameObject(), {440.f, 862.f});
  fps->gameObject()->AddComponent<DebugUtils::Stats>()->m_Text = engine::Handle<engine::Text>(fps);

  GameObject* panel = engine::UiFactory::CreateImage(root, "UI", kPanelSize, kPanelColor)->gameObject();
  UI = engine::Handle<GameObject>(panel);
  // The grid lives only during this call. The callbacks made below must not capture it; they hold
  // the TestUI handle instead.
  Grid grid(panel);
  const engine::Handle<TestUI> self(this);
  // Wraps a handler without arguments as a click callback. The handle is looked up at each click,
  // so a click after the component is gone does nothing instead of reaching a dead object.
  const auto call = [self](void (TestUI::*handler)()) {
    return [self, handler] {
      if (TestUI* ui = self.get()) (ui->*handler)();
    };
  };
  // These twelve entries take cells 0 to 11, the first four rows. Inserting one shifts each cell
  // after it and breaks up the rows that now line up.
  levelField = engine::Handle(grid.AddEntry("level", "Level", call(&TestUI::SetMaxLevel)));
  bombField = engine::Handle(grid.AddEntry("boosters", "Boosters", call(&TestUI::SetBombNum)));
  coinField = engine::Handle(grid.AddEntry("coins", "Coins", call(&TestUI::SetCoins)));
  donutsField = engine::Handle(grid.AddEntry("donuts", "Add donuts", call(&TestUI::SetDonuts)));
  timeField = engine::Handle(grid.AddEntry("seconds", "Lives back", call(&TestUI::SetCountDownTime)));
  rankField = engine::Handle(grid.AddEntry("rank", "Rank", call(&TestUI::SetRank)));
  piggybankInput = engine::Handle(grid.AddEntry("bank", "Bank", call(&TestUI::TestPiggyBank)));
  hammerField = engine::Handle(grid.AddEntry("hammers", "Hammers", call(&TestUI::TestHammer)));
  fixLevelField = engine::Handle(grid.AddEntry("go to", "Map to", call(&TestUI::TestPos)));
  ballNumField = engine::Handle(grid.AddEntry("balls", "Balls", call(&TestUI::TestBall)));
  snowField = engine::Handle(grid.AddEntry("snow", "Add snow", call(&TestUI::TestSnow)));
  christmasRankField = engine::Handle(grid.AddEntry("xmas rank", "Xmas rank", call(&TestUI::TestChristmasRank)));
  // Items 0 to 5 fill cells 12 to 17, two full rows. Only item 5 gets the "Shop" button, which
  // serves all six entries.
  for (int i = 0; i < kChristmasStoreItems; ++i)
    christmasStoreItemField[static_cast<std::size_t>(i)] = engine::Handle(
        grid.AddEntry("item " + std::to_string(i), i + 1 == kChristmasStoreItems ? "Shop" : "",
                      call(&TestUI::TestChristmasStore)));
  const char* dateParts[kChristmasDateParts] = {"year", "month", "day"};
  // Year, month and day share row 6, with the single "Date" button beside the day. The array order
  // is that of dateParts, so index 0 is the year.
  for (int i = 0; i < kChristmasDateParts; ++i)
    christmasDateField[static_cast<std::size_t>(i)] = engine::Handle(
        grid.AddEntry(dateParts[i], i + 1 == kChristmasDateParts ? "Date" : "", call(&TestUI::TestChristmasDate)));

  fullStarToggle = engine::Handle(grid.AddToggle("3 stars"));
  grid.AddButton("Win", call(&TestUI::Win));
  grid.AddButton("Fail", call(&TestUI::Fail));
  emitterToggle = engine::Handle(grid.AddToggle("new launcher"));
  grid.AddButton("Launcher", call(&TestUI::TestEmitter));
  UpgradeToggle = engine::Handle(grid.AddToggle("update notice"));
  grid.AddButton("Update", call(&TestUI::TestUpgradeToggle));
  grid.AddButton("Streak event", call(&TestUI::TestWinning));
  grid.AddButton("Challenge event", call(&TestUI::TestChallengeLevel));
  grid.AddButton("Boss event", call(&TestUI::TestBoss));
  grid.AddButton("Collect event", call(&TestUI::TestCollect));
  grid.AddButton("League stars", call(&TestUI::SetStarRank));
  grid.AddButton("League king", call(&TestUI::TestKing));
  // The index is captured by value because the click comes long after the loop has ended.
  // SetABValue takes an argument, so call cannot wrap it and the handle check is repeated here.
  for (int ab = 0; ab < 3; ++ab)
    grid.AddButton("A/B " + std::to_string(ab), [self, ab] {
      if (TestUI* ui = self.get()) ui->SetABValue(ab);
    });
  grid.AddButton("Clear homeland", call(&TestUI::TestClearHomeland), kDangerColor);
  grid.AddButton("Homeland guide", call(&TestUI::TestClearHomelandGuide), kDangerColor);
  grid.AddButton("Role guide", call(&TestUI::TestClearHomelandRoleGuide), kDangerColor);
  grid.AddButton("Clear keys", call(&TestUI::ClearData), kDangerColor);
  grid.AddButton("Clear all data", call(&TestUI::TestClearData), kDangerColor);
  grid.AddButton("Log", call(&TestUI::ShowLog));
  // The 44th cell, index 43, in row 14 at y 780 - 14 * 98 = -592. Rows 15 and 16 still fit above
  // the panel's lower edge at -840, which leaves room for seven more cells.
  grid.AddButton("Close", call(&TestUI::ShowUI));

  auto* menu = open->gameObject()->AddComponent<TestMenu>();
  menu->panel = UI;
  // Matches the SetActive(false) at the end of this method; change the two together, or the menu's
  // default state and the panel's real one differ.
  menu->panelDefaultState = false;
  open->onClick().AddListener([menu = engine::Handle<TestMenu>(menu)] {
    if (TestMenu* m = menu.get()) m->OnButtonClick();
  });
  // Hidden last, once its contents are built and the handles to them are stored.
  panel->SetActive(false);
}

}  // namespace bubble
