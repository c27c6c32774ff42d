/*
 * Pins down four small building blocks: turning JSON text into a message, choosing a value type
 * from a constructor argument, shuffling a list in place, and making a single instance on first
 * use. The shuffle checks lean on the program-wide random generator, whose queued integers are
 * handed out in order, so a leftover draw would shift later results.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/common/ExtensionMethods.h"
#include "core/common/KV.h"
#include "core/common/Message.h"
#include "core/common/SingleTon.h"
#include "engine/Random.h"

namespace bubble {
namespace {

TEST(Message, ObtainReadsNamedMembersAndLeavesTheRestAtDefaults) {
  Message m = Message::Obtain(R"({"what": 4104, "extra": "delete_key_coins_num"})");
  EXPECT_EQ(m.what, 4104);
  EXPECT_EQ(m.arg1, 0);
  EXPECT_EQ(m.arg2, 0);
  EXPECT_EQ(m.extra, "delete_key_coins_num");
  Message full = Message::Obtain(R"({"what": 12, "arg1": 1, "arg2": 2, "extra": "1700000000000"})");
  EXPECT_EQ(full.arg2, 2);
  for (const char* bad : {"[1,2]", "not json", "\"text\"", ""}) EXPECT_THROW(Message::Obtain(bad), std::invalid_argument) << bad;
}

TEST(KV, ConstructorsChooseTheirTypes) {
  KV f = KV::New("f", 0.1234567f);
  EXPECT_EQ(f.valueType, KV::KVType::Double);
  // The float is rounded to five decimals before it is kept, so 0.1234567 becomes 0.12346.
  EXPECT_DOUBLE_EQ(f.doubleValue, 0.12346);
  KV l = KV::New("l", std::int64_t{1} << 40);
  EXPECT_EQ(l.valueType, KV::KVType::Double);
  EXPECT_DOUBLE_EQ(l.doubleValue, 1099511627776.0);
  EXPECT_EQ(KV::New("s", "text").valueType, KV::KVType::String);
  EXPECT_EQ(KV::New("i", 3).valueType, KV::KVType::Int);
  EXPECT_EQ(KV::New("b", true).valueType, KV::KVType::Bool);
  KV bare("k", KV::KVType::Long);
  EXPECT_EQ(bare.valueType, KV::KVType::Long);
}

TEST(Shuffle, PermutesInPlaceAndDrawsNothingForTinyLists) {
  engine::Random::Shared().Seed(3);
  std::vector<int> empty, one{7};
  engine::Random::Shared().ScriptInts({0});
  ExtensionMethods::Shuffle(empty);
  ExtensionMethods::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  // Had either call above drawn, the queued 0 would be gone. This read also empties the queue
  // before the next script.
  EXPECT_EQ(engine::Random::Shared().Range(0, 10), 0) << "the scripted draw is still there";
  // From the end: n=3 draws k in [0,3) and swaps with index 2, then n=2 swaps with index 1.
  std::vector<int> v{1, 2, 3};
  // Both draws are 0: swapping indexes 0 and 2 gives {3, 2, 1}, then swapping 0 and 1 gives {2, 3,
  // 1}.
  engine::Random::Shared().ScriptInts({0, 0});
  ExtensionMethods::Shuffle(v);
  EXPECT_EQ(v, (std::vector<int>{2, 3, 1}));
}

struct Counter : SingleTon<Counter> {
  int made = ++count;
  static inline int count = 0;
};

TEST(SingleTon, MadeOnceOnFirstUse) {
  Counter& a = Counter::Instance();
  Counter& b = Counter::Instance();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(Counter::count, 1);
}

}  // namespace
}  // namespace bubble
