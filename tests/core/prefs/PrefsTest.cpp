/*
 * Exercises the preference layer on top of the settings store: how booleans are encoded, which
 * writes reach the listeners and in what order, and what survives reopening the file. Prefs is one
 * shared instance, so the fixture drops its listeners after each test and leaves the store to the
 * fixture it derives from. Tests write through Prefs where listeners matter, and straight to
 * SettingsStore where a raw value has to lie under a key. The last test has no fixture: it
 * installs a file store itself and puts an in-memory one back.
 */
#include "core/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <string>
#include <vector>

#include "core/prefs/PrefsKeyDef.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "tests/fixtures/StoreFixture.h"

namespace bubble {
namespace {

// The tag tells receivers apart and the "-other" suffix tells the methods apart, so one list shows
// who was called, by which method and in what order.
struct Recorder {
  std::vector<std::string> calls;
  std::string tag = "r";
  void OnChange(const std::string& key) { calls.push_back(tag + ":" + key); }
  void OnOther(const std::string& key) { calls.push_back(tag + "-other:" + key); }
};

class PrefsTest : public testing::StoreFixture {
 protected:
  Prefs& prefs = Prefs::Instance();
  // Listeners go first. Many of them capture locals of the test body by reference, and those are
  // gone by now, so no later write may reach them.
  void TearDown() override {
    prefs.ResetListeners();
    StoreFixture::TearDown();
  }
  // Registers without an owner object, so in these tests such a callback stays until
  // ResetListeners in TearDown.
  Prefs::ListenerId Add(const std::string& key, Prefs::Callback cb) {
    return prefs.AddOnValueChangeListener(key, std::move(cb));
  }
};

TEST_F(PrefsTest, BoolsAreStoredAsOneAndZeroAndReadTrueOnlyForOne) {
  struct Case {
    bool present;
    int stored;
    bool defaultValue;
    bool expected;
  };
  // For the stored rows the default is the opposite of the expected result, so a read that wrongly
  // fell back would fail. A stored 2 or -1 reads false although the default is true, because only
  // 1 counts as true.
  for (Case c : {Case{false, 0, true, true}, Case{false, 0, false, false}, Case{true, 1, false, true},
                 Case{true, 2, true, false}, Case{true, 0, true, false}, Case{true, -1, true, false}}) {
    engine::SettingsStore::Shared().DeleteAll();
    if (c.present) engine::SettingsStore::Shared().SetInt("k", c.stored);
    EXPECT_EQ(prefs.GetBool("k", c.defaultValue), c.expected) << "stored " << c.stored << " present " << c.present;
  }
  prefs.SetBool("k", true);
  // The fallback 7 is neither 1 nor 0, so the result must be the stored number.
  EXPECT_EQ(prefs.GetInt("k", 7), 1);
  prefs.SetBool("k", false);
  EXPECT_EQ(prefs.GetInt("k", 7), 0);
}

TEST_F(PrefsTest, EveryWriteNotifiesInRegistrationOrderEvenWhenUnchanged) {
  std::vector<std::string> calls;
  Add("k", [&](const std::string& key) { calls.push_back("1:" + key); });
  Add("k", [&](const std::string& key) { calls.push_back("2:" + key); });
  prefs.SetInt("k", 5);
  prefs.SetInt("k", 5);
  prefs.SetString("k", "x");
  // Three writes times two listeners make six calls. The second write repeats the 5 and the third
  // replaces the number by a text, and both still notify.
  EXPECT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0], "1:k");
  EXPECT_EQ(calls[1], "2:k");
}

TEST_F(PrefsTest, RemoveKeyNotifiesNobody) {
  int calls = 0;
  Add("k", [&](const std::string&) { ++calls; });
  prefs.SetInt("k", 3);
  prefs.RemoveKey("k");
  // The one call comes from SetInt; the removal adds none, although the value is gone afterwards.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(prefs.GetInt("k", 9), 9);
  EXPECT_FALSE(prefs.ContainsKey("k"));
}

TEST_F(PrefsTest, MemberListenersCompareByReceiverAndMethod) {
  Recorder r;
  prefs.AddOnValueChangeListener("k", &r, &Recorder::OnChange);
  prefs.AddOnValueChangeListener("k", &r, &Recorder::OnChange);
  prefs.AddOnValueChangeListener("k", &r, &Recorder::OnOther);
  prefs.SetInt("k", 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"r:k", "r:k", "r-other:k"}));
  // Receiver and method together identify a registration, so this takes away one of the two
  // OnChange entries and leaves OnOther of the same receiver alone.
  prefs.RemoveOnValueChangeListener("k", &r, &Recorder::OnChange);
  r.calls.clear();
  prefs.SetInt("k", 2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"r:k", "r-other:k"})) << "one removal leaves one registration";
  Recorder other;
  prefs.RemoveOnValueChangeListener("k", &other, &Recorder::OnChange);  // not registered: nothing
  EXPECT_EQ(prefs.ListenerCount("k"), 2u);
  prefs.RemoveOnValueChangeListener("k", &r, &Recorder::OnChange);
  prefs.RemoveOnValueChangeListener("k", &r, &Recorder::OnOther);
  EXPECT_EQ(prefs.ListenerCount("k"), 0u);
}

TEST_F(PrefsTest, NestedWritesNotifyCompletelyBeforeTheOuterListGoesOn) {
  std::vector<std::string> calls;
  Add("a", [&](const std::string&) {
    calls.push_back("a1");
    prefs.SetInt("b", 1);
  });
  Add("a", [&](const std::string&) { calls.push_back("a2"); });
  Add("b", [&](const std::string&) { calls.push_back("b1"); });
  Add("b", [&](const std::string&) { calls.push_back("b2"); });
  prefs.SetInt("a", 1);
  // The write to "b" runs b1 and b2 before it returns into a1, and only then comes a2. Queued
  // notifications would give a1, a2, b1, b2 instead.
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2", "a2"}));
}

TEST_F(PrefsTest, AListenerErrorReachesTheWriterAndTheValueStaysWritten) {
  int later = 0;
  Add("k", [](const std::string&) { throw std::runtime_error("listener failed"); });
  Add("k", [&](const std::string&) { ++later; });
  // The value is stored before the listeners run, so the exception can't undo it; it also ends the
  // round before the second listener.
  EXPECT_THROW(prefs.SetInt("k", 42), std::runtime_error);
  EXPECT_EQ(prefs.GetInt("k"), 42);
  EXPECT_EQ(later, 0);
}

TEST_F(PrefsTest, ChangingTheKeysListDuringItsNotificationIsReportedAfterTheListenerReturns) {
  int third = 0;
  bool added = false;
  Add("k", [&](const std::string&) {
    // The flag limits the change to the first round; without it the second write below would alter
    // the list again and throw as well.
    if (!added) {
      added = true;
      Add("k", [](const std::string&) {});
    }
  });
  Add("k", [&](const std::string&) { ++third; });
  EXPECT_THROW(prefs.SetInt("k", 1), std::logic_error);
  EXPECT_EQ(third, 0) << "the rest of that write's listeners are skipped";
  EXPECT_EQ(prefs.GetInt("k"), 1);
  prefs.SetInt("k", 2);  // the list is settled now
  EXPECT_EQ(third, 1);
}

TEST_F(PrefsTest, AListenerOfADestroyedOwnerIsDroppedAndNeverCalled) {
  engine::World world;
  struct Owner : engine::Component {
    int calls = 0;
    void OnChange(const std::string&) { ++calls; }
  };
  engine::GameObject* o = world.CreateObject("owner");
  auto* owner = o->AddComponent<Owner>();
  prefs.AddOnValueChangeListener("k", owner, &Owner::OnChange);
  int plain = 0;
  Add("k", [&](const std::string&) { ++plain; });
  // A lambda captures nothing that tells its lifetime, so the object is passed as its owner and
  // the lambda is dropped with it.
  prefs.AddOnValueChangeListener("k", [&](const std::string&) { ++plain; }, o);
  prefs.SetInt("k", 1);
  EXPECT_EQ(owner->calls, 1);
  EXPECT_EQ(plain, 2);
  world.Destroy(o);
  world.Step(1.0 / 60);
  prefs.SetInt("k", 2);  // would touch freed memory (ASan) if the listener survived
  // Only the lambda without an owner is left, so 2 becomes 3.
  EXPECT_EQ(plain, 3);
  EXPECT_EQ(prefs.ListenerCount("k"), 1u);
}

TEST_F(PrefsTest, KeyNamesKeepTheirStoredSpelling) {
  // Values are found by this exact text. Changing a spelling, however odd, would leave whatever is
  // stored under the old one unread.
  EXPECT_STREQ(PrefsKeyDef::COINS_NUM, "coins_num");
  EXPECT_STREQ(PrefsKeyDef::LEVEL_STARS_PREFIX, "level_stars_");
  EXPECT_STREQ(PrefsKeyDef::UPDATE_DIALOG_SHOW_DATE, "udpate_dialog_show_date");
  EXPECT_STREQ(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, "need_play_map_wagmoor_ani");
  EXPECT_STREQ(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE, "wagmoor_reward_get_status_");
  EXPECT_STREQ(PrefsKeyDef::ABTestValueKey, "abtestvaluekey");
  EXPECT_STREQ(PrefsKeyDef::PLAYER_FIRST_ENTER, "PlayerFirstEnter");
  EXPECT_STREQ(PrefsKeyDef::BUBBLE_EVENT_SHOW_PIG_DISCOUNT, "bubble_event_show_pig_discount");
  EXPECT_STREQ(PrefsKeyDef::COMPANYSDK_LASTFECTCHTIME, "CompanySDK.LastFectchTime");
}

}  // namespace
}  // namespace bubble

namespace bubble {
namespace {

TEST(PrefsRestart, EveryKindOfValueSurvivesReopeningTheRealStore) {
  // The process id keeps test runs going on at the same time from sharing one file.
  std::string path = (std::filesystem::temp_directory_path() / ("bubble_prefs_" + std::to_string(::getpid()) + ".db")).string();
  std::filesystem::remove(path);
  engine::SettingsStore::Install(engine::SettingsStore::OpenFile(path));
  Prefs& prefs = Prefs::Instance();
  prefs.SetInt(PrefsKeyDef::COINS_NUM, 1234);
  prefs.SetBool(PrefsKeyDef::SOUND_MUTE, true);
  prefs.SetString(PrefsKeyDef::ENTER_GAME_TIMESTAMP, "1798156800");
  prefs.SetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME, "Zoë 玩家");
  engine::SettingsStore::Shared().SetFloat(PrefsKeyDef::TOTAL_PAY_COUNT, 9.99f);
  // A new process would open the same file: drop the store without any save and reopen.
  engine::SettingsStore::Install(engine::SettingsStore::OpenFile(path));
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::COINS_NUM), 1234);
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::SOUND_MUTE));
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::ENTER_GAME_TIMESTAMP, "0"), "1798156800");
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME), "Zoë 玩家");
  EXPECT_FLOAT_EQ(engine::SettingsStore::Shared().GetFloat(PrefsKeyDef::TOTAL_PAY_COUNT), 9.99f);
  // Another store has to be in place before the file goes, or the shared store would still be the
  // one whose file is deleted. The -wal and -shm files are SQLite's companions of the database.
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  std::filesystem::remove(path);
  std::filesystem::remove(path + "-wal");
  std::filesystem::remove(path + "-shm");
}

}  // namespace
}  // namespace bubble
