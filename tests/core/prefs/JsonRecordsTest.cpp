/*
 * Checks how lists, maps and records turn into JSON text and back, mostly by comparing exact
 * strings and then reading the same text again. A single type argument gives a list stored under
 * "excel", while two give a map stored as parallel "keys" and "values" lists. Bad text is expected
 * to surface as JsonRecordError, whereas absent lists read as empty and uneven ones are cut to
 * complete pairs. The last two tests cover JsonUtil on parsed nodes and need no table fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/common/JsonUtil.h"
#include "core/prefs/JsonHelper.h"
#include "core/prefs/JsonRecordError.h"
#include "core/prefs/JsonSerialization.h"
#include "tests/fixtures/TableFiles.h"

namespace bubble {
namespace {

struct Egg {
  bool hitFlag = false;
  int index = 0;
  float rewardValue = 0.f;
  std::string moneyType;
};
// The macro must stand in Egg's own namespace so that argument-dependent lookup finds the
// conversions. With the default variant a member absent from the text takes its value from a
// default-constructed Egg, but a member of the wrong type still throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Egg, hitFlag, index, rewardValue, moneyType)

using JsonRecordsTest = testing::TableFiles;
using IntMap = JsonSerialization<int, int>;

TEST_F(JsonRecordsTest, ListsRoundTripInTheTableShape) {
  const std::string text = JsonSerialization<int>({10003, 10001}).ToJson();
  EXPECT_EQ(text, R"({"excel":[10003,10001]})");
  EXPECT_EQ(JsonSerialization<int>::FromJson(text).ToList(), (std::vector<int>{10003, 10001}));

  const std::vector<std::string> ids = {"glenmarrow.coins1", "ünïcode ✓"};
  EXPECT_EQ(JsonSerialization<std::string>::FromJson(JsonSerialization<std::string>(ids).ToJson()).ToList(), ids);

  const auto eggs = JsonSerialization<Egg>::FromJson(R"({"excel":[{"hitFlag":true,"index":4},{"rewardValue":2.5}]})").ToList();
  ASSERT_EQ(eggs.size(), 2u);
  EXPECT_TRUE(eggs[0].hitFlag);
  EXPECT_EQ(eggs[0].index, 4);
  EXPECT_EQ(eggs[1].index, 0);  // missing members keep their defaults
  EXPECT_FLOAT_EQ(eggs[1].rewardValue, 2.5f);
}

TEST_F(JsonRecordsTest, MapsRoundTripAsParallelListsInMapOrder) {
  // The larger key goes in first, so the text can match only if insertion order is kept. A sorted
  // map would write 10001 before 10002.
  OrderedMap<int, int> order;
  order.Add(10002, 3015);
  order.Add(10001, 3014);
  const std::string text = JsonSerialization<int, int>(order).ToJson();
  EXPECT_EQ(text, R"({"keys":[10002,10001],"values":[3015,3014]})");
  const auto back = JsonSerialization<int, int>::FromJson(text).ToDictionary();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back.begin()->first, 10002);
  EXPECT_EQ(back.at(10001), 3014);

  const std::map<int, std::string> names = {{1, "Lina"}, {2, "Omar"}};
  const auto named = JsonSerialization<int, std::string>::FromJson(JsonSerialization<int, std::string>(names).ToJson());
  EXPECT_EQ(named.ToDictionary().at(2), "Omar");
}

TEST_F(JsonRecordsTest, EmptyAndDefaultTextsReadAsEmpty) {
  EXPECT_EQ(IntMap(OrderedMap<int, int>{}).ToJson(), R"({"keys":[],"values":[]})");
  EXPECT_TRUE(IntMap::FromJson(R"({"keys":[],"values":[]})").ToDictionary().empty());
  EXPECT_TRUE(IntMap::FromJson("{}").ToDictionary().empty());
  EXPECT_TRUE(JsonSerialization<int>::FromJson("{}").ToList().empty());
  EXPECT_EQ(JsonSerialization<int>().ToJson(), R"({"excel":[]})");
}

TEST_F(JsonRecordsTest, UnreadableTextRaisesARecordError) {
  // The texts run from empty and cut-off JSON, through a wrong root or list type, to elements that
  // do not fit an int. For instance, 2147483648 is one more than a 32-bit int holds.
  for (const char* text : {"", "{\"excel\":[1,", "[1,2]", R"({"excel":"1,2"})", R"({"excel":["a"]})",
                           // numbers beyond a double, beyond the element type, or not whole
                           R"({"excel":[1e400]})", R"({"excel":[18446744073709551616]})", R"({"excel":[2147483648]})",
                           R"({"excel":[3.9]})", R"({"excel":[-1e30]})"})
    EXPECT_THROW(JsonSerialization<int>::FromJson(text), JsonRecordError) << text;
  EXPECT_THROW(JsonSerialization<unsigned>::FromJson(R"({"excel":[-2.5]})"), JsonRecordError);
  // A number written with a fraction part is accepted when it is whole, so 3.0 reads as 3 while
  // 3.9 above is refused.
  EXPECT_EQ(JsonSerialization<int>::FromJson(R"({"excel":[3.0,-7]})").ToList(), (std::vector<int>{3, -7}));
  // A repeated key is an error rather than a silent overwrite, so neither 2 nor 3 is chosen for
  // key 1.
  EXPECT_THROW((JsonSerialization<int, int>::FromJson(R"({"keys":[1,1],"values":[2,3]})")), JsonRecordError);
  EXPECT_THROW((JsonSerialization<int, int>::FromJson(R"({"keys":["x"],"values":[2]})")), JsonRecordError);
}

TEST_F(JsonRecordsTest, UnevenMapListsKeepTheCompletePairs) {
  // Pairs are matched by position up to the shorter list: 1 to 10 and 2 to 20. Key 3 has no
  // partner and is dropped, with the mismatch logged instead of thrown.
  const auto map = JsonSerialization<int, int>::FromJson(R"({"keys":[1,2,3],"values":[10,20]})").ToDictionary();
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(2), 20);
  EXPECT_TRUE(AnyContains(errors, "3 keys but 2 values"));
  // An absent "keys" list counts as length zero, which leaves no complete pair for the value 10.
  EXPECT_TRUE(IntMap::FromJson(R"({"values":[10]})").ToDictionary().empty());
}

TEST_F(JsonRecordsTest, HelperWrapsBareArraysAndRecords) {
  EXPECT_EQ(JsonHelper::GetArrayFromJson<int>("[1, 2, 3]"), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(JsonHelper::GetArrayFromJsonSimple<int>(R"({"array":[4]})"), (std::vector<int>{4}));
  EXPECT_EQ(JsonHelper::GetJsonFromArraySimple(std::vector<int>{5, 6}), R"({"array":[5,6]})");
  const Egg egg = JsonHelper::GetObjectFromJson<Egg>(JsonHelper::GetJsonFromObject(Egg{true, 7, 1.5f, "$"}));
  EXPECT_EQ(egg.index, 7);
  EXPECT_EQ(egg.moneyType, "$");
  EXPECT_THROW(JsonHelper::GetArrayFromJson<int>("1, 2"), JsonRecordError);
  EXPECT_THROW(JsonHelper::GetObjectFromJson<Egg>(R"({"index":"seven"})"), JsonRecordError);
}

TEST(JsonUtilTest, HasNewValueReadsTheMemberAsText) {
  const auto node = nlohmann::json::parse(R"({"version":"1.2","count":3})");
  std::string value = "1.1";
  EXPECT_TRUE(JsonUtil::HasNewValue(node, "version", value));
  EXPECT_EQ(value, "1.2");
  EXPECT_FALSE(JsonUtil::HasNewValue(node, "version", value));
  EXPECT_TRUE(JsonUtil::HasNewValue(node, "count", value));
  EXPECT_EQ(value, "3");
  // An absent member reads as empty text. That differs from the "3" left by the previous call, so
  // it counts as new and overwrites value.
  EXPECT_TRUE(JsonUtil::HasNewValue(node, "missing", value));
  EXPECT_EQ(value, "");
}

TEST(JsonUtilTest, CountIdentityCountsRunsOnce) {
  const auto runs = nlohmann::json::parse(R"([{"k":"a"},{"k":"a"},{"k":"b"},{"k":"a"}])");
  // A count goes up where the text differs from the element before it: a, a, b, a has the runs aa,
  // b and a, giving 3 although there are two distinct values.
  EXPECT_EQ(JsonUtil::CountIdentity(runs, "k"), 3);
  EXPECT_EQ(JsonUtil::CountIdentity(nlohmann::json::array(), "k"), 0);
  // The two equal numbers form one run, and the element without "k" ends it and counts as another,
  // giving 2.
  EXPECT_EQ(JsonUtil::CountIdentity(nlohmann::json::parse(R"([{"k":1},{"k":1},{"j":1}])"), "k"), 2);
  EXPECT_EQ(JsonUtil::CountIdentity(nlohmann::json::object(), "k"), 0);
}

}  // namespace
}  // namespace bubble
