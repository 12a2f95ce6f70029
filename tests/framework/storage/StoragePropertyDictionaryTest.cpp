/*
 * Checks a dictionary from an enum to int that is kept in a prefs store as JSON with two parallel
 * arrays, the keys as numbers and the values, paired by position. Text put straight into the store
 * tests loading, and reading the store back tests saving. SetValue must save first, then publish
 * the changed pair, then publish the whole property, and the event test records that order as
 * strings. Debug mode keeps the entries given at construction and leaves the store alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/storage/StoragePropertyDictionary.h"

namespace cf {
namespace {

// These numbers are what keyData holds in saved text, so renumbering an entry would change the
// meaning of dictionaries already stored.
enum class UpgradeType { PowerStart = 0, TroopsGrowth = 1, PerksFreq = 2 };

class UpgradeLevelDictionary : public SerializableDictionary<UpgradeType, int> {};
using UpgradeLevelsProperty = StoragePropertyDictionary<UpgradeLevelDictionary, UpgradeType, int>;

using Entries = std::vector<std::pair<UpgradeType, int>>;

class StoragePropertyDictionaryTest : public testing::Test {
protected:
    PrefsStore prefs = PrefsStore::InMemory();
};

// What the reading forgives (unequal or missing arrays) loads quietly; text that is no such
// dictionary is reported by its key.
TEST_F(StoragePropertyDictionaryTest, LoadsSavedTextLeniently) {
    struct Case {
        const char* text;
        Entries expected;
        bool reported;
    };
    // The shorter array sets the length: keys [2,0,1] with values [3,4] give 2=3 and 0=4, and key
    // 1 is dropped. A repeated key keeps its first place but takes its last value, so keys [1,0,1]
    // with values [3,4,5] give 1=5, then 0=4.
    const Case cases[] = {
        {R"({"keyData":[0,1],"valueData":[2,5]})", {{UpgradeType::PowerStart, 2}, {UpgradeType::TroopsGrowth, 5}}, false},
        {R"({"keyData":[2,0,1],"valueData":[3,4]})", {{UpgradeType::PerksFreq, 3}, {UpgradeType::PowerStart, 4}}, false},
        {R"({"keyData":[1],"valueData":[3,4,5]})", {{UpgradeType::TroopsGrowth, 3}}, false},
        {R"({"keyData":[1,0,1],"valueData":[3,4,5]})", {{UpgradeType::TroopsGrowth, 5}, {UpgradeType::PowerStart, 4}}, false},
        {R"({"keyData":[0,1]})", {}, false},
        {R"({"valueData":[0,1]})", {}, false},
        {"", {}, true},
        {"{\"keyData\":[0", {}, true},
        {R"({"keyData":["PowerStart"],"valueData":[1]})", {}, true},
        {"[]", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(prefs.SetString("UPGRADELEVELS", c.text));
        UpgradeLevelsProperty levels;
        // A new capture for each case, so a report from an earlier text can't count for this one.
        LogCapture log;
        levels.Load("UpgradeLevels", prefs);
        // Compares vectors, so the order of the entries is checked as well as their content.
        EXPECT_EQ(levels.Dictionary().Entries(), c.expected);
        EXPECT_EQ(log.Contains("'UPGRADELEVELS' is not readable"), c.reported);
    }
}

TEST_F(StoragePropertyDictionaryTest, SetValueSavesThenPublishesThePairThenTheProperty) {
    UpgradeLevelsProperty levels;
    std::vector<std::string> events;
    auto onValue = levels.OnValueChanged().Subscribe([&](const auto& pair) {
        // The store is read inside the callback, so each event holds the text that was already
        // saved when the pair was published.
        events.push_back("value " + std::to_string(static_cast<int>(pair.first)) + "=" + std::to_string(pair.second) +
                         " stored " + prefs.GetString("UPGRADELEVELS", "(none)"));
    });
    auto onChanged = levels.OnChanged().Subscribe([&](const auto* changed) {
        EXPECT_EQ(changed, &levels);
        events.push_back("changed");
    });
    // Both subscribers are in place before loading, so the first lone "changed" in the list is
    // Load's: it publishes the property but no pairs.
    levels.Load("UpgradeLevels", prefs);
    levels.SetValue(UpgradeType::TroopsGrowth, 1);
    levels.SetValue(UpgradeType::PowerStart, 3);
    // Key 1 already exists, so its value is replaced where it stands: keyData stays [1,0] and
    // valueData goes from [1,3] to [2,3].
    levels.SetValue(UpgradeType::TroopsGrowth, 2);

    EXPECT_EQ(events, (std::vector<std::string>{
                          "changed",
                          R"(value 1=1 stored {"keyData":[1],"valueData":[1]})",
                          "changed",
                          R"(value 0=3 stored {"keyData":[1,0],"valueData":[1,3]})",
                          "changed",
                          R"(value 1=2 stored {"keyData":[1,0],"valueData":[2,3]})",
                          "changed",
                      }));
    // Starting from -1 shows that a failed lookup still writes the output, setting it to 0.
    int value = -1;
    EXPECT_FALSE(levels.TryGetValue(UpgradeType::PerksFreq, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(levels.TryGetValue(UpgradeType::PowerStart, value));
    EXPECT_EQ(value, 3);
    // Values come in the order the keys were first set, 1 and then 0, not in enum order.
    EXPECT_EQ(levels.Values(), (std::vector<int>{2, 3}));
}

TEST_F(StoragePropertyDictionaryTest, LaterSubscribersSeeOnlyLaterEvents) {
    UpgradeLevelsProperty levels;
    levels.Load("UpgradeLevels", prefs);
    int changed = 0;
    auto subscription = levels.OnChanged().Subscribe([&](const auto*) { ++changed; });
    // Subscribing after Load brings no immediate call here, in contrast to the date-time and list
    // properties.
    EXPECT_EQ(changed, 0);
    levels.SetValue(UpgradeType::PerksFreq, 1);
    EXPECT_EQ(changed, 1);
}

TEST_F(StoragePropertyDictionaryTest, DebugDictionaryKeepsTheAuthoredEntriesAndNeverTouchesTheStore) {
    // The stored entry differs from the authored one in key and value, so reading or overwriting
    // it would show in the checks below.
    ASSERT_TRUE(prefs.SetString("UPGRADELEVELS", R"({"keyData":[0],"valueData":[9]})"));
    UpgradeLevelDictionary authored;
    authored.Set(UpgradeType::PerksFreq, 2);
    UpgradeLevelsProperty levels(authored, StorageMode::Debug);
    int changed = 0;
    auto subscription = levels.OnChanged().Subscribe([&](const auto*) { ++changed; });
    levels.Load("UpgradeLevels", prefs);
    EXPECT_EQ(changed, 0) << "a debug dictionary publishes nothing on load";
    EXPECT_EQ(levels.Dictionary().Entries(), (Entries{{UpgradeType::PerksFreq, 2}}));

    levels.SetValue(UpgradeType::PowerStart, 4);
    // The set is published although nothing is saved.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(prefs.GetString("UPGRADELEVELS"), R"({"keyData":[0],"valueData":[9]})");
}

}  // namespace
}  // namespace cf
