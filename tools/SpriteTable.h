#pragma once
// The list of placeholder sprites the build generates: resource path -> look, colours, size.
// Adding a sprite is one more row in SpriteTable.cpp.

#include "tools/Canvas.h"

#include <string>
#include <vector>

namespace tools {

/// How a sprite is drawn (see SpriteLooks.cpp).
enum class Look {
  Default,      // checkerboard: the fallback for missing sprites, easy to spot on screen
  Bubble,       // shaded ball with a highlight; the emblem, if any, sits inside
  BubbleLeft,   // left half of a bubble on a full-size transparent canvas
  BubbleRight,  // right half, so a Left and a Right sprite at one position make a whole bubble
  Overlay,      // the emblem alone, filling the canvas (obstacle pieces laid over a bubble)
  Panel,        // rounded rectangle with a border; 9-slice margins of 32 px
  Button,       // rounded rectangle with a darker lip below; 9-slice margins of 24 px
  Disc,         // flat round icon background with an optional emblem
  Coin,         // shaded coin with a rim and an emblem (a star by default)
  Star,         // five-pointed star with an outline
  Dot,          // small round dot with a soft edge
  Glow,         // radial fade from the centre, for particles and halos
  Bar,          // horizontal capsule; 9-slice margins of half its height
  Portrait,     // round player portrait: background colour, face and hair in the accent colour
  Solid,        // the colour everywhere, for masks and tinted rectangles
  Homeland,     // a homeland picture: `piece` at `level`, in the colour (main) and accent (trim)
  Map,          // a world-map picture: `mapPiece`, in the colour (main) and accent (trim)
  CoinPile,     // `count` shaded coins heaped up (store packs grow with their coins)
  Gift,         // a box in the colour tied with a ribbon in the accent (packs of goods)
  Ladybug,      // a ladybug seen from above: wing cases in the colour, head and spots in the accent
};

/// What a Map look draws (see MapLooks.cpp).
enum class MapPiece {
  Ground,      // a section's ground with the path through its 31 nodes
  Node,        // a level node's disc; NodeLocked adds the padlock and greys it
  NodeLocked,
  Ring,        // the highlight under the avatar
  Chest,       // the coins treasure of a level
  Egg,         // the golden-egg hint
  EggBroken,   // a golden egg broken open: the lower shell with a jagged rim
  Hammer,      // the golden egg's hammer: a wooden handle and a head in the colour
  Pin,         // the avatar's map pin, with room for the portrait
  Sign,        // the signpost at the end of the reachable levels
  Tree, Pine, Bush, Flowers, Rock, Pond, Mushroom,  // decorations
  Gear, House,  // hub button pictures (a disc with the emblem)
  ChallengeGround, ChristmasGround,  // the event maps' grounds with their paths through the nodes
};

/// What a Homeland look draws (see HomelandLooks.cpp).
enum class HomelandPiece {
  Background, House, Pool, Door, Garden, Mailbox, Trod,  // the components, by level
  Sign,      // the cover over a component never built
  Scaffold,  // the cover while a component is built
  Wrapped,   // the cover once its build is done, until collected
  Works,     // the path's building works
  Donut,     // the donut currency
  Fox, Hedgehog, Dog,    // the launcher characters, seated
  Flower, Bubble, Doze,  // what they play with, and the "z" of their doze
  Chest,     // the reward treasure
  Finger,    // the tutorial's pointing finger
  Camera,    // the photo-mode button's icon
};

/// The picture drawn inside a look, in its accent colour.
enum class Emblem {
  None, Star, Ring, Cross, Plus, Diamond, Bolt, Dot, Triangle, Blades, Arrow, Flame, Chain,
  Flake, Cloud, Wings, Eye, Bars, Blob, Drop, Swirl,
  Minus,  // a bar, for decrease buttons
  NoAds,  // a screen crossed out by a slash
  Digit,  // the seven-segment figure of the entry's `count` (0..9)
};

struct SpriteEntry {
  std::string path;  // resource path without extension; the file is path + ".png"
  Look look = Look::Default;
  Rgba colour{1.f, 1.f, 1.f, 1.f};
  Emblem emblem = Emblem::None;
  Rgba accent{1.f, 1.f, 1.f, 1.f};
  int width = 128;
  int height = 128;
  HomelandPiece piece = HomelandPiece::Background;  // Look::Homeland only
  int level = 0;                                     // Look::Homeland only
  MapPiece mapPiece = MapPiece::Ground;              // Look::Map only
  int count = 1;  // how many of a repeated piece a look draws (coins of a pile); the figure of a Digit
};

class SpriteTable {
 public:
  /// Every sprite to generate, in a fixed order; paths are unique.
  static std::vector<SpriteEntry> Entries();
};

}  // namespace tools
