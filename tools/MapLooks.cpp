// The world map's pictures: the ground of one section with its path through the section's 31
// level nodes, the node discs, the avatar's pin and highlight, the reward icons, the end sign,
// the decorations and the hub buttons' emblems. Coordinates are pixels with y growing downwards.
//
// The ground is drawn at the scale of its canvas against a section of 1080 x 3894 canvas units:
// the path runs through the nodes' places (kNodes) from the previous section's last node to the
// next section's first, so sections that overlap by 255 units join seamlessly, and the lowest
// 255 units fade out over the section below.

#include "tools/SpriteLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tools {
namespace {

// A section of the map in canvas units, and the nodes' places in it (x from the centre, height
// above the section's bottom); the map's section template places its nodes at the same points.
constexpr float kSectionHeight = 3894.f;
// Distance from one section's bottom to the next one's. The nodes of the section above are this
// section's nodes raised by 3639, which is how DrawGround finds the joining points.
constexpr float kSectionStride = 3639.f;
// 3894 - 3639 = 255 canvas units; DrawGround fades the ground out over exactly this height.
constexpr float kOverlap = kSectionHeight - kSectionStride;
// The order is the order of the path, since consecutive entries are joined by straight segments.
// The first and last entries also define the joins to the neighbouring sections, so moving either
// one changes the picture at both ends of the section.
constexpr std::array<Vec2, 31> kNodes{{
    {-300, 270},  {-250, 434},  {-40, 446},   {170, 532},   {330, 748},   {150, 903},   {-60, 938.3f}, {-270, 983},
    {-330, 1209}, {-130, 1357}, {80, 1394},   {290, 1439},  {330, 1636},  {130, 1788},  {-80, 1816},  {-290, 1878},
    {-330, 2067}, {-130, 2249}, {80, 2272},   {290, 2317},  {330, 2462},  {180, 2639},  {-30, 2734},  {-240, 2766},
    {-330, 2918}, {-150, 3144}, {50, 3235},   {250, 3255},  {320, 3490},  {110, 3660},  {-110, 3685},
}};
// Measured from the middle line, so the sand is 92 units wide and 110 with the border on both
// sides. Both values are multiplied by the canvas scale before use.
constexpr float kPathHalfWidth = 46.f;    // canvas units
constexpr float kPathBorder = 9.f;

const Rgba kWhite = Rgb(255, 255, 255);
const Rgba kInk = Rgb(60, 45, 35);
// Used for the pond's shore; the paths on the grounds take their sand from the entry's accent
// instead.
const Rgba kSand = Rgb(238, 214, 160);
const Rgba kWood = Rgb(150, 100, 60);
const Rgba kGold = Rgb(250, 195, 40);
const Rgba kLeaf = Rgb(70, 160, 60);

using Shape = Canvas::Shape;

// Shapes are signed distances in pixels, negative inside. The outline goes on after the body so
// that it stays visible, in a darker shade of the same colour; an outline of 0 draws the body
// alone.
void Fill(Canvas& c, const Shape& shape, Rgba colour, float outline = 2.5f) {
  c.Draw(shape, colour);
  if (outline > 0.f) c.Draw([&](Vec2 p) { return Outline(shape(p), outline); }, Shade(colour, 0.55f));
}

// Captures by value, so the returned paint stays valid after this call. The blend is clamped
// outside the range: with top 10 and bottom 30, y = 15 gives 0.25 and y = 50 gives 1. The two
// heights must differ, as their difference is the divisor.
Canvas::Paint Vertical(float top, float bottom, Rgba a, Rgba b) {
  return [=](Vec2 p) { return Mix(a, b, std::clamp((p.y - top) / (bottom - top), 0.f, 1.f)); };
}

// A stable pseudo-random number in [0, 1) for a cell of a grid.
float Hash(int x, int y, unsigned seed) {
  // Unsigned arithmetic wraps by definition, so large products and negative cells are well defined
  // and give the same picture on each run. Different seeds give unrelated patterns over the same
  // grid.
  unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^ seed * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Keeps the low 16 bits: 0x4000 gives 16384 / 65536 = 0.25, and the largest value, 65535, still
  // stays below 1.
  return static_cast<float>(h & 0xffffu) / 65536.f;
}

// Smooth noise in [0, 1): the hashes of a grid's corners blended across each cell.
float ValueNoise(Vec2 p, float cell, unsigned seed) {
  const float fx = p.x / cell, fy = p.y / cell;
  // Rounds down rather than towards zero, so the fractions below stay between 0 and 1 for negative
  // coordinates too: -0.5 belongs to cell -1 with fraction 0.5.
  const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x), ty = fy - static_cast<float>(y);
  // Eases the fraction so that its slope is zero at both ends of a cell, which hides the grid
  // lines: 0.25 becomes 0.0625 * 2.5 = 0.156, while 0, 0.5 and 1 stay as they are.
  const float sx = tx * tx * (3.f - 2.f * tx), sy = ty * ty * (3.f - 2.f * ty);
  // Blends along x on the cell's upper and lower edges first, then between the two along y.
  const float top = Hash(x, y, seed) + (Hash(x + 1, y, seed) - Hash(x, y, seed)) * sx;
  const float bottom = Hash(x, y + 1, seed) + (Hash(x + 1, y + 1, seed) - Hash(x, y + 1, seed)) * sx;
  return top + (bottom - top) * sy;
}

// A capsule of radius 0 is the segment itself, so this is the plain distance to it and is never
// negative; callers subtract the half width they want.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) { return Capsule(p, a, b, 0.f); }

// Paints back to front: grass, path border, sand, stones. Each layer applies the same fade,
// because a layer without it would end in a hard edge over the section below.
void DrawGround(Canvas& c, const SpriteEntry& e) {
  // The scale comes from the height alone; the width only decides how much field shows on either
  // side of the centred path. A canvas 1947 pixels high gives k = 0.5, which puts the first node
  // 150 pixels left of the centre at y = 1947 - 135 = 1812.
  const float k = static_cast<float>(c.Height()) / kSectionHeight;
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  const auto toPixels = [&](Vec2 node) { return Vec2{w * 0.5f + node.x * k, h - node.y * k}; };
  std::vector<Vec2> path;
  // The previous section's last node seen from here: 3685 - 3639 = 46 units above the bottom, so
  // the path enters through the faded strip.
  path.push_back(toPixels({kNodes.back().x, kNodes.back().y - kSectionStride}));
  for (Vec2 node : kNodes) path.push_back(toPixels(node));
  // The next section's first node, at 270 + 3639 = 3909. That is 15 units above the top edge, so
  // the path runs off the canvas instead of stopping short of it.
  path.push_back(toPixels({kNodes.front().x, kNodes.front().y + kSectionStride}));
  const auto pathDistance = [&](Vec2 p) {
    float d = 1e9f;
    // The nearest of the 32 segments wins, which rounds the bends and merges the pieces without
    // seams. This runs for each point asked about, so its cost grows with the number of nodes.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) d = std::min(d, SegmentDistance(p, path[i], path[i + 1]));
    return d;
  };
  // The lowest overlap fades, so the section below shows through where they meet.
  const float fadePixels = kOverlap * k;
  // 0 at the bottom edge, rising to 1 at the top of the overlap and staying there. At k = 0.5 the
  // fade is 127.5 pixels high.
  const auto fade = [&](Vec2 p) { return std::clamp((h - p.y) / fadePixels, 0.f, 1.f); };
  const Rgba grass = e.colour;
  // The constant shape lies far inside at each point, so the paint reaches the whole canvas.
  c.Draw([](Vec2) { return -1e9f; }, [&](Vec2 p) {
    // Soft patches of lighter and darker grass; tufts in a coarse grid.
    // Banded into a few shades: patches of grass rather than a gradient (and a small file).
    const float patch = std::round((ValueNoise(p, 70.f, 7) - 0.5f) * 5.f) * 0.025f;
    Rgba col = Shade(grass, 1.f + patch);
    const int cx = static_cast<int>(p.x / 18.f), cy = static_cast<int>(p.y / 18.f);
    // The hash picks about 18 in 100 cells to hold a tuft; the seed differs from the patches' one
    // so that the two patterns are unrelated.
    if (Hash(cx, cy, 3) < 0.18f) {
      // The tuft sits in the middle of its 18-pixel cell with a radius of 3, so it cannot reach
      // into a neighbour and only the point's own cell needs checking.
      const Vec2 at{(cx + 0.5f) * 18.f, (cy + 0.5f) * 18.f};
      if (Length(p - at) < 3.f) col = Shade(grass, 0.82f);
    }
    return WithAlpha(col, fade(p));
  });
  const float half = kPathHalfWidth * k, border = kPathBorder * k;
  const Rgba sand = e.accent;
  // The border is a wider path laid underneath; the sand drawn next covers all but its outer 9
  // units on each side.
  c.Draw([&](Vec2 p) { return pathDistance(p) - half - border; }, [&](Vec2 p) { return WithAlpha(Shade(sand, 0.7f), fade(p)); });
  c.Draw([&](Vec2 p) { return pathDistance(p) - half; }, [&](Vec2 p) { return WithAlpha(sand, fade(p)); });
  // Stepping stones along the middle of the path.
  std::vector<Vec2> stones;
  // Each segment is spaced on its own, keeping 30 units clear at both ends so that no stone lies
  // under the middle of a node. The first two nodes are about 171 units apart, giving stones at
  // 30, 72 and 114. A segment of 60 units or less gets none, which also keeps a zero length away
  // from the division.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 a = path[i], b = path[i + 1];
    const float length = Length(b - a);
    for (float t = 30.f * k; t < length - 30.f * k; t += 42.f * k) stones.push_back(a + (b - a) * (t / length));
  }
  // Distance to the nearest stone of radius 7 units. Without stones the result stays huge and
  // nothing is painted.
  c.Draw([&](Vec2 p) {
    float d = 1e9f;
    for (Vec2 s : stones) d = std::min(d, Length(p - s) - 7.f * k);
    return d;
  }, [&](Vec2 p) { return WithAlpha(Shade(sand, 1.18f), 0.8f * fade(p)); });
}

// The event maps: one section each, a content of `height` canvas units whose node line lies
// `base` above its bottom; node i stands at (EventNodeX(i), base + heights[i]). These must match
// the map's layout (MapLayout: the content heights, node lines and EventNodeX) and the node
// heights of MapChallengePart and MapChristmasPart.
constexpr std::array<float, 15> kChallengeHeights{-113, -32, 161, 400, 494, 615, 837, 907, 949, 1115, 1253, 1265, 1372, 1595, 1725};
// Node order, not height order: the second node lies lower than the first (806 - 391 = 415 against
// 430), so the path dips before it climbs.
constexpr std::array<float, 30> kChristmasHeights{-376, -391, -312, -111, 87,   146,  227,  487,  621,  729,
                                                  955,  1111, 1217, 1380, 1608, 1760, 1829, 2035, 2169, 2324,
                                                  2642, 2830, 2970, 3216, 3510, 3644, 3734, 3929, 4157, 4230};
// The angle is in radians and the result a whole number from -300 to 300. Nodes 0 to 3 stand at 0,
// 267, 243 and -47.
float EventNodeX(int index) { return std::round(300.f * std::sin(static_cast<float>(index) * 1.1f)); }

// The ground of an event map: a field with a path through the nodes, snow flecks on the
// Christmas map and stars on the challenge map.
template <std::size_t N>
void DrawEventGround(Canvas& c, const SpriteEntry& e, float height, float base, const std::array<float, N>& heights,
                     bool snow) {
  // Canvas pixels per unit of the map's own content height, so each event map has its own scale.
  const float k = static_cast<float>(c.Height()) / height;
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  const auto toPixels = [&](Vec2 node) { return Vec2{w * 0.5f + node.x * k, h - node.y * k}; };
  std::vector<Vec2> path;
  // The path starts at the bottom edge straight below the first node and ends at the top edge
  // straight above the last one, so it crosses the whole content.
  path.push_back(toPixels({EventNodeX(0), 0.f}));
  for (std::size_t i = 0; i < N; ++i) path.push_back(toPixels({EventNodeX(static_cast<int>(i)), base + heights[i]}));
  path.push_back(toPixels({EventNodeX(static_cast<int>(N) - 1), height}));
  const auto pathDistance = [&](Vec2 p) {
    float d = 1e9f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) d = std::min(d, SegmentDistance(p, path[i], path[i + 1]));
    return d;
  };
  const Rgba field = e.colour;
  // Event maps are a single section, so nothing fades here and the ground stays opaque down to its
  // lowest row.
  c.Draw([](Vec2) { return -1e9f; }, [&](Vec2 p) {
    const float patch = std::round((ValueNoise(p, 60.f, snow ? 11u : 5u) - 0.5f) * 5.f) * 0.03f;
    Rgba col = Shade(field, 1.f + patch);
    const int cx = static_cast<int>(p.x / 22.f), cy = static_cast<int>(p.y / 22.f);
    // About 12 in 100 cells get a dot, in a darker shade of the field when snow is set and in
    // fixed pale yellow otherwise. Its radius of 2.5 fits well inside the 22-pixel cell, so
    // neighbouring cells need no check.
    if (Hash(cx, cy, snow ? 9u : 4u) < 0.12f) {
      const Vec2 at{(cx + 0.5f) * 22.f, (cy + 0.5f) * 22.f};
      if (Length(p - at) < 2.5f) col = snow ? Shade(field, 0.85f) : Rgb(255, 240, 170);
    }
    return col;
  });
  const float half = kPathHalfWidth * k, border = kPathBorder * k;
  c.Draw([&](Vec2 p) { return pathDistance(p) - half - border; }, [&](Vec2) { return Shade(e.accent, 0.7f); });
  c.Draw([&](Vec2 p) { return pathDistance(p) - half; }, [&](Vec2) { return e.accent; });
}

// A locked node takes fixed greys and ignores both of the entry's colours, so locked discs look
// alike whatever the entry says.
void DrawNode(Canvas& c, const SpriteEntry& e, bool locked) {
  const Vec2 centre = c.Centre();
  const float r = c.Size() * 0.46f;
  const Rgba base = locked ? Rgb(150, 150, 160) : e.colour;
  // Drawn first so that only its lower rim shows under the disc. The shifted circle reaches 0.46 *
  // 1.06 = 0.488 of the size below the centre, which still fits within half the size.
  c.Draw([&](Vec2 p) { return Circle(p, centre + Vec2{0.f, 0.06f * r}, r); }, WithAlpha(kInk, 0.35f), 3.f);  // shadow
  c.Draw([&](Vec2 p) { return Circle(p, centre, r); }, Vertical(centre.y - r, centre.y + r, Shade(base, 1.25f), Shade(base, 0.8f)));
  c.Draw([&](Vec2 p) { return Outline(Circle(p, centre, r - 2.f), 4.f); }, Shade(base, 0.5f));
  const Rgba face = locked ? Rgb(215, 215, 222) : e.accent;
  // The gradient spans the full disc, not the smaller face, so the face shows only its middle
  // part, from 0.14 to 0.86.
  c.Draw([&](Vec2 p) { return Circle(p, centre, 0.72f * r); }, Vertical(centre.y - r, centre.y + r, Shade(face, 1.1f), Shade(face, 0.92f)));
  c.Draw([&](Vec2 p) { return Ellipse(p, centre + Vec2{-0.25f, -0.42f} * r, Vec2{0.34f, 0.14f} * r, -0.4f); },
         WithAlpha(kWhite, 0.45f), 2.f);
  if (!locked) return;
  // A padlock at the lower right: the level cannot be played yet.
  const Vec2 lock = centre + Vec2{0.5f, 0.5f} * r;
  const float s = 0.36f * r;
  // The shackle comes before the body, whose box covers the ring's lower part and leaves an arch
  // standing out at the top.
  c.Draw([&](Vec2 p) { return Outline(Circle(p, lock - Vec2{0.f, 0.45f * s}, 0.55f * s), 0.22f * s); }, Rgb(90, 90, 100));
  Fill(c, [&](Vec2 p) { return RoundedBox(p, lock + Vec2{0.f, 0.25f * s}, Vec2{0.85f, 0.65f} * s, 0.2f * s); }, kGold, 2.f);
  c.Draw([&](Vec2 p) { return Circle(p, lock + Vec2{0.f, 0.2f * s}, 0.16f * s); }, kInk);
}

void DrawRing(Canvas& c, const SpriteEntry& e) {
  const Vec2 centre = c.Centre();
  const float r = c.Size() * 0.5f;
  c.Draw([&](Vec2 p) { return Circle(p, centre, r); }, [&](Vec2 p) {
    const float d = Length(p - centre) / r;
    // Brightest at 0.72 of the radius and zero at 0.44 and 1, so the glow dies out before the
    // circle's edge. Squaring softens the flanks: at 0.86 the band is 0.5 and the opacity 0.25.
    const float band = std::clamp(1.f - std::fabs(d - 0.72f) / 0.28f, 0.f, 1.f);
    return WithAlpha(e.colour, band * band);
  });
}

// Order matters: the lid overlaps the body's top, the two straps run over both, and the lock comes
// last because it sits across the seam.
void DrawChest(Canvas& c, const SpriteEntry& e) {
  const float s = c.Size();
  const Vec2 centre = c.Centre();
  Fill(c, [&](Vec2 p) { return RoundedBox(p, centre + Vec2{0.f, 0.12f * s}, Vec2{0.4f, 0.26f} * s, 0.05f * s); }, e.colour, 3.f);
  Fill(c, [&](Vec2 p) { return RoundedBox(p, centre + Vec2{0.f, -0.2f * s}, Vec2{0.42f, 0.14f} * s, 0.1f * s); },
       Shade(e.colour, 1.15f), 3.f);
  for (float x : {-0.26f, 0.26f})
    c.Draw([&](Vec2 p) { return RoundedBox(p, centre + Vec2{x, 0.f} * s, Vec2{0.05f, 0.4f} * s, 0.02f * s); }, e.accent);
  Fill(c, [&](Vec2 p) { return RoundedBox(p, centre + Vec2{0.f, -0.02f * s}, Vec2{0.09f, 0.11f} * s, 0.03f * s); }, e.accent, 2.f);
}

void DrawEgg(Canvas& c, const SpriteEntry& e) {
  const float s = c.Size();
  const Vec2 centre = c.Centre() + Vec2{0.f, 0.04f * s};
  // Two half ellipses sharing the width 0.3 s, 0.4 s high above the centre and 0.32 s below.
  // Multiplying by 0.3 s turns the ratio back into pixels; this is exact to the sides and
  // approximate elsewhere: for s = 100, a point 10 pixels above the top measures 7.5.
  const auto egg = [&](Vec2 p) {
    const Vec2 q = p - centre;
    const float squash = q.y < 0.f ? 0.4f : 0.32f;  // the egg is taller above its widest line
    return (Length({q.x / (0.3f * s), q.y / (squash * s)}) - 1.f) * 0.3f * s;
  };
  c.Draw(egg, Vertical(centre.y - 0.4f * s, centre.y + 0.35f * s, Shade(e.colour, 1.3f), Shade(e.colour, 0.85f)));
  c.Draw([&](Vec2 p) { return Outline(egg(p), 3.f); }, Shade(e.colour, 0.55f));
  c.Draw([&](Vec2 p) { return Ellipse(p, centre + Vec2{-0.1f, -0.15f} * s, Vec2{0.06f, 0.1f} * s, 0.3f); }, WithAlpha(kWhite, 0.7f), 2.f);
}

void DrawEggBroken(Canvas& c, const SpriteEntry& e) {
  const float s = c.Size();
  const Vec2 centre = c.Centre() + Vec2{0.f, 0.04f * s};
  const auto egg = [&](Vec2 p) {
    const Vec2 q = p - centre;
    const float squash = q.y < 0.f ? 0.4f : 0.32f;
    return (Length({q.x / (0.3f * s), q.y / (squash * s)}) - 1.f) * 0.3f * s;
  };
  // The rim zigzags across the egg a little above its widest line; only the shell below stays.
  std::vector<Vec2> cut{{0.f, 0.f}, {static_cast<float>(c.Width()), 0.f}};
  const int teeth = 6;
  // Counts down to keep the polygon from crossing itself. The seven points span 0.7 s, wider than
  // the egg's 0.6 s, so the cut passes right through; odd points lie 0.12 s above the centre and
  // even ones 0.02 s below it.
  for (int i = teeth; i >= 0; --i) {
    const float x = centre.x + (static_cast<float>(i) / teeth - 0.5f) * 0.7f * s;
    cut.push_back({x, centre.y + ((i % 2) ? -0.12f : 0.02f) * s});
  }
  const auto shell = [&](Vec2 p) { return Subtract(egg(p), Polygon(p, cut)); };
  c.Draw(shell, Vertical(centre.y - 0.1f * s, centre.y + 0.35f * s, Shade(e.colour, 1.2f), Shade(e.colour, 0.8f)));
  c.Draw([&](Vec2 p) { return Outline(shell(p), 3.f); }, Shade(e.colour, 0.55f));
}

void DrawHammer(Canvas& c, const SpriteEntry& e) {
  const float s = c.Size();
  const Vec2 centre = c.Centre();
  // The handle is drawn first so that the head covers its upper end.
  c.Draw([&](Vec2 p) { return Capsule(p, centre + Vec2{-0.25f, 0.3f} * s, centre + Vec2{0.08f, -0.05f} * s, 0.06f * s); },
         Shade(e.accent, 1.f));
  const Vec2 head = centre + Vec2{0.12f, -0.12f} * s;
  const auto block = [&](Vec2 p) {
    // The head lies across the handle: the handle's direction turned by a right angle.
    const Vec2 d = p - head;
    // Turns the point by 45 degrees (0.7071 is the sine and cosine): an offset of (1, 1) becomes
    // (0, 1.41). The box's long side therefore runs from upper left to lower right, across the
    // rising handle.
    const Vec2 q{(d.x - d.y) * 0.7071f, (d.x + d.y) * 0.7071f};
    return RoundedBox(q, {0.f, 0.f}, Vec2{0.12f, 0.26f} * s, 0.04f * s);
  };
  c.Draw(block, Vertical(head.y - 0.25f * s, head.y + 0.25f * s, Shade(e.colour, 1.25f), Shade(e.colour, 0.8f)));
  c.Draw([&](Vec2 p) { return Outline(block(p), 3.f); }, Shade(e.colour, 0.5f));
}

// The width sets the round head and the height only how far the tip reaches, so a taller canvas
// gives a longer point under the same head.
void DrawPin(Canvas& c, const SpriteEntry& e) {
  const float w = static_cast<float>(c.Width());
  const Vec2 head{w * 0.5f, w * 0.5f};
  const float r = w * 0.46f;
  const auto pin = [&](Vec2 p) {
    // The triangle's upper corners lie 0.86 r from the head's centre, inside the circle, so the
    // union has no notch where the two meet.
    const std::vector<Vec2> tip{{head.x - 0.7f * r, head.y + 0.5f * r}, {head.x + 0.7f * r, head.y + 0.5f * r},
                                {head.x, static_cast<float>(c.Height()) - 3.f}};
    return Union(Circle(p, head, r), Polygon(p, tip));
  };
  c.Draw(pin, Vertical(0.f, static_cast<float>(c.Height()), Shade(e.colour, 1.2f), Shade(e.colour, 0.8f)));
  c.Draw([&](Vec2 p) { return Outline(pin(p), 4.f); }, Shade(e.colour, 0.5f));
  c.Draw([&](Vec2 p) { return Circle(p, head, 0.82f * r); }, kWhite);
}

void DrawSign(Canvas& c, const SpriteEntry& e) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  // The post reaches up to 0.4 h and the board down to 0.48 h, so the board, drawn later, hides
  // the post's top.
  Fill(c, [&](Vec2 p) { return RoundedBox(p, {w * 0.5f, h * 0.7f}, {w * 0.04f, h * 0.3f}, 3.f); }, kWood, 3.f);
  const std::vector<Vec2> board{{w * 0.08f, h * 0.12f}, {w * 0.82f, h * 0.12f}, {w * 0.95f, h * 0.3f},
                                {w * 0.82f, h * 0.48f}, {w * 0.08f, h * 0.48f}};
  Fill(c, [&](Vec2 p) { return Polygon(p, board); }, e.colour, 4.f);
  for (float x : {0.3f, 0.5f, 0.7f})
    c.Draw([&](Vec2 p) { return Circle(p, {w * x, h * 0.3f}, h * 0.05f); }, e.accent);
}

void DrawTree(Canvas& c, const SpriteEntry& e) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  Fill(c, [&](Vec2 p) { return RoundedBox(p, {w * 0.5f, h * 0.8f}, {w * 0.07f, h * 0.18f}, 4.f); }, kWood, 2.f);
  // The three circles are joined before the outline is taken; outlining them one by one would draw
  // their edges across the inside of the crown.
  const auto crown = [&](Vec2 p) {
    float d = Circle(p, {w * 0.5f, h * 0.36f}, w * 0.3f);
    d = Union(d, Circle(p, {w * 0.3f, h * 0.5f}, w * 0.22f));
    return Union(d, Circle(p, {w * 0.7f, h * 0.5f}, w * 0.22f));
  };
  c.Draw(crown, Vertical(h * 0.05f, h * 0.72f, Shade(e.colour, 1.25f), Shade(e.colour, 0.8f)));
  c.Draw([&](Vec2 p) { return Outline(crown(p), 3.f); }, Shade(e.colour, 0.55f));
  for (Vec2 f : {Vec2{0.38f, 0.3f}, Vec2{0.62f, 0.45f}, Vec2{0.3f, 0.55f}})
    c.Draw([&](Vec2 p) { return Circle(p, {w * f.x, h * f.y}, w * 0.035f); }, e.accent);
}

void DrawPine(Canvas& c, const SpriteEntry& e) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  Fill(c, [&](Vec2 p) { return RoundedBox(p, {w * 0.5f, h * 0.88f}, {w * 0.07f, h * 0.1f}, 3.f); }, kWood, 2.f);
  // From the lowest tier to the highest, so each tier overlaps the one below. The tiers span 0.44
  // to 0.82, 0.24 to 0.62 and 0.04 to 0.42 of the height, narrower and lighter towards the top.
  for (int i = 2; i >= 0; --i) {
    const float top = h * (0.04f + 0.2f * static_cast<float>(i)), bottom = h * (0.42f + 0.2f * static_cast<float>(i));
    const float half = w * (0.26f + 0.08f * static_cast<float>(i));
    const std::vector<Vec2> tier{{w * 0.5f, top}, {w * 0.5f + half, bottom}, {w * 0.5f - half, bottom}};
    Fill(c, [&](Vec2 p) { return Polygon(p, tier); }, Shade(e.colour, 1.f - 0.08f * static_cast<float>(i)), 2.5f);
  }
}

void DrawBush(Canvas& c, const SpriteEntry& e) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  const auto bush = [&](Vec2 p) {
    float d = Circle(p, {w * 0.3f, h * 0.62f}, w * 0.22f);
    d = Union(d, Circle(p, {w * 0.55f, h * 0.48f}, w * 0.26f));
    d = Union(d, Circle(p, {w * 0.74f, h * 0.64f}, w * 0.2f));
    // The low box fills the gaps between the circles at the bottom and gives the bush a level
    // base.
    return Union(d, RoundedBox(p, {w * 0.52f, h * 0.76f}, {w * 0.4f, h * 0.12f}, h * 0.1f));
  };
  c.Draw(bush, Vertical(h * 0.2f, h * 0.9f, Shade(e.colour, 1.2f), Shade(e.colour, 0.8f)));
  c.Draw([&](Vec2 p) { return Outline(bush(p), 3.f); }, Shade(e.colour, 0.55f));
  for (Vec2 f : {Vec2{0.35f, 0.55f}, Vec2{0.6f, 0.42f}, Vec2{0.72f, 0.62f}})
    c.Draw([&](Vec2 p) { return Circle(p, {w * f.x, h * f.y}, w * 0.04f); }, e.accent);
}

void DrawFlowers(Canvas& c, const SpriteEntry& e) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  c.Draw([&](Vec2 p) { return Ellipse(p, {w * 0.5f, h * 0.75f}, Vec2{0.45f * w, 0.18f * h}, 0.f); }, Shade(kLeaf, 1.1f), 2.f);
  const std::array<Vec2, 5> at{{{0.25f, 0.6f}, {0.45f, 0.45f}, {0.68f, 0.58f}, {0.35f, 0.78f}, {0.6f, 0.8f}}};
  for (std::size_t i = 0; i < at.size(); ++i) {
    const Vec2 f{w * at[i].x, h * at[i].y};
    const Rgba petal = i % 2 == 0 ? e.colour : e.accent;
    for (int k = 0; k < 5; ++k) {
      // 1.2566 is a fifth of a full turn in radians, with the first petal straight up. Petal
      // centres are about 0.082 w apart and the radius is 0.05 w, so neighbours overlap; the gold
      // disc then covers the place where they meet.
      const Vec2 d = Rotate(Vec2{0.f, -0.07f * w}, 1.2566f * static_cast<float>(k));
      c.Draw([&](Vec2 p) { return Circle(p, f + d, 0.05f * w); }, petal);
    }
    c.Draw([&](Vec2 p) { return Circle(p, f, 0.035f * w); }, kGold);
  }
}

void DrawRock(Canvas& c, const SpriteEntry& e) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  const std::vector<Vec2> rock{{w * 0.12f, h * 0.85f}, {w * 0.2f, h * 0.45f}, {w * 0.45f, h * 0.22f}, {w * 0.72f, h * 0.3f},
                               {w * 0.9f, h * 0.6f}, {w * 0.88f, h * 0.85f}};
  // One outline shared by the body and its edge line, with a flat base at 0.85 h.
  const auto shape = [&](Vec2 p) { return Polygon(p, rock) + 0.f; };
  c.Draw(shape, Vertical(h * 0.2f, h * 0.9f, Shade(e.colour, 1.25f), Shade(e.colour, 0.75f)));
  c.Draw([&](Vec2 p) { return Outline(shape(p), 3.f); }, Shade(e.colour, 0.5f));
  c.Draw([&](Vec2 p) { return Ellipse(p, {w * 0.42f, h * 0.38f}, Vec2{0.12f * w, 0.05f * h}, -0.4f); }, WithAlpha(kWhite, 0.4f), 2.f);
}

void DrawPond(Canvas& c, const SpriteEntry& e) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  const Vec2 centre{w * 0.5f, h * 0.5f};
  // The shore is a larger ellipse under the water; what stays visible is 0.06 w wide at the sides
  // and 0.08 h at the top and bottom.
  c.Draw([&](Vec2 p) { return Ellipse(p, centre, Vec2{0.48f * w, 0.46f * h}, 0.f); }, Shade(kSand, 0.85f), 2.f);
  c.Draw([&](Vec2 p) { return Ellipse(p, centre, Vec2{0.42f * w, 0.38f * h}, 0.f); },
         Vertical(h * 0.1f, h * 0.9f, Shade(e.colour, 1.2f), Shade(e.colour, 0.85f)));
  c.Draw([&](Vec2 p) { return Ellipse(p, centre + Vec2{-0.12f * w, -0.12f * h}, Vec2{0.14f * w, 0.05f * h}, 0.f); },
         WithAlpha(kWhite, 0.5f), 2.f);
  for (Vec2 pad : {Vec2{0.66f, 0.6f}, Vec2{0.36f, 0.66f}})
    Fill(c, [&](Vec2 p) { return Ellipse(p, {w * pad.x, h * pad.y}, Vec2{0.08f * w, 0.06f * h}, 0.f); }, e.accent, 1.5f);
}

void DrawMushroom(Canvas& c, const SpriteEntry& e) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  Fill(c, [&](Vec2 p) { return RoundedBox(p, {w * 0.5f, h * 0.72f}, {w * 0.13f, h * 0.22f}, w * 0.08f); }, Rgb(245, 235, 215), 2.f);
  const auto cap = [&](Vec2 p) {
    // The second term is negative above half the height, so the intersection keeps the ellipse's
    // upper part and gives the cap a flat underside, level with the top of the stem.
    return Intersect(Ellipse(p, {w * 0.5f, h * 0.48f}, Vec2{0.44f * w, 0.4f * h}, 0.f), p.y - h * 0.5f);
  };
  c.Draw(cap, Vertical(h * 0.1f, h * 0.5f, Shade(e.colour, 1.2f), Shade(e.colour, 0.85f)));
  c.Draw([&](Vec2 p) { return Outline(cap(p), 3.f); }, Shade(e.colour, 0.5f));
  for (Vec2 d : {Vec2{0.35f, 0.3f}, Vec2{0.58f, 0.22f}, Vec2{0.68f, 0.38f}})
    c.Draw([&](Vec2 p) { return Circle(p, {w * d.x, h * d.y}, w * 0.05f); }, e.accent);
}

// The shared base of the hub emblems: DrawGear and DrawHouse call it first and paint their emblem
// over it.
void DrawButtonDisc(Canvas& c, const SpriteEntry& e) {
  const Vec2 centre = c.Centre();
  const float r = c.Size() * 0.46f;
  c.Draw([&](Vec2 p) { return Circle(p, centre, r); }, Vertical(centre.y - r, centre.y + r, Shade(e.colour, 1.2f), Shade(e.colour, 0.8f)));
  c.Draw([&](Vec2 p) { return Outline(Circle(p, centre, r - 2.f), 4.f); }, Shade(e.colour, 0.5f));
}

void DrawGear(Canvas& c, const SpriteEntry& e) {
  DrawButtonDisc(c, e);
  const Vec2 centre = c.Centre();
  const float r = c.Size() * 0.26f;
  const auto gear = [&](Vec2 p) {
    const Vec2 q = p - centre;
    float d = Length(q) - r;
    const float angle = std::atan2(q.y, q.x);
    // The cosine peaks eight times per turn, giving eight teeth. It exceeds 0.3 for about 18 of
    // each 45 degrees, and there the rim moves out by 0.32 r. The angle's jump at half a turn does
    // not show, as the cosine is the same on both sides.
    const float tooth = std::cos(angle * 8.f) > 0.3f ? 0.32f * r : 0.f;
    return Subtract(d - tooth, Circle(p, centre, 0.4f * r));
  };
  c.Draw(gear, e.accent);
}

void DrawHouse(Canvas& c, const SpriteEntry& e) {
  DrawButtonDisc(c, e);
  const Vec2 centre = c.Centre();
  const float s = c.Size() * 0.3f;
  const std::vector<Vec2> roof{{centre.x, centre.y - 0.95f * s}, {centre.x + 0.95f * s, centre.y - 0.1f * s},
                               {centre.x - 0.95f * s, centre.y - 0.1f * s}};
  c.Draw([&](Vec2 p) { return Polygon(p, roof); }, Rgb(215, 70, 55));
  // The walls start at the roof's lower edge, 0.1 s above the centre, and end 0.9 s below it,
  // where the door also ends, so both stand on one line.
  c.Draw([&](Vec2 p) { return RoundedBox(p, centre + Vec2{0.f, 0.4f * s}, Vec2{0.65f, 0.5f} * s, 2.f); }, e.accent);
  c.Draw([&](Vec2 p) { return RoundedBox(p, centre + Vec2{0.f, 0.6f * s}, Vec2{0.18f, 0.3f} * s, 2.f); }, kWood);
}

}  // namespace

// Picks the painter by the entry's piece; colours come from the entry and proportions from the
// canvas. There is no default branch, so a value without a case leaves the canvas as it was.
void SpriteLooks::DrawMap(Canvas& canvas, const SpriteEntry& e) {
  switch (e.mapPiece) {
    case MapPiece::Ground: DrawGround(canvas, e); break;
    case MapPiece::Node: DrawNode(canvas, e, false); break;
    case MapPiece::NodeLocked: DrawNode(canvas, e, true); break;
    case MapPiece::Ring: DrawRing(canvas, e); break;
    case MapPiece::Chest: DrawChest(canvas, e); break;
    case MapPiece::Egg: DrawEgg(canvas, e); break;
    case MapPiece::EggBroken: DrawEggBroken(canvas, e); break;
    case MapPiece::Hammer: DrawHammer(canvas, e); break;
    case MapPiece::Pin: DrawPin(canvas, e); break;
    case MapPiece::Sign: DrawSign(canvas, e); break;
    case MapPiece::Tree: DrawTree(canvas, e); break;
    case MapPiece::Pine: DrawPine(canvas, e); break;
    case MapPiece::Bush: DrawBush(canvas, e); break;
    case MapPiece::Flowers: DrawFlowers(canvas, e); break;
    case MapPiece::Rock: DrawRock(canvas, e); break;
    case MapPiece::Pond: DrawPond(canvas, e); break;
    case MapPiece::Mushroom: DrawMushroom(canvas, e); break;
    case MapPiece::Gear: DrawGear(canvas, e); break;
    case MapPiece::House: DrawHouse(canvas, e); break;
    // The content height and node line are given in canvas units, and the number of nodes is
    // deduced from the height table.
    case MapPiece::ChallengeGround: DrawEventGround(canvas, e, 4000.f, 528.f, kChallengeHeights, false); break;
    case MapPiece::ChristmasGround: DrawEventGround(canvas, e, 6800.f, 806.f, kChristmasHeights, true); break;
  }
}

}  // namespace tools
