/*
 * Checks versioned save data: migrating a record, and loading or saving it through a provider over
 * the preferences store. The module asks the provider for a record, starts a new one if none can
 * be read, and runs the migrations in both cases. Its load call returns true for new data and
 * false for a saved record. Test migrators write their names into the record, so the order in
 * which they ran can be compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonField.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/storage/PrefsStorageProvider.h"
#include "framework/storage/StorageModule.h"

namespace cf {
namespace {

struct SaveData : IStorageData {
    int Coins = 0;
    // Left out of the JSON below, so after a load it lists only the migrations run on that object.
    std::vector<std::string> Log;  // migrations that ran, in order
};

void to_json(nlohmann::json& out, const SaveData& data) {
    out = nlohmann::json{{"Version", data.Version}, {"Coins", data.Coins}};
}

void from_json(const nlohmann::json& in, SaveData& data) {
    JsonField::Read(in, "Version", data.Version);
    JsonField::Read(in, "Coins", data.Coins);
}

// A migrator of a given version that may raise the record's version to `raiseTo`.
class Migrator : public IStorageMigrator<SaveData> {
public:
    Migrator(std::string name, int version, int raiseTo) : _name(std::move(name)), _version(version), _raiseTo(raiseTo) {}
    int Version() const override { return _version; }
    void Migrate(SaveData& data) override {
        data.Log.push_back(_name);
        // The version is only ever raised. A migrator whose target is not above the current
        // version leaves it as it is.
        if (_raiseTo > data.Version) data.Version = _raiseTo;
    }

private:
    std::string _name;
    int _version;
    int _raiseTo;
};

class Migrations : public IStorageMigrationsProvider<SaveData> {
public:
    void Add(std::string name, int version, int raiseTo) {
        _migrators.push_back(std::make_unique<Migrator>(std::move(name), version, raiseTo));
    }
    // The references point to migrators this object owns, so it must outlive their use. They are
    // given in the order they were added.
    std::vector<std::reference_wrapper<IStorageMigrator<SaveData>>> GetMigrations() override {
        std::vector<std::reference_wrapper<IStorageMigrator<SaveData>>> all;
        for (auto& migrator : _migrators) all.emplace_back(*migrator);
        return all;
    }

private:
    std::vector<std::unique_ptr<Migrator>> _migrators;
};

TEST(StorageMigrations, RunInOrderWhenTheirVersionReachesTheRecordsCurrentVersion) {
    Migrations migrations;
    migrations.Add("v0 to 2", 0, 2);
    migrations.Add("v1", 1, 1);  // skipped: the record is at 2 by then
    migrations.Add("v2 to 3", 2, 3);
    migrations.Add("v3", 3, 3);
    migrations.Add("v5", 5, 5);

    struct Case {
        int version;
        std::vector<std::string> ran;
    };
    // A migrator runs when its version is not below the record's version at that moment. From 0,
    // the first raises the record to 2, so "v1" is skipped; "v2 to 3" then raises it to 3, and
    // "v3" and "v5" still qualify. From 4 only "v5" is left, and from 6 none.
    const Case cases[] = {
        {0, {"v0 to 2", "v2 to 3", "v3", "v5"}},
        {3, {"v3", "v5"}},
        {4, {"v5"}},
        {6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        SaveData data;
        data.Version = c.version;
        StorageMigrations<SaveData>(migrations).Migrate(data);
        EXPECT_EQ(data.Log, c.ran);
    }
}

TEST(StorageModule, StartsNewDataOrLoadsTheSavedRecordAndMigratesEither) {
    PrefsStore prefs = PrefsStore::InMemory();
    PrefsStorageProvider<SaveData> provider("PLAYER_DATA", prefs);
    Migrations migrations;
    migrations.Add("to 1", 0, 1);

    StorageModule<SaveData> first(provider, migrations);
    EXPECT_TRUE(first.LoadData());
    EXPECT_EQ(first.Data().Log, std::vector<std::string>{"to 1"});
    // Data gives access to the module's own record, so the change is part of what SaveData writes.
    first.Data().Coins = 40;
    first.SaveData();
    // The JSON library keeps object keys sorted, so Coins comes before Version although to_json
    // lists them the other way round.
    EXPECT_EQ(prefs.GetString("PLAYER_DATA"), R"({"Coins":40,"Version":1})");

    StorageModule<SaveData> second(provider, migrations);
    EXPECT_FALSE(second.LoadData());
    EXPECT_EQ(second.Data().Coins, 40);
    EXPECT_TRUE(second.Data().Log.empty()) << "a record at version 1 is past the version-0 migrator";
}

TEST(StorageModule, UnreadableRecordCountsAsNewWithAWarning) {
    PrefsStore prefs = PrefsStore::InMemory();
    // Valid JSON with text where a number is needed, so it is the conversion to the record that
    // fails and not the parsing.
    ASSERT_TRUE(prefs.SetString("PLAYER_DATA", R"({"Coins":"lots"})"));
    PrefsStorageProvider<SaveData> provider("PLAYER_DATA", prefs);
    Migrations migrations;
    StorageModule<SaveData> module(provider, migrations);
    // Has to exist before the load, which is when the warning naming the key is logged.
    LogCapture log;
    EXPECT_TRUE(module.LoadData());
    EXPECT_EQ(module.Data().Coins, 0);
    EXPECT_TRUE(log.Contains("PLAYER_DATA"));
}

}  // namespace
}  // namespace cf
