/*
 * Paints a sprite by stacking shapes on a canvas, where a shape is a function giving the signed
 * distance of a point to an edge, negative inside, and y grows downwards. Draw picks a routine by
 * the entry's look, and several of those call DrawEmblem to put a symbol in the middle. Later
 * layers cover earlier ones, so the order of the calls in a routine is part of the picture: fills
 * come first, details and highlights follow. Most proportions are fractions of the canvas size,
 * while some borders and corners are fixed in pixels.
 */
#include "tools/SpriteLooks.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

constexpr float kPi = 3.14159265f;
// With a canvas size of 100 the ball's radius is 46, which leaves 4 pixels on each side.
constexpr float kBubbleRadius = 0.46f;    // of the sprite size; the rest is room for the rim
// Factor for Shade: an outline is its fill colour darkened, so it follows when the fill changes.
constexpr float kOutlineDarkness = 0.55f;
constexpr float kDefaultCellPx = 8.f;
constexpr float kPanelCornerPx = 24.f;
constexpr float kPanelBorderPx = 4.f;
constexpr float kButtonCornerPx = 18.f;
constexpr float kButtonLipPx = 5.f;

const Rgba kWhite{1.f, 1.f, 1.f, 1.f};
const Rgba kSkin{0.98f, 0.84f, 0.71f, 1.f};
const Rgba kInk{0.15f, 0.12f, 0.12f, 1.f};

using Clip = Canvas::Shape;

// A clip that cuts nothing: the value is far inside everywhere, so intersecting with it leaves the
// other shape as it was. This lets whole and half bubbles share the same drawing code.
Clip NoClip() {
  return [](Vec2) { return -1e9f; };
}

// Light from the upper left, as on every shaded piece, so the set looks consistent.
Canvas::Paint SphereShade(Vec2 centre, float radius, Rgba base) {
  // Captured by value because the returned paint is used after this function's parameters are
  // gone.
  return [=](Vec2 p) {
    const Vec2 q = (p - centre) * (1.f / radius);
    // Points past the radius, such as those on the edge, are treated as the rim; without the limit
    // the square root below would get a negative number.
    const float t2 = std::min(Dot(q, q), 1.f);
    const float nz = std::sqrt(1.f - t2);
    const float lx = -0.45f, ly = -0.6f, lz = 0.66f;
    // The light vector is about one unit long, so diffuse stays near 0..1. The middle of the ball
    // faces the viewer with nz = 1 and gets 0.66, hence a shade factor of 0.45 + 0.7 * 0.66 =
    // 0.91.
    const float diffuse = std::max(0.f, q.x * lx + q.y * ly + nz * lz);
    Rgba c = Shade(base, 0.45f + 0.7f * diffuse);
    // The tenth power confines the white highlight to the side facing the light: it mixes in up to
    // about 35% white there, but under 1% at the ball's middle.
    c = Mix(c, WithAlpha(kWhite, base.a), std::pow(diffuse, 10.f) * 0.35f);
    // Darkening grows with the sixth power of the distance: half way out it is below 1%, at the
    // rim 30%.
    return Shade(c, 1.f - 0.3f * t2 * t2 * t2);
  };
}

// Points above top or below bottom keep the end colours. The two must differ, since their
// difference is the divisor; from 0 to 200, a point at y = 50 is a quarter of the way to
// bottomColour.
Canvas::Paint VerticalGradient(float top, float bottom, Rgba topColour, Rgba bottomColour) {
  return [=](Vec2 p) { return Mix(topColour, bottomColour, std::clamp((p.y - top) / (bottom - top), 0.f, 1.f)); };
}

// A polygon given in units of `radius` around `centre`.
std::vector<Vec2> Scaled(std::initializer_list<Vec2> unit, Vec2 centre, float radius) {
  std::vector<Vec2> out;
  for (Vec2 v : unit) out.push_back(centre + v * radius);
  return out;
}

// The outline is centred on the shape's edge, so half its width lies outside the fill. The lambdas
// given to Draw here and below capture locals by reference, which relies on Draw being done with
// them when it returns.
void FillOutlined(Canvas& canvas, const Canvas::Shape& shape, Rgba fill, float outlineWidth) {
  canvas.Draw(shape, fill);
  canvas.Draw([&](Vec2 p) { return Outline(shape(p), outlineWidth); }, Shade(fill, kOutlineDarkness));
}

// Both highlights sit left of and above the middle, on the side SphereShade lights, and are
// intersected with the clip so that a half bubble gets no gloss beyond its cut. The large spot
// fades from 0.9 opacity at its top to 0.25 at its bottom.
void DrawGloss(Canvas& canvas, Vec2 centre, float radius, const Clip& clip) {
  const Vec2 spot = centre + Vec2{-0.32f, -0.45f} * radius;
  canvas.Draw([&](Vec2 p) { return Intersect(Ellipse(p, spot, Vec2{0.34f, 0.17f} * radius, -0.6f), clip(p)); },
              VerticalGradient(spot.y - 0.2f * radius, spot.y + 0.2f * radius, WithAlpha(kWhite, 0.9f),
                               WithAlpha(kWhite, 0.25f)),
              2.5f);
  canvas.Draw([&](Vec2 p) { return Intersect(Circle(p, centre + Vec2{-0.64f, -0.04f} * radius, 0.07f * radius), clip(p)); },
              WithAlpha(kWhite, 0.7f), 1.5f);
}

void DrawBall(Canvas& canvas, Vec2 centre, float radius, Rgba colour, const Clip& clip) {
  canvas.Draw([&](Vec2 p) { return Intersect(Circle(p, centre, radius), clip(p)); }, SphereShade(centre, radius, colour));
  // Light thrown back from below keeps dark colours from looking flat.
  const Vec2 shifted = centre + Vec2{-0.12f, -0.16f} * radius;
  // Taking the shifted circle away from the centred one leaves a crescent at the lower right,
  // opposite the light. The shift is 0.2 of the radius long, since 0.12 and 0.16 are the sides of
  // a right triangle, and so is the crescent at its widest.
  canvas.Draw([&](Vec2 p) {
    return Intersect(Subtract(Circle(p, centre, 0.86f * radius), Circle(p, shifted, 0.86f * radius)), clip(p));
  }, WithAlpha(kWhite, 0.22f), 3.f);
  // The radius is shortened by half the line width so that the rim ends at the ball's edge instead
  // of reaching past it.
  canvas.Draw([&](Vec2 p) { return Intersect(Outline(Circle(p, centre, radius - 1.2f), 2.4f), clip(p)); },
              WithAlpha(Shade(colour, kOutlineDarkness), 0.9f));
}

// The emblem goes between ball and gloss, so the highlight lies over it as if it were inside the
// bubble.
void DrawBubble(Canvas& canvas, const SpriteEntry& e, const Clip& clip) {
  const Vec2 c = canvas.Centre();
  const float r = canvas.Size() * kBubbleRadius;
  DrawBall(canvas, c, r, e.colour, clip);
  if (e.emblem != Emblem::None) SpriteLooks::DrawEmblem(canvas, e.emblem, c, 0.55f * r, e.accent, e.accent);
  DrawGloss(canvas, c, r, clip);
}

void DrawDefault(Canvas& canvas, const SpriteEntry& e) {
  canvas.Draw([](Vec2) { return -1e9f; }, [&](Vec2 p) {
    // Adding the column and row numbers makes neighbouring squares alternate: point (9, 3) gives 1
    // + 0, odd, so accent; point (9, 9) gives 1 + 1, even, so colour.
    const int cell = static_cast<int>(p.x / kDefaultCellPx) + static_cast<int>(p.y / kDefaultCellPx);
    return cell % 2 == 0 ? e.colour : e.accent;
  });
}

void DrawPanel(Canvas& canvas, const SpriteEntry& e) {
  const Vec2 c = canvas.Centre();
  // Width and height are taken separately because a panel need not be square; one pixel stays free
  // on each side.
  const Vec2 half{e.width * 0.5f - 1.f, e.height * 0.5f - 1.f};
  // Small panels get smaller corners: at a canvas size of 50 the limit is 15 pixels instead of 24.
  const float corner = std::min(kPanelCornerPx, canvas.Size() * 0.3f);
  const auto box = [&](Vec2 p) { return RoundedBox(p, c, half, corner); };
  canvas.Draw(box, VerticalGradient(0.f, static_cast<float>(e.height), Shade(e.colour, 1.08f), Shade(e.colour, 0.92f)));
  // Both the half size and the corner shrink by half the border width, so the border runs parallel
  // to the panel's edge and stays within it.
  canvas.Draw([&](Vec2 p) { return Outline(RoundedBox(p, c, half - Vec2{kPanelBorderPx, kPanelBorderPx} * 0.5f,
                                                      corner - kPanelBorderPx * 0.5f), kPanelBorderPx); },
              e.accent);
}

void DrawButton(Canvas& canvas, const SpriteEntry& e) {
  const Vec2 c = canvas.Centre();
  // Face and lip are the same box, 5 pixels apart vertically, so the height gives up that
  // distance. For a height of 60 the half height is 26: the face spans 1.5 to 53.5 and the lip 6.5
  // to 58.5.
  const Vec2 half{e.width * 0.5f - 1.5f, e.height * 0.5f - 1.5f - kButtonLipPx * 0.5f};
  const Vec2 faceCentre = c - Vec2{0.f, kButtonLipPx * 0.5f};
  const Vec2 lipCentre = c + Vec2{0.f, kButtonLipPx * 0.5f};
  const auto face = [&](Vec2 p) { return RoundedBox(p, faceCentre, half, kButtonCornerPx); };
  const auto lip = [&](Vec2 p) { return RoundedBox(p, lipCentre, half, kButtonCornerPx); };
  // The lip must be drawn before the face, which then leaves just its lowest strip in view as the
  // button's thickness.
  canvas.Draw(lip, Shade(e.colour, 0.6f));
  canvas.Draw(face, VerticalGradient(faceCentre.y - half.y, faceCentre.y + half.y, Shade(e.colour, 1.2f),
                                     Shade(e.colour, 0.95f)));
  const Vec2 glossCentre = faceCentre - Vec2{0.f, half.y * 0.45f};
  canvas.Draw([&](Vec2 p) { return RoundedBox(p, glossCentre, Vec2{half.x - 8.f, half.y * 0.35f}, 8.f); },
              WithAlpha(kWhite, 0.25f), 1.5f);
  // Adding 1 to the distance pulls the edge in by a pixel, half the line width, so the outline
  // does not spill outward. The union gives face and lip one common outline with no line between
  // them.
  canvas.Draw([&](Vec2 p) { return Outline(Union(face(p), lip(p)) + 1.f, 2.f); }, Shade(e.colour, 0.45f));
}

void DrawDisc(Canvas& canvas, const SpriteEntry& e) {
  const Vec2 c = canvas.Centre();
  const float r = canvas.Size() * kBubbleRadius;
  const auto disc = [&](Vec2 p) { return Circle(p, c, r); };
  // A plain gradient rather than SphereShade, which makes the disc look flat beside a bubble.
  canvas.Draw(disc, VerticalGradient(c.y - r, c.y + r, Shade(e.colour, 1.15f), Shade(e.colour, 0.85f)));
  canvas.Draw([&](Vec2 p) { return Outline(Circle(p, c, r - 1.5f), 3.f); }, Shade(e.colour, kOutlineDarkness));
  if (e.emblem != Emblem::None) SpriteLooks::DrawEmblem(canvas, e.emblem, c, 0.6f * r, e.accent, Shade(e.colour, 1.3f));
}

void DrawCoin(Canvas& canvas, const SpriteEntry& e) {
  const Vec2 c = canvas.Centre();
  const float r = canvas.Size() * kBubbleRadius;
  // Shading for a ball 1.3 times as large keeps the coin fairly flat: its edge is at 1 / 1.69 =
  // 0.59 of the squared radius, so it darkens by about 6% instead of 30%.
  canvas.Draw([&](Vec2 p) { return Circle(p, c, r); }, SphereShade(c, r * 1.3f, Shade(e.colour, 1.1f)));
  canvas.Draw([&](Vec2 p) { return Outline(Circle(p, c, 0.78f * r), 0.08f * r); }, Shade(e.colour, 0.72f));
  canvas.Draw([&](Vec2 p) { return Outline(Circle(p, c, r - 1.2f), 2.4f); }, Shade(e.colour, kOutlineDarkness));
  if (e.emblem != Emblem::None) SpriteLooks::DrawEmblem(canvas, e.emblem, c, 0.5f * r, Shade(e.accent, 1.15f), e.accent);
  DrawGloss(canvas, c, r, NoClip());
}

void DrawStar(Canvas& canvas, const SpriteEntry& e) {
  const float size = canvas.Size();
  const Vec2 c = canvas.Centre() + Vec2{0.f, 0.04f * size};  // a star's mass sits low; this centres it
  // The inner corners lie at half the radius of the outer ones, which sets how pointed the star
  // is.
  const auto corners = StarCorners(c, 0.48f * size, 0.24f * size, 5);
  const auto star = [&](Vec2 p) { return Polygon(p, corners); };
  canvas.Draw(star, VerticalGradient(c.y - 0.45f * size, c.y + 0.4f * size, Shade(e.colour, 1.25f), Shade(e.colour, 0.9f)));
  // Intersecting with the star keeps the highlight from spilling over its slanted edges.
  canvas.Draw([&](Vec2 p) { return Intersect(Ellipse(p, c + Vec2{-0.1f, -0.16f} * size, Vec2{0.12f, 0.06f} * size, -0.6f),
                                             star(p)); },
              WithAlpha(kWhite, 0.55f), 2.f);
  // The shift is half the line width, so the outline lies inside the star's edge and its points
  // are not pushed out towards the canvas border.
  canvas.Draw([&](Vec2 p) { return Outline(star(p) + 0.02f * size, 0.04f * size); }, Shade(e.colour, kOutlineDarkness));
}

void DrawDot(Canvas& canvas, const SpriteEntry& e) {
  const Vec2 c = canvas.Centre();
  canvas.Draw([&](Vec2 p) { return Circle(p, c, canvas.Size() * 0.35f); }, e.colour, canvas.Size() * 0.15f);
}

void DrawGlow(Canvas& canvas, const SpriteEntry& e) {
  const Vec2 c = canvas.Centre();
  const float r = canvas.Size() * 0.5f;
  canvas.Draw([&](Vec2 p) { return Circle(p, c, r); }, [&](Vec2 p) {
    // Opacity falls from full in the middle to 0 at the edge, and squaring it makes the fade
    // gentle there: half way out a quarter remains.
    const float t = std::clamp(1.f - Length(p - c) / r, 0.f, 1.f);
    return WithAlpha(e.colour, e.colour.a * t * t);
  });
}

void DrawBar(Canvas& canvas, const SpriteEntry& e) {
  const Vec2 c = canvas.Centre();
  const Vec2 half{e.width * 0.5f - 1.f, e.height * 0.5f - 1.f};
  // The corner radius equals half the height, so the ends are half circles. This needs a sprite at
  // least as wide as it is high.
  const auto bar = [&](Vec2 p) { return RoundedBox(p, c, half, half.y); };
  canvas.Draw(bar, VerticalGradient(c.y - half.y, c.y + half.y, Shade(e.colour, 1.25f), Shade(e.colour, 0.85f)));
  canvas.Draw([&](Vec2 p) { return Outline(bar(p) + 1.f, 2.f); }, Shade(e.colour, kOutlineDarkness));
}

void DrawPortrait(Canvas& canvas, const SpriteEntry& e) {
  const Vec2 c = canvas.Centre();
  const float r = canvas.Size() * kBubbleRadius;
  canvas.Draw([&](Vec2 p) { return Circle(p, c, r); }, e.colour);
  const Vec2 face = c + Vec2{0.f, 0.12f} * r;
  const float faceR = 0.52f * r;
  // The shoulders are the top of a large circle, cut off by the disc. They go before the face,
  // which covers the place where the two meet.
  canvas.Draw([&](Vec2 p) { return Intersect(Circle(p, face + Vec2{0.f, 0.9f} * r, 0.75f * r), Circle(p, c, r)); },
              Shade(e.accent, 1.6f));  // shoulders
  canvas.Draw([&](Vec2 p) { return Circle(p, face, faceR); }, kSkin);
  canvas.Draw([&](Vec2 p) { return Intersect(Circle(p, face - Vec2{0.f, 0.08f} * r, faceR * 1.08f),
                                             p.y - (face.y - 0.18f * r)); },
              e.accent);  // hair
  for (float side : {-1.f, 1.f})
    canvas.Draw([&](Vec2 p) { return Circle(p, face + Vec2{0.2f * side, 0.02f} * r, 0.06f * r); }, kInk);
  // The mouth is a ring of which only the part lower than 0.16 r below the face's middle is kept,
  // leaving an arc that curves up at both ends.
  canvas.Draw([&](Vec2 p) { return Intersect(Outline(Circle(p, face + Vec2{0.f, 0.08f} * r, 0.22f * r), 0.05f * r),
                                             (face.y + 0.16f * r) - p.y); },
              kInk);
  canvas.Draw([&](Vec2 p) { return Outline(Circle(p, c, r - 1.5f), 3.f); }, Shade(e.colour, kOutlineDarkness));
}

// Coins seen from the side as flat ellipses, heaped in rows from the bottom up.
void DrawCoinPile(Canvas& canvas, const SpriteEntry& e) {
  const float size = canvas.Size();
  const float rx = 0.15f * size, ry = 0.085f * size;
  // Less than a coin's full width of 2 * rx, so neighbours overlap. A row of four is 3 * 0.225 +
  // 0.3 = 0.975 of the size wide and just fits.
  const float step = 1.5f * rx;   // between coins of a row
  const float rise = 1.5f * ry;   // between rows
  // The upper limit is what the four rows can hold: 4 + 3 + 2 + 1 = 10. A count below 1 still
  // shows one coin.
  const int count = std::clamp(e.count, 1, 10);
  // Rows of 4, 3, 2, 1 coins; each row rests on the one below it, the heap centred.
  int rows = 0;
  // Counts the rows before drawing, because the heap's height decides where the bottom row goes.
  // For 6 coins, left goes 6, 2, -1, which gives 2 rows.
  for (int left = count, inRow = 4; left > 0 && inRow > 0; left -= inRow--) ++rows;
  // The bottom row drops by half the distance between first and last row, which centres the heap;
  // the small extra makes up for the coin tops being raised.
  const float bottom = canvas.Centre().y + (static_cast<float>(rows) - 1.f) * rise * 0.5f + ry * 0.3f;
  int placed = 0;
  for (int row = 0, inRow = 4; placed < count && inRow > 0; ++row, --inRow) {
    // The last row may be incomplete: 6 coins make a row of 4 and a row of 2.
    const int here = std::min(inRow, count - placed);
    const float y = bottom - static_cast<float>(row) * rise;
    for (int i = 0; i < here; ++i) {
      // Offsets are symmetric about the middle: two coins stand at -0.5 and +0.5 steps, four at
      // -1.5, -0.5, 0.5 and 1.5.
      const float x = canvas.Centre().x + (static_cast<float>(i) - static_cast<float>(here - 1) * 0.5f) * step;
      // The top face is raised a little above the darker ellipse, whose uncovered lower part reads
      // as the coin's thickness.
      const Vec2 top{x, y - ry * 0.35f};
      const auto rim = [&](Vec2 p) { return Ellipse(p, Vec2{x, y}, Vec2{rx, ry}, 0.f); };
      canvas.Draw(rim, Shade(e.colour, 0.7f));
      canvas.Draw([&](Vec2 p) { return Ellipse(p, top, Vec2{rx, ry}, 0.f); },
                  VerticalGradient(top.y - ry, top.y + ry, Shade(e.colour, 1.25f), Shade(e.colour, 0.95f)));
      canvas.Draw([&](Vec2 p) { return Outline(Ellipse(p, top, Vec2{rx * 0.7f, ry * 0.62f}, 0.f), 2.f); },
                  Shade(e.colour, 0.75f));
      canvas.Draw([&](Vec2 p) { return Outline(Union(rim(p), Ellipse(p, top, Vec2{rx, ry}, 0.f)), 2.f); },
                  Shade(e.colour, kOutlineDarkness));
      ++placed;
    }
  }
}

void DrawGift(Canvas& canvas, const SpriteEntry& e) {
  const float size = canvas.Size();
  const Vec2 c = canvas.Centre();
  const Vec2 boxCentre = c + Vec2{0.f, 0.12f * size};
  // The box reaches from 0.16 above the middle to 0.40 below it and the lid from 0.26 to 0.10
  // above, so they overlap and leave no gap.
  const Vec2 boxHalf{0.36f * size, 0.28f * size};
  const Vec2 lidCentre = c - Vec2{0.f, 0.18f * size};
  const Vec2 lidHalf{0.41f * size, 0.08f * size};
  const auto box = [&](Vec2 p) { return RoundedBox(p, boxCentre, boxHalf, 6.f); };
  const auto lid = [&](Vec2 p) { return RoundedBox(p, lidCentre, lidHalf, 6.f); };
  canvas.Draw(box, VerticalGradient(boxCentre.y - boxHalf.y, boxCentre.y + boxHalf.y, e.colour, Shade(e.colour, 0.8f)));
  canvas.Draw(lid, VerticalGradient(lidCentre.y - lidHalf.y, lidCentre.y + lidHalf.y, Shade(e.colour, 1.2f), e.colour));
  const float band = 0.07f * size;
  // The first term alone is an endless upright strip, 0.14 of the size wide; intersecting it with
  // box and lid makes it a ribbon on the gift.
  canvas.Draw([&](Vec2 p) { return Intersect(std::fabs(p.x - c.x) - band, Union(box(p), lid(p))); }, e.accent);
  canvas.Draw([&](Vec2 p) { return Intersect(std::fabs(p.y - boxCentre.y) - band * 0.8f, box(p)); }, e.accent);
  // The sign mirrors both the position and the tilt, which makes the two loops of the bow
  // symmetric. They are drawn after the lid and so lie on it.
  for (float side : {-1.f, 1.f}) {
    const Vec2 loop = lidCentre + Vec2{0.13f * side * size, -0.14f * size};
    canvas.Draw([&](Vec2 p) { return Outline(Ellipse(p, loop, Vec2{0.13f, 0.07f} * size, 0.5f * side), 0.05f * size); },
                e.accent);
  }
  canvas.Draw([&](Vec2 p) { return Outline(Union(box(p), lid(p)), 2.5f); }, Shade(e.colour, kOutlineDarkness));
}


// A seven-segment figure 0..9 (others draw nothing), outlined so it reads on any bubble colour.
void DrawLadybug(Canvas& canvas, const SpriteEntry& e) {
  const float size = canvas.Size();
  const Vec2 c = canvas.Centre() + Vec2{0.f, 0.06f * size};  // the head sits above the body
  const float r = 0.36f * size;
  // The head comes first so that the body covers its lower part. Its top is 0.51 above the body's
  // centre, which is 0.45 above the canvas centre and so still on the canvas.
  canvas.Draw([&](Vec2 p) { return Circle(p, c + Vec2{0.f, -0.34f * size}, 0.17f * size); }, e.accent);
  const auto body = [&](Vec2 p) { return Circle(p, c, r); };
  canvas.Draw(body, SphereShade(c, r * 1.3f, e.colour));
  // Clipped to the body because the rounded ends of the line would stick out past its edge.
  canvas.Draw([&](Vec2 p) { return Intersect(Capsule(p, c + Vec2{0.f, -r}, c + Vec2{0.f, r}, 0.025f * size), body(p)); },
              e.accent);
  // Mirrored pairs in units of the canvas size. Even the outermost spot ends about 0.31 from the
  // centre, inside the body's 0.36, so the spots need no clipping.
  constexpr Vec2 kSpots[] = {{-0.17f, -0.14f}, {0.17f, -0.14f}, {-0.22f, 0.06f}, {0.22f, 0.06f}, {-0.12f, 0.22f}, {0.12f, 0.22f}};
  for (const Vec2 spot : kSpots) canvas.Draw([&](Vec2 p) { return Circle(p, c + spot * size, 0.06f * size); }, e.accent);
  for (const float side : {-1.f, 1.f})
    canvas.Draw([&](Vec2 p) { return Circle(p, c + Vec2{side * 0.07f, -0.42f} * size, 0.035f * size); }, kWhite);
  canvas.Draw([&](Vec2 p) { return Outline(body(p), 0.02f * size); }, Shade(e.colour, kOutlineDarkness));
  DrawGloss(canvas, c, r, NoClip());
}

void DrawDigit(Canvas& canvas, int figure, Vec2 c, float r, Rgba colour) {
  // Segments a..g as bits 0..6: top, upper right, lower right, bottom, lower left, upper left, middle.
  constexpr unsigned kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  // Also guards the table lookup below.
  if (figure < 0 || figure > 9) return;
  const float w = 0.32f * r, h = 0.5f * r, t = 0.1f * r;
  // Row s holds the two end points of the segment with bit s, so this order and the bits in
  // kSegments must change together.
  const Vec2 ends[7][2] = {{{-w, -h}, {w, -h}}, {{w, -h}, {w, 0.f}}, {{w, 0.f}, {w, h}}, {{-w, h}, {w, h}},
                           {{-w, 0.f}, {-w, h}}, {{-w, -h}, {-w, 0.f}}, {{-w, 0.f}, {w, 0.f}}};
  const unsigned bits = kSegments[figure];
  const auto shape = [&](Vec2 p) {
    // Starts far outside everything, so the first segment that is switched on replaces it.
    float d = 1e9f;
    for (int s = 0; s < 7; ++s)
      if (bits & (1u << s)) d = Union(d, Capsule(p, c + ends[s][0], c + ends[s][1], t));
    return d;
  };
  // Subtracting from the distance grows the figure by 0.06 r on all sides. Drawn first in a dark
  // shade, it shows as a border around the figure above it.
  canvas.Draw([&](Vec2 p) { return shape(p) - 0.06f * r; }, Shade(colour, 0.2f));
  canvas.Draw(shape, colour);
}
}  // namespace

void SpriteLooks::Draw(Canvas& canvas, const SpriteEntry& e) {
  const Vec2 c = canvas.Centre();
  // There is no default case, so a look without a case here leaves the canvas as it was.
  switch (e.look) {
    case Look::Default: DrawDefault(canvas, e); break;
    case Look::Bubble: DrawBubble(canvas, e, NoClip()); break;
    // The distance is negative left of the centre line, so the left half is kept; the next case
    // swaps the terms to keep the right half.
    case Look::BubbleLeft: DrawBubble(canvas, e, [c](Vec2 p) { return p.x - c.x; }); break;
    case Look::BubbleRight: DrawBubble(canvas, e, [c](Vec2 p) { return c.x - p.x; }); break;
    case Look::Overlay:
      // For a digit, count is the figure to show. Overlays use the full bubble radius, unlike
      // emblems inside a bubble, which get 0.55 of it.
      if (e.emblem == Emblem::Digit) DrawDigit(canvas, e.count, c, canvas.Size() * kBubbleRadius, e.colour);
      else DrawEmblem(canvas, e.emblem, c, canvas.Size() * kBubbleRadius, e.colour, e.accent);
      break;
    case Look::Panel: DrawPanel(canvas, e); break;
    case Look::Button: DrawButton(canvas, e); break;
    case Look::Disc: DrawDisc(canvas, e); break;
    case Look::Coin: DrawCoin(canvas, e); break;
    case Look::Star: DrawStar(canvas, e); break;
    case Look::Dot: DrawDot(canvas, e); break;
    case Look::Glow: DrawGlow(canvas, e); break;
    case Look::Bar: DrawBar(canvas, e); break;
    case Look::Portrait: DrawPortrait(canvas, e); break;
    case Look::Solid: canvas.Draw([](Vec2) { return -1e9f; }, e.colour); break;
    case Look::Homeland: DrawHomeland(canvas, e); break;
    case Look::Map: DrawMap(canvas, e); break;
    case Look::CoinPile: DrawCoinPile(canvas, e); break;
    case Look::Gift: DrawGift(canvas, e); break;
    case Look::Ladybug: DrawLadybug(canvas, e); break;
  }
}

// Shapes are laid out in units of r around c, so one emblem serves each size a caller asks for.
// What accent colours depends on the emblem, and some emblems do not use it.
void SpriteLooks::DrawEmblem(Canvas& canvas, Emblem emblem, Vec2 c, float r, Rgba colour, Rgba accent) {
  // The lower limit keeps outlines visible on small emblems: r = 10 would give 0.8 and gets 1.5,
  // while r = 50 gives 4.
  const float line = std::max(1.5f, 0.08f * r);
  switch (emblem) {
    case Emblem::None:
    case Emblem::Digit: break;  // a figure needs its number: drawn by DrawDigit
    case Emblem::Star: {
      const auto corners = StarCorners(c, r, 0.45f * r, 5);
      FillOutlined(canvas, [&](Vec2 p) { return Polygon(p, corners); }, colour, line);
      break;
    }
    case Emblem::Ring:
      canvas.Draw([&](Vec2 p) { return Outline(Circle(p, c, 0.82f * r), 0.22f * r); }, colour);
      // A thin white line along the middle of the ring; its opacity follows the ring's, so a faint
      // ring does not get a bright stripe.
      canvas.Draw([&](Vec2 p) { return Outline(Circle(p, c, 0.82f * r), 0.06f * r); }, WithAlpha(kWhite, 0.5f * colour.a), 1.5f);
      break;
    case Emblem::Cross:
      canvas.Draw([&](Vec2 p) {
        return Union(Capsule(p, c + Vec2{-0.55f, -0.55f} * r, c + Vec2{0.55f, 0.55f} * r, 0.17f * r),
                     Capsule(p, c + Vec2{-0.55f, 0.55f} * r, c + Vec2{0.55f, -0.55f} * r, 0.17f * r));
      }, colour);
      break;
    case Emblem::Plus:
      canvas.Draw([&](Vec2 p) {
        return Union(Capsule(p, c + Vec2{-0.7f, 0.f} * r, c + Vec2{0.7f, 0.f} * r, 0.18f * r),
                     Capsule(p, c + Vec2{0.f, -0.7f} * r, c + Vec2{0.f, 0.7f} * r, 0.18f * r));
      }, colour);
      break;
    case Emblem::Minus:
      canvas.Draw([&](Vec2 p) { return Capsule(p, c + Vec2{-0.7f, 0.f} * r, c + Vec2{0.7f, 0.f} * r, 0.18f * r); }, colour);
      break;
    case Emblem::NoAds: {
      const auto screen = [&](Vec2 p) { return RoundedBox(p, c, Vec2{0.62f, 0.42f} * r, 0.12f * r); };
      canvas.Draw([&](Vec2 p) { return Outline(screen(p), 0.14f * r); }, colour);
      canvas.Draw([&](Vec2 p) { return Capsule(p, c + Vec2{-0.2f, 0.62f} * r, c + Vec2{0.2f, 0.62f} * r, 0.08f * r); },
                  colour);
      // The stroke comes last so that it crosses out both the screen and its stand.
      canvas.Draw([&](Vec2 p) { return Capsule(p, c + Vec2{-0.8f, 0.8f} * r, c + Vec2{0.8f, -0.8f} * r, 0.13f * r); },
                  accent);
      break;
    }
    case Emblem::Diamond: {
      const auto gem = Scaled({{-0.5f, -0.6f}, {0.5f, -0.6f}, {0.9f, -0.15f}, {0.f, 0.8f}, {-0.9f, -0.15f}}, c, r);
      // Shares the gem's upper edge and is painted lighter over it, which reads as the flat top of
      // a cut stone.
      const auto table = Scaled({{-0.5f, -0.6f}, {0.5f, -0.6f}, {0.25f, -0.15f}, {-0.25f, -0.15f}}, c, r);
      canvas.Draw([&](Vec2 p) { return Polygon(p, gem); }, Shade(colour, 0.85f));
      canvas.Draw([&](Vec2 p) { return Polygon(p, table); }, Shade(colour, 1.4f));
      canvas.Draw([&](Vec2 p) { return Outline(Polygon(p, gem), line); }, Shade(accent, 0.6f));
      break;
    }
    case Emblem::Bolt: {
      const auto bolt = Scaled({{0.2f, -0.95f}, {-0.55f, 0.12f}, {-0.05f, 0.12f}, {-0.2f, 0.95f}, {0.55f, -0.18f},
                                {0.05f, -0.18f}}, c, r);
      FillOutlined(canvas, [&](Vec2 p) { return Polygon(p, bolt); }, colour, line);
      break;
    }
    case Emblem::Dot: canvas.Draw([&](Vec2 p) { return Circle(p, c, 0.35f * r); }, colour); break;
    case Emblem::Triangle: {
      const auto tri = Scaled({{0.f, -0.8f}, {0.75f, 0.55f}, {-0.75f, 0.55f}}, c, r);
      FillOutlined(canvas, [&](Vec2 p) { return Polygon(p, tri); }, colour, line);
      break;
    }
    case Emblem::Blades:
      // Each blade is the same triangle with one corner at the centre, turned by a further quarter
      // circle. Alternating shades keep neighbours apart, and the white hub drawn afterwards hides
      // where the corners meet.
      for (int i = 0; i < 4; ++i) {
        std::vector<Vec2> blade;
        for (Vec2 v : {Vec2{0.f, 0.f}, Vec2{0.f, -0.95f}, Vec2{0.7f, -0.45f}})
          blade.push_back(c + Rotate(v * r, kPi * 0.5f * static_cast<float>(i)));
        FillOutlined(canvas, [&](Vec2 p) { return Polygon(p, blade); }, i % 2 == 0 ? colour : Shade(colour, 0.75f), line);
      }
      canvas.Draw([&](Vec2 p) { return Circle(p, c, 0.12f * r); }, kWhite);
      break;
    case Emblem::Arrow: {
      const auto arrow = Scaled({{0.f, -0.9f}, {0.7f, -0.1f}, {0.28f, -0.1f}, {0.28f, 0.85f}, {-0.28f, 0.85f},
                                 {-0.28f, -0.1f}, {-0.7f, -0.1f}}, c, r);
      FillOutlined(canvas, [&](Vec2 p) { return Polygon(p, arrow); }, colour, line);
      break;
    }
    case Emblem::Flame:
    case Emblem::Drop: {
      // The base corners are about 0.49 r from the circle's centre, just inside its radius of 0.5
      // r, so tip and circle join without a notch. The flame's inner tip fits its smaller circle
      // in the same way.
      const auto tip = Scaled({{-0.47f, 0.15f}, {0.47f, 0.15f}, {0.f, -0.95f}}, c, r);
      const auto drop = [&](Vec2 p) { return Union(Circle(p, c + Vec2{0.f, 0.3f} * r, 0.5f * r), Polygon(p, tip)); };
      FillOutlined(canvas, drop, colour, line);
      if (emblem == Emblem::Flame) {
        const Vec2 inner = c + Vec2{0.f, 0.35f} * r;
        const auto innerTip = Scaled({{-0.25f, 0.3f}, {0.25f, 0.3f}, {0.f, -0.3f}}, c, r);
        canvas.Draw([&](Vec2 p) { return Union(Circle(p, inner, 0.26f * r), Polygon(p, innerTip)); }, accent);
      } else {
        canvas.Draw([&](Vec2 p) { return Ellipse(p, c + Vec2{-0.2f, 0.2f} * r, Vec2{0.1f, 0.18f} * r, 0.3f); },
                    WithAlpha(kWhite, 0.6f), 1.5f);
      }
      break;
    }
    case Emblem::Chain:
      // Two strands of three links cross on the diagonals, and the second is drawn over the first.
      // The middle link is turned by a further quarter circle against the outer two.
      for (float side : {-1.f, 1.f}) {
        for (int link = -1; link <= 1; ++link) {
          const Vec2 at = c + Rotate(Vec2{0.6f * static_cast<float>(link), 0.f}, side * kPi / 4.f) * r;
          const float angle = side * kPi / 4.f + (link == 0 ? kPi / 2.f : 0.f);
          const auto ring = [&](Vec2 p) { return Outline(Ellipse(p, at, Vec2{0.34f, 0.2f} * r, angle), 0.1f * r); };
          canvas.Draw(ring, colour);
          // The outline of a ring that is itself an outline: it traces both the inner and the
          // outer edge of the link.
          canvas.Draw([&](Vec2 p) { return Outline(ring(p), 1.2f); }, Shade(colour, 0.5f));
        }
      }
      break;
    case Emblem::Flake:
      // Each bar runs through the centre to both sides, so three bars 60 degrees apart give six
      // arms.
      for (int i = 0; i < 3; ++i) {
        const Vec2 d = Rotate(Vec2{0.f, -0.9f}, kPi / 3.f * static_cast<float>(i)) * r;
        canvas.Draw([&](Vec2 p) { return Capsule(p, c - d, c + d, 0.09f * r); }, colour);
      }
      break;
    case Emblem::Cloud: {
      // The puffs and the flat base are united into one distance, so the outline runs around the
      // whole cloud and not around each circle.
      const auto cloud = [&](Vec2 p) {
        float d = Circle(p, c + Vec2{-0.45f, 0.1f} * r, 0.38f * r);
        d = Union(d, Circle(p, c + Vec2{0.f, -0.15f} * r, 0.5f * r));
        d = Union(d, Circle(p, c + Vec2{0.45f, 0.08f} * r, 0.4f * r));
        return Union(d, RoundedBox(p, c + Vec2{0.f, 0.28f} * r, Vec2{0.82f, 0.24f} * r, 0.24f * r));
      };
      canvas.Draw(cloud, VerticalGradient(c.y - 0.6f * r, c.y + 0.5f * r, colour, Shade(colour, 0.82f)));
      canvas.Draw([&](Vec2 p) { return Outline(cloud(p), line); }, Shade(colour, 0.65f));
      break;
    }
    case Emblem::Wings:
      // The sign mirrors position and tilt, so the wings are symmetric.
      for (float side : {-1.f, 1.f}) {
        const Vec2 at = c + Vec2{0.55f * side, -0.15f} * r;
        FillOutlined(canvas, [&](Vec2 p) { return Ellipse(p, at, Vec2{0.45f, 0.24f} * r, -0.5f * side); }, colour, line);
      }
      break;
    case Emblem::Eye:
      FillOutlined(canvas, [&](Vec2 p) { return Ellipse(p, c, Vec2{0.85f, 0.5f} * r, 0.f); }, colour, line);
      // Iris, pupil and glint must follow in this order, as each lies on the one before.
      canvas.Draw([&](Vec2 p) { return Circle(p, c, 0.34f * r); }, accent);
      canvas.Draw([&](Vec2 p) { return Circle(p, c, 0.15f * r); }, kInk);
      canvas.Draw([&](Vec2 p) { return Circle(p, c + Vec2{-0.12f, -0.12f} * r, 0.07f * r); }, kWhite);
      break;
    case Emblem::Bars:
      for (float x : {-0.5f, 0.f, 0.5f})
        canvas.Draw([&](Vec2 p) { return Capsule(p, c + Vec2{x, -0.8f} * r, c + Vec2{x, 0.8f} * r, 0.07f * r); }, colour);
      canvas.Draw([&](Vec2 p) { return Outline(Circle(p, c, 0.93f * r), 0.1f * r); }, colour);
      break;
    case Emblem::Blob: {
      // Two short capsules of unequal length hang from the circle as drips and share its outline.
      const auto blob = [&](Vec2 p) {
        float d = Circle(p, c, 0.92f * r);
        d = Union(d, Capsule(p, c + Vec2{-0.35f, 0.6f} * r, c + Vec2{-0.35f, 0.95f} * r, 0.12f * r));
        return Union(d, Capsule(p, c + Vec2{0.3f, 0.7f} * r, c + Vec2{0.3f, 0.88f} * r, 0.09f * r));
      };
      canvas.Draw(blob, colour, 2.f);
      // The outline is 0.3 more opaque than the fill, up to 1, so the edge of a see-through blob
      // stays visible: a fill of 0.4 gets an outline of 0.7.
      canvas.Draw([&](Vec2 p) { return Outline(blob(p), line); }, WithAlpha(Shade(colour, 0.6f), std::min(1.f, colour.a + 0.3f)));
      canvas.Draw([&](Vec2 p) { return Ellipse(p, c + Vec2{-0.35f, -0.45f} * r, Vec2{0.25f, 0.12f} * r, -0.6f); },
                  WithAlpha(kWhite, 0.6f), 2.f);
      break;
    }
    case Emblem::Swirl:
      // Rings of radius 0.85, 0.55 and 0.25 r fade inwards with opacity 1, 0.75 and 0.5, ending at
      // the dark middle.
      for (int i = 0; i < 3; ++i) {
        const float radius = (0.85f - 0.3f * static_cast<float>(i)) * r;
        canvas.Draw([&](Vec2 p) { return Outline(Circle(p, c, radius), 0.12f * r); },
                    WithAlpha(accent, 1.f - 0.25f * static_cast<float>(i)), 1.5f);
      }
      canvas.Draw([&](Vec2 p) { return Circle(p, c, 0.14f * r); }, kInk);
      break;
  }
}

}  // namespace tools
