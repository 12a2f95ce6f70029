/*
 * Checks a list property that saves its items as a JSON object with one "_list" array. Loading is
 * fed with good, odd and broken text; adding is watched through a subscriber that reads the store,
 * which shows that the whole list is saved before the change is published. The last two tests make
 * saving fail, once because an item has no JSON form and once because another connection has
 * locked the database file. In both, the property keeps the new items in memory and logs the key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/FaultVfs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFiles.h"
#include "framework/storage/StoragePropertyList.h"

namespace cf {
namespace {

class SkinsList : public SerializedList<int> {};
// Derives from the template and inherits its constructors, while NamesProperty below is a plain
// alias, so the tests cover both ways of declaring a property.
class SkinsProperty : public StoragePropertyList<SkinsList, int> {
public:
    using StoragePropertyList::StoragePropertyList;
};

class NamesList : public SerializedList<std::string> {};
using NamesProperty = StoragePropertyList<NamesList, std::string>;

// Fills the list through the mutable reference that List() returns; the result serves as the
// content a property starts with before Load.
SkinsList Authored(std::vector<int> items) {
    SkinsList list;
    list.List() = std::move(items);
    return list;
}

class StoragePropertyListTest : public testing::Test {
protected:
    PrefsStore prefs = PrefsStore::InMemory();
};

// Text that is no list is reported by its key; what the reading forgives (extra members, a
// missing or null list) is not.
TEST_F(StoragePropertyListTest, LoadsSavedTextAndFallsBackToEmpty) {
    struct Case {
        const char* text;
        std::vector<int> expected;
        bool reported;
    };
    // One bad item spoils the whole list: [0,"a"] loads as empty, not as [0]. A null in place of
    // the object is reported, while a null "_list" inside an object passes quietly.
    const Case cases[] = {
        {R"({"_list":[0,4,2]})", {0, 4, 2}, false},
        {R"({"_list":[],"extra":1})", {}, false},
        {"", {}, true},
        {"{\"_list\":[0,", {}, true},
        {"null", {}, true},
        {"{}", {}, false},
        {R"({"_list":null})", {}, false},
        {"[0,3]", {}, true},
        {R"({"_list":[0,"a"]})", {}, true},
        {R"({"_list":[0,2.5]})", {}, true},
        {R"({"_list":{"0":1}})", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(prefs.SetString("SKINS", c.text));
        // Starting with an authored 9 shows that Load replaces the authored items even when the
        // text is unreadable; an untouched list would still hold 9.
        SkinsProperty skins(Authored({9}));
        LogCapture log;
        skins.Load("Skins", prefs);
        EXPECT_EQ(skins.List(), c.expected);
        EXPECT_EQ(prefs.GetString("SKINS"), c.text) << "bad text stays until the next save";
        EXPECT_EQ(log.Contains("'SKINS' is not readable"), c.reported);
    }
    LogCapture log;
    SkinsProperty missing;
    missing.Load("Missing", prefs);
    EXPECT_TRUE(log.Lines().empty()) << "a missing key is no fault";
}

TEST_F(StoragePropertyListTest, AddSavesTheWholeListThenNotifies) {
    SkinsProperty skins;
    skins.Load("Skins", prefs);
    // Loading an absent key must not create it.
    EXPECT_FALSE(prefs.HasKey("SKINS"));
    std::vector<std::string> storedWhenNotified;
    // Called once on subscribing, with nothing stored yet, and then after each Add, which gives
    // four entries for three items.
    auto subscription = skins.OnChanged().Subscribe([&](const auto* changed) {
        EXPECT_EQ(changed, &skins);
        storedWhenNotified.push_back(prefs.GetString("SKINS", "(none)"));
    });
    skins.Add(0);
    skins.Add(3);
    // Duplicates are kept, so the count reaches 3 with two distinct numbers.
    skins.Add(3);
    EXPECT_EQ(storedWhenNotified,
              (std::vector<std::string>{"(none)", R"({"_list":[0]})", R"({"_list":[0,3]})", R"({"_list":[0,3,3]})"}));
    EXPECT_EQ(skins.Count(), 3u);
    EXPECT_TRUE(skins.Contain(3));
    EXPECT_FALSE(skins.Contain(1));
}

TEST_F(StoragePropertyListTest, DebugListKeepsTheAuthoredItemsAndNeverTouchesTheStore) {
    ASSERT_TRUE(prefs.SetString("SKINS", R"({"_list":[5]})"));
    SkinsProperty skins(Authored({1, 2}), StorageMode::Debug);
    skins.Load("Skins", prefs);
    EXPECT_EQ(skins.List(), (std::vector<int>{1, 2}));
    int notified = 0;
    auto subscription = skins.OnChanged().Subscribe([&](const auto*) { ++notified; });
    skins.Add(7);
    // One call from subscribing and one from Add.
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(prefs.GetString("SKINS"), R"({"_list":[5]})");
}

TEST_F(StoragePropertyListTest, ListWithoutJsonFormIsReportedAndTheOldTextKept) {
    NamesProperty names;
    names.Load("Names", prefs);
    // Saved before the capture starts, so the store holds good text and the log below holds just
    // the failure.
    names.Add("ok");
    LogCapture log;
    int notified = 0;
    auto subscription = names.OnChanged().Subscribe([&](const auto*) { ++notified; });
    // The byte 0xFF can't occur in UTF-8, so the list has no JSON text from here on and the save
    // is refused.
    names.Add("\xff not utf-8");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Can`t save data in NAMES"});
    EXPECT_EQ(prefs.GetString("NAMES"), R"({"_list":["ok"]})");
    EXPECT_EQ(notified, 2) << "the change is still published";
    // The item stays in memory although the store still has the shorter list.
    EXPECT_EQ(names.Count(), 2u);
}

TEST_F(StoragePropertyListTest, StoreThatRefusesTheWriteIsReportedWithTheKeyAndTheListLandsLater) {
    test::FaultVfs vfs;  // SQLite's busy wait takes no time
    test::TempFolder folder;
    auto file = folder / "prefs.db";
    PrefsStore fileStore(file);
    SkinsProperty skins;
    skins.Load("Skins", fileStore);
    skins.Add(1);
    // The first list must reach the file before the lock is taken, because the query made under
    // the lock expects [1].
    ASSERT_TRUE(fileStore.WaitForWrites());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once. Writes from the store's connection are
    // then refused as busy, while reading the file still works.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        skins.Add(2);
        // The failure shows up when waiting for the write. The store's report is spelled with an
        // apostrophe and the property's with a backtick, so the two log checks can't be mistaken
        // for each other.
        EXPECT_FALSE(fileStore.WaitForWrites());
        EXPECT_TRUE(log.Contains("Can't write 'SKINS'"));
        // Once saving fails, the property's own report joins the store's.
        skins.Add(3);
        EXPECT_TRUE(log.Contains("Can`t save data in SKINS"));
    }
    EXPECT_EQ(test::Query(file, "SELECT value FROM prefs WHERE key = 'SKINS'"), (test::Rows{{R"({"_list":[1]})"}}));
    // The lock has to go before WritePending, or the write would be refused again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    fileStore.WritePending();
    EXPECT_TRUE(fileStore.WaitForWrites());
    // Each save holds the complete list, so one late write brings both items added under the lock:
    // the file goes from [1] to [1,2,3].
    EXPECT_EQ(test::Query(file, "SELECT value FROM prefs WHERE key = 'SKINS'"), (test::Rows{{R"({"_list":[1,2,3]})"}}));
}

}  // namespace
}  // namespace cf
