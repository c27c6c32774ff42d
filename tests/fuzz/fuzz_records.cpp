// Fuzz target: saved records, as the game keeps them in the settings store: lists and maps in the
// table shape (JsonSerialization), a declared record (JsonRecord) and the player's profile
// record. Any text is refused with JsonRecordError or read; JsonRecord reads tolerantly.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prefs/JsonHelper.h"
#include "core/prefs/JsonRecordError.h"
#include "core/prefs/JsonSerialization.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "ui/profile/UserData.h"

namespace {

// Feeds the same input text to each saved-record reader in turn. The lists, maps and the profile
// record are read inside Refusable, which takes JsonRecordError as a valid answer, while any other
// exception escapes and stops the run. Saved is read outside that guard, so its reader has to cope
// with any text without throwing, and the record is then written back with whatever fields were
// filled.
enum class Mode : std::int8_t { Off = 0, On = 1 };

// Reached only as a map value in Saved, which puts a record with an 8-bit number and a list of its
// own behind a string key.
struct Inner {
  std::uint8_t level = 0;
  std::vector<float> scores;
  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"level", &Inner::level}, engine::JsonField{"scores", &Inner::scores}};
  }
};

// Mixes value kinds, from numbers of several widths to maps and an optional. The defaults matter:
// ToText writes the record even when the text filled nothing, and without them it would read
// indeterminate numbers.
struct Saved {
  bool flag = false;
  int coins = 0;
  std::int64_t time = 0;
  unsigned count = 0;
  Mode mode = Mode::Off;
  float rate = 0.f;
  double share = 0.0;
  std::string name;
  std::vector<int> ids;
  std::map<int, std::string> names;
  std::map<std::string, Inner> inners;
  std::optional<int> best;
  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"flag", &Saved::flag},   engine::JsonField{"coins", &Saved::coins},
                      engine::JsonField{"time", &Saved::time},   engine::JsonField{"count", &Saved::count},
                      engine::JsonField{"mode", &Saved::mode},   engine::JsonField{"rate", &Saved::rate},
                      engine::JsonField{"share", &Saved::share}, engine::JsonField{"name", &Saved::name},
                      engine::JsonField{"ids", &Saved::ids},     engine::JsonField{"names", &Saved::names},
                      engine::JsonField{"inners", &Saved::inners}, engine::JsonField{"best", &Saved::best}};
  }
};

// Gives each read a try block of its own, so a text that one reader refuses still reaches the
// readers after it.
template <class Read>
void Refusable(Read read) {
  try {
    read();
  } catch (const bubble::JsonRecordError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The view has no closing zero, so a reader must stop at its size.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using bubble::JsonSerialization;
  // ToJson runs only when the read succeeded, so it is tried on values that came from the input.
  Refusable([&] { (void)JsonSerialization<int>::FromJson(text).ToJson(); });
  Refusable([&] { (void)JsonSerialization<std::int64_t>::FromJson(text); });
  Refusable([&] { (void)JsonSerialization<std::string>::FromJson(text); });
  Refusable([&] { (void)JsonSerialization<float>::FromJson(text); });
  Refusable([&] { JsonSerialization<int, int>::FromJson(text).ToJson(); });
  Refusable([&] { JsonSerialization<std::string, std::int64_t>::FromJson(text).ToJson(); });
  Refusable([&] { (void)bubble::JsonHelper::GetArrayFromJson<int>(text); });
  Refusable([&] { (void)bubble::JsonHelper::GetObjectFromJson<bubble::UserData>(text); });
  Saved saved;
  engine::JsonRecord::FromText(text, saved, "fuzz");
  (void)engine::JsonRecord::ToText(saved);
  return 0;
}
