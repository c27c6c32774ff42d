/*
 * Splits marked-up text into coloured runs with a single left-to-right scan. A stack holds the
 * colours of the open tags, with the base colour at the bottom, and its top colours the text being
 * gathered. Strip joins the text of the same runs, so both agree on what counts as a tag.
 */
#include "engine/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char cast is needed because std::tolower is undefined for negative char values,
  // which bytes of UTF-8 text can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsDroppedTag(std::string_view tag) {
  std::string t = Lower(tag);
  if (t == "b" || t == "/b" || t == "i" || t == "/i" || t == "/size") return true;
  return t.rfind("size=", 0) == 0;
}
}  // namespace

bool RichText::ParseColor(std::string_view v, Color& out) {
  // The size check keeps a lone quote from matching itself as a pair.
  if (!v.empty() && (v.front() == '"' || v.front() == '\'') && v.size() >= 2 && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (!v.empty() && v.front() == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    std::array<float, 4> ch{1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); i += 2) {
      int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
      if (hi < 0 || lo < 0) return false;
      // Two digits make one channel: "80" is 128, or about 0.502. Alpha stays 1 when only six
      // digits are given.
      ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }
  static const std::pair<const char*, Color> kNames[] = {
      {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}},  {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},     {"yellow", {1, 1, 0, 1}},
      {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},   {"orange", {1, 0.647f, 0, 1}},
      {"purple", {0.5f, 0, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"lime", {0, 1, 0, 1}},
  };
  std::string name = Lower(v);
  for (auto& [n, c] : kNames)
    if (name == n) {
      out = c;
      return true;
    }
  return false;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, Color base, bool rich) {
  std::vector<Run> runs;
  std::vector<Color> stack{base};
  std::string current;
  // Must run before the stack changes, since it colours the gathered text with the top. Neighbours
  // of equal colour merge: "a<color=red></color>b" gives one run, "ab".
  auto flush = [&] {
    if (current.empty()) return;
    if (!runs.empty() && runs.back().color == stack.back()) runs.back().text += current;
    else runs.push_back({current, stack.back()});
    current.clear();
  };
  if (!rich) {
    runs.push_back({std::string(text), base});
    return runs;
  }
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        Color c;
        if (tag.size() > 6 && Lower(tag.substr(0, 6)) == "color=" && ParseColor(tag.substr(6), c)) {
          flush();
          stack.push_back(c);
          i = close + 1;
          continue;
        }
        // The base colour is never popped, so a surplus closing tag stays as literal text.
        if (Lower(tag) == "/color" && stack.size() > 1) {
          flush();
          stack.pop_back();
          i = close + 1;
          continue;
        }
        if (IsDroppedTag(tag)) {
          i = close + 1;
          continue;
        }
      }
    }
    // Only one character is taken, so a tag inside an unknown one is still found: "<x<b>y" becomes
    // "<xy".
    current += text[i++];
  }
  flush();
  return runs;
}

std::string RichText::Strip(std::string_view text) {
  std::string out;
  for (auto& r : Parse(text, Color::White(), true)) out += r.text;
  return out;
}

}  // namespace engine
