/*
 * Converts levels, cells and the manifest between JSON and the plain model structs. Text is parsed
 * first, then the Read functions fetch each member through small typed helpers, and a mismatch
 * ends the whole read with a LevelJsonError that names the place of the bad value. Sizes are
 * checked before lists are reserved or filled. Colour and kind numbers are checked only for width
 * here; BubbleModel filters unknown ones at lay-out. Written cells leave out default values, which
 * reading fills in again.
 */
#include "core/levels/LevelJson.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace bubble {

namespace {

using nlohmann::json;
using Color = BubbleModel::Color;
using Kind = BubbleModel::SpecialEffectType;

// Throws in every case, so callers need no return after it. The message joins place and reason, as
// in "level.moves: negative".
[[noreturn]] void Fail(std::string_view where, std::string_view what) {
  throw LevelJsonError(std::string(where) + ": " + std::string(what));
}

json ParseText(std::string_view text, std::string_view what) {
  // Checked before parsing, so oversized text is refused before a document is built from it.
  if (text.size() > LevelJson::kMaxLevelTextBytes) {
    Fail(what, std::to_string(text.size()) + " bytes exceed the limit of " +
                   std::to_string(LevelJson::kMaxLevelTextBytes));
  }
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    // Every error of the reader, a number too large for a double ("1e400") included.
    Fail(what, std::string("not valid JSON: ") + e.what());
  }
}

std::int32_t ToInt32(const json& value, std::string_view where) {
  // A number written with a fraction or exponent, such as 3.0, is stored as floating point and
  // refused.
  if (!value.is_number_integer()) Fail(where, "expected an integer");
  // The library keeps non-negative numbers as unsigned. Read as signed, 18446744073709551615 would
  // become -1 and slip through the range check, so large values are compared unsigned first.
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) Fail(where, "outside 32 bits");
    return static_cast<std::int32_t>(u);
  }
  const auto i = value.get<std::int64_t>();
  if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max()) {
    Fail(where, "outside 32 bits");
  }
  return static_cast<std::int32_t>(i);
}

// An absent or null member keeps the field's default.
const json* Member(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  // The pointer leads into the parsed document and is valid only while that lives unchanged.
  return &*it;
}

std::string Where(std::string_view context, const char* key) { return std::string(context) + "." + key; }

// The fallback covers only an absent or null member; a value of the wrong type or width still
// fails.
std::int32_t ReadInt(const json& object, const char* key, std::int32_t fallback, std::string_view context) {
  const json* value = Member(object, key);
  return value ? ToInt32(*value, Where(context, key)) : fallback;
}

std::vector<std::int32_t> ReadInts(const json& object, const char* key, std::string_view context) {
  std::vector<std::int32_t> values;
  const json* array = Member(object, key);
  if (!array) return values;
  const std::string where = Where(context, key);
  if (!array->is_array()) Fail(where, "expected an array of integers");
  // The limit comes before the reserve, so an overlong list costs no further memory.
  if (array->size() > LevelJson::kMaxCellListLength)
    Fail(where, "more than " + std::to_string(LevelJson::kMaxCellListLength) + " entries");
  values.reserve(array->size());
  // The index joins the path, so an error can read "level.stagedBubbles[4].colors[1]: expected an
  // integer".
  for (std::size_t i = 0; i < array->size(); ++i) values.push_back(ToInt32((*array)[i], where + "[" + std::to_string(i) + "]"));
  return values;
}

template <class Enum>
std::vector<Enum> ReadEnums(const json& object, const char* key, std::string_view context) {
  std::vector<Enum> values;
  // The enums are based on 32-bit integers, so a number without an enumerator survives the cast
  // and can be reported later.
  for (std::int32_t v : ReadInts(object, key, context)) values.push_back(static_cast<Enum>(v));
  return values;
}

template <class Enum>
json EnumsToJson(const std::vector<Enum>& values) {
  json array = json::array();
  for (Enum v : values) array.push_back(static_cast<std::int32_t>(v));
  return array;
}

// The place is passed in because a cell is read both alone, as "cell", and inside a level, under
// its index. Null is refused here; ReadLevel handles empty cells before calling.
BubbleModel ReadCellAt(const json& cell, std::string_view where) {
  if (!cell.is_object()) Fail(where, "expected an object or null");
  BubbleModel model;
  model.colors = ReadEnums<Color>(cell, "colors", where);
  model.randomColors = ReadEnums<Color>(cell, "randomColors", where);
  model.changeColors = ReadEnums<Color>(cell, "changeColors", where);
  model.colorOrder = ReadInts(cell, "colorOrder", where);
  model.sentryColor = static_cast<Color>(ReadInt(cell, "sentryColor", 0, where));
  model.specialEffectTypes = ReadEnums<Kind>(cell, "specialEffectTypes", where);
  model.specialEffectTypesRate = ReadInts(cell, "specialEffectTypesRate", where);
  model.chainCount = ReadInt(cell, "chainCount", 0, where);
  model.eyeState = ReadInt(cell, "eyeState", 0, where);
  model.counterNum = ReadInt(cell, "counterNum", 0, where);
  model.bossOrder = ReadInt(cell, "bossOrder", 0, where);
  model.superPower = static_cast<SuperPower>(ReadInt(cell, "superPower", 0, where));
  return model;
}

}  // namespace

BubbleModel LevelJson::ReadCell(const json& value) { return ReadCellAt(value, "cell"); }

// Only the stored fields are written. The run-time cycle state is left out, so a cell read back
// starts its cycle afresh. A cell with all defaults becomes an empty object, which is still
// different from null, the empty cell.
json LevelJson::WriteCell(const BubbleModel& cell) {
  json out = json::object();
  if (!cell.colors.empty()) out["colors"] = EnumsToJson(cell.colors);
  if (!cell.randomColors.empty()) out["randomColors"] = EnumsToJson(cell.randomColors);
  if (!cell.changeColors.empty()) out["changeColors"] = EnumsToJson(cell.changeColors);
  if (!cell.colorOrder.empty()) out["colorOrder"] = cell.colorOrder;
  if (cell.sentryColor != Color::Random) out["sentryColor"] = static_cast<std::int32_t>(cell.sentryColor);
  if (!cell.specialEffectTypes.empty()) out["specialEffectTypes"] = EnumsToJson(cell.specialEffectTypes);
  if (!cell.specialEffectTypesRate.empty()) out["specialEffectTypesRate"] = cell.specialEffectTypesRate;
  if (cell.chainCount != 0) out["chainCount"] = cell.chainCount;
  if (cell.eyeState != 0) out["eyeState"] = cell.eyeState;
  if (cell.counterNum != 0) out["counterNum"] = cell.counterNum;
  if (cell.bossOrder != 0) out["bossOrder"] = cell.bossOrder;
  if (cell.superPower != SuperPower::None) out["superPower"] = static_cast<std::int32_t>(cell.superPower);
  return out;
}

LevelModel LevelJson::ParseLevel(std::string_view text) { return ReadLevel(ParseText(text, "level")); }

LevelManifest LevelJson::ParseManifest(std::string_view text) { return ReadManifest(ParseText(text, "manifest")); }

LevelModel LevelJson::ReadLevel(const json& value) {
  if (!value.is_object()) Fail("level", "expected an object");
  LevelModel level;
  level.moves = ReadInt(value, "moves", 0, "level");
  if (level.moves < 0) Fail("level.moves", "negative");
  level.stars = ReadInts(value, "stars", "level");
  level.animals = ReadInt(value, "animals", 0, "level");
  level.slimeRandomMin = ReadInt(value, "slimeRandomMin", 0, "level");
  level.slimeRandomMax = ReadInt(value, "slimeRandomMax", 0, "level");
  level.colCount = ReadInt(value, "colCount", LevelModel::kDefaultColCount, "level");
  // This must come before the cells are read, because the row count below divides by colCount.
  if (level.colCount < 1) Fail("level.colCount", "below 1");
  if (level.colCount > kMaxColCount) Fail("level.colCount", "above the limit of " + std::to_string(kMaxColCount));

  if (const auto* cells = Member(value, "stagedBubbles")) {
    if (!cells->is_array()) Fail("level.stagedBubbles", "expected an array");
    // Rounds up so that a part-filled last row counts: 25 cells in 11 columns give (25 + 10) / 11
    // = 3 rows.
    const std::size_t rows = (cells->size() + static_cast<std::size_t>(level.colCount) - 1) /
                             static_cast<std::size_t>(level.colCount);
    // Both limits are needed: with few columns the rows run out first, while the cell limit bounds
    // the list itself.
    if (rows > static_cast<std::size_t>(kMaxRowCount) || cells->size() > kMaxCellCount) {
      Fail("level.stagedBubbles", std::to_string(cells->size()) + " cells (" + std::to_string(rows) +
                                      " rows) exceed the limit of " + std::to_string(kMaxRowCount) + " rows");
    }
    level.stagedBubbles.reserve(cells->size());
    for (std::size_t i = 0; i < cells->size(); ++i) {
      const auto& cell = (*cells)[i];
      if (cell.is_null()) {
        // An empty cell keeps its slot. A cell's place follows from its index, so skipping it
        // would shift all the cells after it.
        level.stagedBubbles.emplace_back(std::nullopt);
      } else {
        level.stagedBubbles.emplace_back(ReadCellAt(cell, "level.stagedBubbles[" + std::to_string(i) + "]"));
      }
    }
  }
  return level;
}

json LevelJson::WriteLevel(const LevelModel& level) {
  json cells = json::array();
  // A default json value is null, the form ReadLevel takes for an empty cell, so indexes survive a
  // round trip.
  for (const auto& cell : level.stagedBubbles) cells.push_back(cell ? WriteCell(*cell) : json());
  // Unlike cell fields, level fields are written even at their defaults.
  return json{{"moves", level.moves},
              {"stars", level.stars},
              {"animals", level.animals},
              {"slimeRandomMin", level.slimeRandomMin},
              {"slimeRandomMax", level.slimeRandomMax},
              {"colCount", level.colCount},
              {"stagedBubbles", std::move(cells)}};
}

LevelManifest LevelJson::ReadManifest(const json& value) {
  if (!value.is_object()) Fail("manifest", "expected an object");
  LevelManifest manifest;
  // A missing count reads as 0 levels and is accepted; only a negative one fails.
  manifest.totalLevelsCount = ReadInt(value, "totalLevelsCount", 0, "manifest");
  if (manifest.totalLevelsCount < 0) Fail("manifest.totalLevelsCount", "negative");
  return manifest;
}

json LevelJson::WriteManifest(const LevelManifest& manifest) {
  // The double braces make an object with one member; single braces would make an array of two
  // values, which ReadManifest refuses.
  return json{{"totalLevelsCount", manifest.totalLevelsCount}};
}

}  // namespace bubble
