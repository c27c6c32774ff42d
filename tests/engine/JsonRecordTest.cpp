/*
 * Converts records to JSON text and back and checks what happens when the text does not fit. A
 * record type lists its members in JsonFields, and JsonRecord uses that one list for writing and
 * for reading. Reading fills an existing record, returns whether everything fitted and reports
 * problems through the log, so the fixture catches log lines and the tests check them next to the
 * values. Defaults other than zero in the sample types tell a member left alone from one that was
 * reset.
 */
#include "engine/JsonRecord.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

enum class Tint { None = 0, Red = 1, Blue = 2 };

struct Egg {
  int group = 0;
  float value = 0.f;
  bool opened = false;
  // Pairs each JSON name with a pointer to its member. The order of the list is the order in the
  // text.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"group", &Egg::group}, JsonField{"value", &Egg::value},
                      JsonField{"opened", &Egg::opened}};
  }
};

// A row the way the tables are: an id from a shared base, then the row's own columns.
struct Row {
  int id = 0;
  std::string dataName;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"id", &Row::id}, JsonField{"dataName", &Row::dataName}};
  }
};

struct Player : Row {
  std::string name = "nobody";
  int score = -1;
  std::int64_t since = 0;
  Tint tint = Tint::None;
  std::vector<int> items{9};
  std::vector<Egg> eggs;
  std::map<std::string, int> counts;
  std::map<int, std::string> byLevel;
  std::optional<Egg> best;
  static constexpr auto JsonFields() {
    // The base's fields go first, so id and dataName lead the text. A member left out of this list
    // would be neither written nor read.
    return std::tuple_cat(Row::JsonFields(),
                          std::tuple{JsonField{"name", &Player::name}, JsonField{"score", &Player::score},
                                     JsonField{"since", &Player::since}, JsonField{"tint", &Player::tint},
                                     JsonField{"items", &Player::items}, JsonField{"eggs", &Player::eggs},
                                     JsonField{"counts", &Player::counts}, JsonField{"byLevel", &Player::byLevel},
                                     JsonField{"best", &Player::best}});
  }
};

class JsonRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Errors go to one list and every other level to the second, so a test can tell unreadable
    // text from values that merely did not fit.
    Log::SetSink([this](LogLevel level, std::string_view text) {
      (level == LogLevel::Error ? errors : warnings).push_back(std::string(text));
    });
  }
  // The sink points into this fixture, so it must be gone before the fixture is.
  void TearDown() override { Log::SetSink({}); }

  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

TEST_F(JsonRecordTest, WritesFieldsInDeclaredOrder) {
  Player player;
  player.id = 3;
  player.name = "Ann";
  player.score = 120;
  // Too large for 32 bits, so a value cut down on the way would show.
  player.since = 1700000000123;
  player.tint = Tint::Blue;
  player.items = {1, 2};
  player.eggs = {Egg{1, 0.1f, true}};
  // Given as b, a but written as a, b, because std::map keeps its keys sorted. The integer keys
  // below sort as numbers, -1 before 12, and become strings since JSON allows no other keys.
  player.counts = {{"b", 2}, {"a", 1}};
  player.byLevel = {{12, "x"}, {-1, "y"}};
  EXPECT_EQ(JsonRecord::ToText(player),
            R"({"id":3,"dataName":"","name":"Ann","score":120,"since":1700000000123,"tint":2,"items":[1,2],)"
            R"("eggs":[{"group":1,"value":0.1,"opened":true}],"counts":{"a":1,"b":2},)"
            R"("byLevel":{"-1":"y","12":"x"},"best":null})");
}

TEST_F(JsonRecordTest, RoundTripsEveryFieldKind) {
  Player player;
  player.id = 7;
  player.dataName = "row";
  player.name = "Zoë \"quoted\"";
  // The ends of both integer ranges must come back unchanged, which would fail for the 64-bit one
  // if numbers went through a double.
  player.score = std::numeric_limits<int>::min();
  player.since = std::numeric_limits<std::int64_t>::max();
  player.tint = Tint::Red;
  // The default is one element, so coming back empty proves that an empty list replaces it.
  player.items = {};
  player.eggs = {Egg{2, 1.5f, false}, Egg{3, -0.3f, true}};
  player.counts = {{"", 0}, {"k", 5}};
  player.byLevel = {{10000, "challenge"}};
  player.best = Egg{4, 3.25f, true};

  Player back = JsonRecord::Parse<Player>(JsonRecord::ToText(player));
  EXPECT_EQ(back.id, 7);
  EXPECT_EQ(back.dataName, "row");
  EXPECT_EQ(back.name, player.name);
  EXPECT_EQ(back.score, player.score);
  EXPECT_EQ(back.since, player.since);
  EXPECT_EQ(back.tint, Tint::Red);
  EXPECT_TRUE(back.items.empty());
  ASSERT_EQ(back.eggs.size(), 2u);
  // An exact comparison: the short decimal text has to read back to the very same float.
  EXPECT_EQ(back.eggs[1].value, -0.3f);
  EXPECT_TRUE(back.eggs[1].opened);
  EXPECT_EQ(back.counts, player.counts);
  EXPECT_EQ(back.byLevel, player.byLevel);
  ASSERT_TRUE(back.best.has_value());
  EXPECT_EQ(back.best->value, 3.25f);
  EXPECT_TRUE(warnings.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(JsonRecordTest, MissingAndUnknownMembersLeaveDefaults) {
  Player player;
  // Fields absent from the text are left as they are and an unknown member is skipped in silence;
  // neither makes the result false.
  EXPECT_TRUE(JsonRecord::FromText(R"({"score":5,"unknown":[1,2,3],"eggs":[{"group":2}]})", player));
  EXPECT_EQ(player.score, 5);
  EXPECT_EQ(player.name, "nobody");
  EXPECT_EQ(player.items, std::vector<int>{9});
  ASSERT_EQ(player.eggs.size(), 1u);
  EXPECT_EQ(player.eggs[0].group, 2);
  EXPECT_EQ(player.eggs[0].value, 0.f);
  EXPECT_TRUE(warnings.empty());

  Player empty = JsonRecord::Parse<Player>("{}");
  EXPECT_EQ(empty.score, -1);
}

TEST_F(JsonRecordTest, WrongTypedMembersKeepDefaultsAndAreLogged) {
  struct Case {
    const char* text;
    const char* where;
  };
  // Each text has one member that does not fit, and the path names it. 4294967296 is 2 to the
  // power of 32: cut to 32 bits it would pass as 0, so it must be refused instead.
  const Case cases[] = {
      {R"({"score":"12"})", "save.score"},
      {R"({"score":1.5})", "save.score"},
      {R"({"score":4294967296})", "save.score"},
      {R"({"score":null})", "save.score"},
      {R"({"name":12})", "save.name"},
      {R"({"items":{"a":1}})", "save.items"},
      {R"({"eggs":7})", "save.eggs"},
      {R"({"counts":[1]})", "save.counts"},
      {R"({"best":"none"})", "save.best"},
      {R"({"tint":"Red"})", "save.tint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    warnings.clear();
    Player player;
    EXPECT_FALSE(JsonRecord::FromText(c.text, player, "save"));
    EXPECT_EQ(player.score, -1);
    EXPECT_EQ(player.name, "nobody");
    EXPECT_EQ(player.items, std::vector<int>{9});
    EXPECT_TRUE(player.eggs.empty());
    EXPECT_TRUE(player.counts.empty());
    EXPECT_FALSE(player.best.has_value());
    EXPECT_EQ(player.tint, Tint::None);
    ASSERT_EQ(warnings.size(), 1u);
    // The colon right after the path makes sure that the warning names the member itself and not
    // something inside it.
    EXPECT_NE(warnings[0].find(std::string(c.where) + ":"), std::string::npos) << warnings[0];
  }
}

TEST_F(JsonRecordTest, BadElementsKeepTheirPlaceAtTheirDefault) {
  Player player;
  EXPECT_FALSE(JsonRecord::FromText(
      R"({"score":3,"items":[1,"two",3],"eggs":[{"group":1},5,{"group":true,"opened":true}],)"
      R"("byLevel":{"4":"four","x":"lost","5":6}})",
      player, "save"));
  EXPECT_EQ(player.score, 3);
  // The bad element becomes 0 instead of being left out, so 3 keeps index 2.
  EXPECT_EQ(player.items, (std::vector<int>{1, 0, 3}));
  ASSERT_EQ(player.eggs.size(), 3u);
  EXPECT_EQ(player.eggs[1].group, 0);
  EXPECT_EQ(player.eggs[2].group, 0);
  EXPECT_TRUE(player.eggs[2].opened);
  // "x" is no integer and has no place in the map, so that entry is lost. Key 5 is good and only
  // its value is wrong, so it stays with an empty string.
  EXPECT_EQ(player.byLevel, (std::map<int, std::string>{{4, "four"}, {5, ""}}));
  // One warning for each mismatch: an item, a whole egg, one egg's group, a key and a map value.
  ASSERT_EQ(warnings.size(), 5u);
  EXPECT_NE(warnings[0].find("save.items[1]:"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[2].find("save.eggs[2].group:"), std::string::npos) << warnings[2];
  EXPECT_NE(warnings[3].find("save.byLevel.x:"), std::string::npos) << warnings[3];
}

TEST_F(JsonRecordTest, WholeDecimalsCountAsIntegers) {
  // Tables converted from spreadsheets may write 3.0 for 3.
  Player player;
  // Both have a decimal point or an exponent but a whole value: 3.0 gives 3 and -2e3 gives -2000.
  // A fraction such as 1.5 is refused in another test.
  EXPECT_TRUE(JsonRecord::FromText(R"({"id":3.0,"score":-2e3})", player));
  EXPECT_EQ(player.id, 3);
  EXPECT_EQ(player.score, -2000);
}

TEST_F(JsonRecordTest, TextThatIsNotJsonLeavesTheRecordAlone) {
  // The last text is well formed as JSON but holds a byte that is not valid UTF-8, and that makes
  // it unreadable as well.
  for (const char* text : {"", "{", "{\"score\":1,}", "not json", "{\"name\":\"\xff\"}"}) {
    SCOPED_TRACE(text);
    errors.clear();
    Player player;
    // Differs from the default of -1, so a record that was reset before parsing failed would be
    // noticed.
    player.score = 42;
    EXPECT_FALSE(JsonRecord::FromText(text, player, "has_buy_ids"));
    EXPECT_EQ(player.score, 42);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("has_buy_ids"), std::string::npos);
  }
  // A valid text of the wrong shape is a mismatch at the root, not an error.
  Player player;
  EXPECT_FALSE(JsonRecord::FromText("[1,2]", player, "root"));
  EXPECT_EQ(player.score, -1);
}

TEST_F(JsonRecordTest, FloatsAreWrittenShortAndNonFiniteAsNull) {
  Egg egg{1, 0.1f, false};
  // Widened to a double, 0.1f would print as 0.10000000149011612; the text holds the shortest form
  // that still gives the same float.
  EXPECT_EQ(JsonRecord::ToText(egg), R"({"group":1,"value":0.1,"opened":false})");
  egg.value = std::numeric_limits<float>::infinity();
  EXPECT_EQ(JsonRecord::ToText(egg), R"({"group":1,"value":null,"opened":false})");
  Egg back{0, 7.f, false};
  // 1e300 is a valid JSON number but far beyond a float, whose limit is about 3.4e38. It is
  // refused, and the old 7 stays instead of becoming infinity.
  EXPECT_FALSE(JsonRecord::FromText(R"({"value":1e300})", back));
  EXPECT_EQ(back.value, 7.f);
}

TEST_F(JsonRecordTest, BrokenUtf8InATextIsReplacedNotFatal) {
  Player player;
  player.name = "Ann\xe2\x82";  // cut in the middle of a character
  std::string text = JsonRecord::ToText(player);
  Player back = JsonRecord::Parse<Player>(text);
  // The two leftover bytes are replaced by a single U+FFFD, so the text stays valid UTF-8 and can
  // be parsed again.
  EXPECT_EQ(back.name, "Ann\xef\xbf\xbd");
}

TEST_F(JsonRecordTest, BareListsAndMapsHaveAJsonFormToo) {
  std::vector<int> used{3, 1, 2};
  // A list keeps its own order and is not sorted.
  EXPECT_EQ(JsonRecord::ToText(used), "[3,1,2]");
  std::map<int, int> current;
  EXPECT_EQ(JsonRecord::ToText(current), "{}");
  // Integer keys are read back from their string form, also when the map is the whole text and no
  // record surrounds it.
  EXPECT_TRUE(JsonRecord::FromText(R"({"10001":2,"10002":5})", current));
  EXPECT_EQ(current, (std::map<int, int>{{10001, 2}, {10002, 5}}));
}

}  // namespace
}  // namespace engine
