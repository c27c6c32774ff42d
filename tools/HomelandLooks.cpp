// The homeland's pictures: each component at levels 0 to 2 (the colour and accent of the entry
// give the style), the Background at its three levels, the covers drawn while a component is
// built, and the donut. Coordinates are pixels with y growing downwards; shapes are placed in
// fractions of the canvas so that any size works.

#include "tools/SpriteLooks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tools {
namespace {

// Materials that look the same in every style; what varies between styles comes from the entry's
// colour and accent.
const Rgba kWhite = Rgb(255, 255, 255);
const Rgba kInk = Rgb(60, 45, 35);
const Rgba kDirt = Rgb(170, 130, 85);
const Rgba kStone = Rgb(165, 160, 150);
const Rgba kLeaf = Rgb(70, 160, 60);
const Rgba kWood = Rgb(150, 100, 60);
const Rgba kGlass = Rgb(190, 230, 250);

using Shape = Canvas::Shape;

// Fractions of the canvas to pixels.
struct Frame {
  float w, h;
  // On a 200 by 100 canvas, At(0.5, 0.5) is (100, 50) and Min(0.1) is 10. Size does the same sum
  // as At but is used for half extents and radii, which stretch with the canvas.
  Vec2 At(float fx, float fy) const { return {fx * w, fy * h}; }
  Vec2 Size(float fx, float fy) const { return {fx * w, fy * h}; }
  float X(float f) const { return f * w; }
  float Y(float f) const { return f * h; }
  float Min(float f) const { return f * std::min(w, h); }
};

// Takes half extents, so a half size of (0.42, 0.08) covers 84% of the width and 16% of the
// height. The corner radius is in plain pixels and does not scale.
float Box(Vec2 p, Vec2 centre, Vec2 half, float corner = 2.f) { return RoundedBox(p, centre, half, corner); }

// Paints the body first and then a darker band over its edge. The band is centred on the edge, so
// a 3 pixel outline reaches 1.5 pixels beyond the shape. An outline of 0 leaves the body bare. The
// lambda may hold references because Draw has finished with it when it returns.
void Fill(Canvas& c, const Shape& shape, Rgba colour, float outline = 3.f) {
  c.Draw(shape, colour);
  if (outline > 0.f) c.Draw([&](Vec2 p) { return Outline(shape(p), outline); }, Shade(colour, 0.55f));
}

// The ramp is clamped: above top the colour is a, below bottom it is b. The two heights must
// differ, as their difference is the divisor. The values are captured by copy because the returned
// paint outlives this call.
Canvas::Paint Vertical(float top, float bottom, Rgba a, Rgba b) {
  return [=](Vec2 p) { return Mix(a, b, std::clamp((p.y - top) / (bottom - top), 0.f, 1.f)); };
}

// A cheap scatter of dots: one jittered dot in two of three grid cells, placed by a hash of the cell.
float Scatter(Vec2 p, float cell, float radius, unsigned seed) {
  // floor, unlike a plain cast, keeps cells the same size on both sides of zero.
  const int cx = static_cast<int>(std::floor(p.x / cell)), cy = static_cast<int>(std::floor(p.y / cell));
  // The hash depends only on the cell and the seed, so a picture comes out the same on each run,
  // and another seed gives another pattern. Unsigned arithmetic wraps around on overflow, which
  // the mixing relies on.
  unsigned h = static_cast<unsigned>(cx) * 73856093u ^ static_cast<unsigned>(cy) * 19349663u ^ seed * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // An empty cell answers with a huge distance, which Draw turns into zero coverage. The same 1e9
  // serves as a mask in the drawings below.
  if (h % 3 == 0) return 1e9f;
  const float jx = static_cast<float>(h & 0xff) / 255.f, jy = static_cast<float>((h >> 8) & 0xff) / 255.f;
  // The centre stays between 0.2 and 0.8 of the cell. Only the pixel's own cell is looked at, so a
  // dot is whole while its radius is at most a fifth of the cell: in a cell of 10 the centre lies
  // between 2 and 8, and a radius of 2 still fits.
  const Vec2 centre{(cx + 0.2f + 0.6f * jx) * cell, (cy + 0.2f + 0.6f * jy) * cell};
  return Circle(p, centre, radius);
}

// The corners may come in either winding, because Polygon finds the inside by counting edge
// crossings.
float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) { return Polygon(p, {a, b, c}); }

// --- components -------------------------------------------------------------------------------

void DrawBackground(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  const float horizon = f.Y(0.22f);
  const Rgba hills = e.level == 0 ? Rgb(150, 160, 150) : e.level == 1 ? Rgb(95, 170, 90) : Rgb(70, 175, 95);
  const Rgba ground = e.level == 0 ? Rgb(175, 160, 110) : e.level == 1 ? Rgb(120, 195, 90) : Rgb(105, 205, 95);
  // The hills are whole circles; the ground painted next covers everything below the horizon, so
  // only their tops remain.
  c.Draw([&](Vec2 p) { return Union(Circle(p, f.At(0.2f, 0.33f), f.X(0.42f)), Circle(p, f.At(0.8f, 0.30f), f.X(0.38f))); },
         Vertical(f.Y(0.05f), f.Y(0.3f), Shade(hills, 1.15f), hills));
  // A half plane: the distance turns negative once the pixel is below the horizon.
  c.Draw([&](Vec2 p) { return horizon - p.y; }, Vertical(horizon, f.h, ground, Shade(ground, 0.85f)));
  // Grass tufts, or stones on the bare lot.
  c.Draw([&](Vec2 p) { return p.y < horizon + 20.f ? 1e9f : Scatter(p, f.Min(0.09f), f.Min(0.012f), 7); },
         e.level == 0 ? Shade(kStone, 0.9f) : Shade(ground, 0.75f));
  if (e.level >= 1) {
    // Trees along the horizon and a fence.
    for (float x : {0.08f, 0.3f, 0.72f, 0.93f}) {
      // The trunk goes first so that the crown overlaps its upper end.
      c.Draw([&](Vec2 p) { return Box(p, f.At(x, 0.2f), f.Size(0.012f, 0.04f)); }, kWood);
      Fill(c, [&](Vec2 p) { return Circle(p, f.At(x, 0.15f), f.Min(0.06f)); }, Shade(kLeaf, 0.9f));
    }
    const float fence = f.Y(0.255f);
    c.Draw([&](Vec2 p) { return Box(p, {f.w * 0.5f, fence}, {f.w * 0.5f, f.Y(0.004f)}); }, Rgb(240, 235, 220));
    c.Draw([&](Vec2 p) {
      const float cell = f.X(0.05f);
      // Folds the picture into cells so that one box makes a whole row of posts. On a canvas 1000
      // wide the cell is 50, and pixel 130 folds to 30 - 25 = 5, inside the post centred at 125.
      const float x = std::fmod(p.x, cell) - cell * 0.5f;
      return Box({x, p.y}, {0.f, fence}, {f.X(0.006f), f.Y(0.018f)});
    }, Rgb(240, 235, 220));
  }
  if (e.level >= 2) {
    // Flowers over the lawn.
    c.Draw([&](Vec2 p) { return p.y < horizon + 30.f ? 1e9f : Scatter(p, f.Min(0.07f), f.Min(0.011f), 19); },
           Rgb(250, 120, 170));
    // Another cell size and seed keep these dots from following the first flowers; where two meet,
    // this later colour lies on top.
    c.Draw([&](Vec2 p) { return p.y < horizon + 30.f ? 1e9f : Scatter(p, f.Min(0.08f), f.Min(0.01f), 31); },
           Rgb(255, 225, 80));
  }
}

void DrawHouse(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  // The bare lot is only a foundation slab, so nothing below has to handle level 0.
  if (e.level == 0) {
    Fill(c, [&](Vec2 p) { return Box(p, f.At(0.5f, 0.85f), f.Size(0.42f, 0.08f), 6.f); }, kStone);
    return;
  }
  const bool big = e.level >= 2;
  const float wallTop = big ? 0.38f : 0.5f;
  // Centre and half height are derived from the top edge so that the foot stays at 0.95: a top of
  // 0.38 gives centre 0.665 and half height 0.285.
  const auto wall = [&](Vec2 p) { return Box(p, f.At(0.5f, (wallTop + 0.95f) * 0.5f), f.Size(0.38f, (0.95f - wallTop) * 0.5f)); };
  // Painted before the roof, which then overlaps the lower end of the chimney.
  if (big) Fill(c, [&](Vec2 p) { return Box(p, f.At(0.72f, 0.14f), f.Size(0.05f, 0.1f)); }, Shade(e.accent, 0.8f));
  Fill(c, wall, e.colour);
  // The base sits 0.02 below the top of the wall, so no gap shows between them, and it runs from
  // 0.04 to 0.96 to overhang walls that span 0.12 to 0.88.
  Fill(c, [&](Vec2 p) { return Triangle(p, f.At(0.04f, wallTop + 0.02f), f.At(0.96f, wallTop + 0.02f), f.At(0.5f, big ? 0.05f : 0.16f)); },
       e.accent);
  Fill(c, [&](Vec2 p) { return Box(p, f.At(0.5f, 0.83f), f.Size(0.08f, 0.12f), 4.f); }, kWood);
  // Both branches name the vector type because a conditional cannot choose between bare braced
  // lists. The upper row is kept for the big house: the small one's wall starts at 0.5, right
  // where those windows are centred.
  for (float x : big ? std::vector<float>{0.27f, 0.73f} : std::vector<float>{0.28f, 0.72f}) {
    Fill(c, [&](Vec2 p) { return Box(p, f.At(x, 0.7f), f.Size(0.07f, 0.06f)); }, kGlass, 2.f);
    if (big) Fill(c, [&](Vec2 p) { return Box(p, f.At(x, 0.5f), f.Size(0.07f, 0.06f)); }, kGlass, 2.f);
  }
}

void DrawPool(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  const Vec2 centre = f.At(0.5f, 0.55f);
  if (e.level == 0) {
    Fill(c, [&](Vec2 p) { return Ellipse(p, centre, f.Size(0.42f, 0.3f), 0.f); }, kDirt);
    return;
  }
  const Vec2 radii = f.Size(0.46f, 0.4f);
  // The full ellipse is the rim. The water painted over it has 0.8 of the radii, which leaves a
  // rim of 0.092 of the width at the sides and 0.08 of the height at top and bottom.
  Fill(c, [&](Vec2 p) { return Ellipse(p, centre, radii, 0.f); }, e.level >= 2 ? e.accent : kStone);
  c.Draw([&](Vec2 p) { return Ellipse(p, centre, radii * 0.8f, 0.f); }, Vertical(f.Y(0.2f), f.Y(0.9f), Shade(e.colour, 1.2f), e.colour));
  // The shine sits up and to the left of the centre, with a softness of 2 to blur its edge.
  c.Draw([&](Vec2 p) { return Ellipse(p, centre - f.Size(0.12f, 0.08f), f.Size(0.1f, 0.04f), -0.3f); }, WithAlpha(kWhite, 0.6f), 2.f);
  if (e.level >= 2) Fill(c, [&](Vec2 p) { return Circle(p, centre + f.Size(0.18f, 0.1f), f.Min(0.1f)); }, kLeaf, 2.f);
}

void DrawDoor(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  for (float x : {0.12f, 0.88f})
    Fill(c, [&](Vec2 p) { return Box(p, f.At(x, 0.55f), f.Size(0.07f, 0.42f)); }, e.level == 0 ? kWood : e.accent);
  // Level 0 has just the two posts; the gate between them starts at level 1.
  if (e.level == 0) return;
  // The arch is a ring cut to its upper half by the 1e9 added below the middle. Its radius of 0.38
  // around 0.5 brings the ends down at 0.12 and 0.88, the centres of the posts.
  if (e.level >= 2)
    Fill(c, [&](Vec2 p) { return Outline(Circle(p, f.At(0.5f, 0.5f), f.X(0.38f)), f.X(0.05f)) + (p.y > f.Y(0.5f) ? 1e9f : 0.f); },
         e.accent, 2.f);
  c.Draw([&](Vec2 p) {
    const float cell = f.X(0.1f);
    // Cells are counted from 0.19, the left edge of the gate (0.5 - 0.31), which puts bars at
    // 0.24, 0.34 and so on up to 0.74.
    const float x = std::fmod(p.x - f.X(0.19f), cell) - cell * 0.5f;
    // The second box confines the bars to the gate; without it the pattern would go on at 0.84,
    // over the right post.
    return Intersect(Box({x, p.y}, {0.f, f.Y(0.62f)}, {f.X(0.025f), f.Y(0.3f)}), Box(p, f.At(0.5f, 0.62f), f.Size(0.31f, 0.3f)));
  }, e.colour);
  // The two rails come after the bars so that they run across them unbroken.
  Fill(c, [&](Vec2 p) { return Box(p, f.At(0.5f, 0.45f), f.Size(0.31f, 0.03f)); }, e.colour, 2.f);
  Fill(c, [&](Vec2 p) { return Box(p, f.At(0.5f, 0.8f), f.Size(0.31f, 0.03f)); }, e.colour, 2.f);
}

void DrawGarden(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  Fill(c, [&](Vec2 p) { return Box(p, f.At(0.5f, 0.78f), f.Size(0.46f, 0.18f), 10.f); }, kDirt);
  if (e.level == 0) return;
  for (float x : {0.22f, 0.5f, 0.78f}) Fill(c, [&](Vec2 p) { return Circle(p, f.At(x, 0.68f), f.Min(0.15f)); }, kLeaf);
  // The blossoms are limited by height alone, from 0.55 to 0.9, so they fall on the bushes, on the
  // bed and between them.
  c.Draw([&](Vec2 p) { return p.y < f.Y(0.55f) || p.y > f.Y(0.9f) ? 1e9f : Scatter(p, f.Min(0.12f), f.Min(0.035f), 5); },
         e.colour);
  if (e.level >= 2) {
    c.Draw([&](Vec2 p) { return Box(p, f.At(0.5f, 0.35f), f.Size(0.035f, 0.2f)); }, kWood);
    Fill(c, [&](Vec2 p) { return Circle(p, f.At(0.5f, 0.22f), f.Min(0.22f)); }, Shade(kLeaf, 0.85f));
    // The circle of 0.2 is smaller than the crown's 0.22, which keeps the dots off the crown's
    // outline.
    c.Draw([&](Vec2 p) { return Intersect(Scatter(p, f.Min(0.1f), f.Min(0.03f), 11), Circle(p, f.At(0.5f, 0.22f), f.Min(0.2f))); },
           e.accent);
  }
}

void DrawMailbox(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  // At level 0 the post stands alone, from 0.73 to 0.97. Later it reaches up to 0.46, where the
  // box, whose lower edge is at 0.5, covers its end.
  Fill(c, [&](Vec2 p) { return Box(p, f.At(0.5f, e.level == 0 ? 0.85f : 0.72f), f.Size(0.1f, e.level == 0 ? 0.12f : 0.26f)); }, kWood);
  if (e.level == 0) return;
  const auto box = [&](Vec2 p) {
    // The dome is a circle cut off below 0.3. The cut lies behind the box, which starts at 0.26,
    // and both are 0.4 wide to each side, so together they read as one rounded body with a single
    // outline.
    return Union(Box(p, f.At(0.5f, 0.38f), f.Size(0.4f, 0.12f)), Circle(p, f.At(0.5f, 0.28f), f.X(0.4f)) + (p.y > f.Y(0.3f) ? 1e9f : 0.f));
  };
  Fill(c, box, e.colour);
  if (e.level >= 2) {
    c.Draw([&](Vec2 p) { return Box(p, f.At(0.86f, 0.22f), f.Size(0.03f, 0.14f)); }, kInk);
    Fill(c, [&](Vec2 p) { return Box(p, f.At(0.96f, 0.12f), f.Size(0.08f, 0.05f)); }, e.accent, 2.f);
  }
}

void DrawTrod(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  // A path winding up the picture: a band around a sine through the canvas.
  const auto band = [&](Vec2 p, float halfWidth) {
    // The sine runs through three quarters of a turn: the centre is at 0.5 at the top, 0.68 a
    // third of the way down, 0.5 again at two thirds and 0.32 at the bottom.
    const float centreX = f.X(0.5f) + f.X(0.18f) * std::sin(p.y / f.h * 3.14159265f * 1.5f);
    // Measured along the row, not at right angles to the curve, so the band is equally wide in
    // every row.
    return std::fabs(p.x - centreX) - f.X(halfWidth);
  };
  if (e.level == 0) {
    // The worn track is half transparent with a 6 pixel edge ramp, so it fades into whatever lies
    // under the sprite.
    c.Draw([&](Vec2 p) { return band(p, 0.22f); }, WithAlpha(kDirt, 0.55f), 6.f);
    return;
  }
  if (e.level == 1) {
    // Stepping stones: the scatter supplies the dots and the band trims them to the course of the
    // path.
    c.Draw([&](Vec2 p) { return Intersect(band(p, 0.3f), Scatter(p, f.Min(0.22f), f.Min(0.09f), 3)); }, e.colour);
    return;
  }
  c.Draw([&](Vec2 p) { return band(p, 0.26f); }, e.colour);
  c.Draw([&](Vec2 p) { return Outline(band(p, 0.26f), 5.f); }, e.accent);
  c.Draw([&](Vec2 p) {
    const float row = std::fmod(p.y, f.Y(0.08f));
    return Intersect(band(p, 0.24f), std::fabs(row - f.Y(0.04f)) - 1.5f);
  }, Shade(e.colour, 0.8f));
}

// --- covers and icons ---------------------------------------------------------------------------

void DrawSign(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  c.Draw([&](Vec2 p) { return Box(p, f.At(0.5f, 0.78f), f.Size(0.04f, 0.2f)); }, kWood);
  // The board reaches down to 0.68 and the post up to 0.58, so painting the board second hides the
  // top of the post.
  Fill(c, [&](Vec2 p) { return Box(p, f.At(0.5f, 0.38f), f.Size(0.42f, 0.3f), 10.f); }, e.colour);
  SpriteLooks::DrawEmblem(c, Emblem::Plus, f.At(0.5f, 0.38f), f.Min(0.2f), e.accent, e.accent);
}

void DrawScaffold(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  for (float x : {0.1f, 0.5f, 0.9f}) c.Draw([&](Vec2 p) { return Box(p, f.At(x, 0.55f), f.Size(0.02f, 0.42f)); }, e.colour);
  for (float y : {0.2f, 0.55f, 0.9f}) c.Draw([&](Vec2 p) { return Box(p, f.At(0.5f, y), f.Size(0.42f, 0.02f)); }, e.colour);
  // Each of the two bays gets one brace, from its lower left corner to its upper right one.
  c.Draw([&](Vec2 p) { return Capsule(p, f.At(0.1f, 0.9f), f.At(0.5f, 0.2f), f.Min(0.015f)); }, Shade(e.colour, 0.8f));
  c.Draw([&](Vec2 p) { return Capsule(p, f.At(0.5f, 0.9f), f.At(0.9f, 0.2f), f.Min(0.015f)); }, Shade(e.colour, 0.8f));
  // A striped warning board across the middle.
  c.Draw([&](Vec2 p) { return Box(p, f.At(0.5f, 0.72f), f.Size(0.3f, 0.07f)); }, [&](Vec2 p) {
    // x + y is constant along a diagonal, which makes the stripes slant. On a canvas 100 wide the
    // period is 8: a sum of 82 leaves 2 and takes the accent, a sum of 85 leaves 5 and takes the
    // ink.
    return std::fmod(p.x + p.y, f.X(0.08f)) < f.X(0.04f) ? e.accent : kInk;
  });
}

void DrawWrapped(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  const auto cloth = [&](Vec2 p) { return Box(p, f.At(0.5f, 0.58f), f.Size(0.44f, 0.38f), 24.f); };
  Fill(c, cloth, e.colour);
  // Intersecting with the cloth ends the ribbons at its edge, so they follow it if the cloth
  // changes.
  c.Draw([&](Vec2 p) { return Intersect(cloth(p), std::fabs(p.x - f.X(0.5f)) - f.X(0.05f)); }, e.accent);
  c.Draw([&](Vec2 p) { return Intersect(cloth(p), std::fabs(p.y - f.Y(0.58f)) - f.Y(0.05f)); }, e.accent);
  // The sign mirrors both the position and the tilt, giving two matching loops of a bow.
  for (float side : {-1.f, 1.f})
    Fill(c, [&](Vec2 p) { return Ellipse(p, f.At(0.5f + 0.1f * side, 0.16f), f.Size(0.1f, 0.06f), 0.4f * side); }, e.accent, 2.f);
  // Shares its centre with the crossing of the ribbons and is painted last to cover it.
  SpriteLooks::DrawEmblem(c, Emblem::Star, f.At(0.5f, 0.58f), f.Min(0.12f), Rgb(255, 230, 90), Rgb(255, 230, 90));
}

void DrawWorks(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  for (float x : {0.2f, 0.5f, 0.8f}) {
    Fill(c, [&](Vec2 p) { return Triangle(p, f.At(x - 0.1f, 0.9f), f.At(x + 0.1f, 0.9f), f.At(x, 0.35f)); }, e.colour, 2.f);
    // At this height the cone reaches about 0.055 to each side of its axis, so a half width of
    // 0.06 carries the white band from edge to edge.
    c.Draw([&](Vec2 p) { return Box(p, f.At(x, 0.65f), f.Size(0.06f, 0.04f)); }, kWhite);
  }
  // Painted last, because it has to cover the feet of the cones at 0.9.
  c.Draw([&](Vec2 p) { return Box(p, f.At(0.5f, 0.92f), f.Size(0.45f, 0.03f)); }, e.accent);
}

void DrawDonut(Canvas& c, const SpriteEntry& e) {
  const Vec2 centre = c.Centre();
  const float r = c.Size() * 0.46f;
  // The hole is subtracted from the distance, not painted over, so the middle of the donut stays
  // transparent.
  const auto ring = [&](Vec2 p) { return Subtract(Circle(p, centre, r), Circle(p, centre, r * 0.38f)); };
  Fill(c, ring, Rgb(215, 160, 95), 2.f);
  // The icing is smaller outside and has a wider hole than the dough, 0.48 against 0.38 of the
  // radius, so dough shows along both edges. Its outer circle is shifted up, which leaves a
  // broader strip of dough at the bottom.
  c.Draw([&](Vec2 p) { return Subtract(Circle(p, centre + Vec2{0.f, -r * 0.06f}, r * 0.86f), Circle(p, centre, r * 0.48f)); },
         e.colour);
  // Adding to a distance shrinks the shape: the ring from 0.38 to 1 of the radius becomes 0.53 to
  // 0.85, which keeps the sprinkles away from both rims.
  c.Draw([&](Vec2 p) { return Intersect(Scatter(p, r * 0.3f, r * 0.05f, 2), ring(p) + r * 0.15f); }, e.accent);
}

// --- characters and their toys ------------------------------------------------------------------

const Rgba kEye = Rgb(40, 30, 30);

// Shared by the three animals, each of which calls it last so that the face lies on top. The eyes
// are fixed at 0.4 and 0.6 of the width, so the head must be centred at 0.5; only the heights are
// up to the caller.
void DrawFace(Canvas& c, const Frame& f, float eyeY, float noseY) {
  for (float x : {0.4f, 0.6f}) {
    c.Draw([&](Vec2 p) { return Circle(p, f.At(x, eyeY), f.Min(0.035f)); }, kEye);
    // The glint is shifted the same way in both eyes, not mirrored, as if lit from one side.
    c.Draw([&](Vec2 p) { return Circle(p, f.At(x + 0.01f, eyeY - 0.012f), f.Min(0.012f)); }, kWhite);
  }
  c.Draw([&](Vec2 p) { return Ellipse(p, f.At(0.5f, noseY), f.Size(0.045f, 0.032f), 0.f); }, kEye);
}

void DrawFox(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  // The tail curls up on the right, white at its tip.
  Fill(c, [&](Vec2 p) { return Ellipse(p, f.At(0.78f, 0.72f), f.Size(0.14f, 0.24f), 0.5f); }, e.colour);
  // The tip is where a circle meets the tail. The tail is taken 0.01 smaller here so that the
  // white does not run over its outline.
  c.Draw([&](Vec2 p) { return Intersect(Ellipse(p, f.At(0.78f, 0.72f), f.Size(0.13f, 0.23f), 0.5f), Circle(p, f.At(0.88f, 0.54f), f.Min(0.1f))); },
         e.accent);
  Fill(c, [&](Vec2 p) { return Ellipse(p, f.At(0.5f, 0.76f), f.Size(0.26f, 0.2f), 0.f); }, e.colour);
  c.Draw([&](Vec2 p) { return Ellipse(p, f.At(0.5f, 0.8f), f.Size(0.13f, 0.14f), 0.f); }, e.accent);
  for (float side : {-1.f, 1.f}) {
    const float x = 0.5f + 0.17f * side;
    // The tip leans outwards by 0.02 on either side, since the sign of side mirrors it.
    Fill(c, [&](Vec2 p) { return Triangle(p, f.At(x - 0.09f, 0.26f), f.At(x + 0.09f, 0.26f), f.At(x + 0.02f * side, 0.04f)); }, e.colour);
    c.Draw([&](Vec2 p) { return Triangle(p, f.At(x - 0.045f, 0.24f), f.At(x + 0.045f, 0.24f), f.At(x + 0.015f * side, 0.11f)); },
           Shade(e.colour, 0.55f));
  }
  // The head follows the ears and the body so that it overlaps both where they join.
  Fill(c, [&](Vec2 p) { return Ellipse(p, f.At(0.5f, 0.4f), f.Size(0.3f, 0.22f), 0.f); }, e.colour);
  // The white muzzle and cheeks.
  c.Draw([&](Vec2 p) { return Union(Ellipse(p, f.At(0.39f, 0.48f), f.Size(0.13f, 0.09f), 0.3f), Ellipse(p, f.At(0.61f, 0.48f), f.Size(0.13f, 0.09f), -0.3f)); },
         e.accent);
  DrawFace(c, f, 0.37f, 0.5f);
}

void DrawHedgehog(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  // The corners are worked out once, outside the lambda, because the shape is evaluated for every
  // pixel. Fourteen tips make 28 corners that alternate between 0.47 and 0.36.
  const std::vector<Vec2> spikes = StarCorners(f.At(0.5f, 0.52f), f.Min(0.47f), f.Min(0.36f), 14);
  Fill(c, [&](Vec2 p) { return Polygon(p, spikes); }, e.colour);
  // The mask uses the inner radius of the spikes, 0.36, so the speckles stay on the round body and
  // off the tips.
  c.Draw([&](Vec2 p) { return Scatter(p, f.Min(0.1f), f.Min(0.015f), 23) + (Circle(p, f.At(0.5f, 0.52f), f.Min(0.36f)) > 0.f ? 1e9f : 0.f); },
         Shade(e.colour, 1.35f));
  for (float x : {0.3f, 0.7f}) Fill(c, [&](Vec2 p) { return Circle(p, f.At(x, 0.4f), f.Min(0.06f)); }, e.accent, 2.f);
  // Comes after the ears so that the face overlaps their lower parts.
  Fill(c, [&](Vec2 p) { return Ellipse(p, f.At(0.5f, 0.6f), f.Size(0.26f, 0.25f), 0.f); }, e.accent);
  c.Draw([&](Vec2 p) { return Ellipse(p, f.At(0.5f, 0.68f), f.Size(0.11f, 0.07f), 0.f); }, Shade(e.accent, 1.08f));
  for (float x : {0.36f, 0.64f}) c.Draw([&](Vec2 p) { return Circle(p, f.At(x, 0.66f), f.Min(0.04f)); }, WithAlpha(Rgb(250, 140, 150), 0.7f));
  DrawFace(c, f, 0.55f, 0.66f);
}

void DrawDog(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  Fill(c, [&](Vec2 p) { return Ellipse(p, f.At(0.5f, 0.78f), f.Size(0.25f, 0.19f), 0.f); }, e.colour);
  Fill(c, [&](Vec2 p) { return Circle(p, f.At(0.5f, 0.42f), f.Min(0.27f)); }, e.colour);
  // The patch is limited to a circle of 0.26, just inside the head's 0.27, so that it cannot cover
  // the head's outline on any canvas shape.
  c.Draw([&](Vec2 p) { return Intersect(Circle(p, f.At(0.63f, 0.36f), f.Min(0.09f)), Circle(p, f.At(0.5f, 0.42f), f.Min(0.26f))); },
         e.accent);
  // The ears follow the head and hang over its sides; the sign mirrors their place and their tilt.
  for (float side : {-1.f, 1.f})
    Fill(c, [&](Vec2 p) { return Ellipse(p, f.At(0.5f + 0.27f * side, 0.45f), f.Size(0.08f, 0.18f), -0.35f * side); }, e.accent);
  c.Draw([&](Vec2 p) { return Ellipse(p, f.At(0.5f, 0.53f), f.Size(0.15f, 0.1f), 0.f); }, Shade(e.colour, 1.12f));
  c.Draw([&](Vec2 p) { return Ellipse(p, f.At(0.5f, 0.62f), f.Size(0.04f, 0.05f), 0.f); }, Rgb(240, 110, 130));
  DrawFace(c, f, 0.38f, 0.51f);
}

void DrawFlower(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  // Stem, petals and centre are measured by the width, so a taller canvas lengthens the stem
  // without swelling the blossom.
  c.Draw([&](Vec2 p) { return Capsule(p, f.At(0.5f, 0.95f), f.At(0.5f, 0.4f), f.X(0.05f)); }, kLeaf);
  Fill(c, [&](Vec2 p) { return Ellipse(p, f.At(0.66f, 0.72f), f.Size(0.15f, 0.05f), -0.5f); }, kLeaf, 2.f);
  const Vec2 centre = f.At(0.5f, 0.3f);
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / 5.f;
    // Angle 0 points straight up and the petals follow clockwise, 72 degrees apart. Neighbouring
    // centres are about 0.28 of the width apart, less than two radii of 0.17, so the petals
    // overlap.
    const Vec2 at = centre + Vec2{std::sin(a), -std::cos(a)} * f.X(0.24f);
    Fill(c, [&](Vec2 p) { return Circle(p, at, f.X(0.17f)); }, e.colour, 2.f);
  }
  // Covers the inner ends of the petals, which come to within 0.07 of the centre.
  Fill(c, [&](Vec2 p) { return Circle(p, centre, f.X(0.14f)); }, e.accent, 2.f);
}

void DrawBubble(Canvas& c, const SpriteEntry& e) {
  const Vec2 centre = c.Centre();
  const float r = c.Size() * 0.44f;
  // Draw is used instead of Fill because the rim takes the accent, not a darker shade of the body.
  c.Draw([&](Vec2 p) { return Circle(p, centre, r); }, e.colour);
  c.Draw([&](Vec2 p) { return Outline(Circle(p, centre, r), 3.f); }, WithAlpha(e.accent, 0.9f));
  c.Draw([&](Vec2 p) { return Ellipse(p, centre + Vec2{-r * 0.35f, -r * 0.38f}, {r * 0.28f, r * 0.16f}, -0.6f); }, WithAlpha(e.accent, 0.85f));
}

void DrawDoze(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  const float w = f.Min(0.08f);
  const auto z = [&](Vec2 p) {
    // Three round-ended strokes, top, diagonal and bottom, which share end points so that the
    // corners close.
    return Union(Union(Capsule(p, f.At(0.2f, 0.2f), f.At(0.8f, 0.2f), w), Capsule(p, f.At(0.8f, 0.2f), f.At(0.2f, 0.8f), w)),
                 Capsule(p, f.At(0.2f, 0.8f), f.At(0.8f, 0.8f), w));
  };
  // Taking 3 from the distance grows the letter by 3 pixels all round. Painted first, it is left
  // showing as a border around the letter itself.
  c.Draw([&](Vec2 p) { return z(p) - 3.f; }, e.accent);
  c.Draw(z, e.colour);
}

void DrawChest(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  Fill(c, [&](Vec2 p) { return Box(p, f.At(0.5f, 0.68f), f.Size(0.42f, 0.26f), 6.f); }, e.colour);
  Fill(c, [&](Vec2 p) { return Box(p, f.At(0.5f, 0.32f), f.Size(0.45f, 0.15f), 18.f); }, Shade(e.colour, 1.15f));
  for (float x : {0.24f, 0.76f}) {
    // Each strap is two boxes with the same centre heights and half heights as the body and the
    // lid, so a change to either part must be repeated here.
    c.Draw([&](Vec2 p) { return Box(p, f.At(x, 0.68f), f.Size(0.05f, 0.26f)); }, e.accent);
    c.Draw([&](Vec2 p) { return Box(p, f.At(x, 0.32f), f.Size(0.05f, 0.15f)); }, e.accent);
  }
  // Laid over the line at 0.47 where the lid ends, with the lock plate then painted across it.
  c.Draw([&](Vec2 p) { return Box(p, f.At(0.5f, 0.47f), f.Size(0.45f, 0.03f)); }, Shade(e.accent, 0.8f));
  Fill(c, [&](Vec2 p) { return Box(p, f.At(0.5f, 0.52f), f.Size(0.08f, 0.1f), 4.f); }, e.accent, 2.f);
  c.Draw([&](Vec2 p) { return Circle(p, f.At(0.5f, 0.52f), f.Min(0.03f)); }, kInk);
}

void DrawFinger(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  // A hand pointing up: the index finger above a closed fist.
  const auto hand = [&](Vec2 p) {
    // One union of finger, fist and thumb lets Fill outline the whole silhouette, with no lines
    // where the parts meet.
    return Union(Union(Capsule(p, f.At(0.42f, 0.1f), f.At(0.42f, 0.55f), f.X(0.11f)), Box(p, f.At(0.52f, 0.7f), f.Size(0.3f, 0.2f), 14.f)),
                 Ellipse(p, f.At(0.26f, 0.66f), f.Size(0.1f, 0.14f), 0.4f));
  };
  Fill(c, hand, e.colour, 4.f);
  // The creases are 3 pixels thick at any canvas size, as their radius is given in pixels.
  for (float y : {0.64f, 0.76f}) c.Draw([&](Vec2 p) { return Capsule(p, f.At(0.55f, y), f.At(0.78f, y), 1.5f); }, e.accent);
  // The cuff is painted over the lower edge of the fist, which ends at 0.9.
  c.Draw([&](Vec2 p) { return Box(p, f.At(0.52f, 0.93f), f.Size(0.26f, 0.05f), 4.f); }, Rgb(90, 150, 230));
}

void DrawCamera(Canvas& c, const SpriteEntry& e) {
  const Frame f{static_cast<float>(c.Width()), static_cast<float>(c.Height())};
  Fill(c, [&](Vec2 p) { return Box(p, f.At(0.5f, 0.58f), f.Size(0.44f, 0.32f), 8.f); }, e.colour);
  Fill(c, [&](Vec2 p) { return Box(p, f.At(0.36f, 0.2f), f.Size(0.12f, 0.08f), 3.f); }, e.colour);
  // The lens is built from the outside in: white ring, accent glass, then a small glint up and to
  // the left.
  Fill(c, [&](Vec2 p) { return Circle(p, f.At(0.5f, 0.58f), f.Min(0.24f)); }, kWhite);
  c.Draw([&](Vec2 p) { return Circle(p, f.At(0.5f, 0.58f), f.Min(0.17f)); }, e.accent);
  c.Draw([&](Vec2 p) { return Circle(p, f.At(0.45f, 0.52f), f.Min(0.05f)); }, kWhite);
  c.Draw([&](Vec2 p) { return Circle(p, f.At(0.8f, 0.38f), f.Min(0.04f)); }, Rgb(255, 220, 90));
}

}  // namespace

// Paints over whatever the canvas already holds and does not clear it. A piece without a case here
// draws nothing. The level matters only to the first seven cases, Background to Trod; the others
// ignore it.
void SpriteLooks::DrawHomeland(Canvas& canvas, const SpriteEntry& e) {
  switch (e.piece) {
    case HomelandPiece::Background: DrawBackground(canvas, e); break;
    case HomelandPiece::House: DrawHouse(canvas, e); break;
    case HomelandPiece::Pool: DrawPool(canvas, e); break;
    case HomelandPiece::Door: DrawDoor(canvas, e); break;
    case HomelandPiece::Garden: DrawGarden(canvas, e); break;
    case HomelandPiece::Mailbox: DrawMailbox(canvas, e); break;
    case HomelandPiece::Trod: DrawTrod(canvas, e); break;
    case HomelandPiece::Sign: DrawSign(canvas, e); break;
    case HomelandPiece::Scaffold: DrawScaffold(canvas, e); break;
    case HomelandPiece::Wrapped: DrawWrapped(canvas, e); break;
    case HomelandPiece::Works: DrawWorks(canvas, e); break;
    case HomelandPiece::Donut: DrawDonut(canvas, e); break;
    case HomelandPiece::Fox: DrawFox(canvas, e); break;
    case HomelandPiece::Hedgehog: DrawHedgehog(canvas, e); break;
    case HomelandPiece::Dog: DrawDog(canvas, e); break;
    case HomelandPiece::Flower: DrawFlower(canvas, e); break;
    case HomelandPiece::Bubble: DrawBubble(canvas, e); break;
    case HomelandPiece::Doze: DrawDoze(canvas, e); break;
    case HomelandPiece::Chest: DrawChest(canvas, e); break;
    case HomelandPiece::Finger: DrawFinger(canvas, e); break;
    case HomelandPiece::Camera: DrawCamera(canvas, e); break;
  }
}

}  // namespace tools
