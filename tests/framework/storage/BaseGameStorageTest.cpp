/*
 * Checks how a storage object loads its declared fields from a preferences store and writes
 * changes back. Fields declared through the macro are loaded in turn, each under a key made from
 * its name, and the validation hook runs after them. Setting a loaded property saves it, so the
 * first test can close the store, query the file and load it again. The other tests cover a load
 * that fails and two names that end up as one key.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFiles.h"
#include "framework/storage/BaseGameStorage.h"
#include "framework/storage/StoragePropertyBool.h"
#include "framework/storage/StoragePropertyDateTime.h"
#include "framework/storage/StoragePropertyDictionary.h"
#include "framework/storage/StoragePropertyInt.h"
#include "framework/storage/StoragePropertyList.h"

namespace cf {
namespace {

using namespace std::chrono;

// The numbers are what gets saved: TroopsGrowth appears as 1 in the stored dictionary, so changing
// them would change the meaning of existing data.
enum class UpgradeType { PowerStart = 0, TroopsGrowth = 1, PerksFreq = 2 };
class UpgradeLevelDictionary : public SerializableDictionary<UpgradeType, int> {};
using UpgradeLevelsProperty = StoragePropertyDictionary<UpgradeLevelDictionary, UpgradeType, int>;
class SkinsList : public SerializedList<int> {};
using SkinsProperty = StoragePropertyList<SkinsList, int>;

// A fixed time given to the date property in place of the real clock, so that SetToNow stores a
// known text.
system_clock::time_point QuitTime() { return sys_days(year(2024) / 5 / 6) + hours(21) + minutes(3) + seconds(4); }

// A storage shaped like the game's, with a validation that depends on loaded values.
class TestStorage : public BaseGameStorage {
public:
    // The macro declares the field and makes it known to Load. Arguments after the name are passed
    // on to the property, here the default 0.
    CF_STORAGE_FIELD(StoragePropertyInt, LevelIndex, 0);
    CF_STORAGE_FIELD(StoragePropertyBool, NoAds);
    CF_STORAGE_FIELD(UpgradeLevelsProperty, UpgradeLevels);
    CF_STORAGE_FIELD(SkinsProperty, Skins);
    CF_STORAGE_FIELD(StoragePropertyDateTime, LastSession, StorageMode::Persistent, QuitTime);

    // Declared without the macro, so Load never reaches it: its name stays empty and the 6 set
    // later does not appear in the file.
    StoragePropertyInt Unregistered{5};
    std::vector<std::string> validatedWith;

protected:
    void ValidateProperties() override {
        // Recording both name and value shows that the fields were already loaded when validation
        // ran.
        validatedWith.push_back(LevelIndex.PropertyName() + "=" + std::to_string(LevelIndex.Value()));
        if (Skins.Count() == 0) Skins.Add(0);
    }
};

TEST(BaseGameStorage, LoadsEveryDeclaredFieldUnderItsUpperCasedNameThenValidates) {
    test::TempFolder folder;
    auto file = folder / "prefs.db";
    {
        // The inner scope closes the store before the file is queried and opened again.
        PrefsStore prefs(file);
        ASSERT_TRUE(prefs.SetInt("LEVELINDEX", 7));
        TestStorage storage;
        storage.Load(prefs);
        EXPECT_EQ(storage.validatedWith, std::vector<std::string>{"LEVELINDEX=7"});

        storage.NoAds.SetValue(true);
        storage.UpgradeLevels.SetValue(UpgradeType::TroopsGrowth, 2);
        storage.LastSession.SetToNow();
        storage.Unregistered.SetValue(6);
        EXPECT_TRUE(storage.Unregistered.PropertyName().empty());
    }
    // The rows come sorted by key. The boolean is held as the integer 1, and the skins entry comes
    // from validation, which added 0 to the empty list.
    EXPECT_EQ(test::Query(file, "SELECT key, typeof(value), value FROM prefs ORDER BY key"),
              (test::Rows{
                  {"LASTSESSION", "text", "2024-05-06 21:03:04Z"},
                  {"LEVELINDEX", "integer", "7"},
                  {"NOADS", "integer", "1"},
                  {"SKINS", "text", R"({"_list":[0]})"},
                  {"UPGRADELEVELS", "text", R"({"keyData":[1],"valueData":[2]})"},
              }));

    PrefsStore prefs(file);
    TestStorage again;
    again.Load(prefs);
    EXPECT_TRUE(again.NoAds.Value());
    // Still a single 0, because validation adds one only when the loaded list is empty.
    EXPECT_EQ(again.Skins.List(), std::vector<int>{0});
    int level = 0;
    EXPECT_TRUE(again.UpgradeLevels.TryGetValue(UpgradeType::TroopsGrowth, level));
    EXPECT_EQ(level, 2);
}

// Records the order of loading; the second one fails.
class RecordingProperty : public IStorageProperty {
public:
    RecordingProperty(std::vector<std::string>& log, bool fails) : _log(log), _fails(fails) {}
    void Load(std::string_view propertyName, PrefsStore&) override {
        // The name is logged before the throw, so the failing property is listed too. It arrives
        // as declared, which is why the test expects "alpha" in lower case.
        _log.emplace_back(propertyName);
        if (_fails) throw std::runtime_error("load failed");
    }

private:
    std::vector<std::string>& _log;
    bool _fails;
};

// Shared by each OrderStorage, so the test empties it before loading.
std::vector<std::string> loads;

class OrderStorage : public BaseGameStorage {
public:
    CF_STORAGE_FIELD(RecordingProperty, Zeta, loads, false);
    // Neither these names nor their upper-cased forms are in alphabetical order, so a sorted load
    // would give a different list.
    CF_STORAGE_FIELD(RecordingProperty, alpha, loads, true);
    CF_STORAGE_FIELD(RecordingProperty, Mid, loads, false);
    bool validated = false;

protected:
    void ValidateProperties() override { validated = true; }
};

TEST(BaseGameStorage, LoadsInDeclarationOrderAndStopsAtAFailure) {
    loads.clear();
    PrefsStore prefs = PrefsStore::InMemory();
    OrderStorage storage;
    // The error passes through Load to the caller, and neither the field after the failing one nor
    // the validation is reached.
    EXPECT_THROW(storage.Load(prefs), std::runtime_error);
    EXPECT_EQ(loads, (std::vector<std::string>{"Zeta", "alpha"}));
    EXPECT_FALSE(storage.validated);
}

class CaseStorage : public BaseGameStorage {
public:
    CF_STORAGE_FIELD(StoragePropertyInt, Coins);
    CF_STORAGE_FIELD(StoragePropertyInt, coins);
};

TEST(BaseGameStorage, NamesDifferingOnlyInCaseShareOneKey) {
    PrefsStore prefs = PrefsStore::InMemory();
    CaseStorage storage;
    storage.Load(prefs);
    // Written under COINS, the key that both fields use, so the other field reads 3 in a new
    // storage.
    storage.Coins.SetValue(3);
    EXPECT_EQ(storage.coins.PropertyName(), "COINS");
    CaseStorage reloaded;
    reloaded.Load(prefs);
    EXPECT_EQ(reloaded.coins.Value(), 3);
}

}  // namespace
}  // namespace cf
