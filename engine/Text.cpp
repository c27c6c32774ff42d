/*
 * Lays out text and emits it as one quad per coloured run. Pieces cuts the parsed runs into
 * breakable parts, MeasureLines packs those into lines, and Measure adds the drawable runs and
 * keeps the result in a two-slot cache. Preferred sizes, Layout and EmitDraw go through that
 * cache, so they agree on the line breaks. Alignment, line spacing and tint are applied outside it
 * and can change without a new measurement.
 */
#include "engine/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"
#include "engine/TextMeasurer.h"
#include "engine/Utf8.h"

namespace engine {
namespace {
// A piece with `newline` set has no text and just ends the current line.
struct Piece {
  std::string text;
  Color color;
  bool newline = false;
};

// Breakable pieces: a word with its trailing spaces, or one wide character.
std::vector<Piece> Pieces(const std::vector<RichText::Run>& runs) {
  std::vector<Piece> out;
  for (auto& run : runs) {
    std::string word;
    auto flush = [&] {
      if (!word.empty()) out.push_back({word, run.color});
      word.clear();
    };
    const std::string& s = run.text;
    for (std::size_t pos = 0; pos < s.size();) {
      std::size_t start = pos;
      // Next moves pos past the character, so start to pos spans its UTF-8 bytes.
      char32_t c = Utf8::Next(s, pos);
      std::string_view bytes(s.data() + start, pos - start);
      if (c == '\n') {
        flush();
        out.push_back({"", run.color, true});
      } else if (Utf8::IsWide(c)) {
        flush();
        out.push_back({std::string(bytes), run.color});
      } else {
        // A word ends at the first other character after its spaces: "go  up" becomes "go  " and
        // "up".
        bool wordEnded = !word.empty() && word.back() == ' ' && c != ' ';
        if (wordEnded) flush();
        word += bytes;
      }
    }
    // Flushing at the end of each run keeps a piece within one colour.
    flush();
  }
  return out;
}

void Append(Text::Line& line, const Piece& p, float width) {
  // Neighbours of equal colour join into one run, which saves draw commands.
  if (!line.runs.empty() && line.runs.back().color == p.color) line.runs.back().text += p.text;
  else line.runs.push_back({p.text, p.color});
  line.width += width;
}

std::string TrimmedEnd(const std::string& s) {
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string{} : s.substr(0, end + 1);
}
}  // namespace

float Text::lineHeight() const {
  return TextMeasurer::Current().LineHeight(font_, static_cast<float>(fontSize_)) * lineSpacing_;
}

float Text::wrapWidth() const {
  // Zero tells MeasureLines not to wrap.
  if (horizontalOverflow_ != Overflow::Wrap) return 0.f;
  RectTransform* rt = rectTransform();
  return rt ? rt->rect().width : 0.f;
}

std::vector<Text::Line> Text::MeasureLines(float wrap) const {
  TextMeasurer& m = TextMeasurer::Current();
  float size = static_cast<float>(fontSize_);
  // Starting with one line means empty text still has the height of a line.
  std::vector<Line> lines(1);
  for (const Piece& p : Pieces(RichText::Parse(text_, color(), richText_))) {
    if (p.newline) {
      lines.emplace_back();
      continue;
    }
    float w = m.Width(p.text, font_, size);
    Line& line = lines.back();
    // Trailing spaces may hang past the edge; only the visible part has to fit.
    float visible = m.Width(TrimmedEnd(p.text), font_, size);
    // With wrap 100 and a line at 70, a word 30 wide plus its spaces still fits. The 0.01 absorbs
    // rounding, and the check for existing runs lets an overlong word stay on its own line instead
    // of leaving an empty one before it.
    if (wrap > 0.f && !line.runs.empty() && line.width + visible > wrap + 0.01f) lines.emplace_back();
    Append(lines.back(), p, w);
  }
  // Lines are measured again whole, so that kerning across pieces counts.
  for (Line& line : lines) {
    std::string all;
    for (auto& r : line.runs) all += r.text;
    line.width = m.Width(TrimmedEnd(all), font_, size);
  }
  return lines;
}

// Anything new that affects breaks or widths must be compared here, or a stale layout would be
// reused.
bool Text::Measured::Fits(const Text& t, float wrapWidth, const TextMeasurer* m) const {
  return measurer == m && wrap == wrapWidth && fontSize == t.fontSize_ && richText == t.richText_ &&
         color == t.color() && text == t.text_ && font == t.font_;
}

// The reference points into the cache, and a later miss may overwrite it, so use it before
// measuring at another width.
const Text::Measured& Text::Measure(float wrap) const {
  TextMeasurer& m = TextMeasurer::Current();
  for (const Measured& cached : measured_)
    if (cached.Fits(*this, wrap, &m)) return cached;
  Measured& slot = measured_[measuredNext_];
  // Alternating slots lets the wrapped and unwrapped layouts coexist instead of evicting each
  // other.
  measuredNext_ = 1 - measuredNext_;
  slot = Measured{text_, font_, fontSize_, richText_, color(), wrap, &m, MeasureLines(wrap), {}, 0.f};
  const float size = static_cast<float>(fontSize_);
  slot.fontLineHeight = m.LineHeight(font_, size);
  for (const Line& line : slot.lines) {
    // An empty line gets an entry too, so `drawn` and `lines` share indices in EmitDraw.
    auto& runs = slot.drawn.emplace_back();
    for (const auto& run : line.runs) {
      std::string shown = &run == &line.runs.back() ? TrimmedEnd(run.text) : run.text;
      const float w = m.Width(shown, font_, size);
      const bool rtl = Utf8::HasArabic(shown);
      runs.push_back({std::move(shown), run.color, w, rtl});
    }
  }
  return slot;
}

std::vector<Text::Line> Text::Layout(float wrap) const { return Measure(wrap).lines; }

float Text::preferredWidth() const {
  float w = 0.f;
  for (auto& line : Measure(0.f).lines) w = std::max(w, line.width);
  return w;
}

float Text::preferredHeight() const {
  return static_cast<float>(Measure(wrapWidth()).lines.size()) * lineHeight();
}

void Text::EmitDraw(DrawList& out, const DrawContext& ctx) const {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  Rect r = rt->rect();
  const Measured& layout = Measure(wrapWidth());
  float lh = layout.fontLineHeight * lineSpacing_;
  // Relies on the TextAnchor order, three columns per row: MiddleRight is 5, so 5 % 3 = 2 gives ax
  // 1 and 5 / 3 = 1 gives ay 0.5.
  int a = static_cast<int>(alignment_);
  float ax = static_cast<float>(a % 3) * 0.5f;        // 0 left, 0.5 centre, 1 right
  float ay = 1.f - static_cast<float>(a / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
  float total = lh * static_cast<float>(layout.lines.size());
  // y grows upwards. In a height of 100 with 40 of text, middle alignment puts the top at r.y +
  // 70.
  float top = r.y + r.height - (r.height - total) * (1.f - ay);
  float det = std::fabs(ctx.toScreen.a * ctx.toScreen.d - ctx.toScreen.b * ctx.toScreen.c);
  // The root of the determinant is the mean scale: at twice the size on both axes det is 4, and
  // size 40 becomes 80 pixels.
  float pixels = static_cast<float>(fontSize_) * std::sqrt(det);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    float x = r.x + (r.width - layout.lines[i].width) * ax;
    float lineTop = top - lh * static_cast<float>(i);
    // Splits the extra spacing evenly above and below: a line height of 60 with a font height of
    // 50 starts the run 5 lower.
    float runTop = lineTop - (lh - layout.fontLineHeight) * 0.5f;
    float runBottom = runTop - layout.fontLineHeight;
    for (const DrawnRun& run : layout.drawn[i]) {
      if (!run.text.empty() && run.width > 0.f) {
        // Untagged runs carry the text's colour; tagged ones replace it. The tint applies to both.
        Color t = tint();
        Color c{run.color.r * t.r, run.color.g * t.g, run.color.b * t.b, run.color.a * t.a};
        DrawCommand& cmd = out.AddQuad(ctx, Rect{x, runBottom, run.width, runTop - runBottom}, nullptr, {0, 0, 1, 1}, c);
        cmd.kind = DrawCommand::Kind::Text;
        cmd.text = run.text;
        cmd.font = font_;
        cmd.fontPixels = pixels;
        cmd.rightToLeft = run.rightToLeft;
      }
      x += run.width;
    }
  }
}

}  // namespace engine
