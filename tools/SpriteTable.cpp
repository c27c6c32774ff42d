/*
 * Builds the list of pictures to be drawn in code, one SpriteEntry each with its path, look,
 * colours, emblem and size. Entries begins with a long literal list of single pictures, then loops
 * and the Add functions append the families whose paths follow a pattern, such as levels, styles,
 * figures and numbered portraits. They all push onto the one vector that Entries returns, and
 * share nothing else but the constants at the top. Nothing is painted here: SpriteLooks takes an
 * entry and does that.
 */
#include "tools/SpriteTable.h"

#include <array>
#include <string>
#include <utility>
#include <string_view>

namespace tools {
namespace {

// Side of the colour bubbles, whole and halved, and of nothing else. The power bubbles and
// obstacle pieces state no size and take the defaults of SpriteEntry, so a change here does not
// reach them.
constexpr int kBubblePx = 128;
// Used by the general panels only. Store, Christmas and power ball panels state sizes of their
// own; the note beside the store rows gives the reason, which is to keep borders from being
// stretched.
constexpr int kPanelPx = 96;
constexpr int kButtonWidthPx = 96;
constexpr int kButtonHeightPx = 64;
// Larger store pictures are built on this as well: the gift packs and coin heaps are twice it, 192
// by 192.
constexpr int kIconPx = 96;
// The power ball's digits are half of this, 32 by 32. Keep it even, because the halving is an
// integer division and would drop the odd half pixel.
constexpr int kSmallIconPx = 64;
// Can exceed the lengths of the colour lists below, which are indexed modulo their size. A
// thirteenth portrait would get index 12, so 12 % 12 = 0 and 12 % 4 = 0, and would repeat the
// colours of the first.
constexpr int kPortraitCount = 12;
constexpr int kCoinPacks = 6;
// Indexed by pack number less one. The length is tied to kCoinPacks: a surplus value here does not
// compile, but a missing one is filled with 0 and would give a heap with a count of no coins.
constexpr std::array<int, kCoinPacks> kPackCoins{1, 2, 3, 5, 7, 10};  // coins drawn in each pack's heap

// A colour together with the word that stands for it in resource paths. The view points at a
// string literal, which lives as long as the program, so the table can be constexpr.
struct NamedColour {
  std::string_view name;
  Rgba colour;
};

// In the order of the game's bubble colour values (0 to 6).
constexpr std::array kBubbleColours{
    NamedColour{"Random", Rgb(190, 190, 200)}, NamedColour{"Blue", Rgb(38, 110, 235)},
    NamedColour{"Green", Rgb(60, 185, 45)},    NamedColour{"Red", Rgb(225, 45, 45)},
    NamedColour{"Yellow", Rgb(250, 205, 25)},  NamedColour{"Purple", Rgb(150, 65, 215)},
    NamedColour{"Orange", Rgb(250, 130, 20)},
};

// As many backgrounds as there are portraits, so each portrait has its own at the present count.
constexpr std::array kPortraitBackgrounds{
    Rgb(120, 190, 250), Rgb(250, 160, 170), Rgb(150, 220, 140), Rgb(250, 210, 110),
    Rgb(190, 160, 240), Rgb(130, 220, 210), Rgb(250, 180, 120), Rgb(170, 180, 200),
    Rgb(240, 140, 200), Rgb(180, 230, 110), Rgb(110, 170, 220), Rgb(230, 200, 160),
};
// These repeat every four portraits: numbers 1, 5 and 9 all take the first colour. The portrait
// rows pass them as the accent.
constexpr std::array kHairColours{Rgb(70, 45, 30), Rgb(230, 190, 90), Rgb(30, 30, 35), Rgb(180, 80, 40)};

// Also fills the accent position in many rows without an emblem. The braces of a row set fields in
// order, so a row that states a size has to state an accent before it.
const Rgba kWhite = Rgb(255, 255, 255);
const Rgba kGold = Rgb(250, 190, 30);
// A change to one of these shared colours reaches pictures in several folders. This one colours
// the blue button, the plain icon and four booster discs, and is the accent of the store tiles and
// the obstacle-tip icons.
const Rgba kUiBlue = Rgb(70, 130, 220);
const Rgba kUiRed = Rgb(225, 60, 50);
const Rgba kCream = Rgb(250, 240, 220);
const Rgba kWood = Rgb(150, 110, 70);
const Rgba kMetal = Rgb(150, 150, 165);
// Main colour of every store tile and of the store banner, so they change together.
const Rgba kStoreTile = Rgb(225, 238, 255);

// The homeland: each component unbuilt and at levels 1 and 2 in three styles (main and trim
// colour), the Background by level, the covers and the donut. Sizes are the pictures' sizes on
// the screen in canvas units.
struct HomelandSprite {
  // Goes into the resource path unchanged, as in "Homeland/House/Level0", so a new name here means
  // new paths for all of the component's pictures.
  std::string_view name;
  // Chooses what is painted, independently of the name; the two have to be kept in step by hand.
  HomelandPiece piece;
  int width, height;
  // Parallel arrays: colours[i] is used with accents[i], and i + 1 is the style number in the
  // path. Index 0 serves the unbuilt picture too, so changing the first style also changes Level0.
  std::array<Rgba, 3> colours, accents;
};
// The length is deduced, so a further component needs only another row. Each row yields seven
// pictures: one for level 0 and three styles at each of two levels. The six rows make 42.
constexpr std::array kHomelandComponents{
    HomelandSprite{"House", HomelandPiece::House, 420, 380,
                   {Rgb(250, 235, 205), Rgb(245, 248, 252), Rgb(255, 225, 130)},
                   {Rgb(200, 70, 55), Rgb(60, 110, 200), Rgb(140, 80, 180)}},
    HomelandSprite{"Pool", HomelandPiece::Pool, 340, 220,
                   {Rgb(70, 160, 235), Rgb(60, 200, 190), Rgb(120, 140, 230)},
                   {Rgb(235, 225, 205), Rgb(120, 190, 230), Rgb(240, 190, 120)}},
    HomelandSprite{"Door", HomelandPiece::Door, 240, 240,
                   {Rgb(160, 110, 65), Rgb(245, 245, 245), Rgb(60, 60, 70)},
                   {Rgb(120, 80, 50), Rgb(170, 170, 180), Rgb(200, 160, 60)}},
    HomelandSprite{"Garden", HomelandPiece::Garden, 320, 280,
                   {Rgb(235, 60, 70), Rgb(255, 215, 60), Rgb(170, 90, 220)},
                   {Rgb(255, 140, 40), Rgb(230, 60, 60), Rgb(250, 250, 250)}},
    HomelandSprite{"Mailbox", HomelandPiece::Mailbox, 120, 200,
                   {Rgb(220, 60, 50), Rgb(60, 120, 210), Rgb(70, 170, 90)},
                   {Rgb(255, 210, 50), Rgb(255, 255, 255), Rgb(250, 140, 40)}},
    HomelandSprite{"Trod", HomelandPiece::Trod, 280, 440,
                   {Rgb(175, 170, 165), Rgb(225, 200, 150), Rgb(190, 95, 75)},
                   {Rgb(120, 115, 110), Rgb(170, 140, 95), Rgb(140, 60, 45)}},
};
// The highest level, not the number of levels, since 0 is the unbuilt state. It governs the
// backgrounds as well as the components: raising it to 3 would add one background and three styles
// of each of six components, 1 + 18 = 19 pictures.
constexpr int kHomelandLevels = 2;
// The backgrounds are made at the full width of 1080, whereas the map's grounds are made at half
// of it and are 540 wide.
constexpr int kBackgroundWidth = 1080;
constexpr int kBackgroundHeight = 1440;

// Appends the homeland's pictures to rows and leaves the entries already there untouched. The
// lambda covers those with a HomelandPiece; the glows and preview panels use general looks and are
// pushed directly.
void AddHomeland(std::vector<SpriteEntry>& rows) {
  // Fixes the look and the absent emblem, so a call names only what varies. The path is taken by
  // value and moved on, which spares a second copy of the strings joined at the calls. The piece
  // and level are assigned afterwards because the braces end with the size. Pieces that have no
  // levels pass 0.
  const auto homeland = [&](std::string path, HomelandPiece piece, int level, Rgba colour, Rgba accent, int w, int h) {
    SpriteEntry entry{std::move(path), Look::Homeland, colour, Emblem::None, accent, w, h};
    entry.piece = piece;
    entry.level = level;
    rows.push_back(std::move(entry));
  };
  // The bound is inclusive, giving Level0, Level1 and Level2. The three rows have the same colours
  // and size, so the level field is all that the drawing can tell them apart by, besides the path.
  for (int level = 0; level <= kHomelandLevels; ++level)
    homeland("Homeland/Background/Level" + std::to_string(level), HomelandPiece::Background, level, kWhite, kWhite,
             kBackgroundWidth, kBackgroundHeight);
  for (const HomelandSprite& c : kHomelandComponents) {
    // The view is turned into a string first because operator+ for strings accepts no string_view
    // in C++20.
    const std::string base = "Homeland/" + std::string(c.name) + "/Level";
    // The unbuilt state has a single picture, so its path carries no style suffix; it borrows the
    // colours of the first style.
    homeland(base + "0", c.piece, 0, c.colours[0], c.accents[0], c.width, c.height);
    // Example: level 2 with style index 2 of the Pool gives "Homeland/Pool/Level2_Style3" at 340
    // by 220, in main colour (120, 140, 230) and trim (240, 190, 120). The path counts styles from
    // 1 while the arrays count from 0, hence the + 1.
    for (int level = 1; level <= kHomelandLevels; ++level)
      for (std::size_t style = 0; style < c.colours.size(); ++style)
        homeland(base + std::to_string(level) + "_Style" + std::to_string(style + 1), c.piece, level, c.colours[style],
                 c.accents[style], c.width, c.height);
  }
  // The covers have fixed sizes of their own, which do not follow the width and height of any
  // component in the table above. A change to a component's size therefore leaves them as they
  // are.
  homeland("Homeland/Mask/Default", HomelandPiece::Sign, 0, kCream, Rgb(90, 200, 60), 160, 180);
  homeland("Homeland/Mask/Building", HomelandPiece::Scaffold, 0, kWood, Rgb(250, 200, 40), 360, 300);
  homeland("Homeland/Mask/Builded", HomelandPiece::Wrapped, 0, Rgb(235, 110, 140), Rgb(255, 220, 90), 360, 300);
  homeland("Homeland/Mask/TrodWorks", HomelandPiece::Works, 0, Rgb(250, 130, 30), Rgb(60, 60, 60), 300, 200);
  // Painted by the homeland look although its path lies under UIRes/Common: the look field decides
  // how a picture is drawn, and the folder has no say in it.
  homeland("UIRes/Common/Donut", HomelandPiece::Donut, 0, Rgb(245, 140, 190), kWhite, kSmallIconPx, kSmallIconPx);
  // The optional fourth argument of Rgb is the alpha as a fraction, so this smoke is almost
  // opaque.
  rows.push_back({"Homeland/Mask/Smoke", Look::Glow, Rgb(235, 235, 240, 0.95f), Emblem::None, kWhite, 260, 220});
  rows.push_back({"Homeland/Preview/Normal", Look::Panel, kCream, Emblem::None, kWood, 240, 240});
  // Same size and look as the normal preview, with only the colours changed, so switching between
  // the two does not alter the layout.
  rows.push_back({"Homeland/Preview/Selected", Look::Panel, Rgb(255, 235, 150), Emblem::None, Rgb(240, 150, 30), 240, 240});
  // The characters and their toys, the treasure and the tutorial's finger.
  homeland("Homeland/Role/Fox", HomelandPiece::Fox, 0, Rgb(245, 130, 40), kWhite, 160, 160);
  homeland("Homeland/Role/Hedgehog", HomelandPiece::Hedgehog, 0, Rgb(120, 85, 60), Rgb(240, 210, 170), 160, 160);
  homeland("Homeland/Role/Dog", HomelandPiece::Dog, 0, Rgb(225, 190, 140), Rgb(130, 85, 50), 160, 160);
  homeland("Homeland/Role/Flower", HomelandPiece::Flower, 0, Rgb(250, 110, 160), Rgb(255, 220, 70), 64, 96);
  // The alpha of 0.55 lets what lies behind the bubble show through, unlike the opaque characters
  // around it.
  homeland("Homeland/Role/Bubble", HomelandPiece::Bubble, 0, Rgb(170, 220, 255, 0.55f), kWhite, 48, 48);
  homeland("Homeland/Role/Doze", HomelandPiece::Doze, 0, Rgb(90, 110, 200), kWhite, 56, 56);
  homeland("Homeland/Reward/Chest", HomelandPiece::Chest, 0, Rgb(170, 100, 50), kGold, 200, 170);
  homeland("Homeland/Guide/Finger", HomelandPiece::Finger, 0, Rgb(255, 225, 195), Rgb(120, 80, 60), 110, 140);
  homeland("Homeland/Icon/Photo", HomelandPiece::Camera, 0, Rgb(70, 70, 85), Rgb(140, 200, 250), 80, 64);
  // At 320 by 320 the glow is larger than the chest of 200 by 170, so it can reach out past the
  // chest's edges.
  rows.push_back({"Homeland/Reward/Glow", Look::Glow, Rgb(255, 235, 140, 0.9f), Emblem::None, kWhite, 320, 320});
}

// The world map: the sections' ground (half the section's 1080 x 3894 canvas units), the node
// discs by kind, the avatar's pieces, the reward icons, the end sign, the decorations and the
// hub buttons.
void AddMap(std::vector<SpriteEntry>& rows) {
  // Counterpart of the lambda in AddHomeland, but it sets mapPiece and has no level. Both enums
  // have names such as House, Chest and Sign; they are separate types, so passing the wrong one
  // does not compile.
  const auto map = [&](std::string path, MapPiece piece, Rgba colour, Rgba accent, int w, int h) {
    SpriteEntry entry{std::move(path), Look::Map, colour, Emblem::None, accent, w, h};
    entry.mapPiece = piece;
    rows.push_back(std::move(entry));
  };
  // 1080 / 2 = 540 and 3894 / 2 = 1947, both exact, so doubling the picture fills a section
  // without distortion. A change to the section's size has to be followed here.
  map("UIRes/Map/Ground", MapPiece::Ground, Rgb(120, 196, 92), Rgb(238, 214, 160), 540, 1947);
  // A local table, since only the loop below needs it. The kind completes the path after "Node_".
  const struct {
    const char* kind;
    Rgba rim, face;
  } kNodes[] = {{"Forest", Rgb(70, 150, 225), Rgb(255, 250, 235)},
                {"Animal", Rgb(235, 140, 50), Rgb(255, 245, 225)},
                {"Challenge", Rgb(150, 80, 210), Rgb(250, 240, 255)},
                {"ChallengeSpecial", Rgb(220, 60, 80), Rgb(255, 235, 200)}};
  // Each kind gives two rows, so the four make eight. Both receive the same rim and face; the
  // locked form is told apart by its piece, not by other colours passed from here.
  for (const auto& node : kNodes) {
    // One operand has to be a std::string, because two C strings cannot be joined with +.
    const std::string base = std::string("UIRes/Map/Node_") + node.kind;
    map(base, MapPiece::Node, node.rim, node.face, 150, 150);
    map(base + "_Locked", MapPiece::NodeLocked, node.rim, node.face, 150, 150);
  }
  map("UIRes/Map/Location", MapPiece::Ring, Rgb(255, 230, 90), kWhite, 240, 240);
  map("UIRes/Map/Treasure", MapPiece::Chest, Rgb(185, 110, 50), Rgb(250, 200, 40), 96, 96);
  // The same piece and colours as the dialog's whole egg at half the side, 96 against 192. A
  // change of colour has to be made in both rows if the two eggs are to stay alike.
  map("UIRes/Map/GoldenEgg", MapPiece::Egg, Rgb(250, 195, 40), kWhite, 96, 96);
  // The golden egg's dialog: the egg whole and broken, and the hammer.
  map("UIRes/GoldenEgg/Egg", MapPiece::Egg, Rgb(250, 195, 40), kWhite, 192, 192);
  // Keeps the 192 by 192 of the whole egg, so one can replace the other in the dialog without a
  // change of scale.
  map("UIRes/GoldenEgg/EggBroken", MapPiece::EggBroken, Rgb(250, 215, 110), kWhite, 192, 192);
  map("UIRes/GoldenEgg/Hammer", MapPiece::Hammer, Rgb(170, 175, 190), Rgb(170, 115, 60), 128, 128);
  // Pushed directly, because the lambda fixes Look::Map and Emblem::None while this row needs a
  // coin with an emblem. The same holds for the other direct rows of this function that have an
  // emblem or a general look.
  rows.push_back({"UIRes/Map/MoneyIcon", Look::Coin, Rgb(80, 190, 90), Emblem::Diamond, kWhite, kIconPx, kIconPx});
  map("UIRes/Map/AvatarPin", MapPiece::Pin, Rgb(240, 90, 70), kWhite, 150, 190);
  map("UIRes/Map/EndSign", MapPiece::Sign, Rgb(205, 150, 90), Rgb(120, 80, 45), 320, 260);
  map("UIRes/Map/Tree", MapPiece::Tree, Rgb(75, 165, 65), Rgb(235, 70, 60), 220, 260);
  map("UIRes/Map/Pine", MapPiece::Pine, Rgb(40, 130, 80), kWhite, 180, 260);
  map("UIRes/Map/Bush", MapPiece::Bush, Rgb(85, 175, 70), Rgb(250, 120, 170), 200, 150);
  map("UIRes/Map/Flowers", MapPiece::Flowers, Rgb(240, 90, 140), Rgb(250, 250, 250), 180, 130);
  map("UIRes/Map/Rock", MapPiece::Rock, Rgb(160, 155, 150), kWhite, 170, 130);
  map("UIRes/Map/Pond", MapPiece::Pond, Rgb(80, 170, 235), Rgb(90, 180, 70), 300, 200);
  map("UIRes/Map/Mushroom", MapPiece::Mushroom, Rgb(225, 55, 50), kWhite, 120, 130);
  // The hub buttons are 150 by 150 whichever way they are made: two are map pieces, the others
  // discs with an emblem or a gift. A new button should keep that size to line up with them.
  map("UIRes/Map/Btn_Setting", MapPiece::Gear, Rgb(90, 120, 200), kWhite, 150, 150);
  map("UIRes/Map/Btn_Homeland", MapPiece::House, Rgb(240, 160, 50), Rgb(250, 240, 220), 150, 150);
  // The homeland button's glows: soft at rest, warm and bright while the homeland has news.
  rows.push_back({"UIRes/Map/Homeland_NormalGlow", Look::Glow, Rgb(255, 250, 225, 0.9f), Emblem::None, kWhite, 320, 320});
  // Same size as the resting glow, so the two are interchangeable; this one is fully opaque where
  // the other has an alpha of 0.9.
  rows.push_back({"UIRes/Map/Homeland_NoticeGlow", Look::Glow, Rgb(255, 170, 40, 1.f), Emblem::None, kWhite, 320, 320});
  rows.push_back({"UIRes/Map/Btn_Evaluate", Look::Disc, Rgb(230, 90, 120), Emblem::Star, Rgb(255, 220, 80), 150, 150});
  rows.push_back({"UIRes/Map/Btn_Top", Look::Disc, Rgb(60, 170, 110), Emblem::Arrow, kWhite, 150, 150});
  rows.push_back({"UIRes/Map/Btn_Tip", Look::Disc, Rgb(150, 90, 200), Emblem::Eye, Rgb(90, 160, 230), 150, 150});
  // At 48 by 48 it is about a third of a button's side, small enough to sit on one without hiding
  // it.
  rows.push_back({"UIRes/Map/Badge", Look::Disc, kUiRed, Emblem::Dot, kWhite, 48, 48});
  rows.push_back({"UIRes/Map/Btn_Daily", Look::Gift, Rgb(240, 90, 110), Emblem::None, Rgb(255, 220, 80), 150, 150});
  rows.push_back({"UIRes/Map/Btn_Cash", Look::Disc, Rgb(40, 150, 80), Emblem::Diamond, kWhite, 150, 150});
  // The live events' entries around the map, and the event maps' grounds.
  const struct {
    // Completes the path after "UIRes/Map/Entry_". The remaining fields are the disc's colour, its
    // emblem and the emblem's accent.
    const char* name;
    Rgba colour;
    Emblem emblem;
    Rgba accent;
  } kEventEntries[] = {{"GoldenEgg", Rgb(250, 190, 40), Emblem::Diamond, kWhite},
                       {"GoldenEggSoon", Rgb(170, 160, 140), Emblem::Diamond, Rgb(250, 220, 120)},
                       {"Challenge", Rgb(150, 80, 210), Emblem::Bolt, Rgb(255, 230, 90)},
                       {"Back", Rgb(60, 150, 220), Emblem::Arrow, kWhite},
                       {"Winning", Rgb(235, 110, 40), Emblem::Flame, Rgb(255, 230, 90)},
                       {"Collect", Rgb(220, 60, 70), Emblem::Dot, Rgb(30, 30, 30)},
                       {"Boss", Rgb(120, 40, 60), Emblem::Blades, Rgb(250, 200, 60)},
                       {"StarRank", Rgb(40, 110, 200), Emblem::Star, Rgb(255, 220, 80)},
                       {"PowerBall", Rgb(230, 70, 90), Emblem::Ring, Rgb(70, 130, 230)},
                       {"Christmas", Rgb(200, 40, 50), Emblem::Flake, kWhite},
                       {"ChristmasRank", Rgb(40, 140, 90), Emblem::Bars, kWhite},
                       {"ChristmasStore", Rgb(60, 150, 210), Emblem::Flake, Rgb(255, 220, 80)}};
  // Every entry is a disc of the same size, so the table holds just what differs. The row "Boss",
  // for example, becomes "UIRes/Map/Entry_Boss", a dark red disc with blades in yellow.
  for (const auto& entry : kEventEntries)
    rows.push_back({std::string("UIRes/Map/Entry_") + entry.name, Look::Disc, entry.colour, entry.emblem, entry.accent, 150, 150});
  // Both event grounds keep the 540 width of the ordinary ground, so the same doubling fits them
  // across the screen; only their heights differ, 2000 and 3400 against 1947.
  map("UIRes/Map/ChallengeGround", MapPiece::ChallengeGround, Rgb(110, 90, 170), Rgb(230, 210, 250), 540, 2000);
  map("UIRes/Map/ChristmasGround", MapPiece::ChristmasGround, Rgb(235, 245, 252), Rgb(170, 205, 235), 540, 3400);
  // The daily reward's day cells and the returning-player wheel.
  rows.push_back({"UIRes/DailyReward/Cell", Look::Panel, Rgb(255, 245, 215), Emblem::None, Rgb(220, 170, 80), 300, 380});
  rows.push_back({"UIRes/DailyReward/Gift", Look::Gift, Rgb(120, 90, 220), Emblem::None, Rgb(255, 215, 70), 160, 160});
  rows.push_back({"UIRes/Wheel/Wheel", Look::Disc, Rgb(250, 190, 70), Emblem::Ring, Rgb(230, 90, 60), 640, 640});
  // The pointer is a picture apart from the wheel, so the wheel can be turned without it.
  rows.push_back({"UIRes/Wheel/Pointer", Look::Overlay, Rgb(230, 60, 60), Emblem::Triangle, Rgb(230, 60, 60), 90, 110});
}

// The Christmas event's screens: the snow, its panels and ribbons, the shop's marks, the help
// pages' pictures, the leaderboard's prizes and the snowfall's flake.
void AddChristmasEvent(std::vector<SpriteEntry>& rows) {
  // Colours that several rows of this event share and no other function uses, hence local rather
  // than in the list at the top. The snow blue is a main colour in the first row and an accent in
  // the leaderboard row.
  const Rgba kSnow = Rgb(150, 200, 250);
  const Rgba kXmasRed = Rgb(205, 40, 50);
  const Rgba kXmasGreen = Rgb(40, 140, 70);
  // Fields are positional, as in the big list of Entries. Two rows are called Snowflake and differ
  // on purpose of use: the one under UIRes is a 96-pixel disc with a flake emblem, the one under
  // Textures/Effects a plain white dot of 24 pixels for the snowfall.
  const std::vector<SpriteEntry> christmas{
      {"UIRes/Christmas/Snowflake", Look::Disc, kSnow, Emblem::Flake, kWhite, kIconPx, kIconPx},
      {"UIRes/Christmas/Panel", Look::Panel, Rgb(235, 245, 255), Emblem::None, kXmasRed, 500, 650},
      {"UIRes/Christmas/Tile", Look::Panel, kWhite, Emblem::None, kXmasGreen, 145, 215},
      {"UIRes/Christmas/Ribbon", Look::Button, kXmasRed, Emblem::None, kWhite, 320, 65},
      {"UIRes/Christmas/Off", Look::Button, Rgb(250, 150, 30), Emblem::None, kWhite, 75, 35},
      {"UIRes/Christmas/SoldOut", Look::Button, Rgb(150, 150, 160), Emblem::None, kWhite, 115, 50},
      {"UIRes/Christmas/Infinite", Look::Disc, kXmasGreen, Emblem::Ring, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/Christmas/Row", Look::Panel, Rgb(220, 235, 250), Emblem::None, kSnow, 110, 150},
      {"UIRes/Christmas/PlayerRow", Look::Panel, Rgb(255, 240, 200), Emblem::None, kGold, 110, 150},
      {"UIRes/Christmas/PrizeCash", Look::Coin, Rgb(80, 190, 90), Emblem::Diamond, kWhite, 200, 200},
      {"UIRes/Christmas/PrizeCoins", Look::Coin, kGold, Emblem::Star, kGold, 200, 200},
      {"UIRes/Christmas/Tier", Look::Disc, kXmasGreen, Emblem::Star, kGold, kIconPx, kIconPx},
      {"UIRes/Christmas/Reached", Look::Disc, Rgb(90, 200, 60), Emblem::Plus, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/Christmas/Guide1", Look::Disc, kXmasGreen, Emblem::Star, kWhite, 200, 200},
      {"UIRes/Christmas/Guide2", Look::Gift, kXmasRed, Emblem::None, kGold, 200, 200},
      {"UIRes/Christmas/Guide3", Look::Coin, kGold, Emblem::Star, kGold, 200, 200},
      {"Textures/Effects/Snowflake", Look::Dot, kWhite, Emblem::None, kWhite, 24, 24},
  };
  // Appends copies in the listed order; the local list is const, so its strings could not be moved
  // out.
  rows.insert(rows.end(), christmas.begin(), christmas.end());
}

// The power ball's screens: its panels, the numbered balls (free, selected, taken, the special,
// the match mark), the draw machine's drum and balls, and the white digits drawn on those balls.
void AddPowerBall(std::vector<SpriteEntry>& rows) {
  // The yellow of the ordinary ball, slightly paler than kGold, which marks a selected number
  // instead. The two should stay distinguishable.
  const Rgba kBall = Rgb(255, 214, 90);
  // Used for both the special ball and the special number's disc, so the special is recognised by
  // the same red in either place.
  const Rgba kSpecial = Rgb(220, 50, 60);
  // None of these balls or discs contains a number. The figure comes from the digit pictures added
  // below, so one ball picture serves every number: 27, for example, is the ball with Digit2 and
  // Digit7 on it.
  const std::vector<SpriteEntry> powerBall{
      {"UIRes/PowerBall/Panel", Look::Panel, Rgb(255, 248, 230), Emblem::None, Rgb(235, 150, 40), 500, 650},
      {"UIRes/PowerBall/Ribbon", Look::Button, Rgb(235, 120, 40), Emblem::None, kWhite, 320, 65},
      {"UIRes/PowerBall/Ball", Look::Bubble, kBall, Emblem::None, kWhite, kIconPx, kIconPx},
      {"UIRes/PowerBall/BallSpecial", Look::Bubble, kSpecial, Emblem::None, kWhite, kIconPx, kIconPx},
      {"UIRes/PowerBall/BallFlag", Look::Bubble, Rgb(80, 200, 90), Emblem::None, kWhite, kIconPx, kIconPx},
      {"UIRes/PowerBall/NumFree", Look::Disc, Rgb(255, 240, 205), Emblem::None, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/PowerBall/NumSelected", Look::Disc, kGold, Emblem::Ring, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/PowerBall/NumTaken", Look::Disc, Rgb(150, 150, 160), Emblem::None, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/PowerBall/NumSpecial", Look::Disc, kSpecial, Emblem::None, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/PowerBall/Drum", Look::Disc, Rgb(170, 220, 250), Emblem::Ring, Rgb(90, 150, 210), 400, 400},
      {"UIRes/PowerBall/MachineBall", Look::Bubble, Rgb(245, 245, 245), Emblem::None, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/PowerBall/LastBall", Look::Bubble, Rgb(70, 120, 220), Emblem::None, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/PowerBall/Jackpot", Look::Coin, kGold, Emblem::Star, kGold, 200, 200},
  };
  rows.insert(rows.end(), powerBall.begin(), powerBall.end());
  // Exactly the ten figures 0 to 9, each one character wide in the path; larger numbers are put
  // together from them.
  for (int figure = 0; figure <= 9; ++figure) {
    // The braces cannot reach count without passing the fields before it, so the entry is made
    // first and completed on the next line.
    SpriteEntry digit{"UIRes/PowerBall/Digit" + std::to_string(figure), Look::Overlay, kWhite, Emblem::Digit,
                      kWhite, kSmallIconPx / 2, kSmallIconPx / 2};
    // With Emblem::Digit, count is the figure to paint. For the coin heaps of Entries the same
    // field is a number of coins, so its meaning depends on the look and emblem.
    digit.count = figure;
    rows.push_back(digit);
  }
}

// The star-rank league's group badges, best group first: gold, silver, bronze, blue and green
// coins with their own emblems.
void AddStarRank(std::vector<SpriteEntry>& rows) {
  // The position in this table is the group number, so rows must stay in order from best to last.
  // Inserting one in the middle renumbers all groups after it.
  const struct {
    Rgba colour;
    Emblem emblem;
  } kGroups[] = {{kGold, Emblem::Star},
                 {Rgb(200, 205, 215), Emblem::Diamond},
                 {Rgb(205, 130, 70), Emblem::Blades},
                 {Rgb(70, 130, 220), Emblem::Bolt},
                 {Rgb(90, 180, 90), Emblem::Ring}};
  // Starts at 1 and is raised after each use: the gold star becomes Group1 and the green ring
  // Group5. Look, size and white accent are common to all five.
  int group = 1;
  for (const auto& g : kGroups)
    rows.push_back({"UIRes/StarRank/Group" + std::to_string(group++), Look::Coin, g.colour, g.emblem, kWhite, 160, 160});
}

// The level-entry, tip and reward dialogs: marks and description icons of the pre-level dialog,
// the banner's goal pictures, the icons of the obstacle catalogue (one per obstacle kind, by the
// obstacle-tip table's picture names) and the pictures of the reward dialog.
void AddLevelDialogs(std::vector<SpriteEntry>& rows) {
  // The brown is shared by the treasure and reindeer marks; the pale tone is the disc behind every
  // obstacle icon further down.
  const Rgba kBrown = Rgb(150, 100, 60);
  const Rgba kPale = Rgb(235, 240, 250);
  // The sizes go by use: marks of the pre-level dialog are 96 or 64, the two GameInfo pictures
  // 160, and the reward dialog's pictures 200 except for its small video mark of 64.
  const std::vector<SpriteEntry> marks{
      {"UIRes/GetInGame/Plain", Look::Bubble, Rgb(38, 110, 235), Emblem::Star, kWhite, kIconPx, kIconPx},
      {"UIRes/GetInGame/Treasure", Look::Disc, kBrown, Emblem::Star, kGold, kIconPx, kIconPx},
      {"UIRes/GetInGame/Reindeer", Look::Disc, kBrown, Emblem::Arrow, kWhite, kIconPx, kIconPx},
      {"UIRes/GetInGame/Challenge", Look::Disc, kUiRed, Emblem::Bolt, Rgb(255, 230, 60), kIconPx, kIconPx},
      {"UIRes/GetInGame/WinningBuff", Look::Disc, Rgb(250, 130, 20), Emblem::Flame, Rgb(255, 230, 60), kIconPx, kIconPx},
      {"UIRes/GetInGame/Badge", Look::Disc, kGold, Emblem::None, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/GameInfo/Bubbles", Look::Bubble, Rgb(150, 65, 215), Emblem::Star, kGold, 160, 160},
      {"UIRes/GameInfo/Animals", Look::Disc, Rgb(140, 110, 80), Emblem::Bars, kWhite, 160, 160},
      {"UIRes/Guide/Hand", Look::Disc, kWhite, Emblem::Arrow, Rgb(60, 60, 80), kSmallIconPx, kSmallIconPx},
      {"UIRes/Reward/Coins", Look::Coin, kGold, Emblem::Star, kGold, 200, 200},
      {"UIRes/Reward/Developing", Look::Disc, kUiBlue, Emblem::Dot, kWhite, 200, 200},
      {"UIRes/Reward/NoVideo", Look::Disc, Rgb(150, 150, 160), Emblem::Cross, kWhite, 200, 200},
      {"UIRes/Reward/NewReward", Look::Star, kGold, Emblem::None, kWhite, 200, 200},
      {"UIRes/Reward/NewRewardItem", Look::Disc, kUiBlue, Emblem::Star, Rgb(255, 170, 40), 200, 200},
      {"UIRes/Reward/Video", Look::Disc, Rgb(90, 200, 60), Emblem::Triangle, kWhite, kSmallIconPx, kSmallIconPx},
  };
  // Appends the marks ahead of the obstacle icons, keeping their order.
  rows.insert(rows.end(), marks.begin(), marks.end());
  // Pairs the last part of the path with the emblem that represents the kind. An emblem may serve
  // twice: Slime and BombSlime share the blob, Water and Dyeing the drop. As the loop gives every
  // icon the same two colours, such a pair differs in its path alone.
  const std::pair<std::string_view, Emblem> kObstacleIcons[] = {
      {"Chain", Emblem::Chain},      {"Slime", Emblem::Blob},    {"Stone", Emblem::Dot},
      {"Diamond", Emblem::Diamond},  {"Water", Emblem::Drop},    {"IceRing", Emblem::Flake},
      {"Eye", Emblem::Eye},          {"BombSlime", Emblem::Blob}, {"Wings", Emblem::Wings},
      {"Cloud", Emblem::Cloud},      {"ColorChange", Emblem::Swirl}, {"Fire", Emblem::Flame},
      {"Counter", Emblem::Ring},     {"Sentry", Emblem::Triangle}, {"Dyeing", Emblem::Drop},
  };
  // Example: the pair Fire and Flame becomes "Textures/ObstacleTipIcon/Fire", a pale 96-pixel disc
  // with a flame and the interface blue as accent. The word has to match the picture name in the
  // obstacle-tip table, or the catalogue will ask for another path.
  for (const auto& [kind, emblem] : kObstacleIcons)
    rows.push_back({"Textures/ObstacleTipIcon/" + std::string(kind), Look::Disc, kPale, emblem, kUiBlue, kIconPx, kIconPx});
}

}  // namespace

// Makes the whole table afresh on each call and returns it by value, so a caller owns its rows and
// may change them. Keep the result rather than calling again in a loop. Every path should occur
// once, since SpritePacker looks pixels up by path.
std::vector<SpriteEntry> SpriteTable::Entries() {
  // Each row gives path, look, colour, emblem, accent, width and height in that order, and values
  // can be left out only from the end. "Bubbles/Obstacle/Chain" stops after its emblem, so its
  // accent and size are the defaults of SpriteEntry. "UIRes/Common/Star" has no emblem but must
  // still write None and an accent to get to its 96 by 96.
  std::vector<SpriteEntry> rows{
      {"UIRes/default", Look::Default, Rgb(255, 0, 255), Emblem::None, Rgb(40, 40, 40), 64, 64},

      // Super-power bubbles the launcher loads.
      {"Bubbles/Power/Bomb", Look::Bubble, Rgb(55, 55, 65), Emblem::Star, Rgb(255, 170, 40)},
      {"Bubbles/Power/Beam", Look::Bubble, Rgb(0, 200, 235), Emblem::Arrow, kWhite},
      {"Bubbles/Power/BlackHole", Look::Bubble, Rgb(30, 20, 50), Emblem::Swirl, Rgb(170, 90, 255)},
      {"Bubbles/Power/Lightning", Look::Bubble, Rgb(40, 90, 200), Emblem::Bolt, Rgb(255, 230, 60)},
      {"Bubbles/Power/Fire", Look::Bubble, Rgb(230, 80, 20), Emblem::Flame, Rgb(255, 220, 60)},
      {"Bubbles/Power/Pinwheel", Look::Bubble, Rgb(235, 235, 240), Emblem::Blades, Rgb(230, 60, 90)},
      {"Bubbles/Power/Pierce", Look::Bubble, Rgb(200, 200, 210), Emblem::Arrow, Rgb(80, 80, 100)},
      {"Bubbles/Power/Kite", Look::Bubble, Rgb(250, 120, 170), Emblem::Diamond, kWhite},

      // Obstacle pieces, one per obstacle kind, laid over (or replacing) the bubble picture.
      {"Bubbles/Obstacle/Chain", Look::Overlay, kMetal, Emblem::Chain},
      {"Bubbles/Obstacle/Slime", Look::Overlay, Rgb(90, 200, 60, 0.6f), Emblem::Blob},
      {"Bubbles/Obstacle/Stone", Look::Bubble, Rgb(120, 115, 110)},
      {"Bubbles/Obstacle/Diamond", Look::Bubble, Rgb(170, 235, 255), Emblem::Diamond, kWhite},
      {"Bubbles/Obstacle/Water", Look::Overlay, Rgb(60, 150, 255, 0.45f), Emblem::Blob},
      {"Bubbles/Obstacle/IceRing", Look::Overlay, Rgb(200, 240, 255, 0.85f), Emblem::Ring},
      {"Bubbles/Obstacle/Eye", Look::Overlay, kWhite, Emblem::Eye, Rgb(60, 140, 220)},
      {"Bubbles/Obstacle/BombSlime", Look::Overlay, Rgb(60, 140, 40, 0.75f), Emblem::Blob},
      {"Bubbles/Obstacle/Wings", Look::Overlay, kWhite, Emblem::Wings},
      {"Bubbles/Obstacle/Cloud", Look::Overlay, kWhite, Emblem::Cloud},
      {"Bubbles/Obstacle/ColorChange", Look::Overlay, Rgb(230, 90, 230), Emblem::Ring},
      {"Bubbles/Obstacle/Fire", Look::Overlay, Rgb(255, 120, 20), Emblem::Flame, Rgb(255, 220, 60)},
      {"Bubbles/Obstacle/Counter", Look::Overlay, Rgb(60, 60, 70), Emblem::Ring},
      {"Bubbles/Obstacle/Sentry", Look::Bubble, kWhite, Emblem::Eye, Rgb(40, 40, 50)},  // tinted in play
      {"Bubbles/Obstacle/Boss", Look::Bubble, Rgb(110, 40, 140), Emblem::Star, kGold},
      {"Bubbles/Obstacle/Animal", Look::Overlay, Rgb(140, 110, 80), Emblem::Bars},
      {"Bubbles/Obstacle/Dyeing", Look::Overlay, Rgb(220, 60, 180), Emblem::Drop},
      // Parts of the obstacle kinds' templates.
      {"Bubbles/Obstacle/Lock", Look::Overlay, Rgb(250, 190, 30), Emblem::Dot},
      {"Bubbles/Obstacle/EyeClosed", Look::Overlay, Rgb(90, 90, 110), Emblem::Minus},
      {"Bubbles/Obstacle/IcePiece", Look::Overlay, Rgb(220, 245, 255, 0.9f), Emblem::Flake},
      // The generic parts that skeletons tint and stretch onto their bones, and the Christmas
      // view's gift sack.
      {"Skeletons/Parts/Ball", Look::Bubble, kWhite, Emblem::None, kWhite, 64, 64},
      {"Skeletons/Parts/Dot", Look::Dot, kWhite, Emblem::None, kWhite, 32, 32},
      {"Skeletons/Parts/Triangle", Look::Overlay, kWhite, Emblem::Triangle, kWhite, 64, 64},
      {"Skeletons/Parts/Box", Look::Solid, kWhite, Emblem::None, kWhite, 16, 16},
      {"Christmas/GiftSack", Look::Gift, Rgb(200, 40, 40), Emblem::None, kGold, 128, 128},

      // Board and launcher.
      {"UIRes/Game/AimDot", Look::Dot, kWhite, Emblem::None, kWhite, 24, 24},
      {"UIRes/Game/Launcher", Look::Disc, Rgb(80, 60, 120), Emblem::Ring, Rgb(170, 150, 220), 160, 160},
      {"UIRes/Game/Swap", Look::Disc, Rgb(240, 240, 250), Emblem::Blades, Rgb(80, 80, 120), kSmallIconPx, kSmallIconPx},
      {"UIRes/Game/Booster_Bomb", Look::Disc, kUiBlue, Emblem::Star, Rgb(255, 170, 40), kIconPx, kIconPx},
      {"UIRes/Game/Booster_Beam", Look::Disc, kUiBlue, Emblem::Arrow, kWhite, kIconPx, kIconPx},
      {"UIRes/Game/Booster_Pinwheel", Look::Disc, kUiBlue, Emblem::Blades, Rgb(255, 210, 60), kIconPx, kIconPx},
      {"UIRes/Game/Booster_Brush", Look::Disc, kUiBlue, Emblem::Drop, Rgb(240, 120, 200), kIconPx, kIconPx},
      {"UIRes/Game/Booster_Moves", Look::Disc, Rgb(90, 200, 60), Emblem::Plus, kWhite, kIconPx, kIconPx},
      // The launcher looks' characters, the aim line's ring, the hit preview's areas and the
      // role-skill buttons.
      {"UIRes/Game/Role/Fox", Look::Portrait, Rgb(240, 140, 50), Emblem::None, Rgb(120, 60, 20), 112, 112},
      {"UIRes/Game/Role/Fox_Small", Look::Portrait, Rgb(245, 165, 80), Emblem::None, Rgb(120, 60, 20), 80, 80},
      {"UIRes/Game/Role/Hedgehog", Look::Portrait, Rgb(150, 120, 90), Emblem::None, Rgb(60, 40, 30), 112, 112},
      {"UIRes/Game/Role/Hedgehog_Small", Look::Portrait, Rgb(170, 140, 110), Emblem::None, Rgb(60, 40, 30), 80, 80},
      {"UIRes/Game/Role/Dog", Look::Portrait, Rgb(230, 200, 150), Emblem::None, Rgb(120, 80, 40), 112, 112},
      {"UIRes/Game/Role/Dog_Small", Look::Portrait, Rgb(240, 215, 170), Emblem::None, Rgb(120, 80, 40), 80, 80},
      {"UIRes/Game/Role/Basket", Look::Overlay, Rgb(170, 120, 60), Emblem::Bars, kWhite, 96, 64},
      {"UIRes/Game/AimRing", Look::Overlay, kWhite, Emblem::Ring, kWhite, 48, 48},
      {"UIRes/Game/AimPower", Look::Bubble, Rgb(253, 103, 255), Emblem::Star, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/Game/Range_Bomb", Look::Overlay, Rgb(255, 150, 60, 0.55f), Emblem::Ring, kWhite, 480, 480},
      {"UIRes/Game/Range_Hole1", Look::Overlay, Rgb(170, 90, 255, 0.55f), Emblem::Ring, kWhite, 300, 300},
      {"UIRes/Game/Range_Hole2", Look::Overlay, Rgb(170, 90, 255, 0.55f), Emblem::Ring, kWhite, 480, 480},
      {"UIRes/Game/Range_Hole3", Look::Overlay, Rgb(170, 90, 255, 0.55f), Emblem::Ring, kWhite, 660, 660},
      {"UIRes/Game/Range_Pinwheel", Look::Overlay, Rgb(255, 210, 60, 0.55f), Emblem::Blades, kWhite, 560, 300},
      {"UIRes/Game/Range_Pierce", Look::Overlay, Rgb(200, 200, 220, 0.55f), Emblem::Triangle, kWhite, 560, 500},
      {"UIRes/Game/Range_Kite", Look::Overlay, Rgb(250, 120, 170, 0.55f), Emblem::Diamond, kWhite, 400, 640},
      {"UIRes/Game/RoleSkill_Hedgehog", Look::Disc, Rgb(150, 120, 90), Emblem::Arrow, kWhite, kIconPx, kIconPx},
      {"UIRes/Game/RoleSkill_Dog", Look::Disc, Rgb(230, 170, 110), Emblem::Diamond, kWhite, kIconPx, kIconPx},

      // The skill-bubble upgrade screen: the arrow from a skill's level up to the next.
      {"UIRes/Skill/Arrow", Look::Disc, Rgb(250, 190, 40), Emblem::Arrow, kWhite, kSmallIconPx, kSmallIconPx},

      // Continue offers, the failure screen and the challenge lives.
      {"UIRes/LevelEnd/Streak", Look::Disc, Rgb(250, 130, 20), Emblem::Flame, Rgb(255, 220, 60), kIconPx, kIconPx},
      {"UIRes/LevelEnd/Ladybug", Look::Disc, Rgb(225, 45, 45), Emblem::Dot, Rgb(30, 30, 35), kIconPx, kIconPx},
      {"UIRes/LevelEnd/Snow", Look::Disc, Rgb(150, 200, 250), Emblem::Flake, kWhite, kIconPx, kIconPx},
      {"UIRes/LevelEnd/Animals", Look::Disc, Rgb(140, 110, 80), Emblem::Bars, kWhite, kIconPx, kIconPx},
      {"UIRes/LevelEnd/Video", Look::Disc, kWhite, Emblem::Triangle, kUiRed, kSmallIconPx, kSmallIconPx},
      {"UIRes/LevelEnd/Failed", Look::Disc, Rgb(120, 120, 135), Emblem::Cross, kWhite, kIconPx, kIconPx},
      {"UIRes/LevelEnd/Lives", Look::Disc, kUiRed, Emblem::None, kWhite, kIconPx, kIconPx},
      // The win screen's piggy bank and new-record stamp.
      {"UIRes/LevelEnd/Piggy", Look::Disc, Rgb(245, 150, 185), Emblem::Dot, Rgb(200, 70, 120), kIconPx, kIconPx},
      {"UIRes/LevelEnd/Record", Look::Disc, kUiRed, Emblem::Star, kWhite, kIconPx, kIconPx},
      // The win screen's five-level strip: a point, its hard and treasure marks, the avatar.
      {"UIRes/LevelEnd/StripPoint", Look::Disc, Rgb(250, 235, 200), Emblem::None, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/LevelEnd/StripHard", Look::Disc, Rgb(200, 40, 60), Emblem::Bolt, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/LevelEnd/StripTreasure", Look::Gift, Rgb(185, 110, 50), Emblem::None, kGold, kSmallIconPx, kSmallIconPx},
      {"UIRes/LevelEnd/Avatar", Look::Disc, Rgb(240, 140, 60), Emblem::Eye, kWhite, kIconPx, kIconPx},
      // The boss challenge's spider, which decorates its screens.
      {"UIRes/Boss/Spider", Look::Disc, Rgb(70, 40, 90), Emblem::Blades, Rgb(250, 190, 30), kIconPx, kIconPx},

      // Generic interface pieces.
      {"UIRes/Common/Panel", Look::Panel, kCream, Emblem::None, kWood, kPanelPx, kPanelPx},
      {"UIRes/Common/PanelDark", Look::Panel, Rgb(60, 50, 80), Emblem::None, Rgb(30, 25, 40), kPanelPx, kPanelPx},
      {"UIRes/Common/Button", Look::Button, Rgb(90, 200, 60), Emblem::None, kWhite, kButtonWidthPx, kButtonHeightPx},
      {"UIRes/Common/ButtonBlue", Look::Button, kUiBlue, Emblem::None, kWhite, kButtonWidthPx, kButtonHeightPx},
      {"UIRes/Common/ButtonRed", Look::Button, kUiRed, Emblem::None, kWhite, kButtonWidthPx, kButtonHeightPx},
      {"UIRes/Common/ButtonYellow", Look::Button, Rgb(250, 190, 40), Emblem::None, kWhite, kButtonWidthPx, kButtonHeightPx},
      {"UIRes/Common/ButtonGrey", Look::Button, Rgb(150, 150, 160), Emblem::None, kWhite, kButtonWidthPx, kButtonHeightPx},
      {"UIRes/Common/Icon", Look::Disc, kUiBlue, Emblem::None, kWhite, kIconPx, kIconPx},
      {"UIRes/Common/Close", Look::Disc, kUiRed, Emblem::Cross, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/Common/Add", Look::Disc, Rgb(90, 200, 60), Emblem::Plus, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/Common/Coin", Look::Coin, kGold, Emblem::Star, kGold, kIconPx, kIconPx},
      {"UIRes/Common/Star", Look::Star, kGold, Emblem::None, kWhite, kIconPx, kIconPx},
      {"UIRes/Common/StarEmpty", Look::Star, Rgb(120, 120, 135), Emblem::None, kWhite, kIconPx, kIconPx},
      {"UIRes/Common/Bar", Look::Bar, Rgb(60, 50, 70), Emblem::None, kWhite, 64, 24},
      {"UIRes/Common/BarFill", Look::Bar, Rgb(90, 210, 60), Emblem::None, kWhite, 64, 24},
      {"UIRes/Common/Mask", Look::Solid, kWhite, Emblem::None, kWhite, 8, 8},
      {"UIRes/GeneralDialog/Panel", Look::Panel, kCream, Emblem::None, kWood, kPanelPx, kPanelPx},
      {"UIRes/GeneralDialog/Title", Look::Button, Rgb(240, 120, 60), Emblem::None, kWhite, kButtonWidthPx, kButtonHeightPx},
      {"UIRes/GeneralDialog/Close", Look::Disc, kUiRed, Emblem::Cross, kWhite, kSmallIconPx, kSmallIconPx},

      // The cash-reward treasure and balance badge.
      {"UIRes/Wagmoor/Treasure", Look::Disc, Rgb(150, 95, 45), Emblem::Star, kGold, 256, 256},
      {"UIRes/Wagmoor/MoneyIcon", Look::Button, Rgb(40, 150, 80), Emblem::None, kWhite, kButtonWidthPx, kButtonHeightPx},

      // Store goods, the coin counter and the store's title ribbons ([0] most languages, [1]
      // Portuguese, [2] Thai: the Portuguese and Thai titles are worded apart).
      {"UIRes/Common/CounterBack", Look::Bar, Rgb(40, 35, 70, 0.85f), Emblem::None, kWhite, 310, 88},
      {"UIRes/Common/Minus", Look::Disc, kUiRed, Emblem::Minus, kWhite, kSmallIconPx, kSmallIconPx},
      {"UIRes/Store/Pack", Look::Gift, Rgb(230, 70, 90), Emblem::None, kGold, kIconPx * 2, kIconPx * 2},
      {"UIRes/Store/PackChristmas", Look::Gift, Rgb(40, 150, 70), Emblem::None, Rgb(230, 40, 40), kIconPx * 2, kIconPx * 2},
      {"UIRes/Store/NoAds", Look::Overlay, Rgb(60, 70, 90), Emblem::NoAds, kUiRed, kIconPx, kIconPx},
      {"UIRes/Store/Hammer", Look::Disc, kWood, Emblem::Triangle, kMetal, kIconPx, kIconPx},
      {"UIRes/Store/Money", Look::Coin, Rgb(80, 190, 90), Emblem::Diamond, kWhite, kIconPx, kIconPx},
      // Panels and item tiles at half their size on the reference canvas, so that the window
      // (half the reference size) draws them without stretching their borders.
      {"UIRes/Store/Panel", Look::Panel, kCream, Emblem::None, kWood, 500, 780},
      {"UIRes/Store/DialogPanel", Look::Panel, kCream, Emblem::None, kWood, 430, 380},
      {"UIRes/Store/TileTall", Look::Panel, kStoreTile, Emblem::None, kUiBlue, 150, 190},
      {"UIRes/Store/TileWide", Look::Panel, kStoreTile, Emblem::None, kUiBlue, 470, 125},
      {"UIRes/Store/TileRow", Look::Panel, kStoreTile, Emblem::None, kUiBlue, 470, 85},
      {"UIRes/Store/TileHalf", Look::Panel, kStoreTile, Emblem::None, kUiBlue, 230, 100},
      {"UIRes/Store/Banner", Look::Panel, kStoreTile, Emblem::None, kUiBlue, 410, 130},
      {"UIRes/Store/Ribbon", Look::Button, kUiRed, Emblem::None, kWhite, kButtonWidthPx, kButtonHeightPx},
      {"UIRes/Store/Title_0", Look::Button, Rgb(240, 120, 60), Emblem::None, kWhite, 320, 80},
      {"UIRes/Store/Title_1", Look::Button, Rgb(60, 170, 90), Emblem::None, kWhite, 320, 80},
      {"UIRes/Store/Title_2", Look::Button, Rgb(70, 110, 210), Emblem::None, kWhite, 320, 80},

      // Effect particles.
      {"Textures/Effects/Glow", Look::Glow, kWhite, Emblem::None, kWhite, 64, 64},
      {"Textures/Effects/Spark", Look::Star, kWhite, Emblem::None, kWhite, 32, 32},

      // Ranking medals for places 1 to 3.
      {"Textures/RankIcon/rank_1", Look::Coin, kGold, Emblem::Star, kGold, kIconPx, kIconPx},
      {"Textures/RankIcon/rank_2", Look::Coin, Rgb(200, 205, 215), Emblem::Star, kWhite, kIconPx, kIconPx},
      {"Textures/RankIcon/rank_3", Look::Coin, Rgb(205, 130, 70), Emblem::Star, kWhite, kIconPx, kIconPx},
      // The item-collect event: the ladybug riding on a bubble and the first prize's new launcher.
      {"Bubbles/Ladybug", Look::Ladybug, Rgb(225, 45, 45), Emblem::None, Rgb(30, 30, 35), kSmallIconPx, kSmallIconPx},
      {"UIRes/Event/EmitterSkin", Look::Disc, Rgb(120, 80, 200), Emblem::Star, kGold, kIconPx, kIconPx},
  };

  // Bubble sprites per colour: whole, and the two halves of a two-colour bubble.
  for (const NamedColour& c : kBubbleColours) {
    // Example: Blue gives "Bubbles/Color/Blue", "Bubbles/Color/Blue_Left" and
    // "Bubbles/Color/Blue_Right". Seven colours make 21 rows, Random included.
    const std::string base = std::string("Bubbles/Color/") + std::string(c.name);
    rows.push_back({base, Look::Bubble, c.colour, Emblem::None, kWhite, kBubblePx, kBubblePx});
    // The halves are stored per colour rather than per pair, so any left can be combined with any
    // right: 14 pictures cover every two-colour bubble. Each half has the size of the whole
    // bubble, 128 by 128, not half its width.
    rows.push_back({base + "_Left", Look::BubbleLeft, c.colour, Emblem::None, kWhite, kBubblePx, kBubblePx});
    rows.push_back({base + "_Right", Look::BubbleRight, c.colour, Emblem::None, kWhite, kBubblePx, kBubblePx});
  }

  // The counter obstacle's figures.
  for (int figure = 0; figure <= 9; ++figure) {
    // Leaves accent and size to the defaults, exactly as the Counter ring's row in the list above
    // does, so ring and figure come out equally large and fit over each other. Stating a size in
    // one of the two would call for the same in the other.
    SpriteEntry digit{"Bubbles/Obstacle/Counter" + std::to_string(figure), Look::Overlay, kWhite, Emblem::Digit};
    // Set for the figure 0 too, so no digit depends on what count holds by default.
    digit.count = figure;
    rows.push_back(digit);
  }

  // These calls only append and none of them reads the rows before it, so their order affects
  // nothing but the order of the table.
  AddHomeland(rows);
  AddMap(rows);
  AddLevelDialogs(rows);
  AddChristmasEvent(rows);
  AddPowerBall(rows);
  AddStarRank(rows);

  // The six coin packs of the store, heaps growing with the pack.
  for (int pack = 1; pack <= kCoinPacks; ++pack) {
    // Every heap has the same 192 by 192 canvas. A larger pack shows more coins within it and does
    // not get a larger picture.
    SpriteEntry heap{"UIRes/Store/Coins" + std::to_string(pack), Look::CoinPile, kGold, Emblem::None, kGold,
                     kIconPx * 2, kIconPx * 2};
    // Packs are numbered from 1 and the array from 0: pack 4 reads element 3, which is 5 coins,
    // and pack 6 reads element 5, which is 10.
    heap.count = kPackCoins[static_cast<std::size_t>(pack - 1)];
    rows.push_back(heap);
  }

  // Player portraits are numbered from 1.
  for (int i = 0; i < kPortraitCount; ++i) {
    // Example: i = 4 gives "Headportrait_5" with background 4 % 12 = 4, (190, 160, 240), and hair
    // 4 % 4 = 0, (70, 45, 30). These twelve paths and the three rank medals are the ones in this
    // table that SpritePacker::IsPacked accepts, so a changed folder name has to be changed there
    // as well.
    rows.push_back({"Textures/RankPlayerIcon/Headportrait_" + std::to_string(i + 1), Look::Portrait,
                    kPortraitBackgrounds[static_cast<std::size_t>(i) % kPortraitBackgrounds.size()], Emblem::None,
                    kHairColours[static_cast<std::size_t>(i) % kHairColours.size()], kIconPx, kIconPx});
  }
  return rows;
}

}  // namespace tools
