#pragma once
// An interface text: a value in UTF-8 with optional colour tags (RichText), a font by name,
// a size in canvas units, a colour and an alignment in its rectangle.
//
// Lines break at newlines and, with horizontal wrapping on, at spaces and between wide
// characters to fit the rectangle's width. Preferred width and height come from the current
// TextMeasurer (real fonts in the window, the fixed measurer headless) and are computed on
// demand, so they follow a text set in the same frame. A layout is measured once and kept until
// the text, its colour, font, size, wrapping width or the measurer change. Text in Arabic script is shaped and laid
// out right to left by the window's fonts.

#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/RichText.h"
#include "engine/TextMeasurer.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  static constexpr int kDefaultFontSize = 40;  // canvas units
  enum class Overflow { Wrap, Overflow };

  struct Line {
    std::vector<RichText::Run> runs;
    float width = 0.f;
  };

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// A font name: a font file under "Fonts/" in the assets, or one of the installed families;
  /// empty for the default.
  const std::string& font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  int fontSize() const { return fontSize_; }
  /// Sizes below 1 are raised to 1.
  void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool richText() const { return richText_; }
  void SetRichText(bool v) { richText_ = v; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float v) { lineSpacing_ = v; }
  Overflow horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(Overflow o) { horizontalOverflow_ = o; }

  /// The width of the longest line, without wrapping.
  float preferredWidth() const;
  /// The height of all lines, wrapped to the rectangle's width when wrapping is on.
  float preferredHeight() const;
  /// The lines as drawn, wrapped at `wrapWidth` (no wrapping when 0 or less).
  std::vector<Line> Layout(float wrapWidth) const;

  void EmitDraw(DrawList& out, const DrawContext& ctx) const override;

 private:
  /// One run as drawn: trailing spaces of a line's last run left out.
  struct DrawnRun {
    std::string text;
    Color color;
    float width = 0.f;
    bool rightToLeft = false;
  };
  /// A measured layout and what it was measured for.
  struct Measured {
    std::string text, font;
    int fontSize = 0;
    bool richText = true;
    Color color;
    float wrap = 0.f;
    const TextMeasurer* measurer = nullptr;
    std::vector<Line> lines;
    std::vector<std::vector<DrawnRun>> drawn;  // per line
    float fontLineHeight = 0.f;                // the measurer's line height at this size
    bool Fits(const Text& t, float wrapWidth, const TextMeasurer* m) const;
  };

  float lineHeight() const;
  float wrapWidth() const;
  /// The layout at a wrapping width, measured now only when something it depends on changed.
  const Measured& Measure(float wrap) const;
  std::vector<Line> MeasureLines(float wrap) const;

  std::string text_;
  std::string font_;
  int fontSize_ = kDefaultFontSize;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  float lineSpacing_ = 1.f;
  Overflow horizontalOverflow_ = Overflow::Wrap;
  // The last two layouts: one at the rectangle's width, one unwrapped for the preferred width.
  mutable Measured measured_[2];
  mutable int measuredNext_ = 0;
};

}  // namespace engine
